#pragma once
// What the pages of the setup editor share in their look: the rounded row frames, the headings,
// the captions and the group buttons above the rows.

#include <cstdint>

#include "widgets/buttons/window_sizes.h"

namespace SetupPageLook {

// The row frames.
inline constexpr int kFrameLeft = 3;
inline constexpr int kFrameWidth = 784;   // the full-width rows of the knob and switch pages
inline constexpr int kFrameHeight = 65;
inline constexpr int kFrameArc = 16;
inline constexpr std::uint32_t kFrameColour = 0x4A4E60;

// Titles, labels and captions (point sizes) and the title colour.
inline constexpr int kTitleSize = 12;
inline constexpr std::uint32_t kTitleColour = 0xBBF3FD;
inline constexpr int kLabelSize = 12;
inline constexpr int kLabelLeft = 20;
inline constexpr int kCaptionSize = 11;

// The group buttons above the rows of the knob and switch pages.
inline constexpr int kButtonTop = 9;
using WindowSizes::kButtonHeight;
inline constexpr int kButtonFontSize = 11;

}  // namespace SetupPageLook
