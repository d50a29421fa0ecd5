#pragma once
// The eight thin sliders under the input cells of a function panel, shared by the layer page's
// FUNCTIONS panel and the effect function window: each as wide as its cell and 19 pixels below its
// top, with the range of a function input's constants (-0.99 to 0.99). A slider is named by the
// input cell above it (112..119), and a move by the user reports that cell and the new value.

#include <array>
#include <functional>

class QWidget;

namespace Widgets {

class HSlider;

namespace FunctionSliders {

struct Place {
    int cell;
    int left;
    int top;
};
inline constexpr std::array<Place, 8> kPlaces{{
    {112, 126, 58},
    {113, 126, 96},
    {114, 126, 134},
    {115, 126, 172},
    {116, 263, 58},
    {117, 263, 96},
    {118, 263, 134},
    {119, 263, 172},
}};
inline constexpr int kWidth = 130;
inline constexpr int kHeight = 12;
inline constexpr int kMin = 133;
inline constexpr int kMax = 251;

using Row = std::array<HSlider*, kPlaces.size()>;

// Makes the eight sliders on `parent` at their places, named "SliD(cell)", taking no focus, each at
// the lowest constant; a slider the user moves calls `changed` with its cell and value.
Row make(QWidget* parent, const std::function<void(int cell, int value)>& changed);

// The slider of `row` under input cell `cell`; nullptr for any other cell.
HSlider* at(const Row& row, int cell);

}  // namespace FunctionSliders
}  // namespace Widgets
