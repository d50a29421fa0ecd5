#pragma once
// The progress bar's value and where its one segment sits. A value given while the bar is hidden
// is kept, so that the bar shows it once it is shown.

namespace Widgets {

struct ProgressBarModel {
    static constexpr int kSegmentWidth = 2;
    static constexpr int kHeight = 6;

    int VAlue = 0;   // position in steps
    int Multip = 0;  // pixels per step

    // Stores the value; true when it differs from the one held, so that a repaint is due.
    bool SetValue(int value) {
        if (value == VAlue) return false;
        VAlue = value;
        return true;
    }

    // x of the segment: VAlue x Multip, without overflow.
    long long segmentX() const { return static_cast<long long>(VAlue) * Multip; }

    // Whether any of the segment lies within a bar `width` pixels wide; what lies outside is
    // clipped away.
    bool segmentShows(int width) const {
        const long long x = segmentX();
        return x > -kSegmentWidth && x < width;
    }
};

}  // namespace Widgets
