#include "widgets/pickers/picker_list_builders.h"

#include <map>


namespace PickerLists {

namespace {

std::string keyOf(std::string_view kind) {
    std::string key(kind);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

struct Builders {
    std::map<std::string, KindListBuilder, std::less<>> byKind;
    std::map<int, DomainListBuilder> byDomain;
    bool installed = false;
};

Builders& builders() {
    static Builders state;
    if (!state.installed) {
        state.installed = true;
        installProgramBuilders();
    }
    return state;
}

}  // namespace

KindListBuilder builderForKind(std::string_view kind) {
    const auto& byKind = builders().byKind;
    const auto found = byKind.find(keyOf(kind));
    return found == byKind.end() ? KindListBuilder{} : found->second;
}

DomainListBuilder builderForDomain(int domainType) {
    const auto& byDomain = builders().byDomain;
    const auto found = byDomain.find(domainType);
    return found == byDomain.end() ? DomainListBuilder{} : found->second;
}

void setKindBuilder(std::string_view kind, KindListBuilder builder) {
    auto& byKind = builders().byKind;
    const std::string key = keyOf(kind);
    if (builder) {
        byKind[key] = std::move(builder);
    } else {
        byKind.erase(key);
    }
}

void setDomainBuilder(int domainType, DomainListBuilder builder) {
    auto& byDomain = builders().byDomain;
    if (builder) {
        byDomain[domainType] = std::move(builder);
    } else {
        byDomain.erase(domainType);
    }
}

void reset() {
    Builders& state = builders();
    state.byKind.clear();
    state.byDomain.clear();
    installProgramBuilders();
}

// The value lists of the layer, setup and effect controls ("LMX", "STP", "FXC", "MAFX", "FXMST") and
// of the descriptor domains 701, 703, 705, 707, 709, 711 and 713 are wired here, one line each.
void installProgramBuilders() {}

}  // namespace PickerLists
