/*
 * Describes the switch parameters and lays them out in bands, one band of two lines per switch.
 * bandPlaces turns the shared column table into places for one switch, and the page functions
 * choose the switches and the top of each band. They set the bounds of the whole page before any
 * appearance, keeping the places in a list meanwhile. Descriptors come from the setup parameter
 * rows, in a separate call.
 */
#include "params/tables/value_tables/setup_controls/setup_switch_table.h"

#include <array>
#include <vector>

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

namespace {

using New_SetupModule::kEditBackground;
using New_SetupModule::kAlignRight;

// A column of a switch band.
struct BandColumn {
    // Row within the switch, 0..6, which switchControl combines with the switch number to find the
    // control.
    int row;
    int left;
    bool secondLine;
    int width;
    int valueLabWidth;
    bool hasBevel;
    int sliderSize;
};

// Rows 0..6 by row.
constexpr std::array<BandColumn, 7> kBandColumns = {{
    {0, 283, false, 205, 130, false, 0},
    {1, 283, true, 205, 130, false, 0},
    {2, 498, false, 112, 50, true, 140},
    {3, 498, true, 112, 50, true, 140},
    {4, 622, false, 132, 60, false, 0},
    {5, 622, true, 132, 60, false, 0},
    {6, 133, false, 130, 88, false, 0},
}};
// With a top of 22, first-line rows sit at 22 and second-line rows at 46.
constexpr int kLineStep = 24;
// "Dest. Type" gets bounds only.
constexpr int kDestinationTypeLeft = 63;
// The right edge, 63 + 200 = 263, matches that of the type row above it, 133 + 130.
constexpr int kDestinationTypeWidth = 200;

std::vector<SetupPlace> bandPlaces(int n, int top, int height) {
    std::vector<SetupPlace> places;
    for (const BandColumn& c : kBandColumns) {
        places.push_back({switchControl(n, c.row), c.left, top + (c.secondLine ? kLineStep : 0), c.width, height,
                          true, kEditBackground, kLook, c.valueLabWidth, kAlignRight, c.hasBevel, true,
                          c.sliderSize});
    }
    return places;
}

// Sits on the band's second line, under the type row. Height and visibility are parameters because
// the switches page varies them by switch.
void placeDestinationType(int n, int top, int height, bool visible) {
    controlAt(switchControl(n, SwitchRow::kDestinationType))
        .InitBounds(kDestinationTypeLeft, top + kLineStep, kDestinationTypeWidth, height, visible, kEditBackground);
}

// ---- switches page: switches 4..7
constexpr int kFirstPageSwitch = 4;
constexpr int kLastPageSwitch = 7;
constexpr int kSwitchesTop = 22;
// On the switches page this puts switches 4..7 at tops 22, 96, 170 and 244.
constexpr int kBandStep = 74;
constexpr int kSwitchesHeight = 24;
struct TypeRowBounds {
    int height;
    bool visible;
};
// Indexed by switch number minus 4, so the destination types of switches 5 and 6 are hidden. A
// longer range of page switches needs more entries here.
constexpr std::array<TypeRowBounds, 4> kSwitchesTypeRows = {{{20, true}, {24, false}, {24, false}, {20, true}}};

// ---- program-switch page: switches 8..15
using setup_parameters::kFirstProgramSwitch;
constexpr int kLastProgramSwitch = 15;
constexpr int kProgramSwitchesPerBank = 4;
constexpr int kProgramSwitchesTop = 42;
constexpr int kProgramSwitchesHeight = 20;

}  // namespace

void Initialize_STSSTPswitches() {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        // Switches count from 0, so switchControl(kSwitches, 0) is one past the last switch's rows
        // and the upper bound is exclusive.
        if (row.number >= kFirstSwitchControl && row.number < switchControl(kSwitches, 0)) describe(row);
    }
}

void placeSwitchBand(int n, int top, int height) {
    const std::vector<SetupPlace> places = bandPlaces(n, top, height);
    for (const SetupPlace& p : places) applyBounds(p);
    for (const SetupPlace& p : places) applyAppearance(p);
}

void Initialize_STSSTP_IF_switchesSW() {
    std::vector<SetupPlace> appearances;
    for (int n = kFirstPageSwitch; n <= kLastPageSwitch; ++n) {
        const int top = kSwitchesTop + kBandStep * (n - kFirstPageSwitch);
        for (const SetupPlace& p : bandPlaces(n, top, kSwitchesHeight)) {
            applyBounds(p);
            // Copied, because the vector from bandPlaces lives only as long as this inner loop.
            appearances.push_back(p);
        }
        const TypeRowBounds& type = kSwitchesTypeRows[static_cast<std::size_t>(n - kFirstPageSwitch)];
        placeDestinationType(n, top, type.height, type.visible);
    }
    for (const SetupPlace& p : appearances) applyAppearance(p);
}

void Initialize_STSSTP_IF_programSW_ZR5() {
    std::vector<SetupPlace> appearances;
    for (int n = kFirstProgramSwitch; n <= kLastProgramSwitch; ++n) {
        // The remainder makes the banks overlap: switches 8 and 12 both get slot 0 and top 42,
        // switches 11 and 15 slot 3 and top 42 + 3 * 74 = 264.
        const int slot = (n - kFirstProgramSwitch) % kProgramSwitchesPerBank;
        const int top = kProgramSwitchesTop + kBandStep * slot;
        for (const SetupPlace& p : bandPlaces(n, top, kProgramSwitchesHeight)) {
            applyBounds(p);
            appearances.push_back(p);
        }
        if (n < kFirstProgramSwitch + kProgramSwitchesPerBank) placeDestinationType(n, top, kProgramSwitchesHeight, true);
    }
    for (const SetupPlace& p : appearances) applyAppearance(p);
}

}  // namespace New_SetupModule
