#pragma once
// The pictures a small slider's track is drawn from: an end piece at each end and a middle tile
// that repeats between them.

namespace SmallSliderTrack {

inline constexpr int kEnd = 10;   // the length of an end piece
inline constexpr int kTile = 40;  // the length of the middle tile

}  // namespace SmallSliderTrack
