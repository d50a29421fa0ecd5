// Value setting: the control stores a value read from its domain's array and, when the shown value
// changes, paints its body and makes the value text with the formatter of its domain.

#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"

using namespace ParameterDomains;

namespace {

std::string decimal(int value) { return std::to_string(value); }

// A text, or the value as a number where the text is empty: the master pages' fields show a value
// the instrument holds outside their texts (0 where the texts start at 1) rather than a blank field.
std::string textOrNumber(std::string text, int value) { return text.empty() ? decimal(value) : text; }

bool isOneOf(int v, std::initializer_list<int> values) {
    for (const int candidate : values) {
        if (v == candidate) return true;
    }
    return false;
}

// The effect domains' way of showing a value, which the params layer's state sets.
void showWith(StSVirPRGCont& control, void (StSVirPRGCont::*show)()) {
    if (show) (control.*show)();
}

}  // namespace

void StSVirPRGCont::SetValue(int channel, int layer, int value) {
    mValue = value;
    switch (DomainType) {
        case kProgramCommon: SetValueCOM(channel); break;
        case kOrganMode: SetValueQH7(channel); break;
        case kMaster: SetValueMST(); break;
        case kSetup: SetValueSTP(); break;
        case kLayer: SetValueLAY(channel, layer); break;
        case kInfoPage: SetValueVIR(channel); break;
        case kEffectPanels: showWith(*this, controlState().showEffectPanelValue); break;
        case kEffectRack: showWith(*this, controlState().showEffectRackValue); break;
        default: break;
    }
}

// The layer domain's texts come from the layer formatter, or the algorithm's modulation formatter
// for a mix control (valueTextFor).
void StSVirPRGCont::SetValueLAY(int channel, int layer) { showValue(channel, layer); }

// Only the layer domain's texts depend on the layer, and only the program-common and organ texts
// on the channel.
void StSVirPRGCont::SetValueCOM(int channel) { showValue(channel, 0); }
void StSVirPRGCont::SetValueQH7(int channel) { showValue(channel, 0); }
void StSVirPRGCont::SetValueMST() { showValue(0, 0); }
void StSVirPRGCont::SetValueSTP() { showValue(0, 0); }

// Info-page entries only remember the value shown.
void StSVirPRGCont::SetValueVIR(int /*channel*/) {
    if (mValue != nValue) nValue = mValue;
}

// A value below Min is shown like any other: the page then shows what its array holds, not an old
// value as if it were current.
void StSVirPRGCont::showValue(int channel, int layer) {
    if (mValue == nValue) return;
    nValue = mValue;
    // A picture button shows its state by its face and has no other text (organ pages draw none).
    if (CntType == kPictureButton && DomainType != kOrganMode) {
        PicUp();
        return;
    }
    paintBody();
    if (CntType == kLed) ValueLabel = mValue <= 0 ? "OFF" : "ON";
    const auto text = valueTextFor(channel, layer, mValue);
    if (text) ValueLab(*text);
    if (DomainType == kProgramCommon) applyPortamentoRule();
    shownWhole_ = text && showingDrawsWhole();
}

// The layer controls whose body paintBody draws as Repaint does; the value text is drawn by both.
bool StSVirPRGCont::showingDrawsWhole() const {
    if (DomainType != kLayer) return false;
    switch (CntType) {
        case kValueBox:
        case kDragField:
        case kLed:
        case kSliderH:
        case kKnob:
        case kSliderV: return true;
        default: return false;
    }
}

void StSVirPRGCont::paintBody() {
    switch (CntType) {
        case kLed: PaintLed(); break;
        case kSliderH: PaintSlidH(); break;
        case kKnob: PaintKnob(); break;
        case kSliderV: PaintSlidV(); break;
        case kDrawbar:
            // Only the program-common and organ pages have drawbars that show their position.
            if (DomainType == kProgramCommon || DomainType == kOrganMode) PaintDrawBar();
            break;
        default: break;
    }
}

std::optional<std::string> StSVirPRGCont::valueTextFor(int channel, int layer, int value) const {
    const ValueFormatters& f = formatters();
    switch (DomainType) {
        case kLayer:
            if (Domain == 0) return f.Let_Layer_Label(channel, layer, xIndex, value);
            if (Domain == 5) return f.Let_AlgMod_Label(MixP, xIndex - 100 * MixP - 400, value);
            if (Domain == -1) return decimal(value);
            return std::nullopt;
        case kProgramCommon:
            if (Domain == -1) return decimal(value);
            if (Domain == 99) return value < 0 ? std::string("NONE") : decimal(value);
            return f.Let_PrgCommon_Label(channel, xIndex, value);
        case kOrganMode:
            if (Domain == -1) return decimal(value);
            if (Domain == 99 || Param == organ_parameters::code(organ_parameters::ValueText::UpsideDown))
                return decimal(Max - value);
            return f.Let_QH7_Label(channel, Param, value);
        case kMaster:
            if (Group == 30 || Group == 31) return textOrNumber(f.Let_MIDI_Label(Param, value), value);
            if (isOneOf(Group, {1, 3, 5, 7, 23, 27})) return f.Let_Setup_Label(Param, value);
            if (Group == -1) return decimal(value);
            return std::nullopt;
        case kSetup:
            if (Group == -1) return decimal(value);
            return f.Let_Setup_Label(Param, value);
        default: return std::nullopt;
    }
}

// Program common: "Monophonic" (102) and "Portamento" (104) show or hide the controls that depend
// on them.
void StSVirPRGCont::applyPortamentoRule() const {
    using program_common_parameters::kMonophonic;
    using program_common_parameters::kPortamento;
    auto& controls = controlState().STSCOM;
    const auto setVisible = [&controls](std::initializer_list<int> indices, bool visible) {
        for (const int index : indices) controls[static_cast<std::size_t>(index)].Visible = visible;
    };
    const auto showRateAndAttackWhen = [&](bool on) { setVisible({105, 38}, on); };
    if (xIndex == kMonophonic) {
        if (mValue == 0) setVisible({103, 104, 105, 199, 38}, false);
        if (mValue == 1) {
            setVisible({103, 104, 199}, true);
            showRateAndAttackWhen(controls[kPortamento].mValue == 1);
        }
    } else if (xIndex == kPortamento) {
        if (mValue == 0) setVisible({105, 38}, false);
        if (mValue == 1) showRateAndAttackWhen(controls[kMonophonic].mValue == 1);
    }
}
