/*
 * Keeps two lookup tables in one static object, list kind to builder and domain number to builder,
 * and fills them with the program's own builders on first access. Lookups and replacements both
 * pass through builders(), so the first use of either kind triggers the installation. The builders
 * adapt a plain opening record to the argument structs of the list makers, let the maker fill a
 * temporary PickerOpening and move its rows out to the caller.
 */
#include "widgets/pickers/picker_list_builders.h"

#include <map>
#include <utility>

#include "params/labels/descriptor_picker_lists.h"
#include "params/labels/pickers/layer_picker_lists.h"


namespace PickerLists {

namespace {

// Shifts only the ASCII letters a to z, independent of the locale: "lmx" and "Lmx" both give
// "LMX". Storing and looking up must both go through here, or a builder stored under one spelling
// would not be found under another.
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
        // The flag must be set before the call below: installProgramBuilders stores through
        // setKindBuilder, which comes back into this function, and with the flag still false that
        // would recurse without end. Installing on the first access also means that a builder set
        // by a caller replaces the program's one instead of being overwritten by a later
        // installation.
        state.installed = true;
        installProgramBuilders();
    }
    return state;
}

}  // namespace

KindListBuilder builderForKind(std::string_view kind) {
    const auto& byKind = builders().byKind;
    const auto found = byKind.find(keyOf(kind));
    // Returns a copy, so the caller's function stays usable if the table changes while it runs.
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

namespace {

using PickerLists::PickerOpening;

// Runs a list builder on an opening whose bounds are the target's, and keeps its rows.
template <class Build>
bool rowsOf(const LayerPickerOpening& at, PickerValueList& rows, Build&& build) {
    PickerOpening opening;
    opening.MinX = at.min;
    opening.MaxX = at.max;
    opening.OldValue = at.value;
    opening.Caption = at.valueText;
    const bool built = build(opening);
    // The caller's list is replaced, not added to, and this happens even when the maker answers
    // false.
    rows = std::move(opening.rows);
    return built;
}

bool layerList(const LayerPickerOpening& at, PickerValueList& rows) {
    const LayerPickerLists::LayerControlFacts control{at.min,    at.max,  at.value,   at.valueText, at.domain,
                                                      at.mixP,   at.dbOn, at.channel, at.layer};
    return rowsOf(at, rows, [&](PickerOpening& o) { return LayerPickerLists::MakeLMX(o, control, at.index); });
}

bool setupList(const LayerPickerOpening& at, PickerValueList& rows) {
    const LayerPickerLists::SetupControlFacts control{at.min, at.max, at.value, at.valueText, at.param};
    return rowsOf(at, rows, [&](PickerOpening& o) { return LayerPickerLists::MakeSTP(o, control, at.index); });
}

bool numberList(const LayerPickerOpening& at, PickerValueList& rows) {
    return rowsOf(at, rows, [](PickerOpening& o) { return LayerPickerLists::MakeFXC(o); });
}

bool effectRowList(const LayerPickerOpening& at, PickerValueList& rows) {
    const LayerPickerLists::EffectRowFacts row{at.min, at.max, at.param, at.value, at.valueText, at.dBt};
    return rowsOf(at, rows, [&](PickerOpening& o) { return LayerPickerLists::MakeMAFX(o, row); });
}

bool descriptorList(const StSVirPRGCont& descriptor, int channel, int layer, PickerValueList& rows) {
    // No bounds or value are copied in here, unlike in rowsOf; the maker receives the descriptor
    // itself.
    PickerOpening opening;
    const bool built = DescriptorPickerLists::MakeList(opening, descriptor, channel, layer, 0);
    rows = std::move(opening.rows);
    return built;
}

}  // namespace

// The value lists of the layer, setup and effect controls and of the descriptor domains. Kind
// "FXMST" has no list, so it has no builder and its picker opens nothing.
void installProgramBuilders() {
    setKindBuilder("LMX", layerList);
    setKindBuilder("STP", setupList);
    setKindBuilder("FXC", numberList);
    setKindBuilder("MAFX", effectRowList);
    // One builder serves these seven domains; a number between them, such as 702, finds none.
    for (int domain : {701, 703, 705, 707, 709, 711, 713}) setDomainBuilder(domain, descriptorList);
}

}  // namespace PickerLists
