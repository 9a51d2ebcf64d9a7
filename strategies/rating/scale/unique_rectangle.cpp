#include <algorithm>
#include <array>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// Four cells at the corners of a rectangle in two blocks, all holding numbers a and b: were
// they left only those, the two could swap and the puzzle would have two solutions. On a
// puzzle with one solution, something of the extra candidates of the corners is therefore true.
struct Rectangle {
    std::array<int, 4> corners{};  // around the rectangle: r1c1, r1c2, r2c2, r2c1
    NumberSet pair = 0;
};

// The units that hold both cells, the block first.
template <class Act>
bool ForSharedUnits(const Units& units, int a, int b, Act act) {
    return std::ranges::any_of(std::array{2, 0, 1}, [&](int i) {
        const int unit = units.cellUnits[a][i];
        return unit == units.cellUnits[b][i] && act(unit);
    });
}

class RectangleFinder {
  public:
    RectangleFinder(const Position& position, int ceiling, Step& step)
        : board_(position.board), units_(position.units), ceiling_(ceiling), step_(step) {}

    // Type 1: three corners hold a and b alone; the fourth is neither.
    bool TypeOne(const Rectangle& r, int extra) {
        Step found = Start(r, 45, "Unique Rectangle Type 1");
        AddEliminations(extra, r.pair, found);
        return Take(found);
    }

    // Type 2: two corners in a line hold a, b and the same one more number c, which one of them
    // is, so c leaves every cell that sees both.
    bool TypeTwo(const Rectangle& r, int e1, int e2) {
        const NumberSet c = board_.candidates[e1] & ~r.pair;
        if (!HasOneBit(c) || board_.candidates[e2] != (r.pair | c)) {
            return false;
        }
        Step found = Start(r, 45, "Unique Rectangle Type 2");
        for (int cell = 0; cell < units_.cells; ++cell) {
            if (Sees(units_, cell, e1) && Sees(units_, cell, e2)) {
                AddEliminations(cell, c, found);
            }
        }
        return Take(found);
    }

    // Type 4: where a unit of the two corners with extras holds a only there, one of them is a
    // and the other cannot be b.
    bool TypeFour(const Rectangle& r, int e1, int e2) {
        return ForSharedUnits(units_, e1, e2, [&](int unit) {
            for (NumberSet left = r.pair; left != 0; left = ClearLowBit(left)) {
                const NumberSet locked = LowBit(left);
                if (CountBits(PlacesIn(board_, units_, unit, locked)) != 2) {
                    continue;
                }
                Step found = Start(r, 45, "Unique Rectangle Type 4");
                AddEliminations(e1, r.pair & ~locked, found);
                AddEliminations(e2, r.pair & ~locked, found);
                if (Take(found)) {
                    return true;
                }
            }
            return false;
        });
    }

    // Type 3: the extras of the two corners act as one cell, which with k other cells of a unit
    // they share holds k + 1 numbers: a naked subset, whose numbers leave the unit's other cells.
    // Rated 4.5 with one other cell, a tenth more for each further one. The rectangle's first
    // subset, unit by unit (the block first) and smallest first in each, is its step.
    bool TypeThree(const Rectangle& r, int e1, int e2) {
        const NumberSet extras = (board_.candidates[e1] | board_.candidates[e2]) & ~r.pair;
        ForSharedUnits(units_, e1, e2, [&](int unit) {
            for (int k = 1; k <= 3; ++k) {
                std::array<int, 3> chosen{};
                if (Subset(r, unit, e1, e2, extras, k, 0, 0, chosen)) {
                    return true;
                }
            }
            return false;
        });
        return ceiling_ == 45;
    }

