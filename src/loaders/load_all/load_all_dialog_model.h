#pragma once
// SelectLoadALL, the load-mode dialog, without Qt: its controls' places and texts, the counts of an
// image's user objects, the info buttons' pop-up and the buttons' answers. Positions are pixels from
// the content's top-left corner.

#include <array>
#include <string>
#include <vector>

#include "loaders/load_all/load_choices.h"
#include "platform/data/rect.h"

class ZR5Class;

namespace SelectLoadALLModel {

using Rect = platform::Rect;

inline constexpr int kWidth = 439;
inline constexpr int kHeight = 181;
inline constexpr const char* kTitle = "Select Load Mode";
inline constexpr Rect kStatO{0, 0, 439, 14};
using LoadChoices::kStatOPoints;
inline constexpr int kLabelPoints = 11;
inline constexpr int kInfoPoints = 10;
inline constexpr const char* kDesignText = "-";
inline constexpr const char* kInfoCaption = "i";
inline constexpr Rect kPopM{226, 18, 201, 20};

// The answers: the index of the button pressed.
using LoadChoices::kOriginal;
using LoadChoices::kCustom;
using LoadChoices::kCancel;

// One row per kind: its index (the same for the caption Stat, the count NObj and the info button
// BevB), caption and object-message kind code.
struct Row {
    int index;
    const char* caption;
    int kindCode;
    Rect stat;
    Rect count;
    Rect info;
};
const std::array<Row, 4>& Rows();

struct Button {
    int index;  // member of the PushB set, and the answer it gives
    Rect rect;
    const char* caption;
    bool isDefault;  // Return presses it
};
// In creation order: 3, 1, 0.
const std::array<Button, 3>& Buttons();

class Model {
public:
    // Counts the image's present user objects of every row.
    explicit Model(const ZR5Class& image);

    // "(" + the count + ")" of the row of that index; "-" for another index.
    std::string CountText(int rowIndex) const;

    // An info button: the pop-up takes the row kind's present objects ("0007 Alg 0007",
    // "1024 Name"); with one or more it moves to the button's top, shows and selects its first row,
    // else it is hidden.
    void BevB_Action(int rowIndex);
    // A push button: Value takes its index and the dialog closes.
    void PushB_Action(int index);

    int Value = 0;
    bool closed = false;
    std::vector<std::string> popupRows;
    bool popupVisible = false;
    int popupTop = kPopM.top;
    int popupSelected = -1;

private:
    const ZR5Class& image_;
    std::array<int, 4> counts_{};
};

}  // namespace SelectLoadALLModel
