#include "strategies/rating/units.h"

namespace rating {
namespace {

void AddMeeting(Units& units, int block, int line) {
    Meeting& meeting = units.meetings[units.meetingCount++];
    meeting.unitBits = std::uint64_t{1} << block | std::uint64_t{1} << line;
    const auto& lineCells = units.unitCells[line];
    const auto& blockCells = units.unitCells[block];
    const auto inUnit = [&units](int cell, int unit) {
        const auto& of = units.cellUnits[cell];
        return of[0] == unit || of[1] == unit || of[2] == unit;
    };
    for (int slot = 0; slot < units.size; ++slot) {
        const int cell = blockCells[slot];
        if (inUnit(cell, line)) {
            meeting.shared[meeting.sharedCount++] = static_cast<std::uint8_t>(cell);
        } else {
            meeting.blockRest[meeting.blockRestCount++] = static_cast<std::uint8_t>(cell);
        }
        const int lineCell = lineCells[slot];
        if (!inUnit(lineCell, block)) {
            meeting.lineRest[meeting.lineRestCount++] = static_cast<std::uint8_t>(lineCell);
        }
    }
}

}  // namespace

bool BuildUnits(Units& units, int size, int blockX, int blockY) {
    if (size < 1 || size > kMaxSize || blockX < 1 || blockY < 1 || blockX * blockY != size) {
        return false;
    }
    units.size = size;
    units.cells = size * size;
    units.blockX = blockX;
    units.blockY = blockY;
    units.all = AllNumbers(size);
    units.allUnits = (std::uint64_t{1} << (3 * size)) - 1;
    std::array<int, kMaxUnits> filled{};
    for (int cell = 0; cell < units.cells; ++cell) {
        const int row = cell / size;
        const int column = cell % size;
        const int block = (row / blockY) * (size / blockX) + column / blockX;
        const std::array<int, 3> of = {row, size + column, 2 * size + block};
        for (int k = 0; k < 3; ++k) {
            units.cellUnits[cell][k] = static_cast<std::uint8_t>(of[k]);
            units.unitBits[cell] |= std::uint64_t{1} << of[k];
            units.unitCells[of[k]][filled[of[k]]++] = static_cast<std::uint8_t>(cell);
        }
    }
    for (int cell = 0; cell < units.cells; ++cell) {
        int count = 0;
        for (int other = 0; other < units.cells; ++other) {
            const auto& a = units.cellUnits[cell];
            const auto& b = units.cellUnits[other];
            if (other != cell && (a[0] == b[0] || a[1] == b[1] || a[2] == b[2])) {
                units.peers[cell][count++] = static_cast<std::uint8_t>(other);
            }
        }
        units.peerCount[cell] = static_cast<std::uint8_t>(count);
    }
    units.meetingCount = 0;
    for (int block = 2 * size; block < 3 * size; ++block) {
        const int corner = units.unitCells[block][0];
        for (int row = 0; row < blockY; ++row) {
            AddMeeting(units, block, corner / size + row);
        }
        for (int column = 0; column < blockX; ++column) {
            AddMeeting(units, block, size + corner % size + column);
        }
    }
    return true;
}

}  // namespace rating
