#pragma once
// The key zones window's sizes for a number of rows, without Qt: the range editor is 596 px wide
// and rows x 17 + 42 high, the window wraps it and the OK button sits under it.

#include "widgets/buttons/window_sizes.h"
#include "widgets/keyboard/keyboard_range_editor_model.h"

namespace KeyZonesLayout {

inline constexpr int kEditorLeft = 35;
inline constexpr int kEditorWidth = 596;
inline constexpr int kNumbersWidth = 31;
inline constexpr int kNumberX = 7;
inline constexpr int kFirstBaseline = 52;
inline constexpr int kRowPitch = Widgets::KeyZoneModel::kRowPitch;  // the key zone editor's rows
inline constexpr int kOkLeft = 515;
using WindowSizes::kOkWidth;

struct Sizes {
    int editorHeight;
    int windowWidth;
    int windowHeight;
    int okTop;
};

constexpr Sizes sizesFor(int rows) {
    const int editorHeight = rows * kRowPitch + 42;
    return {editorHeight, kEditorWidth + kEditorLeft, editorHeight + 46, editorHeight + 14};
}

// The baseline of row i's number, level with the row.
constexpr int numberBaseline(int row) { return kFirstBaseline + kRowPitch * row; }

}  // namespace KeyZonesLayout
