// The effect binding of a parameter control: preparing a rack control, taking the range and formats
// of a modulation row's adjust and depth cells from an effect definition record, and showing the
// value of an effect panel control (function, LFO/ASR and modulation cells).

#include <cstddef>

#include "params/effects/effect_model_tables.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/parameter_domains.h"

using namespace ParameterDomains;

namespace {

constexpr ControlPictures::Rgb kRackCaptionColor = 0xCBCBCB;
constexpr ControlPictures::Rgb kRackValueColor = 0xE8E8E8;
constexpr ControlPictures::Rgb kRackLabelColor = 0xBBF3FD;
// The value font of a rack control is one size smaller on the Mac, where this program always runs.
constexpr int kRackValueFontSize = 10;

// The adjust or depth set of a definition record; a missing record reads as all 0.
void readSet(StSVirPRGCont& control, const FX_Module::FXValueSet& set) {
    control.Min = set.min;
    control.Max = set.max;
    control.Display_Type = set.displayType;
    control.Unit_type = set.unitType;
}

FX_Module::FXParameterRecord recordOf(int fxid, int parameter) {
    return FX_Module::parameterRecord(fxid, parameter).value_or(FX_Module::FXParameterRecord{});
}

// The value text of an effect panel control by its group: the modulation cells by their row's effect
// algorithm and column, the function cells as the layer parameter of their own number, the LFO/ASR
// cells as the layer parameter named by `Param`.
std::optional<std::string> panelText(const StSVirPRGCont& c, int value) {
    switch (c.Group) {
        case New_FXModule::kModulationGroup: {
            const int row = c.xIndex;
            const bool inRows = row >= 0 && row < New_FXModule::kModulationRowCells;
            const int fxid = inRows ? parameterState().MOD_BoxFXID[static_cast<std::size_t>(row)] : 0;
            return FX_Fun_Module::Let_FXMOD_VALUELAB(fxid, c.Param, c.Display_Type, c.Unit_type, value);
        }
        case New_FXModule::kFunctionGroup: return formatters().Let_Layer_Label(0, 0, c.xIndex, value);
        case New_FXModule::kLfoAsrGroup: return formatters().Let_Layer_Label(0, 0, c.Param, value);
        default: return std::nullopt;
    }
}

}  // namespace

void StSVirPRGCont::InitFXR(int box, int index, int w, int h) {
    Visible = false;
    width = w;
    Height = h;
    BoxNo = box;
    Group = New_FXModule::kRackGroup;
    DomainType = kEffectRack;
    xIndex = index;
    LayParCaptionColor = kRackCaptionColor;
    LayParCntColor = kRackValueColor;
    LayParLabColor = kRackLabelColor;
    LayParCntFontSize = kRackValueFontSize;
}

void StSVirPRGCont::MFX_SetParam(int fxid, int parameter) { readSet(*this, recordOf(fxid, parameter).value); }

void StSVirPRGCont::MFX_SetParamD(int fxid, int parameter) {
    readSet(*this, recordOf(fxid, parameter).depth);
    SetMinMax(Min, Max);
}

// There is no test against Max: a value above the range is shown like any other.
void StSVirPRGCont::SetValueFXF() {
    if (mValue < Min || mValue == nValue) return;
    nValue = mValue;
    switch (CntType) {
        case kLed:
            PaintLed();
            ValueLabel = mValue < 1 ? "OFF" : "ON";
            break;
        case kKnob: PaintKnob(); break;
        case kSliderH: PaintSlidH(); break;
        case kSliderV: PaintSlidV(); break;
        case kPictureButton: PicUp(); return;
        default: break;
    }
    if (const auto text = panelText(*this, mValue)) ValueLab(*text);
}
