/*
 * Lays a control out from its definition, turns pointer positions into values and values into
 * settings of the bound layer parameters. layOut comes first, since SetMinMax derives there the
 * Range and SliderZone that the position arithmetic uses. A plain press records where it began,
 * drags compute a value from that or from the pointer, and take clamps it and drops repeats.
 * ValueChanged is the common way out: it shows the value, tells the listener and sends to the
 * parameters. mValue is the current value and nValue the one last shown, which is how repeats are
 * recognised.
 */
#include "ui/kit/kit_control_model.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "params/control/control_model.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace TemplateKit {

namespace {

// Differences of two 64-bit values need 65 bits, so the sums are done in 128 and narrowed at the
// end.
__extension__ typedef __int128 Wide;

// Each name stands at the index it begins with, which is the CntType number; keep the order.
constexpr std::array<const char*, 6> kTypeNames = {"0 Panel Cnt", "1 LED",      "2 Slider H",
                                                   "3 Knob",      "4 Slider V", "5 Box Cnt"};

constexpr Rgb kCaptionColour = 0xCBCBCB;
constexpr Rgb kValueColour = 0xE8E8E8;
constexpr Rgb kPanelValueColour = 0xBBF3FD;
constexpr int kKnobStripY = 64;      // knob: presses from here down lie in the value strip
constexpr int kKnobStripBottom = 76;
constexpr int kSliderVLabel = 14;    // vertical slider: the value label's height at the bottom
// Degrees of turn between the lowest and the highest value.
constexpr float kKnobTravel = 290.0F;

// trunc(x) held to the int range; NaN gives 0.
int truncInt(double x) {
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::clamp(std::trunc(x), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::int64_t truncWide(double x) {
    if (std::isnan(x)) return 0;
    // Just inside the 64-bit range: INT64_MAX itself rounds up as a double, and converting that
    // back would be undefined.
    constexpr double lo = -9.2e18;
    constexpr double hi = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(x), lo, hi));
}

// num / den with halves rounded away from zero; den is not 0.
Wide roundedQuotient(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide q = num / den;
    const Wide r = num % den;  // |r| < den, so 2|r| cannot overflow
    // The sign comes from num because q may be 0: -1 / 2 has q = 0, r = -1 and gives -1; 7 / 2
    // gives 4.
    if ((r < 0 ? -r : r) * 2 >= den) return num < 0 ? q - 1 : q + 1;
    return q;
}

std::int64_t saturated(Wide v) {
    return static_cast<std::int64_t>(std::clamp<Wide>(v, INT64_MIN, INT64_MAX));
}

int byteLength(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

// ---- value fields

std::int64_t decimalNumber(const std::string& text) {
    // Reads blanks, one optional sign, then digits up to the first other character: "12a" gives
    // 12, "abc" and an empty text give 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Wide n = 0;
    // One above INT64_MAX is the magnitude of INT64_MIN, so the lowest number is still read
    // exactly. Capping at each digit keeps n * 10 within 128 bits however long the text is.
    constexpr Wide limit = static_cast<Wide>(INT64_MAX) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        n = std::min<Wide>(n * 10 + (text[i] - '0'), limit);
    }
    if (negative) return static_cast<std::int64_t>(-n);
    return static_cast<std::int64_t>(std::min<Wide>(n, INT64_MAX));
}

// A field holding neither a number nor a text reads as 0 here and as an empty text below.
std::int64_t ValueField::number() const {
    if (const auto* n = std::get_if<std::int64_t>(&value_)) return *n;
    if (const auto* t = std::get_if<std::string>(&value_)) return decimalNumber(*t);
    return 0;
}

std::string ValueField::text() const {
    if (const auto* n = std::get_if<std::int64_t>(&value_)) return std::to_string(*n);
    if (const auto* t = std::get_if<std::string>(&value_)) return *t;
    return {};
}

std::span<const char* const> controlTypeNames() { return kTypeNames; }

// All five arrays have kParameterSlots entries from the start; sendsFor indexes them on that
// basis.
KitControlDefinition::KitControlDefinition()
    : PAct(kParameterSlots), PInx(kParameterSlots), PLayer(kParameterSlots), PMax(kParameterSlots),
      PMin(kParameterSlots) {}

std::optional<std::int64_t> scaledValue(std::int64_t v, std::int64_t min, std::int64_t max, std::int64_t pMin,
                                        std::int64_t pMax) {
    // Maps v linearly from min..max to pMin..pMax: 50 in 0..100 onto 0..127 is 6350 / 100 = 63.5,
    // so 64. A pMax below pMin runs backwards: 25 onto 127..0 gives 127 - 32 = 95. v is not
    // clamped, so one outside its range lands outside the target range too.
    const Wide range = static_cast<Wide>(max) - min;
    const Wide span = static_cast<Wide>(pMax) - pMin;
    const Wide along = static_cast<Wide>(v) - min;
    Wide p = pMin;
    Wide product = 0;
    if (range == 0) {
        // Equal bounds: every binding takes its PMin.
    } else if (!__builtin_mul_overflow(span, along, &product)) {
        p += roundedQuotient(product, range);
    } else {
        // Only values near the 64-bit ends get here; their result lies far outside an int.
        const long double exact = static_cast<long double>(pMin) +
                                  static_cast<long double>(span) * static_cast<long double>(along) /
                                      static_cast<long double>(range);
        // Tested before llround, whose result is unspecified when it does not fit; the negated
        // form also turns NaN away.
        if (!(exact >= INT_MIN && exact <= INT_MAX)) return std::nullopt;
        p = static_cast<Wide>(std::llround(exact));
    }
    if (p < INT_MIN || p > INT_MAX) return std::nullopt;
    return static_cast<std::int64_t>(p);
}

// ---- definition and layout

int KitControlModel::type() const {
    const std::int64_t t = CntType.number();
    return t >= kPanel && t <= kBox ? static_cast<int>(t) : -1;
}

void KitControlModel::layOut(bool onMac) {
    LayParCaptionColor = kCaptionColour;
    LayParCntColor = kValueColour;
    LayParLabColor = kPanelValueColour;
    LayParCntFontSize = onMac ? 10 : 11;
    // Forgets the value last shown, so that setting the same value again after a new layout still
    // repaints.
    nValue = kNoShownValue;
    const int n = byteLength(Caption);
    const int W = Width;
    switch (type()) {
        case kPanel:
            LabP = {LabPicture::BevelWithArrow, ValueLabWidth, 18};
            // Centres the caption at an estimated 5.5 pixels a byte: "Untitled" in a width of 59
            // leaves 59 - 44 = 15, so it starts at 7.
            CapLeft = truncInt(W - 5.5 * n) / 2;
            break;
        case kLed:
            SetMinMax(minValue(), maxValue());
            if (Align == 0) {
                KnTop = 15;
                KnLeft = W / 2;
                // The LED begins at W / 2, so the caption is centred on the LED's middle and not
                // on the control's: with W = 100, an LED 20 wide and 8 bytes, 60 - 22 = 38.
                CapLeft = truncInt((W + ledWidth()) / 2.0 - (truncInt(5.5 * n) / 2));
            } else if (Align == 1) {
                KnTop = 4;
                KnLeft = W - ledWidth();
            }
            break;
        case kSliderH:
            SetMinMax(minValue(), maxValue());
            LabP = {HasBevel ? LabPicture::Bevel : LabPicture::Surface, ValueLabWidth, 14};
            // The slider sits against the right edge and the value label ends 4 pixels before it;
            // CapLeft is the left edge of that label as well.
            KnLeft = W - SliderSize;
            CapLeft = KnLeft - ValueLabWidth - 4;
            if (Align == 0) KnTop = 13;
            if (Align == 1) KnTop = 0;
            break;
        case kKnob:
            SetMinMax(minValue(), maxValue());
            KnLeft = (W - 50) / 2;
            CapLeft = (W - 5 * n) / 2;
            break;
        case kSliderV:
            SetMinMax(minValue(), maxValue());
            KnTop = 14;
            KnLeft = (W - 19) / 2;
            SetMinMax(minValue(), maxValue());  // SliderZone follows the new KnTop
            CapLeft = (W - 5 * n) / 2;
            LabP = {HasBevel ? LabPicture::Bevel : LabPicture::None, ValueLabWidth, 14};
            break;
        case kBox:
            LabP = {HasBevel ? LabPicture::Bevel : LabPicture::Black, ValueLabWidth, 14};
            CapLeft = truncInt(W - 5.5 * n) / 2;
            if (Align == 0) {
                KnLeft = 0;
                KnTop = 13;
            } else if (Align == 1) {
                KnLeft = W - ValueLabWidth;
                KnTop = 0;
            }
            break;
        default: break;
    }
}

// A slider shorter than its thumb's margins keeps a travel of one pixel, so that the scale stays
// finite.
void KitControlModel::SetMinMax(std::int64_t min, std::int64_t max) {
    const ControlModel::Geometry geometry{Width, Height, KnTop, SliderSize, ValueLabWidth};
    const ControlModel::Scale scale = ControlModel::scaleOf(ControlModel::shapeOf(type()), min, max, geometry,
                                                            ControlModel::ShortStrip::OnePixel);
    Min = scale.min;
    Max = scale.max;
    Offset = scale.offset;
    // Range and SliderZone keep their former values when the scale supplies none.
    if (scale.range) Range = *scale.range;
    if (scale.sliderZone) SliderZone = *scale.sliderZone;
    // Comes last, as the clamp has to use the new bounds.
    mValue = clampToRange(mValue);
}

// ---- values

void KitControlModel::setValue(std::int64_t v) {
    // Shows the value without telling the listener or the parameters; setValueQ does both.
    mValue = v;
    SetValue(v);
}

void KitControlModel::setValueQ(std::int64_t v) {
    mValue = v;
    SetValue(v);
    ValueChanged(mValue);
}

void KitControlModel::SetValue(std::int64_t v) {
    mValue = v;
    // A value below the minimum is stored but neither repainted nor noted as shown.
    if (v >= minValue() && v != nValue) {
        nValue = v;
        reDraw(false);
    }
}

void KitControlModel::PutValue(std::int64_t v) {
    if (ControlModel::accepts(v, minValue(), maxValue())) ValueChanged(v);
}

void KitControlModel::Increment(std::int64_t n) {
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue, n, minValue(), maxValue());
    if (!next) return;
    const std::int64_t v = *next;
    mValue = v;
    ValueChanged(v);
    reDraw(false);
}

