#pragma once
// The 33 riff parameters of a zone (250..292) and the riff page layout: sixteen shown rows, five
// hidden key rows that the page's key-range bars edit, and seven rows parked off the page that its
// own start, stop and tempo fields edit.

#include <array>

#include "params/tables/setup_row_forms.h"

namespace New_SetupModule {

inline constexpr int kRiffRows = 33;
inline constexpr int kRiffSection = 6;
// The zone parameter-change message carries -8192..8191; the tick offset is held to it.
inline constexpr int kFirstTickOffset = -8192;
inline constexpr int kLastTickOffset = 8191;

// Describes the 33 rows. Needs the controls 0..1060.
void Initialize_STSSTPriff();
// Places 28 of the rows on the riff page.
void Initialize_STSSTP_IF_riff();

namespace RiffRows {
struct Descriptor {
    int index;
    const char* caption;
    int min;
    int max;
    int nrpnS;
    int nrpnP;
    int param;
};
extern const std::array<Descriptor, kRiffRows> kDescriptors;  // in the order they are written

inline constexpr int kPlacedRows = 28;
extern const std::array<SetupPlace, kPlacedRows> kPlaces;  // in the order they are placed
}  // namespace RiffRows

}  // namespace New_SetupModule
