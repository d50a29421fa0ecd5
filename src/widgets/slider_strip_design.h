#pragma once
// The design of a strip of vertical sliders A to I over a letter strip, without Qt, shared by the
// controller sliders and the parameter test sliders windows: the sliders' look, the strip's
// drawing and the arithmetic of the places. A window gives only its row (SliderRow); the places of
// its sliders, letter boxes and letters follow from it.

#include <cstdint>

#include "platform/data/rect.h"

namespace SliderStrip {

using Rgb = std::uint32_t;  // 0xRRGGBB

// The strip's sliders, A to I.
inline constexpr int kSliders = 9;

// The sliders' look.
inline constexpr int kSliderSize = 120;
inline constexpr int kValueLabWidth = 40;
inline constexpr Rgb kSliderColor = 0x141416;

// The strips' drawing: a box under each slider with its letter, in "Arial", bold and italic.
inline constexpr Rgb kStripBoxColour = 0x353243;
inline constexpr Rgb kStripTextColour = 0xB7B3C6;
inline constexpr int kStripFontSize = 10;
inline constexpr int kLetterBaseline = 10;
inline constexpr int kLetterBoxHeight = 15;

// A row of sliders side by side, each `pitch` wide, the first at (left, top); the letter of slider
// i stands letterOffset into its column of the letter strip.
struct SliderRow {
    int left = 0;
    int top = 0;
    int pitch = 0;
    int height = 0;
    int letterOffset = 0;

    // pitch x height at (left + pitch x index, top)
    [[nodiscard]] constexpr platform::Rect SliderPlace(int index) const {
        return {left + pitch * index, top, pitch, height};
    }
    // pitch - 2 x 15 at (pitch x index + 1, 0), in the letter strip
    [[nodiscard]] constexpr platform::Rect LetterBox(int index) const {
        return {pitch * index + 1, 0, pitch - 2, kLetterBoxHeight};
    }
    // pitch x index + letterOffset, in the letter strip
    [[nodiscard]] constexpr int LetterX(int index) const { return pitch * index + letterOffset; }
};

// The title of a window that shows a strip of controller sliders.
inline constexpr const char* kTitle = "Controller Sliders";

}  // namespace SliderStrip