std::vector<KitSend> KitControlModel::sendsFor(std::int64_t v) const {
    std::vector<KitSend> sends;
    // PCount comes from the definition and may be any number; the clamp keeps i inside the arrays.
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(PCount.number(), 0, kParameterSlots));
    for (std::size_t i = 0; i < count; ++i) {
        if (PAct[i].number() <= 0) continue;
        const std::int64_t index = PInx[i].number();
        const std::int64_t layer = PLayer[i].number();
        // Index and layer are checked as 64-bit numbers, before the casts to int, so a huge one
        // cannot wrap round to a valid slot. A binding that fails a check is skipped and the
        // others still go out.
        if (index < 0 || index >= New_ProgramModule::kLayerControlSlots) continue;
        if (layer < 0 || layer >= ObjectKinds::kLayers) continue;
        if (!New_ProgramModule::layerControl(static_cast<int>(index))) continue;
        const auto p = scaledValue(v, minValue(), maxValue(), PMin[i].number(), PMax[i].number());
        if (!p) continue;
        sends.push_back({static_cast<int>(index), static_cast<int>(layer), static_cast<int>(*p)});
    }
    return sends;
}

std::vector<KitSend> KitControlModel::ValueChanged(std::int64_t v) {
    SetValue(v);
    if (events && Index) events->ValueChange(*Index, v);
    // Worked out after the listener ran, so changes it makes to the bindings count. The list is
    // complete before the first parameter is set.
    const std::vector<KitSend> sends = sendsFor(v);
    for (const KitSend& s : sends) {
        // The descriptor takes the value only within its own range.
        if (auto* descriptor = New_ProgramModule::layerControl(s.index)) {
            descriptor->PutValue(editState().CUR_CHANNEL, s.layer, s.value);
        }
    }
    return sends;
}

