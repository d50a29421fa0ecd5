#pragma once
// The setup-wide common settings (ribbon sections, mute buttons, global arpeggiator and its sync,
// AUX effect and organ-mode channels, tempo and clock source) as complete rows of the setup control
// table: bounds, descriptor and appearance at start-up, placed on the common page.

#include <array>

#include "params/tables/setup_row_forms.h"

namespace New_SetupModule {

inline constexpr int kCommonRows = 18;

// Describes and places the 18 common controls (1003..1027). Needs the controls 0..1060.
void Initialize_STSST_common();

namespace CommonRows {
// In index order; the fifteen group-3 rows, then the tempo rows 1025..1027 (group 4).
extern const std::array<SetupCompleteDescriptor, kCommonRows> kDescriptors;
extern const std::array<SetupPlace, kCommonRows> kPlaces;
}  // namespace CommonRows

// The rows of ribbon sections 2 and 3, shown only while "Number of sections:" is not 0.
inline constexpr std::array<int, 6> kRibbonSection23Controls = {1007, 1008, 1009, 1011, 1012, 1013};
inline constexpr int kRibbonSectionCount = 1015;

}  // namespace New_SetupModule
