#pragma once
// The function window's design as data: the window, its panel of the four function generators
// (cells 112..123, each the effect function control of that index; the eight sliders under the
// input cells, the row labels and the column headings are widgets/controls/function_sliders.h and
// widgets/panels/function_panel_labels.h), the panel title, and the "OK" button. The look is the layer
// page's function panel without its frame; the cells' places, ranges and base bytes are the effect
// parameter description's.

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

// The title, bold, at its baseline.
inline constexpr const char* kTitle = "FUNCTIONS";
inline constexpr int kTitleX = 20;
inline constexpr int kTitleBaseline = 22;
inline constexpr int kTitlePixelSize = 12;

}  // namespace FXFUNModel