std::string KitControlModel::valueText() const {
    if (type() == kLed) return {};
    return std::to_string(mValue);
}

// ---- positions

std::int64_t KitControlModel::GetValueH(int p) const {
    // For sliders Range is value units per pixel. With p = 70, Range 1.5 and minimum 0: 49.5
    // truncates to 49, 73.5 floors to 73. Positions off the scale give values beyond the bounds,
    // which take clamps.
    const int t = truncInt(p - 20.5);
    return saturated(static_cast<Wide>(minValue()) + truncWide(std::floor(static_cast<double>(t) * Range)));
}

std::int64_t KitControlModel::GetValueV(int p) const {
    // y grows downward, so the distance is taken off the maximum: the same 73 under a maximum of
    // 100 gives 27.
    const int t = truncInt(p - 20.5);
    return saturated(static_cast<Wide>(maxValue()) - truncWide(std::floor(static_cast<double>(t) * Range)));
}

std::int64_t KitControlModel::GetValueK(int x, int y) const {
    // Half the width serves as the centre in both directions. The angle runs clockwise from
    // straight down: 90 is left, 180 up, 270 right. The cases with x or y on the centre are split
    // off, which also avoids dividing by zero.
    const int c = Width / 2;
    float angle = 0.0F;
    if (x != c && y != c) {
        const auto a = static_cast<float>(std::atan(static_cast<double>(x - c) / (y - c)) * 57.295828);
        angle = y < c ? 180.0F - a : (x > c ? 360.0F - a : -a);
    } else if (y == c) {
        angle = x > c ? 270.0F : x < c ? 90.0F : 0.0F;
    } else {
        angle = y < c ? 180.0F : 0.0F;
    }
    // The first 35 degrees give the minimum and everything from 325 the maximum. For a knob Range
    // is the whole span: straight up with Range 100 is 145 x 100 / 290 = 50. The result counts
    // from 0; dragKnob adds the minimum.
    angle = std::clamp(angle - 35.0F, 0.0F, kKnobTravel);
    return truncWide(static_cast<double>(angle * (Range / kKnobTravel)));
}

