// The layer and zone rows of the program and setup edit pages. The page is opened before the
// object's summary arrives, so its layer or zone rows start empty; the summary receivers refill
// the page here with the names, and single rows can be rewritten later.

#include <cstddef>
#include <string>
#include <vector>

#include "access/roz_class.h"
#include "model/core/shown_name.h"

namespace {

constexpr const char* kProgramTag = "Edit Program";
constexpr const char* kSetupTag = "Edit Setup";

struct ObjectKind {
    const char* tag;
    const char* rowWord;
    int count;  // layers 0 to 31, zones 0 to 15
};

constexpr ObjectKind kLayerKind{kProgramTag, "Layer ", 32};
constexpr ObjectKind kZoneKind{kSetupTag, "Zone ", 16};

std::string objectRow(const ObjectKind& kind, int index, const std::string& name) {
    return kind.rowWord + std::to_string(index + 1) + " " + name;
}

// Writes row i when the list has it; callers outside the page's rows change nothing.
void setRow(VIMSListClass& list, int row, const std::string& text) {
    if (row < 0 || static_cast<std::size_t>(row) >= list.rows.size()) return;
    list.rows[static_cast<std::size_t>(row)] = text;
}

void setObjectRow(VIMSListClass& list, const ObjectKind& kind, int index, const std::string& name) {
    if (index < 0 || index >= kind.count) return;
    setRow(list, index + RozClass::kFirstObjectRow, objectRow(kind, index, name));
}

VIMSListClass* firstTagged(RozClass& engine, const char* tag) {
    for (VIMSListClass& list : engine.LBOX) {
        if (list.Mode == tag) return &list;
    }
    return nullptr;
}

template <typename Write>
void forEachTagged(RozClass& engine, const char* tag, Write write) {
    for (VIMSListClass& list : engine.LBOX) {
        if (list.Mode == tag) write(list);
    }
}

void refill(RozClass& engine, VIMSListClass& list, const RozPage& page, const ObjectKind& kind,
            const std::string& name, const std::vector<std::string>& names, int last) {
    engine.Z_FILLLIST(list, page, list.EditType);
    if (!name.empty()) setRow(list, 0, name);
    for (int j = 0; j <= last; ++j) {
        const bool known = static_cast<std::size_t>(j) < names.size();
        setObjectRow(list, kind, j, known ? names[static_cast<std::size_t>(j)] : std::string{});
    }
    if (engine.SetListIndex) {
        list.ListIndex = 0;
        engine.LastControl = &list;
    }
}

}  // namespace

// The layers come with their names' bytes; a zone's row names its program as the zone strip shows it.
void RozClass::ADD_LAYERS(const std::string& name, const std::vector<std::string>& names, int last) {
    VIMSListClass* list = firstTagged(*this, kLayerKind.tag);
    std::vector<std::string> shown;
    for (const std::string& layer : names) shown.push_back(ShownName::of(layer));
    if (list != nullptr) refill(*this, *list, PRG_PROGRAMCOM(), kLayerKind, name, shown, last);
}

void RozClass::ADD_ZONES(const std::string& name, const std::vector<std::string>& names, int last) {
    VIMSListClass* list = firstTagged(*this, kZoneKind.tag);
    if (list != nullptr) refill(*this, *list, STP_SETUP(), kZoneKind, name, names, last);
}

void RozClass::ADD_upLAYER(const std::string& name, int layer) {
    const std::string shown = ShownName::of(name);
    forEachTagged(*this, kLayerKind.tag, [&](VIMSListClass& list) { setObjectRow(list, kLayerKind, layer, shown); });
}

void RozClass::ADD_upZONE(const std::string& name, int zone) {
    forEachTagged(*this, kZoneKind.tag, [&](VIMSListClass& list) { setObjectRow(list, kZoneKind, zone, name); });
}

void RozClass::ADD_upPROGRAMname() {
    const std::string row = PRG_PROGRAMCOM()[0];
    forEachTagged(*this, kLayerKind.tag, [&](VIMSListClass& list) { setRow(list, 0, row); });
}

void RozClass::ADD_upSETUPname() {
    const std::string row = STP_SETUP()[0];
    forEachTagged(*this, kZoneKind.tag, [&](VIMSListClass& list) { setRow(list, 0, row); });
}
