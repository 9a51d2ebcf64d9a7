#include "generate/puzzle_text.h"

#include "grid/cell_characters.h"

namespace generate {

std::string PuzzleFile(const int* puzzle, int size, int blockX, int blockY) {
    std::string text;
    if (size == 6 || size == 12) {
        // Each a single digit; built without temporaries, which g++ 12 at -O3 warns about.
        text = {'x', kCellCharacters[blockX], 'y', kCellCharacters[blockY], '\n'};
    }
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            text += kCellCharacters[puzzle[row * size + column]];
        }
        text += '\n';
    }
    return text;
}

}  // namespace generate
