#pragma once
// The destination chooser's window and controls, without Qt. Positions are pixels from the
// content's top-left corner.

#include "platform/data/rect.h"

namespace DestinationChooserLayout {

using Rect = platform::Rect;

inline constexpr int kWidth = 390;
inline constexpr int kHeight = 396;
inline constexpr const char* kTitle = "Select new destination...";

inline constexpr Rect kNewD{3, 0, 384, 16};    // bold: the id picked and what the store holds there
inline constexpr Rect kCurD2{0, 14, 112, 16};  // centred
inline constexpr const char* kCurD2Text = "With:";
inline constexpr Rect kEFT{290, 11, 80, 22};  // the id typed or selected
inline constexpr Rect kCurD{3, 28, 384, 16};  // bold: the object that is to go there
inline constexpr Rect kListB{0, 47, 390, 257};
inline constexpr int kIdColumnWidth = 50;
inline constexpr int kObjectColumnWidth = 180;  // the destination column takes the rest
inline constexpr int kRowHeight = 18;
inline constexpr int kTextPixels = 11;

struct Button {
    const char* name;
    Rect rect;
    const char* caption;
};
inline constexpr Button kSeqUU{"SeqUU", {183, 314, 196, 18}, "Assign IDs to Empty Locations"};
inline constexpr Button kSeqP{"SeqP", {183, 341, 196, 18}, "Select and make it sequential"};
inline constexpr Button kCanP{"CanP", {183, 368, 80, 18}, "Cancel"};
inline constexpr Button kSelP{"SelP", {299, 368, 80, 18}, "Select"};  // the default button

}  // namespace DestinationChooserLayout
