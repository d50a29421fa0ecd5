#pragma once
// The setup-wide common settings (ribbon sections, mute buttons, global arpeggiator and its sync,
// AUX effect and organ-mode channels, tempo and clock source) as complete rows of the setup control
// table: bounds, descriptor and appearance at start-up, placed on the common page. The setup base
// rows with a caption (group 3) and the tempo rows (group 4) of the setup parameters describe them.

#include <array>

#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

// The common rows that a page shows, of a group.
constexpr int shownCommonRows(int group) {
    int n = 0;
    for (const setup_parameters::SetupParameter& p : setup_parameters::kSetupParameters) {
        n += p.group == group && p.shown() ? 1 : 0;
    }
    return n;
}

inline constexpr int kGroup3Rows = shownCommonRows(setup_parameters::SetupGroup::kCommon);
inline constexpr int kCommonRows = kGroup3Rows + shownCommonRows(setup_parameters::SetupGroup::kTempoClock);

// Describes and places the 18 common controls (1003..1027). Needs the controls 0..1060.
void Initialize_STSST_common();

namespace CommonRows {
// In index order; the fifteen group-3 rows, then the tempo rows 1025..1027 (group 4).
extern const std::array<SetupPlace, kCommonRows> kPlaces;
}  // namespace CommonRows

// The rows of ribbon sections 2 and 3 (the base rows of the ribbon's sections 1 and 2 of the setup
// base change), shown only while "Number of sections:" is not 0.
inline constexpr std::array<int, 6> kRibbonSection23Controls = [] {
    constexpr int kRibbonAddressSection = 1;
    std::array<int, 6> out{};
    std::size_t n = 0;
    for (const setup_parameters::SetupParameter& p : setup_parameters::kSetupParameters) {
        if (p.isBase() && p.address.s == kRibbonAddressSection && p.address.i > 0) out.at(n++) = p.number;
    }
    return out;
}();
inline constexpr int kRibbonSectionCount = setup_parameters::kRibbonSectionCount;

}  // namespace New_SetupModule
