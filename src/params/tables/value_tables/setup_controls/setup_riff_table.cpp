#include "params/tables/value_tables/setup_controls/setup_riff_table.h"

#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace New_SetupModule::RiffRows {

// index, left, top, width, height, visible, back style, control type (kLook: the row's), value width, align, bevel,
// caption, slider size
const std::array<SetupPlace, kPlacedRows> kPlaces = {{
    // shown rows
    {257, 105, 21, 63, 24, true, 1, kLook, 130, 1, false, true, 0},
    {260, 185, 21, 291, 24, true, 1, kLook, 250, 1, true, true, 140},
    {262, 185, 182, 125, 24, true, 1, kLook, 80, 1, false, true, 0},
    {263, 46, 208, 93, 24, true, 1, kLook, 130, 1, false, true, 0},
    {264, 46, 182, 93, 24, true, 1, kLook, 130, 1, false, true, 0},
    {270, 46, 260, 93, 24, true, 1, kLook, 130, 1, false, true, 0},
    {271, 46, 286, 93, 24, true, 1, kLook, 130, 1, false, true, 0},
    {272, 570, 56, 190, 24, true, 1, kLook, 110, 1, false, true, 0},
    {273, 570, 82, 190, 24, true, 1, kLook, 110, 1, false, true, 0},
    {278, 330, 182, 98, 24, true, 1, kLook, 40, 1, true, true, 0},
    {288, 450, 208, 310, 24, true, 1, kLook, 50, 1, true, true, 200},
    {290, 450, 182, 310, 24, true, 1, kLook, 50, 1, true, true, 200},
    {291, 185, 208, 125, 24, true, 1, kLook, 60, 1, true, true, 0},
    {274, 570, 108, 190, 24, true, 1, kLook, 110, 1, false, true, 0},
    {275, 570, 134, 190, 24, true, 1, kLook, 110, 1, false, true, 0},
    {276, 185, 234, 150, 24, true, 1, kLook, 100, 1, false, true, 0},
    // key rows, edited through the page's key-range bars
    {266, 8, 55, 50, 20, false, 0, kLook, 46, 1, true, true, 0},
    {267, 60, 55, 50, 20, false, 0, kLook, 46, 1, true, true, 0},
    {268, 8, 79, 50, 20, false, 0, kLook, 46, 1, true, true, 0},
    {269, 60, 79, 50, 20, false, 0, kLook, 46, 1, true, true, 0},
    {265, 31, 102, 50, 20, false, 0, kLook, 46, 1, true, true, 0},
    // parked rows, edited through the page's start, stop and tempo fields
    {292, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
    {250, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
    {251, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
    {252, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
    {253, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
    {254, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
    {255, -100, -100, 100, 100, false, 1, kLook, 100, 1, false, true, 0},
}};

}  // namespace New_SetupModule::RiffRows

namespace New_SetupModule {

namespace {
// Runs of kPlaces placed bounds first, then appearance; the parked rows one by one.
constexpr std::size_t kPlacedInRuns[] = {13, 2, 1, 5};
}  // namespace

// The rows with an address of their own in rising order, then the start and stop rows.
void Initialize_STSSTPriff() {
    for (const bool addressed : {true, false}) {
        for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
            if (row.group == SetupGroup::kRiff && row.address.exists() == addressed) describe(row);
        }
    }
}

void Initialize_STSSTP_IF_riff() {
    std::size_t next = 0;
    for (const std::size_t run : kPlacedInRuns) {
        for (std::size_t i = next; i < next + run; ++i) applyBounds(RiffRows::kPlaces[i]);
        for (std::size_t i = next; i < next + run; ++i) applyAppearance(RiffRows::kPlaces[i]);
        next += run;
    }
    for (; next < RiffRows::kPlaces.size(); ++next) applyPlace(RiffRows::kPlaces[next]);
}

}  // namespace New_SetupModule
