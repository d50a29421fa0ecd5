// Value setting: the control stores a value read from the store under its key and, when the shown value
// changes, paints its body and makes the value text with the formatter of its domain.

#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"

using namespace ParameterDomains;

void StSVirPRGCont::SetValue(int channel, int layer, int value) {
    mValue = value;
    if (const auto show = rowOf(DomainType).show) show(*this, channel, layer);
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

// A value below Min is shown like any other: the page then shows what the store holds, not an old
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
    const DomainRow& row = rowOf(DomainType);
    if (!row.text) return std::nullopt;
    return row.text(*this, channel, layer, value);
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
