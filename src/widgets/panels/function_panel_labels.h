#pragma once
// The fixed labels of a function panel, shared by the layer page's FUNCTIONS panel and the effect
// function window: the row names of functions 1..4 (left aligned, 11 pixels) and the column
// headings over the inputs and the operation (centred, 12 pixels), all in the label grey.

#include <array>
#include <cstdint>

class QPainter;
class QString;

namespace Widgets::FunctionPanelLabels {

struct Label {
    const char* text;
    int left;
    int top;
    int width;
    int height;
    int pixelSize;
    bool centred;
};
inline constexpr std::array<Label, 4> kRows{{
    {"FUNCTION 1", 32, 39, 74, 20, 11, false},
    {"FUNCTION 2", 32, 77, 74, 20, 11, false},
    {"FUNCTION 3", 32, 115, 74, 20, 11, false},
    {"FUNCTION 4", 32, 153, 74, 20, 11, false},
}};
inline constexpr std::array<Label, 3> kHeadings{{
    {"Input a", 161, 23, 61, 16, 12, true},
    {"Input b", 299, 23, 61, 16, 12, true},
    {"Function", 444, 23, 61, 16, 12, true},
}};
inline constexpr std::uint32_t kColour = 0xD4D4D4;

// Writes `text` into the label's box in Arial at the label's size, vertically centred, in `colour`
// (0xRRGGBB).
void draw(QPainter& g, const Label& label, const QString& text, std::uint32_t colour);
// Writes the label's own text in the label grey.
void draw(QPainter& g, const Label& label);

}  // namespace Widgets::FunctionPanelLabels
