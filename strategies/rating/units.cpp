#include "strategies/rating/units.h"

#include "strategies/search/any_shape/layout.h"

namespace rating {
namespace {

// The cells of the meeting of a block and a line, and of either outside it, from the search's
// layout of the shape.
void AddMeeting(Units& units, const search::any_shape::Intersection& x) {
    Meeting& meeting = units.meetings[units.meetingCount++];
    meeting.unitBits = std::uint64_t{1} << x.block | std::uint64_t{1} << x.line;
    for (int slot = 0; slot < units.size; ++slot) {
        if ((x.blockSlots >> slot & 1U) != 0) {
            meeting.shared[meeting.sharedCount++] = units.unitCells[x.block][slot];
        }
    }
    meeting.blockRestCount = x.blockRestCount;
    meeting.blockRest = x.blockRest;
    meeting.lineRestCount = x.lineRestCount;
    meeting.lineRest = x.lineRest;
}

}  // namespace

bool BuildUnits(Units& units, int size, int blockX, int blockY) {
    // The search keeps the layout of one shape per thread: the rater copies what it reads, so
    // that it serves every thread and any shape the thread searches later.
    const search::any_shape::Layout* layout = search::any_shape::LayoutFor(size, blockX, blockY);
    if (layout == nullptr) {
        return false;
    }
    units.size = size;
    units.cells = size * size;
    units.blockX = blockX;
    units.blockY = blockY;
    units.all = AllNumbers(size);
    units.allUnits = (std::uint64_t{1} << (3 * size)) - 1;
    units.unitCells = layout->unitCells;
    units.cellUnits = layout->cellUnits;
    for (int cell = 0; cell < units.cells; ++cell) {
        for (const int unit : units.cellUnits[cell]) {
            units.unitBits[cell] |= std::uint64_t{1} << unit;
        }
    }
    for (int cell = 0; cell < units.cells; ++cell) {
        int count = 0;
        for (int other = 0; other < units.cells; ++other) {
            if (other != cell && (units.unitBits[cell] & units.unitBits[other]) != 0) {
                units.peers[cell][count++] = static_cast<std::uint8_t>(other);
            }
        }
        units.peerCount[cell] = static_cast<std::uint8_t>(count);
    }
    units.meetingCount = 0;
    for (int i = 0; i < layout->intersectionCount; ++i) {
        AddMeeting(units, layout->intersections[i]);
    }
    return true;
}

}  // namespace rating
