#pragma once
// The function window's design as data: the window, its panel of the four function generators
// (cells 112..123, each the effect function control of that index; the eight sliders under the
// input cells are widgets/function_sliders.h), the row labels, the column headings and the panel
// title, and the "OK" button. The look is the layer page's function panel without its frame; the
// cells' places, ranges and base bytes are the effect parameter description's.

#include <array>
#include <cstdint>

namespace FXFUNModel {

inline constexpr int kWidth = 578;
inline constexpr int kHeight = 210;
struct Place {
    int x, y, width, height;
};
inline constexpr Place kPanel{0, 0, 579, 210};
inline constexpr Place kExit{479, 182, 52, 18};

// The cells in the order the window brings them up to date; the inputs 112..119 have a slider.
inline constexpr int kFirstCell = 112;
inline constexpr int kLastInput = 119;
inline constexpr int kLastCell = 123;

struct Label {
    const char* text;
    Place place;
    int pixelSize;
    bool centred;
};
inline constexpr std::array<Label, 4> kRowLabels{{
    {"FUNCTION 1", {32, 39, 74, 20}, 11, false},
    {"FUNCTION 2", {32, 77, 74, 20}, 11, false},
    {"FUNCTION 3", {32, 115, 74, 20}, 11, false},
    {"FUNCTION 4", {32, 153, 74, 20}, 11, false},
}};
inline constexpr std::array<Label, 3> kHeadings{{
    {"Input a", {161, 23, 61, 16}, 12, true},
    {"Input b", {299, 23, 61, 16}, 12, true},
    {"Function", {444, 23, 61, 16}, 12, true},
}};
inline constexpr std::uint32_t kLabelColour = 0xD4D4D4;

// The title, bold, at its baseline.
inline constexpr const char* kTitle = "FUNCTIONS";
inline constexpr int kTitleX = 20;
inline constexpr int kTitleBaseline = 22;
inline constexpr int kTitlePixelSize = 12;

}  // namespace FXFUNModel
