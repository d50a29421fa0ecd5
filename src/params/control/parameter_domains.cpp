#include "params/control/parameter_domains.h"

#include <map>
#include <vector>

namespace ParameterDomains {

namespace {

const ValueArrays* installedArrays = nullptr;
const ValueFormatters* installedFormatters = nullptr;

std::map<int, std::vector<DomainPage*>>& pages() {
    static std::map<int, std::vector<DomainPage*>> byDomain;
    return byDomain;
}

}  // namespace

void attachPage(DomainPage* page, int domainType) {
    if (page != nullptr) pages()[domainType].push_back(page);
}

void detachPage(DomainPage* page, int domainType) {
    const auto found = pages().find(domainType);
    if (found != pages().end()) std::erase(found->second, page);
}

DomainPage* pageOf(int domainType) {
    const auto found = pages().find(domainType);
    return found == pages().end() || found->second.empty() ? nullptr : found->second.back();
}

void resetPages() { pages().clear(); }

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
