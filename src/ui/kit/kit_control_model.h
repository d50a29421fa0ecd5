#pragma once
// The template-kit control without a screen: its definition (caption, range, type and the layer
// parameters it is bound to), its layout and value state, the scaling of its value into each bound
// parameter's range and the hand-over to that parameter's layer descriptor, and every edit by mouse
// and wheel as functions of pointer positions. The widget that shows it (ParameterKIT,
// ui/kit/kit_control.h) derives from it and answers the hooks at the foot; the design canvas hears
// the control's events through KitControlEvents.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace TemplateKit {

using Rgb = std::uint32_t;  // 0xRRGGBB

// A property that holds a number or a text, whichever wrote it last. It is read as a 64-bit signed
// integer, a text as its decimal number (leading blanks and a sign allowed, reading stops at the
// first other character; no digits read as 0, a number beyond the 64-bit range as its nearest end).
// It is written back as it stands: a text stays that text.
class ValueField {
public:
    ValueField() = default;
    ValueField(std::int64_t number) : value_(number) {}  // NOLINT: a number is a value field
    ValueField(int number) : value_(static_cast<std::int64_t>(number)) {}  // NOLINT
    ValueField(std::string text) : value_(std::move(text)) {}  // NOLINT: so is a text
    ValueField(const char* text) : value_(std::string(text)) {}  // NOLINT

    std::int64_t number() const;
    // The field as it stands: a text as written, a number in decimal, an empty field as "".
    std::string text() const;
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool empty() const { return std::holds_alternative<std::monostate>(value_); }

    bool operator==(const ValueField&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string> value_;
};

// The decimal number at the start of a text, as ValueField reads it.
std::int64_t decimalNumber(const std::string& text);

// Control types (CntType).
enum KitType {
    kPanel = ParamControls::kValueField,
    kLed = ParamControls::kLed,
    kSliderH = ParamControls::kSliderH,
    kKnob = ParamControls::kKnob,
    kSliderV = ParamControls::kSliderV,
    kBox = ParamControls::kDragField,
};

// The names of the control types as the property panel offers them, by code 0..5.
std::span<const char* const> controlTypeNames();

inline constexpr int kParameterSlots = 401;  // entries 0..400 of each bound-parameter array
inline constexpr int kNoShownValue = StSVirPRGCont::kNoValueShown;  // nValue after Init

// What copy, paste, delete and the template file move: everything but position, size and value.
struct KitControlDefinition {
    KitControlDefinition();

    std::string Caption;
    ValueField Min;
    ValueField Max;
    ValueField CntType;
    ValueField PCount;  // entries 0..PCount-1 are in use; read as 0 while empty
    // The bound parameters, kParameterSlots entries each.
    std::vector<ValueField> PAct;    // > 0: active
    std::vector<ValueField> PInx;    // layer parameter number (the descriptor's index); < 0 unbound
    std::vector<ValueField> PLayer;  // layer, counted from 0
    std::vector<ValueField> PMax;    // parameter value at the control's Max
    std::vector<ValueField> PMin;    // parameter value at the control's Min

    bool operator==(const KitControlDefinition&) const = default;
};

// One bound parameter as ValueChanged hands it over.
struct KitSend {
    int index = 0;  // PInx: the layer descriptor
    int layer = 0;
    int value = 0;
    bool operator==(const KitSend&) const = default;
};

// The value a bound parameter receives for control value v: PMin + round((PMax - PMin) x (v - Min)
// / (Max - Min)), halves rounded away from zero, in exact integer arithmetic;
// PMin when Max equals Min. Nothing when the result lies outside the int range.
std::optional<std::int64_t> scaledValue(std::int64_t v, std::int64_t min, std::int64_t max, std::int64_t pMin,
                                        std::int64_t pMax);

// The events the control raises; the design canvas implements them. `index` is the control's index
// in the canvas's control set.
class KitControlEvents {
public:
    virtual ~KitControlEvents() = default;
    virtual void ShowMenu(int /*index*/) {}
    virtual void Right_Click(int /*index*/) {}
    virtual void Mouse_UP(int /*index*/, std::int64_t /*value*/) {}
    virtual void Pop_Cnt(int /*index*/) {}
    virtual void ValueChange(int /*index*/, std::int64_t /*value*/) {}
    virtual void MouseIn(int /*index*/) {}
};

// How a press came: plain, with Shift or Option held (the canvas moves the control), or contextual.
enum class PressKind { Plain, MoveModifier, Contextual };

// The value-label background LabP as the widget must build it.
struct LabPicture {
    enum Kind { None, Bevel, BevelWithArrow, Black, Surface };  // Surface: ContrLabSurf(BackValue)
    Kind kind = None;
    int w = 0;
    int h = 0;
};

class KitControlModel : public KitControlDefinition {
public:
    KitControlModel() = default;
    virtual ~KitControlModel() = default;
    KitControlModel(const KitControlModel&) = delete;
    KitControlModel& operator=(const KitControlModel&) = delete;

