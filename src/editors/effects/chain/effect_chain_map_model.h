#pragma once
// The geometry of the chain map (FXChainPanel), without Qt: an effect chain pictured as box slots
// 60 pixels apart joined by a white line, up to 8 in one row and, for 9 to 16 boxes, a second row
// that the line reaches by running back along the control. Positions are in the control's own
// pixels, origin at its top left; a slot's position is its picture's top left, a caption's the left
// end of its text baseline.

#include <vector>

namespace ChainMapModel {
inline constexpr int kRowBoxes = 8;
inline constexpr int kPitch = 60;
inline constexpr int kSlotWidth = 59;   // a slot picture covers its click area and a pixel more
inline constexpr int kSlotHeight = 18;
inline constexpr int kCaptionFontSize = 10;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Box i's slot picture, caption and the area repainted after its caption changed.
Point slotAt(int box);
Point captionAt(int box);
Rect captionArea(int box);

// The white line segments of a chain of n boxes, in drawing order: one segment for n <= 8, five for
// n >= 9 (along the first row, down on the right, back to the left, down on the left, along the
// second row); none for n = 0.
std::vector<Rect> signalLine(int boxes);

// The box of a chain of n boxes under (x, y), or -1: box i's area lies strictly between the left
// and right edges of its slot (i x 60 + 20 < x < i x 60 + 80 in the first row) and from one pixel
// below the slot's top to 17 below it, both included.
int FindBev(int boxes, int x, int y);

}  // namespace ChainMapModel
