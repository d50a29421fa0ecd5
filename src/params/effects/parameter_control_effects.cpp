// The effect binding of a parameter control: preparing a rack control and binding it to the
// definition record of the chosen effect's parameter (caption, range, formats, knob or drag field,
// or the modulation form), taking the range and formats of a modulation row's adjust and depth cells
// from a definition record, and showing the values of rack and effect panel controls.

#include <cmath>
#include <cstddef>
#include <utility>

#include "model/parameters/effect_parameter_description.h"
#include "params/control/control_face_look.h"
#include "params/control/control_looks.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/effects/fx_value_labels.h"

using namespace ParameterDomains;

namespace {

constexpr ControlPictures::Rgb kRackCaptionColor = 0xCBCBCB;
constexpr ControlPictures::Rgb kRackValueColor = 0xE8E8E8;
constexpr ControlPictures::Rgb kRackLabelColor = 0xBBF3FD;
// The value font of a rack control is one size smaller on the Mac, where this program always runs.
constexpr int kRackValueFontSize = 10;
constexpr ControlPictures::Rgb kRackCaptionTextColor = 0xE1AC48;
using ControlFaceLook::kCaptionFontSize;
constexpr int kPanelTile = 100;  // the rack's panel background picture is 100 x 100
constexpr int kKnobSize = 50;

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
            const int fxid = inRows ? effectsState().MOD_BoxFXID[static_cast<std::size_t>(row)] : 0;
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

void StSVirPRGCont::readDefinition(int fxid, int parameter) {
    FXnoIndex = fxid;
    FXPmIndex = parameter;
    const FX_Module::FXParameterRecord record = recordOf(fxid, parameter);
    caption = record.name;
    readSet(*this, record.value);
}

void StSVirPRGCont::SetParamFXC(int fxid, int parameter) {
    readDefinition(fxid, parameter);
    drawRackCaption();
}

// The caption in the rack's colour at baseline 8, smaller where it is wider than the control; a
// knob first clears the caption strip.
void StSVirPRGCont::drawRackCaption() {
    switch (CntType) {
        case kKnob: image().drawNamedPart("MVPanelM_100", 0, 0, width, 15, 0, 0); break;
        case kValueBox:
        case kDragField:
        case kLed:
        case kModulation: break;
        default: return;
    }
    const BoxText fit = captionText(caption, CapLeft, kCaptionFontSize);
    image().drawText(caption, fit.left, 8, {fit.size, false, kRackCaptionTextColor});
}

// The range gives the look (effect_parameters::boxParameterLook: a drag field or a knob); in the
// modulation form the control only shows that the parameter is modulated.
void StSVirPRGCont::InitializeFX(int fxid, int parameter) {
    ImageQ = ControlPictures::makePicture(width, Height);
    for (int y = 0; y < Height; y += kPanelTile) {
        for (int x = 0; x < width; x += kPanelTile) ImageQ->drawNamed("MVPanelM_100", x, y);
    }
    readDefinition(fxid, parameter);
    if (FXMoD) {
        CntType = kModulation;
    } else {
        CntType = ControlLooks::controlKind(effect_parameters::boxParameterLook({Min, Max}));
        mcntTypex = CntType;
    }
    nValue = kNoValueShown;
    const auto n = static_cast<double>(caption.size());
    const int narrowCaption = static_cast<int>(std::trunc(width - 5.5 * n)) / 2;
    switch (CntType) {
        case kKnob:
            SetMinMax(Min, Max);
            KnLeft = (width - kKnobSize) / 2;
            CapLeft = (width - 5 * static_cast<int>(caption.size())) / 2;
            break;
        case kDragField:
            ValueLabWidth = width;
            DrawBevel(width, 14);
            KnLeft = 0;
            KnTop = 13;
            CapLeft = narrowCaption;
            break;
        default: CapLeft = narrowCaption; break;
    }
    drawRackCaption();
}

void StSVirPRGCont::SetFXMOD(bool on) {
    if (on == FXMoD) return;
    FXMoD = on;
    InitializeFX(FXnoIndex, FXPmIndex);
    Visible = true;
}

// There is no test against Max, as for the panels.
void StSVirPRGCont::SetValueFXR() {
    if (mValue < Min || mValue == nValue) return;
    nValue = mValue;
    if (FXMoD) {
        image().drawNamed("FXModup", 15, 27);
        return;
    }
    if (CntType == kLed) {
        PaintLed();
        ValueLabel = mValue < 1 ? "OFF" : "ON";
        return;
    }
    if (CntType == kKnob) PaintKnob();
    ValueLab(FX_Module::Let_FX_VALUELAB(Display_Type, Unit_type, mValue));
}

// The value shown last was drawn in the formats of the parameter before: it is drawn anew at the
// next showing, even where the value stays.
void StSVirPRGCont::MFX_SetParam(int fxid, int parameter) {
    modulationFormats_ = {fxid, parameter};
    readSet(*this, recordOf(fxid, parameter).value);
    nValue = kNoValueShown;
}

void StSVirPRGCont::MFX_SetParamD(int fxid, int parameter) {
    modulationFormats_ = {fxid, parameter};
    readSet(*this, recordOf(fxid, parameter).depth);
    SetMinMax(Min, Max);
    nValue = kNoValueShown;
}

// The row of a modulation cell is its xIndex; a row without a target box keeps what it took.
void StSVirPRGCont::followModulationTarget() {
    namespace ep = effect_parameters;
    if (DomainType != ParameterDomains::kEffectPanels || Group != ep::kModulationGroup) return;
    const int column = ep::columnOfCode(Param);
    if (column != ep::kAdjustColumn && column != ep::kDepthColumn) return;
    if (xIndex < 0 || xIndex >= New_FXModule::kModulationRows) return;
    const auto row = static_cast<std::size_t>(xIndex);
    const EffectsState& state = effectsState();
    if (state.MOD_BoxNum[row] < 0) return;
    const std::pair<int, int> target{state.MOD_BoxFXID[row], state.MOD_ParPerBox[row]};
    if (target == modulationFormats_) return;
    if (column == ep::kAdjustColumn) {
        MFX_SetParam(target.first, target.second);
    } else {
        MFX_SetParamD(target.first, target.second);
    }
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
