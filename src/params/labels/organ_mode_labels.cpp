#include "params/labels/organ_mode_labels.h"

namespace QH7_Module {

std::string Let_QH7_Label(int /*channel*/, int code, int value) {
    constexpr int kBarChoice = 18;
    if (code == kBarChoice) return value == 0 ? " None" : " DrawBar  " + std::to_string(value);
    return std::to_string(value);
}

}  // namespace QH7_Module