    // ---- where it sits and what it shows (pixels; the working parts relative to its corner)
    int Left = 0;
    int Top = 0;
    int Width = 59;
    int Height = 100;
    std::int64_t mValue = 0;
    float Range = 0.0F;  // sliders: value units per pixel of travel; knob: Max - Min
    std::string ValueLabel;
    int SliderZone = 0;
    int Offset = 0;
    int KnobIndex = 0;  // knob: film-strip frame; drag box: x of the press
    int KnLeft = 0;
    int KnTop = 0;
    int CapLeft = 0;
    LabPicture LabP;
    int Align = 0;
    std::int64_t BackValue = 0;
    int SliderSize = 100;
    bool HasBevel = true;
    std::int64_t nValue = 0;
    int ValueLabWidth = 100;
    int Domain = 0;
    Rgb LayParCaptionColor = 0;
    Rgb LayParCntColor = 0;
    int LayParCntFontSize = 0;
    Rgb LayParLabColor = 0;
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool InFocus = false;
    bool Moving = false;
    int KnobType = 0;
    Rgb SliderColor = 0x141416;

    // The control's index in the canvas's control set; nothing for a control outside a set, which
    // ignores the wheel.
    std::optional<int> Index;
    KitControlEvents* events = nullptr;

    KitControlDefinition definition() const { return *this; }
    void setDefinition(const KitControlDefinition& d) { static_cast<KitControlDefinition&>(*this) = d; }
    int type() const;  // CntType read as a number, -1 outside 0..5

    // ---- layout and range
    // The colours, value text size, nValue := -999 and the layout by type (KnLeft, KnTop, CapLeft,
    // LabP, range geometry). onMac picks the value text size.
    void layOut(bool onMac);
    void SetMinMax(std::int64_t min, std::int64_t max);

    // ---- values
    std::int64_t Value() const { return mValue; }
    void setValue(std::int64_t v);   // mValue := v, SetValue(v); nothing is sent
    void setValueQ(std::int64_t v);  // mValue := v, SetValue(v), ValueChanged(mValue)
    void SetValue(std::int64_t v);   // shows a value without sending it
    void PutValue(std::int64_t v);   // within Min..Max only: ValueChanged(v)
    void Increment(std::int64_t n);
    // SetValue(v), ValueChange, then every usable active bound parameter's scaled value to its
    // layer descriptor on the current channel. Returns what was handed over, in order.
    std::vector<KitSend> ValueChanged(std::int64_t v);
    // The bound parameters that ValueChanged(v) hands over, without sending: entries 0..PCount-1
    // (at most kParameterSlots) that are active, name a descriptor of the layer table (0..1000)
    // and a layer 0..31, and whose scaled value fits an int.
    std::vector<KitSend> sendsFor(std::int64_t v) const;
    // The text the value label shows: the value in decimal; nothing for an LED.
    std::string valueText() const;

    // ---- pointer and wheel. MouseDown answers whether the drag and the release follow.
    bool MouseDown(int x, int y, PressKind kind);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    bool MouseWheel(int deltaY);  // always false

    // ---- positions and values
    std::int64_t GetValueH(int p) const;
    std::int64_t GetValueV(int p) const;
    std::int64_t GetValueK(int x, int y) const;
    int knobFrame() const;       // film-strip frame 0..64 for mValue
    double thumbOffset() const;  // slider thumb's offset along the track: from Min (H) or Max (V)

    // ---- hooks the widget answers
    virtual int ledWidth() const { return 19; }
    virtual int ledHeight() const { return 13; }
    virtual void reDraw(bool erase) { (void)erase; }
    virtual void repaintNow() {}

private:
    std::int64_t minValue() const { return Min.number(); }
    std::int64_t maxValue() const { return Max.number(); }
    std::int64_t clampToRange(std::int64_t v) const;  // into Min..Max, whichever way round
    bool inLed(int x, int y) const;
    void take(std::int64_t v);
    void dragKnob(int x, int y);
    bool pressPanel(int x, int y);
    bool pressBox(int x);
};

}  // namespace TemplateKit
