// Set-up of a parameter control (bounds, descriptor, look), its range and the value entry PutValue.

#include "model/core/global_state.h"
#include "model/objects/edit_state.h"
#include "params/control/control_arithmetic.h"
#include "params/control/control_model.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

using namespace ParameterDomains;

void StSVirPRGCont::InitBounds(int left, int top, int w, int h, bool visible, int backStyle) {
    Left = left;
    Top = top;
    width = w;
    Height = h;
    Visible = visible;
    BackStyle = backStyle;
    ImageQ.reset();
    captionsDue_.clear();
    backgroundDue_ = true;  // painted when the picture is made
    ScaleWN = 1.0F;
}

void StSVirPRGCont::paintBackground() {
    const auto tile = [this](const char* name, int step) {
        for (int x = 0; x <= width; x += step) {
            for (int y = 0; y <= Height; y += step) image().drawNamed(name, x, y);
        }
    };
    switch (BackStyle) {
        case 0: tile("MVPanelM", 50); break;
        case 1: image().fillRect(0, 0, width, Height, Global_Module::GetColor_EDIT()); break;
        case 2: tile("MVPanelM_100", 100); break;
        default: break;
    }
}

void StSVirPRGCont::InitParams(int index, const std::string& text, int domainType, int min, int max, int domain,
                               int /*ignored*/, int paramType, int param, int group, int qpn) {
    xIndex = index;
    caption = text;
    DomainType = domainType;
    Min = min;
    Max = max;
    Domain = domain;
    ParamType = paramType;
    Param = param;
    Group = group;
    QPN = qpn;
    nValue = kNoValueShown;
}

void StSVirPRGCont::SetCont(int index, const std::string& text, int min, int max, int domainType, int group,
                            int nrpnS, int nrpnI, int nrpnP, int param) {
    xIndex = index;
    caption = text;
    Min = min;
    Max = max;
    DomainType = domainType;
    Group = group;
    NRPN_s = nrpnS;
    NRPN_i = nrpnI;
    NRPN_p = nrpnP;
    Param = param;
    nValue = kNoValueShown;
}

void StSVirPRGCont::InitApear(int cntType, int valueLabWidth, int align, bool hasBevel, bool hasCaption,
                              int sliderSize) {
    CntType = cntType;
    ValueLabWidth = valueLabWidth;
    Align = align;
    HasBevel = hasBevel;
    HasCaption = hasCaption;
    SliderSize = sliderSize;
    if (const auto init = rowOf(DomainType).init) (this->*init)();
    SetCaption(caption);
}

void StSVirPRGCont::SetMinMax(int min, int max) {
    // A value shown against another range is shown again: a drawbar's text and position depend on
    // its top, so the same value reads anew once Steps changed the drawbars' range.
    if (min != Min || max != Max) nValue = kNoValueShown;
    const ControlModel::Geometry geometry{width, Height, KnTop, SliderSize, ValueLabWidth};
    ControlModel::setScale({Min, Max, Range, Offset, SliderZone},
                           ControlModel::scaleOf(ControlModel::shapeOf(CntType), min, max, geometry));
}

// A refused value leaves the value shown: the control takes it back from the store.
void StSVirPRGCont::PutValue(int channel, int layer, int value) {
    const bool stored = storeRange(channel, layer).has_value();
    if (!stored && !ControlModel::accepts(value, Min, Max)) return;
    mValue = value;
    CEXE_ValueChanged(channel, layer, xIndex, value);
    if (!stored) return;
    if (const std::optional<int> shown = storedValue(channel, layer)) mValue = *shown;
}
