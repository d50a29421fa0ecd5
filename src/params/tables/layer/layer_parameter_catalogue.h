#pragma once
// The layer parameter catalogue: a short display name and the value range of every layer parameter,
// by layer parameter number 0..500. It is filled the first time a window that needs it opens
// (LoadVLYRLabels) and only read afterwards; until then, and for every number that is no layer
// parameter, a number reads as absent: an empty name and the range 0 to 0.

#include <cstdint>
#include <string_view>

namespace GEN_StrLayer_Module {

inline constexpr int kCatalogueNumbers = 501;  // numbers 0..500
inline constexpr int kLastCatalogueNumber = kCatalogueNumbers - 1;

// Fills the catalogue on the first call (the flag is parameterState().LoadVLAYLabels_OK); every
// later call changes nothing.
void LoadVLYRLabels();

// The name, lowest and highest value of a number; empty and 0 before the catalogue is filled, for a
// number that is no layer parameter, and for a number outside 0..500.
std::string_view LR_Label(int number);
std::int64_t LR_Min(int number);
std::int64_t LR_Max(int number);

}  // namespace GEN_StrLayer_Module
