// Values of a row of effect parameter controls: SetValue shows a value and makes its text without an
// event, PutValue reports a value the host hands back, and Increment steps control CUR (keys, wheel,
// contextual clicks, LED toggles). A control on a percentage scale (dBt 1) keeps to 0..100 on every
// path, whatever the row's range.

#include "model/objects/edit_state.h"
#include "params/control/control_keys.h"
#include "params/control/control_model.h"
#include "params/labels/setup_labels.h"
#include "params/text/label_formatting.h"
#include "widgets/paramcontrols/shared/control_input_rules.h"
#include "widgets/paramcontrols/shared/par_control_row_model.h"

namespace ParamControls {

namespace {

constexpr int kSendLevelCode = 116;  // the setup formatter of an effect send level
using LabelFormatting::kDbZero;

std::string dec(std::int64_t v) { return LabelFormatting::decimal(v); }

}  // namespace

std::optional<std::string> ParControlRowModel::valueText(int paramType, int dBt, int v) {
    switch (paramType) {
        case 0: return dec(v);
        case 1: return dec(v) + " dB";
        case 2:
            if (dBt != 0) return dec(v) + " %";
            return v == 0 ? std::string("OFF") : LabelFormatting::decimalSum(v, -kDbZero) + " dB";
        case 3: return Setup_Module::Let_Setup_Label(kSendLevelCode, v);
        default: return std::nullopt;
    }
}

void ParControlRowModel::SetValue(int i, int v) {
    if (!isControl(i)) return;
    const auto at = static_cast<std::size_t>(i);
    mValue[at] = v;
    if (v < Min || nValue[at] == v) return;
    nValue[at] = v;
    if (auto text = valueText(ParamType, dBt[at], v)) ValueLabel[at] = std::move(*text);
    redrawStrip(i);
}

void ParControlRowModel::PutValue(int i, std::int64_t v) {
    if (!isControl(i) || !ControlModel::accepts(v, Min, Max)) return;
    raiseValueChanged(i, static_cast<int>(v));
    redrawStrip(i);
}

void ParControlRowModel::redrawStrip(int i) {
    reDrawRect(stripLeft(i), 0, Cwspace, controlHeight(), false);
}

void ParControlRowModel::Increment(int i, int step) {
    if (!isControl(i)) return;
    const auto at = static_cast<std::size_t>(i);
    const bool percent = dBt[at] == 1;
    const std::int64_t low = percent ? 0 : Min;
    const std::int64_t high = percent ? 100 : Max;
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue[at], step, low, high);
    if (!next) return;
    mValue[at] = static_cast<int>(*next);
    if (CntType != -1) raiseValueChanged(i, mValue[at]);
    reDraw(false);
}

bool ParControlRowModel::KeyDown(int code) {
    if (CntType < kLed || CntType > kSliderV) return false;
    switch (code) {
        case ControlKeys::kLeft:
        case ControlKeys::kUp: Increment(CUR, -1); break;
        case ControlKeys::kRight:
        case ControlKeys::kDown: Increment(CUR, 1); break;
        default: break;
    }
    return false;  // the host window sees the key too
}

bool ParControlRowModel::MouseWheel(int x, int deltaY) {
    CUR = FindIndex(x);
    if (CUR == -1) return false;
    const int sign = signOf(deltaY);
    if (sign != 0) Increment(CUR, sign * editState().Pref_Control[0]);
    return false;
}

}  // namespace ParamControls
