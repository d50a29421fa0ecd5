#include "params/control/parameter_domains.h"

namespace ParameterDomains {

namespace {

const ValueArrays* installedArrays = nullptr;
const ValueFormatters* installedFormatters = nullptr;

}  // namespace

void setValueArrays(const ValueArrays* arrays) {
    installedArrays = arrays;
}

std::optional<int> readValue(ValueArray array, int i, int j, int k) {
    if (!installedArrays) return std::nullopt;
    return installedArrays->read(array, i, j, k);
}

std::string ValueFormatters::Let_Layer_Label(int, int, int, int value) const { return std::to_string(value); }
std::string ValueFormatters::Let_PrgCommon_Label(int, int, int value) const { return std::to_string(value); }
std::string ValueFormatters::Let_AlgMod_Label(int, int, int value) const { return std::to_string(value); }
std::string ValueFormatters::Let_QH7_Label(int, int, int value) const { return std::to_string(value); }
std::string ValueFormatters::Let_Setup_Label(int, int value) const { return std::to_string(value); }
std::string ValueFormatters::Let_MIDI_Label(int, int value) const { return std::to_string(value); }

void setValueFormatters(const ValueFormatters* formatters) {
    installedFormatters = formatters;
}

const ValueFormatters& formatters() {
    static const ValueFormatters decimal;
    return installedFormatters ? *installedFormatters : decimal;
}

void reset() {
    installedArrays = nullptr;
    installedFormatters = nullptr;
}

}  // namespace ParameterDomains
