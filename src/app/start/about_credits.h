#pragma once
// The scrolling credits of the about window: the lines (an empty line, then the credited names) and
// the scroll offset g3, which each tick of the 120 ms timer raises by one pixel and brings back to 0
// after 15 x the last index (330 for 23 lines). Line i stands with its baseline at 16 i - g3 + 25
// in the credits area, so the list starts again while its last name is still in view. Only the
// lines that stand whole in the area are drawn: a line comes in and goes out whole, never cut.

#include <string>
#include <vector>

namespace AboutCredits {

inline constexpr int kLineHeight = 16;
inline constexpr int kFirstBaseline = 25;
inline constexpr int kWrapPerLine = 15;
inline constexpr int kTextLeft = 10;

// The 22 credited names, in their order: the program's own placeholder credits.
const std::vector<std::string>& Names();

class Scroll {
public:
    // NSS: the empty first line followed by the names.
    Scroll();

    const std::vector<std::string>& NSS() const { return nss_; }
    int g3() const { return g3_; }
    // The baseline of line i at the current offset.
    int Baseline(int index) const { return kLineHeight * index - g3_ + kFirstBaseline; }
    // Whether line i, its letters reaching `ascent` above the baseline and `descent` below it,
    // stands whole in an area `height` high at the current offset.
    bool Whole(int index, int ascent, int descent, int height) const {
        return Baseline(index) - ascent >= 0 && Baseline(index) + descent <= height;
    }
    // After a tick has drawn: one pixel on, and back to 0 past 15 x the last index.
    void Advance();

private:
    std::vector<std::string> nss_;
    int g3_ = 0;
};

}  // namespace AboutCredits
