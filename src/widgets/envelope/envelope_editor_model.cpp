/*
 * Turns times and levels into picture positions and pointer travel back into values. Initialize
 * fixes the scales from MaxX, MaxY and MinY, so these must be set before it; SetValueX and
 * SetValueY then refill XX and YY and copy them into the XY vertices that outline reads. A press
 * records the pointer and the point's values, and each later drag event is worked out from that
 * record. Changes reach the window through the callbacks after the model has stored them.
 */
#include "widgets/envelope/envelope_editor_model.h"

#include <algorithm>
#include <cmath>

#include "params/text/scale_labels.h"
#include "params/text/value_lists.h"
#include "widgets/envelope/envelope_colours.h"

namespace Envelope {

namespace {

constexpr std::int64_t kLastIndex = 12;    // the value and position arrays run from 0 to 12
constexpr std::int64_t kLastXIndex = 10;   // positions are worked out up to point 10
constexpr std::int64_t kHitReach = 6;      // a press strictly within 6 pixels of a point takes it
constexpr std::int64_t kReadoutTop = 15;   // the readout's baseline never lies above this

// Truncates toward zero, kept within a range that pixel arithmetic can never overflow.
std::int64_t pixel(double value) {
    constexpr double kLimit = 1e9;
    // std::clamp would pass NaN through, and casting NaN to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

float scale(double pixels, double units) {
    return units > 0 ? static_cast<float>(pixels / units) : 0.0F;
}

}  // namespace

void EditorModel::Initialize(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    // MouseDown and the painter go up to NumberOfLines + 1, which is 7, or 4 for the ASR editor,
    // where Box[4] stays false unless set from outside.
    NumberOfLines = isAsr() ? 3 : 6;
    colours = {Global_Module::GetColor_Envelope_Back(),     Global_Module::GetColor_Envelope_Draw(),
               Global_Module::GetColor_Envelope_Draw_Alt(), Global_Module::GetColor_Envelope_Fill(),
               Global_Module::GetColor_Envelope_Fill_Alt(), Global_Module::GetColor_Envelope_Grid(),
               Global_Module::GetColor_Envelope_Grid_Alt()};
    for (int i = 1; i <= segments(); ++i) Box[static_cast<std::size_t>(i)] = true;
    // The scales must precede the SetValueY calls below, which use them. With a height of 106 and
    // levels 0 to 200, a level unit is 100 / 200 = 0.5 pixels.
    ScaleY = scale(static_cast<double>(EHeight - 6), static_cast<double>(MaxY - MinY));
    // Each segment gets an equal share of the width at full time: 706 pixels, 7 segments and a
    // MaxX of 100 give 1 pixel per unit.
    ScaleX = scale(static_cast<double>(EWidth - 6) / segments(), static_cast<double>(MaxX));
    if (isAsr()) {
        SetValueY(1, 0);
        SetValueY(2, 100);
        // The fixed vertices of the ASR shape; the missing x entries 5, 7 and 9 are the three
        // movable points, filled by SetValueX.
        XY[1] = 0;
        XY[2] = EHeight + 3;
        XY[3] = 0;
        XY[4] = EHeight - 10;
        XY[6] = EHeight - 10;
        XY[8] = 2;
        XY[10] = EHeight - 10;
        XY[11] = EWidth;
        XY[12] = EHeight - 10;
        XY[13] = EWidth;
        XY[14] = EHeight + 3;
        return;
    }
    // Gives point 0 its level, 100 standing for 0 % in the general envelope, before XY[4] takes
    // the resulting YY[0].
    SetValueY(0, kind_ == Kind::General ? 100 : 0);
    XY[1] = -1;
    XY[2] = EHeight + 2;
    XY[3] = -1;
    XY[4] = YY[0];
    // The closing sides lie just outside the picture, so their lines are clipped away.
    XY[19] = EWidth + 2;
    XY[20] = EHeight + 2;
    XY[21] = EWidth + 2;
    XY[22] = EHeight + 2;
}

void EditorModel::SetValueX(std::int64_t index, std::int64_t value) {
    if (index <= 0 || index > kLastIndex) return;
    ValueX[static_cast<std::size_t>(index)] = value;
    const std::int64_t last = isAsr() ? 3 : kLastXIndex;
    XX[0] = 0;
    // Times are segment lengths, so positions are running sums and a change moves every later
    // point: times 10 and 20 at scale 2 give x = 20 and 60.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(last); ++k) {
        XX[k] = pixel(static_cast<double>(XX[k - 1]) + static_cast<double>(ValueX[k]) * static_cast<double>(ScaleX));
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(segments()); ++k) XY[2 * k + 3] = XX[k];
}

void EditorModel::SetValueY(std::int64_t index, std::int64_t value) {
    if (value < 0 || value > MaxY || index < 0 || index > kLastIndex) return;
    ValueY[static_cast<std::size_t>(index)] = value;
    for (std::size_t k = 0; k <= static_cast<std::size_t>(kLastXIndex); ++k) {
        // Level 0 lies 3 pixels above the bottom and higher levels have a smaller y: with a height
        // of 106 and a scale of 1, level 100 gives 103 - 100 = 3.
        YY[k] = pixel(static_cast<double>(EHeight - 3) - static_cast<double>(ValueY[k]) * static_cast<double>(ScaleY));
    }
    if (isAsr()) return;
    for (std::size_t k = 1; k <= 7; ++k) XY[2 * k + 4] = YY[k];
    // Carries the last level on to the right edge.
    XY[20] = YY[7];
}

std::vector<std::pair<std::int64_t, std::int64_t>> EditorModel::outline() const {
    const std::size_t vertices = isAsr() ? 7 : 11;
    std::vector<std::pair<std::int64_t, std::int64_t>> points;
    for (std::size_t v = 0; v < vertices; ++v) points.emplace_back(XY[2 * v + 1], XY[2 * v + 2]);
    return points;
}

std::string EditorModel::readout() const {
    // DownIndex is a public field, so it is clamped before it serves as a subscript.
    const auto d = static_cast<std::size_t>(std::clamp<std::int64_t>(DownIndex, 0, kLastIndex));
    const std::string time = ZR5_Labels_Module::PEPASR(ValueX[d]);
    switch (kind_) {
        case Kind::General: return time + " , " + ZR5_Labels_Module::PEPPERCENT(ValueY[d] - 100);
        case Kind::Amplitude: return time + " , " + ZR5_Labels_Module::PEPPERCENT(ValueY[d]);
        case Kind::Asr: break;
    }
    return time;
}

std::pair<std::int64_t, std::int64_t> EditorModel::readoutPlace() const {
    const auto d = static_cast<std::size_t>(std::clamp<std::int64_t>(DownIndex, 0, kLastIndex));
    // A point near the top would push the text out of the picture.
    return {XX[d] + 5, std::max(YY[d], kReadoutTop)};
}

bool EditorModel::MouseDown(std::int64_t x, std::int64_t y) {
    DragOn = false;
    // The lowest index wins where points overlap, as they do when a segment's time is 0.
    for (std::int64_t i = 0; i <= NumberOfLines + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::int64_t px = XX[k] + Eleft;
        const std::int64_t py = YY[k] + ETop;
        const bool inX = px - kHitReach < x && x < px + kHitReach;
        // An ASR point can be taken at any height, since only its time is editable.
        const bool inY = isAsr() || (py - kHitReach < y && y < py + kHitReach);
        if (!inX || !inY || !Box[k]) continue;
        DownIndex = i;
        Down = true;
        CurrentY = y;
        CurrentX = x;
        DragOn = true;
        // Drags start from these values, so clamping and rounding never add up: pressed at x = 100
        // with time 40, a pointer at 115 gives 55, and back at 100 gives 40 again.
        DValX = ValueX[k];
        DvalY = ValueY[k];
        return true;
    }
    return false;
}

bool EditorModel::applyDrag(std::int64_t x, std::int64_t y) {
    const auto d = static_cast<std::size_t>(DownIndex);
    bool changed = false;
    xxx = x;
    std::int64_t t = x - CurrentX + DValX;
    if (t > MaxX) t = MaxX;
    if (t < 0) t = 0;
    if (t != ValueX[d]) {
        SetValueX(DownIndex, t);
        if (ValueChangedX) ValueChangedX(static_cast<int>(DownIndex), ValueX[d]);
        changed = true;
    }
    if (isAsr() || SkipY[d]) return changed;
    yyy = y;
    // Screen y grows downward, so moving up raises the level. The clamp below matters because
    // SetValueY ignores values out of range.
    std::int64_t l = CurrentY - y + DvalY;
    if (l > MaxY) l = MaxY;
    if (l < 0) l = 0;
    if (l != ValueY[d]) {
        SetValueY(DownIndex, l);
        if (ValueChangedY) ValueChangedY(static_cast<int>(DownIndex), ValueY[d]);
        changed = true;
    }
    return changed;
}

void EditorModel::MouseDrag(std::int64_t x, std::int64_t y) {
    if (!DragOn) return;
    if (applyDrag(x, y)) requestPaint();
}

void EditorModel::MouseUp(std::int64_t x, std::int64_t y) {
    if (DragOn) applyDrag(x, y);
    DragOn = false;
    Down = false;
    // Asks for a repaint even when no value changed, because clearing Down removes the readout.
    requestPaint();
}

void EditorModel::requestPaint() const {
    if (PaintRequest) PaintRequest();
}

}  // namespace Envelope
