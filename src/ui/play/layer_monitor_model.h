#pragma once
// What the layer monitor (WhatPlay, "Layer Monitor") shows, without Qt: for every received note a
// tick above the 128-note keyboard picture, and the bars of the 32 layers, lit where the layer's key
// range holds the note and dark where it does not; one second after the last note the tick strip and
// every bar go dark in the clear colour. The key ranges are read from the program in edit of the
// current channel, layer 0 up to its last layer; bars beyond it are left as they are.
//
// The window draws this state over its fixed background (keyboard picture, layer numbers, bar
// outlines) and repaints when `changed` is told.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/rect.h"
#include "platform/events/timer.h"
#include "widgets/panels/key_range_strip_columns.h"

namespace LayerMonitor {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr int kWidth = 270;
inline constexpr int kHeight = 240;

inline constexpr Rgb kBackground = 0x0F2237;  // also a bar whose layer does not hold the note
inline constexpr Rgb kLit = 0x008484;
inline constexpr Rgb kTickColour = 0x00FFFF;
inline constexpr Rgb kCleared = 0x112740;
inline constexpr Rgb kOutlineColour = 0x6C6C6C;
inline constexpr Rgb kNumberColour = 0xFFFFFF;
inline constexpr int kNumberSize = 10;

inline constexpr const char* kTitle = "Layer Monitor";
inline constexpr const char* kKeyboardPicture = "uOct127";
inline constexpr int kKeyboardLeft = 0;
inline constexpr int kKeyboardTop = 7;

inline constexpr int kClearMs = 1000;
inline constexpr int kBars = 32;
using KeyRangeStrip::kOctaveWidth;
inline constexpr int kTickWidth = 2;
inline constexpr int kTickHeight = 5;
inline constexpr platform::Rect kStrip{0, 0, kWidth, 6};  // what the clear fills above the keyboard
inline constexpr int kOutlineRadius = 4;

// The left edge of a note's tick: 25 pixels an octave plus the place of the note in its octave.
// A note outside 0..127 is held to the nearer end.
[[nodiscard]] int TickX(int note);
[[nodiscard]] platform::Rect Tick(int note);

// Layer i (0..31): its outline (100 x 8, corner radius 4), the bar that lights inside it (94 x 4 at
// the outline + (3, 2)), and its number ("1." .. "32.") with the left end of its baseline.
// Layers 0..15 are the left column, 16..31 the right one.
[[nodiscard]] platform::Rect Outline(int layer);
[[nodiscard]] platform::Rect Bar(int layer);
struct TextAt {
    int x = 0;
    int baseline = 0;
    std::string text;
};
[[nodiscard]] TextAt Number(int layer);

// For layers 0 up to the last layer of the current channel's program in edit (at most 32): whether
// the layer's key range holds the note, both ends included. Empty without layers.
[[nodiscard]] std::vector<bool> LayersHolding(int note);

class WhatPlayModel {
public:
    // Nothing lit, the strip empty, TimerNT made and off.
    WhatPlayModel();
    WhatPlayModel(const WhatPlayModel&) = delete;
    WhatPlayModel& operator=(const WhatPlayModel&) = delete;

    // Shows one received note (of any channel): adds its tick, lights or darkens the bars of the
    // program's layers and (re)arms TimerNT for one shot.
    void SetKeyNoteSm(int channel, int note);
    // The clear: the strip and all 32 bars take the clear colour; the ticks go.
    void TimerNT_Action();

    platform::Timer& TimerNT() { return *timerNT_; }

    // What shows.
    Rgb stripColour = kBackground;
    std::vector<int> ticks;  // the notes whose ticks show, in arrival order
    std::array<Rgb, kBars> barColour{};

    // Told after every change of what shows.
    std::function<void()> changed;

private:
    void tell() const;

    std::unique_ptr<platform::Timer> timerNT_;
};

}  // namespace LayerMonitor
