/*
 * Forwards each value-text request a control makes to the module that knows that domain's texts,
 * and returns the answer unchanged. The formatter class adds no data of its own, so one shared
 * instance serves the controls once installLabelDispatchers has handed its address to
 * ParameterDomains.
 */
#include "params/labels/label_dispatchers.h"

#include "params/dsp/dsp_value_labels.h"
#include "params/labels/layer_value_labels.h"
#include "params/labels/midi_mode_labels.h"
#include "params/labels/organ_mode_labels.h"
#include "params/labels/setup_labels.h"

namespace LabelDispatchers {

std::string LabelFormatters::Let_Layer_Label(int channel, int layer, int parameter, int value) const {
    return Layer_Module::Let_Layer_Label(channel, layer, parameter, value);
}

std::string LabelFormatters::Let_PrgCommon_Label(int channel, int parameter, int value) const {
    return Layer_Module::Let_PrgCommon_Label(channel, parameter, value);
}

std::string LabelFormatters::Let_AlgMod_Label(int block, int parameter, int value) const {
    return ALg_DSPModule::Let_AlgMod_Label(block, parameter, value);
}

std::string LabelFormatters::Let_Setup_Label(int parameter, int value) const {
    return Setup_Module::Let_Setup_Label(parameter, value);
}

std::string LabelFormatters::Let_MIDI_Label(int code, int value) const {
    return ZR5_MIDI_MODE_Module::Let_MIDI_Label(code, value);
}

std::string LabelFormatters::Let_QH7_Label(int channel, int code, int value) const {
    return QH7_Module::Let_QH7_Label(channel, code, value);
}

void installLabelDispatchers() {
    // Static because ParameterDomains is given its address, so the object must outlive this call.
    // A second call hands over the same object.
    static const LabelFormatters formatters;
    ParameterDomains::setValueFormatters(&formatters);
}

}  // namespace LabelDispatchers