int KitControlModel::knobFrame() const {
    if (!(Range > 0.0F)) return 0;  // no span: the knob rests at its first frame
    const auto a = static_cast<float>((static_cast<double>(mValue) - static_cast<double>(minValue())) *
                                      static_cast<double>(kKnobTravel / Range));
    // One frame per 4.5 degrees: halfway is 145 / 4.5, frame 32, and the maximum is 290 / 4.5,
    // frame 64.
    return std::clamp(truncInt(a / 4.5), 0, 64);
}

double KitControlModel::thumbOffset() const {
    // The reverse of GetValueH and GetValueV, value units back to pixels; a Range of zero or
    // infinity leaves the thumb at the start.
    if (Range == 0.0F || !std::isfinite(Range)) return 0.0;
    const double units = type() == kSliderV ? static_cast<double>(maxValue()) - static_cast<double>(mValue)
                                            : static_cast<double>(mValue) - static_cast<double>(minValue());
    return units / static_cast<double>(Range);
}

// ---- pointer and wheel

bool KitControlModel::inLed(int x, int y) const {
    return x >= KnLeft && x <= KnLeft + ledWidth() && y >= KnTop && y <= KnTop + ledHeight();
}

std::int64_t KitControlModel::clampToRange(std::int64_t v) const {
    // std::clamp needs its low bound first, so the bounds are sorted in case Min is above Max.
    return std::clamp(v, std::min(minValue(), maxValue()), std::max(minValue(), maxValue()));
}

void KitControlModel::take(std::int64_t v) {
    v = clampToRange(v);
    // A drag that stays on the value already shown sends nothing.
    if (v == nValue) return;
    mValue = v;
    ValueChanged(v);
}

// The caption area opens no menu: the top 14 pixels with Align 0, everything left of the value
// label with Align 1. The answer is false even after the menu, so the press still goes on to the
// canvas.
bool KitControlModel::pressPanel(int x, int y) {
    if (Align == 0 && y < 14) return false;
    if (Align == 1 && x < Width - LabP.w) return false;
    if (events && Index) events->ShowMenu(*Index);
    return false;
}

bool KitControlModel::pressBox(int x) {
    if ((Align == 0 && Cur_Y > KnTop) || (Align == 1 && x > KnLeft)) {
        // The starting value and x that MouseDrag measures from.
        BackValue = mValue;
        KnobIndex = x;
        return true;
    }
    return false;
}

bool KitControlModel::MouseDown(int x, int y, PressKind kind) {
    // Reported for each kind of press, including those then left to the canvas.
    if (events && Index) events->MouseIn(*Index);
    if (kind == PressKind::MoveModifier) return false;
    if (kind == PressKind::Contextual) {
        if (events && Index) events->Right_Click(*Index);
        return false;
    }
    // Has to precede the switch, as pressBox reads Cur_Y; the drag and release compare with this
    // point too.
    Cur_X = x;
    Cur_Y = y;
    switch (type()) {
        case kPanel: return pressPanel(x, y);
        case kLed: return inLed(x, y);
        case kBox: return pressBox(x);
        case kKnob:
            // Mode 1 follows the pointer's angle and needs no starting value.
            if (editState().Pref_Control[2] != 1) {
                BackValue = mValue;
                sValue = y;
            }
            return true;
        case kSliderH:
            if (x < KnLeft || y < KnTop) return false;
            DownB = 1;
            repaintNow();
            return true;
        case kSliderV:
            if (y < KnTop) return false;
            // A press below the slide strip is taken without pressing the thumb, so that the
            // release on the value label can open its menu.
            if (y <= KnTop + SliderZone) {
                DownB = 1;
                repaintNow();
            }
            return true;
        default: return false;
    }
}

