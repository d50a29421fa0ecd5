/*
 * Builds the common page's controls completely in one go: geometry, descriptor and appearance.
 * kPlaces holds the geometry, and its index column leads to the setup parameter row that gives the
 * descriptor. Unlike the parameter rows, which wait for a page layout, these rows are placed by
 * the table build itself, so the controls must exist before Initialize_STSST_common runs.
 */
#include "params/tables/value_tables/setup_controls/setup_common_table.h"

#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace New_SetupModule::CommonRows {

// index, left, top, width, height, visible, back style, control type (kLook: the row's), value width, align, bevel,
// caption, slider size
const std::array<SetupPlace, kCommonRows> kPlaces = {{
    {1003, 115, 229, 203, 22, true, 1, kLook, 130, 1, false, true, 0},
    {1004, 330, 217, 50, 30, true, 1, kLook, 50, 0, true, true, 140},
    {1005, 383, 217, 50, 30, true, 1, kLook, 50, 0, true, true, 140},
    {1007, 115, 252, 203, 22, false, 1, kLook, 130, 1, false, true, 0},
    {1008, 339, 252, 33, 22, false, 1, kLook, 50, 1, true, true, 140},
    {1009, 383, 252, 50, 22, false, 1, kLook, 50, 1, true, true, 140},
    {1011, 115, 275, 203, 22, false, 1, kLook, 130, 1, false, true, 0},
    {1012, 339, 275, 33, 22, false, 1, kLook, 50, 1, true, true, 140},
    {1013, 383, 275, 50, 22, false, 1, kLook, 50, 1, true, true, 140},
    {1015, 118, 185, 255, 22, true, 1, kLook, 120, 1, false, true, 0},
    {1016, 346, 98, 194, 22, true, 1, kLook, 100, 1, false, true, 0},
    {1020, 115, 75, 127, 22, true, 1, kLook, 52, 1, false, true, 0},
    {1021, 115, 98, 165, 22, false, 1, kLook, 100, 1, false, true, 0},
    {1022, 346, 75, 194, 22, true, 1, kLook, 100, 1, false, true, 0},
    {1024, 346, 121, 194, 22, true, 1, kLook, 100, 1, false, true, 0},
    {1025, 115, 15, 105, 24, true, 1, kLook, 60, 1, true, true, 100},
    {1026, 115, 39, 155, 24, true, 1, kLook, 80, 1, true, true, 0},
    {1027, 225, 15, 45, 24, true, 1, kLook, 35, 1, true, true, 60},
}};

}  // namespace New_SetupModule::CommonRows

namespace New_SetupModule {

namespace {

// Joins the two tables by number: the place with index 1003 takes the descriptor of setup
// parameter 1003, so an index in kPlaces picks the descriptor as well as the control to place.
SetupCompleteDescriptor descriptorOf(const SetupPlace& place) {
    return completeDescriptor(setup_parameters::at(place.index));
}

}  // namespace

void Initialize_STSST_common() {
    using namespace CommonRows;
    // Bounds and descriptor before appearance: the appearance draws into the picture the bounds
    // made, by the domain and caption the descriptor stored.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kGroup3Rows); ++i) applyBounds(kPlaces[i]);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kGroup3Rows); ++i) applyDescriptor(descriptorOf(kPlaces[i]));
    for (std::size_t i = 0; i < static_cast<std::size_t>(kGroup3Rows); ++i) applyAppearance(kPlaces[i]);
    // The split is by position, not by a test of the group: entries 0..14 are the group 3 rows and
    // 15..17 the tempo rows 1025..1027. An entry gets the same three steps in the same order in
    // either part; here one row is finished before the next.
    for (std::size_t i = static_cast<std::size_t>(kGroup3Rows); i < static_cast<std::size_t>(kCommonRows); ++i) {
        applyBounds(kPlaces[i]);
        applyDescriptor(descriptorOf(kPlaces[i]));
        applyAppearance(kPlaces[i]);
    }
}

}  // namespace New_SetupModule