  private:
    bool Subset(const Rectangle& r, int unit, int e1, int e2, NumberSet together, int k, int depth,
                int from, std::array<int, 3>& chosen) {
        if (CountBits(together) > k + 1) {
            return false;
        }
        const auto& cells = units_.unitCells[unit];
        if (depth == k) {
            if (CountBits(together) != k + 1) {
                return false;
            }
            Step found = Start(r, 44 + k, "Unique Rectangle Type 3");
            for (int slot = 0; slot < units_.size; ++slot) {
                const int cell = cells[slot];
                bool inSubset = cell == e1 || cell == e2;
                for (int i = 0; i < k; ++i) {
                    inSubset = inSubset || chosen[i] == cell;
                }
                if (!inSubset) {
                    AddEliminations(cell, together, found);
                }
            }
            for (int i = 0; i < k; ++i) {
                found.cells.push_back(chosen[i]);
            }
            if (found.eliminations.empty()) {
                return false;
            }
            Take(found);
            return true;
        }
        for (int slot = from; slot < units_.size; ++slot) {
            const int cell = cells[slot];
            if (board_.value[cell] != 0 || cell == e1 || cell == e2) {
                continue;
            }
            chosen[depth] = cell;
            if (Subset(r, unit, e1, e2, together | board_.candidates[cell], k, depth + 1, slot + 1,
                       chosen)) {
                return true;
            }
        }
        return false;
    }

    static Step Start(const Rectangle& r, int rating, const char* name) {
        Step step{rating, name, {r.corners.begin(), r.corners.end()}, {}, {}, {}};
        AppendNumbers(r.pair, step.numbers);
        return step;
    }

    void AddEliminations(int cell, NumberSet numbers, Step& step) const {
        for (NumberSet left = board_.candidates[cell] & numbers; left != 0;
             left = ClearLowBit(left)) {
            step.eliminations.push_back({cell, LowNumber(left)});
        }
    }

    // Keeps the step when it removes a candidate and rates lower than any kept before.
    bool Take(Step& found) {
        if (found.eliminations.empty() || found.rating >= ceiling_) {
            return false;
        }
        ceiling_ = found.rating;
        step_ = std::move(found);
        taken_ = true;
        return ceiling_ == 45;  // nothing rates lower
    }

  public:
    [[nodiscard]] bool Taken() const { return taken_; }

  private:
    const Board& board_;
    const Units& units_;
    int ceiling_;
    Step& step_;
    bool taken_ = false;
};

}  // namespace

bool FindUniqueRectangle(const Position& position, int ceiling, Step& step) {
    if (!position.oneSolution || ceiling <= 45) {
        return false;
    }
    const Board& board = position.board;
    const Units& units = position.units;
    const int size = units.size;
    RectangleFinder finder(position, ceiling, step);
    for (int r1 = 0; r1 < size; ++r1) {
        for (int r2 = r1 + 1; r2 < size; ++r2) {
            const bool sameBand = r1 / units.blockY == r2 / units.blockY;
            for (int c1 = 0; c1 < size; ++c1) {
                for (int c2 = c1 + 1; c2 < size; ++c2) {
                    if (sameBand == (c1 / units.blockX == c2 / units.blockX)) {
                        continue;  // one block or four
                    }
                    Rectangle r;
                    r.corners = {r1 * size + c1, r1 * size + c2, r2 * size + c2, r2 * size + c1};
                    NumberSet common = units.all;
                    for (const int cell : r.corners) {
                        common &= board.candidates[cell];
                    }
                    for (NumberSet a = common; CountBits(a) >= 2; a = ClearLowBit(a)) {
                        for (NumberSet b = ClearLowBit(a); b != 0; b = ClearLowBit(b)) {
                            r.pair = LowBit(a) | LowBit(b);
                            std::array<int, 4> extra{};
                            int extras = 0;
                            for (int i = 0; i < 4; ++i) {
                                if (board.candidates[r.corners[i]] != r.pair) {
                                    extra[extras++] = i;
                                }
                            }
                            const int e1 = r.corners[extra[0]];
                            const int e2 = r.corners[extra[1]];
                            // The two corners with extras side by side, not across.
                            const bool inLine = extras == 2 && (extra[1] - extra[0]) % 2 == 1;
                            if ((extras == 1 && finder.TypeOne(r, e1)) ||
                                (inLine &&
                                 (finder.TypeTwo(r, e1, e2) || finder.TypeFour(r, e1, e2) ||
                                  finder.TypeThree(r, e1, e2)))) {
                                return true;
                            }
                        }
                    }
                }
            }
        }
    }
    return finder.Taken();
}

}  // namespace rating::scale
