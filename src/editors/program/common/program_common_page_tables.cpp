// The program common page's tables: its buttons, LCD labels, FX-panel descriptors and the order in
// which it redraws its parameters.

#include "editors/program/common/program_common_page_model.h"

namespace ProgramCommonPage {

// Positions are in page coordinates, and the window subtracts the band's own corner when it places
// each button. Neighbours in a row touch, so a width can't change alone: File starts at 45 and is
// 53 wide, which puts Edit at 98 and Write at 151. An entry without a tooltip holds "" and not
// null, because the window reads its first character.
const std::array<ButtonSpec, 14>& buttonTable() {
    static const std::array<ButtonSpec, 14> table{{
        {kButFile, "File", "", 45, 32, 53, 35, 35, 35, false},
        {kButEdit, "Edit", "", 98, 32, 53, 35, 35, 35, false},
        {kButWrite, "Write", "", 151, 32, 53, 35, 35, 35, false},
        {kButCommon, "Common", "", 512, 11, 56, 15, 30, 50, true},
        {kButProgFx, "Prog FX", "", 568, 11, 56, 15, 30, 50, false},
        {kButControls, "Controls", "", 624, 11, 56, 15, 30, 50, false},
        {kButKZones, "K-Zones", "", 680, 11, 56, 15, 30, 50, false},
        {kButAddLayer, "Add", "Add layer", 748, 11, 56, 20, 30, 25, false},
        {kButRemoveLayer, "Remove", "Remove layer", 804, 11, 52, 20, 30, 25, false},
        {kButLayerMonitor, "LM", "Layer Monitor", 856, 11, 32, 20, 30, 25, true},
        {kButDuplicateLayer, "Duplic.", "Duplicate layer", 748, 31, 56, 20, 30, 25, false},
        {kButLayerMixer, "Layer Mixer", "", 804, 31, 84, 20, 30, 25, false},
        {kButModIndex, "Edit Mod Sources", "", 568, 31, 112, 20, 30, 25, false},
        {kButVptIndex, "INFO", "Info Page", 680, 31, 56, 20, 30, 25, false},
    }};
    return table;
}

// Places are relative to the LCD, not the page. The first label has the top line to itself; the
// other three share the line at 21.
const std::array<LcdLabelSpec, 4>& lcdLabels() {
    static const std::array<LcdLabelSpec, 4> labels{{
        {0, 0, 280, 20, 14, false, true, 0x000000},
        {3, 21, 87, 15, 11, false, false, 0x4A4A4A},
        {93, 21, 107, 15, 11, false, false, 0x4A4A4A},
        {206, 21, 81, 15, 11, false, false, 0x4A4A4A},
    }};
    return labels;
}

// Two groups of three, the second repeating the first 273 further right: 240 becomes 513 and 304
// becomes 577.
const std::array<FxControlSpec, 6>& fxControls() {
    static const std::array<FxControlSpec, 6> controls{{
        {86, 240, 15, 60, 80, 3, 40, 140},
        {176, 304, 50, 80, 20, 0, 40, 50},
        {90, 304, 75, 170, 20, 0, 130, 50},
        {87, 513, 16, 60, 80, 3, 40, 140},
        {177, 577, 50, 80, 20, 0, 40, 0},
        {91, 577, 75, 170, 20, 0, 130, 50},
    }};
    return controls;
}

// The first 14 numbers are those of kRoutingList and the last 14 those of kCommonList, each in
// another order than there.
const std::array<int, 28>& displayOrder() {
    static const std::array<int, 28> order{84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107,
                                           37, 53, 38, 100, 102, 103, 104, 105, 199, 55, 58, 57, 8, 40};
    return order;
}

}  // namespace ProgramCommonPage
