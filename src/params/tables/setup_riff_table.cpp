/*
 * Holds the descriptors and the page layout of a zone's riff parameters and applies them to
 * controls that must already exist. Initialize_STSSTPriff gives every row its caption, range and
 * address, and Initialize_STSSTP_IF_riff sets bounds and appearance for the rows that have a
 * place. The two tables are ordered differently and are joined only by the control index in each
 * row. Rows 277, 281, 282, 285 and 286 are described but have no place.
 */
#include "params/tables/setup_riff_table.h"

#include "params/tables/setup_control_table.h"

namespace New_SetupModule::RiffRows {

// Short alias that keeps the descriptor table in columns; rows without an address carry 0 in that
// column instead.
constexpr int kR = kRiffSection;

// index, caption, min, max, section, parameter, value-label code. The start and stop rows 250..255
// have no address of their own: their edits go out as the tick rows 281/282 and 285/286.
const std::array<Descriptor, kRiffRows> kDescriptors = {{
    {257, "Active", 0, 1, kR, 0, 9},
    {260, "Song", 1, 5120, kR, 1, 71},
    {262, "Loop", 1, 2, kR, 2, 70},
    {263, "Rec Channel", 0, 1, kR, 3, 9},
    {264, "Transpose", 0, 1, kR, 4, 9},
    {265, "Root Note", 0, 127, kR, 5, 1000},
    {266, "Trigger Low", 0, 127, kR, 6, 1000},
    {267, "Trigger High", 0, 127, kR, 7, 1000},
    {268, "Release Low", 0, 127, kR, 8, 1000},
    {269, "Release High", 0, 127, kR, 9, 1000},
    {270, "Cond Rel", 0, 1, kR, 10, 9},
    {271, "Local", 0, 1, kR, 11, 9},
    {272, "Sync Zone", 0, 35, kR, 12, 40},
    {273, "Sync Type", 0, 10, kR, 13, 41},
    {274, "Rel Sync Zone", 0, 35, kR, 24, 40},
    {275, "Rel Sync Type", 0, 10, kR, 25, 41},
    {276, "Tempo", -2, 1, kR, 14, 43},
    {277, "Tempo Fractional", 0, 0, kR, 15, 0},
    {278, "Src Track", -1, 127, kR, 16, 42},
    {281, "Start", 0, 0, kR, 17, 0},
    {282, "Start", 0, 0, kR, 18, 0},
    {285, "Stop", 0, 0, kR, 19, 0},
    {286, "Stop", 0, 0, kR, 20, 0},
    {288, "Velocity", 0, 255, kR, 21, 12},
    {290, "Duration", 1, 1000, kR, 22, 12},
    {291, "Tick Offset", kFirstTickOffset, kLastTickOffset, kR, 23, 0},
    {292, "Tempo BPM", 20, 400, kR, 14, 27},
    {250, "Riff Start MS", 1, 100, 0, 0, 0},
    {251, "Riff Start LS", 1, 4, 0, 0, 0},
    {252, "Riff Start Fraction", 0, 959, 0, 0, 0},
    {253, "Riff Stop MS", 1, 100, 0, 0, 0},
    {254, "Riff Stop LS", 1, 4, 0, 0, 0},
    {255, "Riff Stop Fraction", 0, 959, 0, 0, 0},
}};

// index, left, top, width, height, visible, back style, control type, value width, align, bevel,
// caption, slider size
const std::array<SetupPlace, kPlacedRows> kPlaces = {{
    // shown rows
    {257, 105, 21, 63, 24, true, 1, 1, 130, 1, false, true, 0},
    {260, 185, 21, 291, 24, true, 1, 0, 250, 1, true, true, 140},
    {262, 185, 182, 125, 24, true, 1, 0, 80, 1, false, true, 0},
    {263, 46, 208, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {264, 46, 182, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {270, 46, 260, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {271, 46, 286, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {272, 570, 56, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {273, 570, 82, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {278, 330, 182, 98, 24, true, 1, 5, 40, 1, true, true, 0},
    {288, 450, 208, 310, 24, true, 1, 2, 50, 1, true, true, 200},
    {290, 450, 182, 310, 24, true, 1, 2, 50, 1, true, true, 200},
    {291, 185, 208, 125, 24, true, 1, 5, 60, 1, true, true, 0},
    {274, 570, 108, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {275, 570, 134, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {276, 185, 234, 150, 24, true, 1, 0, 100, 1, false, true, 0},
    // key rows, edited through the page's key-range bars
    {266, 8, 55, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {267, 60, 55, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {268, 8, 79, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {269, 60, 79, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {265, 31, 102, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    // parked rows, edited through the page's start, stop and tempo fields
    {292, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {250, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {251, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {252, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {253, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {254, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {255, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
}};

}  // namespace New_SetupModule::RiffRows

namespace New_SetupModule {

namespace {
// Runs of kPlaces placed bounds first, then appearance; the parked rows one by one.
constexpr std::size_t kPlacedInRuns[] = {13, 2, 1, 5};
}  // namespace

// Captions and addresses may repeat between rows, so only the index identifies one: "Start" is
// both 281 and 282, and 276 and 292 share parameter 14 with different ranges, -2..1 and 20..400.
void Initialize_STSSTPriff() {
    for (const RiffRows::Descriptor& row : RiffRows::kDescriptors) {
        // The 0 between section and parameter number is the position where the controller table
        // passes its controller number; the riff rows have no such repeated block.
        controlAt(row.index).SetCont(row.index, row.caption, row.min, row.max, kSetupDomain, SetupGroup::kRiff,
                                     row.nrpnS, 0, row.nrpnP, row.param);
    }
}

// Walks kPlaces once from front to back. The run lengths add up to 21, which covers the shown rows
// and the key rows, and the seven parked rows are left for the last loop.
void Initialize_STSSTP_IF_riff() {
    // Carries the position across runs and into the closing loop, so the runs cover entries 0..12,
    // 13..14, 15 and 16..20, and the parked rows 21..27.
    std::size_t next = 0;
    // The runs count positions, not indices. A row added among the shown or key rows needs its run
    // lengthened too, or the later boundaries shift by one and a key row falls into the closing
    // loop. The sum must never exceed the table size, because the inner loops do not check it.
    for (const std::size_t run : kPlacedInRuns) {
        for (std::size_t i = next; i < next + run; ++i) applyBounds(RiffRows::kPlaces[i]);
        // Starts over at the same position, so all rows of the run have their bounds before the
        // first one gets its appearance.
        for (std::size_t i = next; i < next + run; ++i) applyAppearance(RiffRows::kPlaces[i]);
        next += run;
    }
    // Has no start value of its own: it takes whatever the runs left over, so parked rows can be
    // appended to the table without changing a count.
    for (; next < RiffRows::kPlaces.size(); ++next) applyPlace(RiffRows::kPlaces[next]);
}

}  // namespace New_SetupModule
