/*
 * Builds the control on the shared layer canvas with a look of its own, and fills ValueLabel from
 * the host's answer or, failing that, from mValue.
 */
#include "widgets/paramcontrols/parameter_any.h"

namespace Widgets {

ParamControls::Look ParameterANY::genericLook() {
    ParamControls::Look look;
    look.family = ParamControls::Family::Generic;
    look.ledHitFromPicture = true;
    look.repaintsOnFocusLoss = false;
    look.boldFirstRows = true;
    return look;
}

ParameterANY::ParameterANY(QWidget* parent) : LayerControlCanvas(genericLook(), parent) {}

void ParameterANY::SetMinMax(int min, int max, bool /*flag*/) {
    LayerControlModel::SetMinMax(min, max);
}

void ParameterANY::PopCnt(int /*x*/, int /*y*/, QWidget* /*window*/) {}

void ParameterANY::prepareValueText() {
    // The handler is tested first because calling an empty std::function throws.
    std::string text = GetCaption ? GetCaption() : std::string();
    ValueLabel = text.empty() ? std::to_string(mValue) : std::move(text);
}

}  // namespace Widgets
