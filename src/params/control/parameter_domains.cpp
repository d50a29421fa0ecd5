/*
 * Keeps two process-wide registries for the controls: the pages attached to each domain type, and
 * the one set of value formatters in use. The page attached last answers for its domain, and
 * detaching it brings back the one before. Both registries hold plain pointers and delete nothing,
 * so a page must be detached, and formatters replaced, before the object dies.
 */
#include "params/control/parameter_domains.h"

#include <vector>

namespace ParameterDomains {

namespace {

const ValueFormatters* installedFormatters = nullptr;

// The pages attached to each domain, the latest last. A few domains: kept side by side, so that
// the page of an edit is found in one short scan.
struct DomainPages {
    int domainType;
    std::vector<DomainPage*> pages;
};

std::vector<DomainPages>& pages() {
    static std::vector<DomainPages> byDomain;
    return byDomain;
}

// The result points into the vector, so it holds only until attachPage adds a new domain, which
// may move the entries.
DomainPages* pagesOf(int domainType) {
    for (DomainPages& each : pages()) {
        if (each.domainType == domainType) return &each;
    }
    return nullptr;
}

}  // namespace

void attachPage(DomainPage* page, int domainType) {
    if (page == nullptr) return;
    DomainPages* found = pagesOf(domainType);
    if (found == nullptr) found = &pages().emplace_back(DomainPages{domainType, {}});
    found->pages.push_back(page);
}

void detachPage(DomainPage* page, int domainType) {
    // Erases every occurrence, so one detach undoes repeated attaches of the same page. The entry
    // stays with an empty list, which pageOf answers with nullptr.
    if (DomainPages* found = pagesOf(domainType)) std::erase(found->pages, page);
}

DomainPage* pageOf(int domainType) {
    const DomainPages* found = pagesOf(domainType);
    return found == nullptr || found->pages.empty() ? nullptr : found->pages.back();
}

void resetPages() { pages().clear(); }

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

// Attached pages survive this; resetPages drops them.
void reset() {
    installedFormatters = nullptr;
}

}  // namespace ParameterDomains
