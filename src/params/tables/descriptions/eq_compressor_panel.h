#pragma once
// The EQ and compressor panels as the setup's and the master's EQ and compressor windows both lay
// them out: where each control sits and how wide its value is, and how a knob and a switch look.
// What each control shows (caption, range, value text, look) is its effect parameter's row
// (model/setup/setup_effect_description.h), found by its position in the effect block.

#include <array>
#include <cstddef>

#include "model/setup/setup_effect_description.h"

namespace EqCompressorPanel {

// The top and the height of the EQ and compressor bar's controls.
inline constexpr int kBarTop = 3;
inline constexpr int kBarHeight = 21;

struct Place {
    int position;  // of the control's value in the effect block
    int left;
    int top;
    int width;
    int height;
    int valueLabWidth;
};

inline constexpr std::size_t kEqControls = 15;
inline constexpr std::size_t kCompressorControls = 25;

// The EQ panel's and the compressor panel's controls, in position order.
const std::array<Place, kEqControls>& eqPlaces();
const std::array<Place, kCompressorControls>& compressorPlaces();

// How a control of the panels looks: a knob with its bevel, or a value field, both with a caption.
struct Appearance {
    int cntType;
    int align;
    bool hasBevel;
    int sliderSize;
};
Appearance appearanceOf(setup_effects::Look look);

}  // namespace EqCompressorPanel
