#pragma once
// The value formatters that parameter controls use once the program runs: each domain's value text
// comes from its own label dispatcher (layer and program-common parameters, algorithm-block
// parameters, setup and master codes, MIDI-mode codes) instead of the plain decimal defaults.

#include "params/control/parameter_domains.h"

namespace LabelDispatchers {

class LabelFormatters : public ParameterDomains::ValueFormatters {
public:
    std::string Let_Layer_Label(int channel, int layer, int parameter, int value) const override;
    std::string Let_PrgCommon_Label(int channel, int parameter, int value) const override;
    std::string Let_AlgMod_Label(int block, int parameter, int value) const override;
    std::string Let_Setup_Label(int parameter, int value) const override;
    std::string Let_MIDI_Label(int code, int value) const override;
    std::string Let_QH7_Label(int channel, int code, int value) const override;
};

// Installs the formatters above for every control (start-up calls it once, before any page shows a
// value). ParameterDomains::reset() puts the defaults back.
void installLabelDispatchers();

}  // namespace LabelDispatchers
