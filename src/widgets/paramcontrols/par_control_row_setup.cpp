// Set-up of a row of effect parameter controls by kind, the index of the strip under the pointer,
// and the geometry the row's painting and drags share. Every division goes through the guarded
// arithmetic of the parameter controls, so an empty range or a short track never divides by zero.

#include <algorithm>
#include <utility>

#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/control/control_arithmetic.h"
#include "params/control/control_model.h"
#include "widgets/paramcontrols/shared/control_layout_constants.h"
#include "widgets/paramcontrols/shared/par_control_row_model.h"

namespace CA = ControlArithmetic;

namespace ParamControls {

namespace {

constexpr int kRowSliderVTop = 16;
constexpr int kSliderVWidth = 19;
constexpr double kPercentSpan = 100.0;

// Estimates the text width from its byte count: 8 bytes at 5.5 in a width of 60 leave 16 pixels,
// so the caption starts at 8. A caption wider than the strip gives a negative start.
int captionHalf(double perByte, std::size_t bytes, int width) {
    return CA::truncToInt(width - perByte * static_cast<double>(bytes)) / 2;
}

}  // namespace

// NumbOfControls acts as the highest index, not a count: 3 means strips 0 to 3. Loops over the row
// therefore use <=, and the cap keeps them inside the cell arrays.
int ParControlRowModel::lastIndex() const {
    return std::min(NumbOfControls, kCells - 1);
}

// With Cwspace 60, x = 125 falls in strip 2 at offset 5. Offsets below kDeadPixels belong to no
// control, so a press or wheel turn there does nothing. The test of Cwspace also prevents a
// division by zero.
int ParControlRowModel::FindIndex(int x) const {
    if (Cwspace <= 0 || x < 0) return -1;
    const int q = x / Cwspace;
    if (x - q * Cwspace < kDeadPixels) return -1;
    return isControl(q) ? q : -1;
}

void ParControlRowModel::Initialize(bool onMac) {
    LayParCntColor = kValueTextColor;
    LayParLabColor = kValueFieldTextColor;
    LayParCaptionColor = kCaptionColor;
    LayParCntFontSize = onMac ? 10 : 11;
    // Forgets the confirmed values; otherwise SetValue would take an unchanged number for one
    // already shown and skip its text and redraw.
    for (int i = 0; i <= lastIndex(); ++i) nValue[static_cast<std::size_t>(i)] = kNoConfirmedValue;
    const std::size_t n = Caption.size();
    switch (CntType) {
        case kValueField:
            LabP = {RowLabPicture::BevelWithArrow, ValueLabWidth, kValueFieldBoxHeight};
            CapLeft = captionHalf(5.5, n, CWidth);
            break;
        // An LED row leaves CapLeft as it was; the other kinds handled here compute it from the
        // caption.
        case kLed: SetMinMax(Min, Max, false); break;
        case kKnob:
            SetMinMax(Min, Max, false);
            boxOrEraser(ValueLabWidth, kSmallBoxHeight);
            KnLeft = (CWidth - CA::kKnobFrameSize) / 2;
            CapLeft = captionHalf(5.0, n, CWidth);
            break;
        case kSliderV:
            SetMinMax(Min, Max, false);
            KnTop = kRowSliderVTop;
            KnLeft = (CWidth - kSliderVWidth) / 2;
            SetMinMax(Min, Max, false);  // the track follows the new KnTop
            CapLeft = captionHalf(5.0, n, CWidth);
            boxOrEraser(ValueLabWidth, kSmallBoxHeight);
            break;
        case kDragField:
            // No SetMinMax here: a drag field moves one step per pixel, clamped to Min..Max, and
            // uses neither Range nor a track.
            boxOrEraser(ValueLabWidth, kSmallBoxHeight);
            KnLeft = 0;
            CapLeft = captionHalf(5.5, n, CWidth);
            // KnTop and KnLeft also bound the press area in pressDragField, which accepts only
            // layouts 0 and 1.
            if (Align == 0) {
                KnTop = 13;
            } else if (Align == 1) {
                KnLeft = CWidth - ValueLabWidth;
                KnTop = 0;
            }
            break;
        case kEffectCaption: CapLeft = captionHalf(5.0, n, CWidth); break;
        default: break;
    }
}

void ParControlRowModel::boxOrEraser(int w, int h) {
    if (HasBevel) {
        DrawBevel(w, h);
    } else {
        // The size is set before the event, so it is already in place when the host is asked for
        // the picture.
        LabP = {RowLabPicture::HostPicture, w, h};
        raiseMakeEraser(w, h);
    }
}

// The scale depends on CWidth, the height, KnTop, SliderSize and ValueLabWidth as they are now, so
// call this again after changing one of them. The arguments are copies, which lets Initialize pass
// Min and Max themselves.
void ParControlRowModel::SetMinMax(int min, int max, bool redraw) {
    const ControlModel::Geometry geometry{CWidth, controlHeight(), KnTop, SliderSize, ValueLabWidth};
    ControlModel::setScale({Min, Max, Range, Offset, SliderZone},
                           ControlModel::scaleOf(ControlModel::shapeOf(CntType), min, max, geometry));
    if (redraw) reDraw(false);
}

int ParControlRowModel::knobFrame(int i) const {
    if (!isControl(i)) return 0;
    const int v = mValue[static_cast<std::size_t>(i)];
    // A percentage control ignores the row's range: 50 is the middle of its scale even where the
    // row runs 0..127.
    if (dBt[static_cast<std::size_t>(i)] == 1) return CA::knobFrame(v, 0, static_cast<float>(kPercentSpan));
    return CA::knobFrame(v, Min, Range);
}

std::optional<int> ParControlRowModel::ledCell(int i) const {
    if (!isControl(i)) return std::nullopt;
    const int v = mValue[static_cast<std::size_t>(i)];
    if (v < 0 || v > 2) return std::nullopt;
    return v;
}

double ParControlRowModel::thumbTopV(int i) const {
    if (!isControl(i)) return 0.0;
    // DownB adds one pixel while the button is held, so the thumb looks pressed. pressSliderV
    // subtracts it again to find the handle's resting place.
    return CA::thumbOffsetV(mValue[static_cast<std::size_t>(i)], Min, Max, Range) + 1 + DownB;
}

// Only an LED row in a layout other than 0 or 1 has no caption place; SetCaption then draws
// nothing.
std::optional<Point> ParControlRowModel::captionAt(int i) const {
    const int x = stripLeft(i) + CapLeft;
    if (CntType != kLed) return Point{x, 11};
    if (Align == 0) return Point{x, 8};
    if (Align == 1) return Point{x, KnTop + 5};
    return std::nullopt;
}

// For a value field these corners match the limits tested in pressValueField (14 down, or CWidth -
// LabP.w across), so change both together.
std::optional<Point> ParControlRowModel::valueBoxAt(int i) const {
    const int left = stripLeft(i);
    switch (CntType) {
        case kValueField:
            if (Align == 0) return Point{left, 14};
            if (Align == 1) return Point{left + CWidth - LabP.w, 0};
            return std::nullopt;
        case kKnob: return Point{left + (CWidth - LabP.w) / 2, ifAux + 60};
        case kSliderV: return Point{left + (CWidth - LabP.w) / 2, controlHeight() - 15};
        case kDragField: return Point{left + KnLeft, KnTop + 2};
        default: return std::nullopt;
    }
}

std::optional<Point> ParControlRowModel::valueTextAt(int i, int bytes) const {
    const int left = stripLeft(i);
    // Counts 6 pixels per byte: "12 dB" is 5 bytes, so in a width of 40 it starts at (40 - 30) / 2
    // = 5. A value field does not use this and starts 5 pixels inside its box.
    const int centred = CA::truncToInt((ValueLabWidth - 6.0 * bytes) / 2.0);
    switch (CntType) {
        case kValueField: {
            const auto box = valueBoxAt(i);
            if (!box) return std::nullopt;
            return Point{box->x + 5, box->y + 13};
        }
        case kKnob: return Point{left + Offset + centred, ifAux + 72};
        case kSliderV: return Point{left + Offset + centred, controlHeight() - 4};
        case kDragField: return Point{left + KnLeft + centred, KnTop + 13};
        default: return std::nullopt;
    }
}

// Takes p as the distance below KnTop; MouseDrag clamps the result, since the pointer can leave
// the track.
int ParControlRowModel::GetValueV(int p) const {
    return CA::sliderValueV(p, Max, Range);
}

// Takes x from the strip's left edge and y with ifAux already removed. The result is an offset,
// not a value: dragKnob adds Min and clamps.
int ParControlRowModel::GetValueK(int i, int x, int y) const {
    const auto angle = CA::knobAngle(x, y, CWidth / 2);
    if (!angle) return 0;  // the centre has no direction
    const bool percent = isControl(i) && dBt[static_cast<std::size_t>(i)] == 1;
    return CA::knobAngleOffset(*angle, percent ? static_cast<float>(kPercentSpan) : Range);
}

// An absent store or unknown id gives an empty name, so SetFXCaption still draws its plate, just
// without text.
std::string ParControlRowModel::effectChainName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store || !store->FXXChain.contains(id)) return {};
    return ShownName::of(std::as_const(store->FXXChain)[id].Name());
}

}  // namespace ParamControls
