/*
 * Describes the arpeggiator rows and lays them out on their page. Describing walks the setup
 * parameter list and placing walks kPlaces, so the two meet only in the control index. The table
 * build runs the first; the layout pass or a page being shown runs the second, which relies on the
 * controls existing. The two visibility functions write straight to the controls and keep no
 * state, so the caller passes the current value.
 */
#include "params/tables/value_tables/setup_controls/setup_arpeggiator_table.h"

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_switch_table.h"

namespace New_SetupModule::ArpRows {

// index, left, top, width, height, visible, back style, control type (kLook: the row's), value width, align, bevel,
// caption, slider size; in the order the layout places them
const std::array<SetupPlace, kArpeggiatorRows> kPlaces = {{
    {1034, 66, 23, 67, 24, true, 1, kLook, 100, 1, false, true, 0},
    {1054, 66, 54, 239, 24, true, 1, kLook, 164, 1, false, true, 0},
    {1041, 390, 54, 123, 24, true, 1, kLook, 55, 1, true, true, 0},
    {1056, 600, 54, 108, 24, true, 1, kLook, 40, 1, true, true, 198},
    {1050, 66, 78, 282, 24, true, 1, kLook, 40, 1, true, true, 164},
    {1051, 390, 78, 178, 24, true, 1, kLook, 110, 1, false, true, 0},
    {1055, 600, 78, 178, 24, true, 1, kLook, 110, 1, false, true, 0},
    {1049, 66, 102, 124, 24, true, 1, kLook, 50, 1, true, true, 198},
    {1036, 390, 102, 178, 24, true, 1, kLook, 110, 1, false, true, 0},
    {1058, 600, 102, 178, 24, true, 1, kLook, 110, 1, false, true, 0},
    {1046, 66, 126, 164, 24, true, 1, kLook, 90, 1, false, true, 0},
    {1039, 240, 126, 140, 24, false, 1, kLook, 134, 1, false, false, 0},
    {1047, 390, 126, 290, 24, false, 1, kLook, 40, 1, true, true, 164},
    {1035, 66, 150, 184, 24, true, 1, kLook, 110, 1, false, true, 0},
    {1037, 266, 150, 74, 24, true, 1, kLook, 100, 1, false, true, 0},
    {1043, 390, 150, 290, 24, true, 1, kLook, 40, 1, true, true, 164},
    {1032, 815, 96, 54, 24, false, 1, kLook, 50, 1, true, true, 0},
    {1033, 815, 119, 54, 24, false, 1, kLook, 50, 1, true, true, 0},
}};

}  // namespace New_SetupModule::ArpRows

namespace New_SetupModule {

namespace {
// The lowest of the eighteen rows start at 150 and are 24 high, so they end at 174, above the
// switch band at 200.
constexpr int kArpSwitchTop = 200;
constexpr int kArpSwitchHeight = 24;
constexpr int kFixedVelocityMode = 5;
constexpr int kPatternVelocityMode = 6;
}  // namespace

void Initialize_STSSTParp() {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (isArpeggiatorRow(row)) describe(row);
    }
}

void Initialize_STSSTP_IF_arp() {
    placeSwitchBand(kArpSwitch, kArpSwitchTop, kArpSwitchHeight);
    for (const SetupPlace& p : ArpRows::kPlaces) applyBounds(p);
    // Runs after the bounds loop, since the appearance draws into the picture that the bounds
    // make.
    for (const SetupPlace& p : ArpRows::kPlaces) applyAppearance(p);
}

void Apply_Arp_Velocity_Visibility(int velocity) {
    // Both flags are written on every call, so a change from 5 to 6 hides the first control and
    // shows the second, and 7 hides both.
    controlAt(ArpControl::kFixedVelocity).Visible = velocity == kFixedVelocityMode;
    controlAt(ArpControl::kVelocityPattern).Visible = velocity == kPatternVelocityMode;
}

void Apply_Arp_Shift_Pattern_Visibility(int shiftPattern) {
    controlAt(ArpControl::kShiftAmount).Visible = shiftPattern == 0;
    controlAt(ArpControl::kPlayOrder).Visible = shiftPattern == 0;
}

}  // namespace New_SetupModule
