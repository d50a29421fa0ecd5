#pragma once
// What an envelope editor knows and does, apart from drawing: the breakpoints' times and levels, their
// places in the envelope picture, the outline polygon, the hit test of a press and the arithmetic of a
// drag. One pixel of pointer travel is one value unit, measured from the press. The three editors
// (general envelope, amplitude envelope, ASR) share it and differ by their Kind.
//
// Both axes of a drag are evaluated on every drag event, and the release applies its own point too,
// so the last movement of a drag always reaches the values and the window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Envelope {

// The width (MaxX) of an ASR envelope: the time scale the program editors give it.
inline constexpr int kAsrMaxX = 249;

enum class Kind {
    General,    // seven segments, levels -100 % .. +100 % held as 0 .. 200
    Amplitude,  // seven segments, levels 0 % .. 100 %
    Asr,        // a fixed rise-and-fall shape placed by three times; only times are edited
};

// The envelope colours, as 0xRRGGBB.
struct Colours {
    std::uint32_t EnvColor_B = 0;
    std::uint32_t EnvColor_D = 0;
    std::uint32_t EnvColor_DA = 0;
    std::uint32_t EnvColor_F = 0;
    std::uint32_t EnvColor_FA = 0;
    std::uint32_t EnvColor_G = 0;
    std::uint32_t EnvColor_GA = 0;
};

class EditorModel {
public:
    explicit EditorModel(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    bool isAsr() const { return kind_ == Kind::Asr; }
    // The number of segments: 7, or 3 for the ASR editor.
    int segments() const { return isAsr() ? 3 : 7; }

    // The events a window handles: the point and its new time or level.
    std::function<void(int index, std::int64_t value)> ValueChangedX;
    std::function<void(int index, std::int64_t value)> ValueChangedY;
    // Asked when a mouse gesture changed the picture (the widget repaints it).
    std::function<void()> PaintRequest;

    std::array<bool, 11> Box{};
    std::int64_t CurrentX = 0;
    std::int64_t CurrentY = 0;
    bool Down = false;
    std::int64_t DownIndex = 0;
    bool DragOn = false;
    std::int64_t DValX = 0;
    std::int64_t DvalY = 0;
    std::int64_t EHeight = 0;
    std::int64_t Eleft = 0;
    std::int64_t ETop = 0;
    std::int64_t EWidth = 0;
    std::int64_t MaxX = 0;
    std::int64_t MaxY = 0;
    std::int64_t MinY = 0;
    std::int64_t NumberOfLines = 0;
    float ScaleY = 0;
    std::array<bool, 13> SkipY{};
    std::array<std::int64_t, 13> ValueX{};
    std::array<std::int64_t, 13> ValueY{};
    std::array<std::int64_t, 13> XX{};
    std::int64_t xxx = 0;
    std::array<std::int64_t, 13> YY{};
    std::int64_t yyy = 0;
    float ScaleX = 0;
    std::array<std::int64_t, 23> XY{};  // vertices from index 1: x1, y1, x2, y2, ...
    bool AltCol = false;
    Colours colours;

    // Places the picture at (left, top) in the control with its size, loads the colours, marks the
    // grabbable points, works out the scales and writes the fixed vertices. A MaxX below 1 or a MaxY
    // not above MinY gives a scale of 0 rather than a division by zero.
    void Initialize(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    // Stores the time (segment length) of a point and recomputes every x. Index 0 and indexes beyond
    // the points are ignored.
    void SetValueX(std::int64_t index, std::int64_t value);
    // Stores the level of a point when 0 <= value <= MaxY and recomputes every y; otherwise nothing.
    void SetValueY(std::int64_t index, std::int64_t value);

    // The outline polygon's vertices in picture pixels.
    std::vector<std::pair<std::int64_t, std::int64_t>> outline() const;
    // The readout of the held point and its place (left end, baseline) in the picture.
    std::string readout() const;
    std::pair<std::int64_t, std::int64_t> readoutPlace() const;

    // Mouse, in control coordinates. MouseDown answers whether the press took a point.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);

private:
    // Applies the pointer position to the held point; answers whether a value changed.
    bool applyDrag(std::int64_t x, std::int64_t y);
    void requestPaint() const;

    Kind kind_;
};

}  // namespace Envelope
