#include "params/labels/organ_mode_labels.h"

#include "model/organ_parameter_description.h"

namespace QH7_Module {

std::string Let_QH7_Label(int /*channel*/, int code, int value) {
    constexpr int kBarChoice = organ_parameters::code(organ_parameters::ValueText::BarChoice);
    if (code == kBarChoice) return value == 0 ? " None" : " DrawBar  " + std::to_string(value);
    return std::to_string(value);
}

}  // namespace QH7_Module