void KitControlModel::dragKnob(int x, int y) {
    // A drag that began in the value strip does not turn the knob.
    if (Cur_Y >= kKnobStripY) return;
    const std::int64_t min = minValue();
    const std::int64_t max = maxValue();
    const int mode = editState().Pref_Control[2];
    if (mode == 1) {
        const std::int64_t v = clampToRange(saturated(static_cast<Wide>(GetValueK(x, y)) + min));
        const Wide middle = (static_cast<Wide>(max) + min) / 2;
        if (v == nValue) return;
        // Stops a jump across the gap at the bottom: in 0..100 with 100 shown, a pointer giving 20
        // is ignored, and so is 80 while 0 is shown.
        if (nValue == max && v < middle) return;
        if (nValue == min && v > middle) return;
        take(v);
    } else if (mode == 0) {
        // Pixels per unit, chosen by the maximum alone. Up and right both raise the value: with a
        // maximum of 40, from 10, 9 pixels up and 4 right give 10 + 4 + 2 = 16.
        const int d = max < 15 ? 15 : max < 60 ? 2 : 1;
        const Wide moved = static_cast<Wide>(BackValue) - truncInt(static_cast<double>(y - Cur_Y) / d) -
                           truncInt(static_cast<double>(Cur_X - x) / d);
        const std::int64_t v = clampToRange(saturated(moved));
        if (v == nValue || v == mValue) return;
        take(v);
    }
}

void KitControlModel::MouseDrag(int x, int y) {
    switch (type()) {
        case kKnob: dragKnob(x, y); break;
        case kSliderH: take(GetValueH(x - KnLeft)); break;
        case kSliderV:
            // The press began on the value label, so the thumb stays put.
            if (Cur_Y > Height - kSliderVLabel) return;
            take(GetValueV(y - KnTop));
            break;
        case kBox:
            if (x == Cur_X && y == Cur_Y) return;
            // Marks the press as moved, so the release opens no menu even if the pointer comes
            // back to where it started.
            Cur_X = Cur_Y = 10000;
            // One unit per pixel sideways: pressed at x 30 with value 64, the pointer at 42 gives
            // 76.
            take(saturated(static_cast<Wide>(BackValue) + (x - KnobIndex)));
            break;
        default: break;
    }
}

void KitControlModel::MouseUp(int x, int y) {
    // Cleared before the repaints below, so that the thumb is drawn released.
    DownB = 0;
    Moving = false;
    const auto popCnt = [this] {
        if (events && Index) events->Pop_Cnt(*Index);
    };
    switch (type()) {
        case kKnob:
            // Both the press and the release must lie in the value strip for the menu to open.
            if (Cur_Y >= kKnobStripY && y >= kKnobStripY && y < kKnobStripBottom && x > 0 && x < Width) popCnt();
            break;
        case kBox:
            if (x == Cur_X && y == Cur_Y) {
                popCnt();
            } else if (events && Index) {
                events->Mouse_UP(*Index, mValue);
            }
            break;
        case kLed:
            if (inLed(x, y)) {
                // Switches between 0 and 1, but only when released over the LED; letting go
                // elsewhere leaves the value.
                Increment(mValue < 1 ? 1 : -1);
            } else {
                repaintNow();
            }
            break;
        case kSliderH: repaintNow(); break;
        case kSliderV:
            if (Cur_Y > Height - kSliderVLabel && y < Height && x > 0 && x < Width) popCnt();
            repaintNow();
            break;
        default: break;
    }
}

bool KitControlModel::MouseWheel(int deltaY) {
    // A control without an index does not react to the wheel. Otherwise the preference gives the
    // step, and the answer is false in either case.
    if (!Index) return false;
    const int s = editState().Pref_Control[0];
    if (deltaY < 0) Increment(-s);
    if (deltaY > 0) Increment(s);
    return false;
}

}  // namespace TemplateKit
