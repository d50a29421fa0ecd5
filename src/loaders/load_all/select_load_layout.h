#pragma once
// The load-mode chooser's controls and answers, without Qt. Positions are pixels from the content's
// top-left corner. The loaders that read an arrangement from a file ask it where the objects go.

#include <string_view>
#include <vector>

#include "loaders/load_all/load_choices.h"
#include "platform/data/rect.h"

namespace SelectLoadLayout {

using Rect = platform::Rect;

inline constexpr int kWidth = 294;
inline constexpr int kHeight = 193;
inline constexpr const char* kTitle = "Select Loading Mode";
inline constexpr const char* kCaptionBefore = "-";
inline constexpr Rect kStatO{0, 7, 294, 14};
using LoadChoices::kStatOPoints;
inline constexpr int kButtonPoints = 12;

// What the chooser answers: the index of the button pressed, 0 when it closed in any other way.
using LoadChoices::kOriginal;
using LoadChoices::kCustom;
using LoadChoices::kCancel;

struct Button {
    int index;  // member of the PushB set, and the answer it gives
    Rect rect;
    std::string_view caption;
    bool isDefault;  // Return presses it
};
// The buttons in creation and tab order: 3, 1, 0.
const std::vector<Button>& Buttons();

}  // namespace SelectLoadLayout
