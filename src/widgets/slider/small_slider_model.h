#pragma once
// What the small grouped slider knows and does, apart from drawing: one integer value between Min
// and Max, the pixel arithmetic of its track (vertical: Max at the top; horizontal: Min at the left),
// the press beside the thumb, the drag, the keys, the wheel, and grouping. With grouping on, a press
// first asks the host (SetGroups) to remember a group of values in HSMem and the slider's own value
// in HSMemX; every drag step that changes the value then hands the host the group shifted by the
// distance moved since the press, each value held to Min..Max (GroupChanged).
//
// Range, the value units per pixel, needs Max above Min and a track longer than 8 pixels; otherwise
// it is 0, the thumb sits at the track's start and drags change nothing.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Widgets {

class SmallSliderModel {
public:
    static constexpr int kThumb = 6;         // the thumb's thickness along the track
    static constexpr int kTrackMargin = 8;   // the track length less the thumb's travel

    // Events to the host.
    std::function<void(int value)> Change;
    std::function<void()> SetGroups;
    std::function<void(const std::vector<std::int64_t>& values)> GroupChanged;
    // Asked of the canvas: a repaint, erasing first when true.
    std::function<void(bool erase)> repaintRequest;

    // The control's size: W and H, or what `size` answers when the canvas sets it. Its index in a
    // control array (-1: none).
    int W = 0;
    int H = 0;
    std::function<std::pair<int, int>()> size;
    int Index = -1;
    int width() const { return size ? size().first : W; }
    int height() const { return size ? size().second : H; }

    int mValue = 0;
    int Min = 0;
    int Max = 0;
    float Range = 0.0f;
    int nValue = 0;
    int CntType = 0;  // 0 vertical, any other value horizontal
    std::vector<std::int64_t> HSMem;
    std::int64_t HSMemX = 0;
    bool GroupON = false;

    bool vertical() const { return CntType == 0; }
    // The track's length: the height of a vertical slider, the width of a horizontal one.
    int trackLength() const { return vertical() ? height() : width(); }

    void SetMinMax(int lo, int hi);
    void SetValue(int v);
    int Value() const { return mValue; }
    void setValue(int v) { SetValue(v); }  // the property Value: limited, silent, repaints
    void Increment(int step);
    int GetValueV(int y) const;
    int GetValueH(int x) const;
    void GroupChange();
    void reDraw(bool erase);

    // The thumb's offset along the track for the current value (1 when Range is unusable).
    double trackPosition() const;

    // Input, in the control's coordinates. MouseDown answers whether drags follow.
    void Open();
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    bool MouseWheel(int deltaY);
    bool KeyDown(int key);
};

}  // namespace Widgets
