/*
 * Keeps the registrations through which parameter code reaches pages, values, texts and choosers:
 * a map of pages by domain type and three single pointers. The setters store plain pointers and
 * nothing here deletes them, so an installed object must outlive its registration. Lookups work
 * with nothing installed, and reset() returns to that state.
 */
#include "params/tables/parameter_domains.h"

#include <map>

namespace ParameterDomains {

namespace {

// A local static is built on first use, so registering during another file's static initialisation
// works too.
std::map<int, DomainPage*>& pages() {
    static std::map<int, DomainPage*> registered;
    return registered;
}

const ValueArrays* installedArrays = nullptr;
const ValueFormatters* installedFormatters = nullptr;
ValueChoosers* installedChoosers = nullptr;

}  // namespace

void setDomainPage(int domainType, DomainPage* page) {
    // A null page removes the entry, so the map holds no null pointers.
    if (page) {
        pages()[domainType] = page;
    } else {
        pages().erase(domainType);
    }
}

DomainPage* domainPage(int domainType) {
    const auto found = pages().find(domainType);
    return found == pages().end() ? nullptr : found->second;
}

void setValueArrays(const ValueArrays* arrays) {
    installedArrays = arrays;
}

std::optional<int> readValue(ValueArray array, int i, int j, int k) {
    if (!installedArrays) return std::nullopt;
    return installedArrays->read(array, i, j, k);
}

// The base versions ignore the indices and print the plain number, which lets formatters() fall
// back on a base object when none is installed.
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

void setValueChoosers(ValueChoosers* choosers) {
    installedChoosers = choosers;
}

ValueChoosers* valueChoosers() {
    return installedChoosers;
}

void reset() {
    pages().clear();
    installedArrays = nullptr;
    installedFormatters = nullptr;
    installedChoosers = nullptr;
}

}  // namespace ParameterDomains
