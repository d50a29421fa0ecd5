/*
 * Works out what the object librarian's lists show: the ids, their order, the heading and the cell
 * texts. GridShowType looks its mode up in modeStep, gathers ids through presentIds, fills the
 * grid and stores the mode for the next press. presentIds and cellCaption both read the store
 * through entryAt, so they agree on what an id holds.
 */
#include "library/object_librarian_lists_model.h"

#include <algorithm>
#include <array>

#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "model/core/shown_name.h"
#include "model/objects/store/object_store.h"

namespace ObjectLibrarian {

namespace {

constexpr std::array<int, 10> kListedKinds{103, 112, 133, 138, 151, 155, 156, 158, 163, 164};
// Kinds 138, 151 and 155 are listed but not captioned: their ids appear in a list while their cell
// texts stay empty.
constexpr std::array<int, 7> kCaptionedKinds{103, 112, 133, 156, 158, 163, 164};

template <std::size_t N>
bool among(const std::array<int, N>& kinds, int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The object of the kind at id: whether it holds data, and its name.
struct Entry {
    bool present = false;
    std::string name;
};

Entry entryAt(int kind, const ZR5Class& store, int id) {
    // A code without a stored kind counts as an absent object.
    const std::optional<ObjectKinds::Kind> stored = ObjectKinds::kindOfObjectCode(kind);
    if (!stored) return {};
    return visitArray(store, *stored, [id](const auto& cells) {
        // Tested before indexing, so an id the array does not have gives an absent entry.
        if (!cells.contains(id)) return Entry{};
        const auto& object = cells[id];
        // Presence rests on DATA alone; an object without data is not listed, even if it has a
        // name.
        return Entry{!object.DATA.empty(), object.Name()};
    });
}

}  // namespace

// The heading names the mode being shown and the caption the one that follows. Presses run 0, 1, 2
// and back to 0; 99 acts as 1 and joins the cycle at 2.
std::optional<ModeStep> modeStep(int type) {
    switch (type) {
        case kModeFound: return ModeStep{"A...Z", " - Found:", kModeSorted};
        case kModeSorted:
        case kModeSortedAlias: return ModeStep{"All", " - Sorted A...Z:", kModeAll};
        case kModeAll: return ModeStep{"Found", " - All:", kModeFound};
        default: return std::nullopt;
    }
}

bool listsKind(int kind) { return among(kListedKinds, kind); }
bool captionsKind(int kind) { return among(kCaptionedKinds, kind); }

std::vector<int> presentIds(int kind, const ZR5Class& store, bool sortedByName) {
    if (!listsKind(kind)) return {};
    CommandModule::WorkList rows;
    // Ids are visited in ascending order, so the unsorted result needs no further step.
    for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) {
        Entry entry = entryAt(kind, store, id);
        if (entry.present) rows.push_back({id, std::move(entry.name)});
    }
    if (sortedByName) CommandModule::SortByName(rows);
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const CommandModule::WorkRow& row : rows) ids.push_back(row.id);
    return ids;
}

std::string cellCaption(int kind, const ZR5Class* store, int id, int column) {
    if (!captionsKind(kind) || store == nullptr) return {};
    if (column == 0) return std::to_string(id);
    if (column == 1) return ShownName::of(entryAt(kind, *store, id).name);
    return {};
}

void ListSide::GridShowType(int type, int kind, const std::string& typeName, const ZR5Class* store,
                            CommandModule::ObjectGrid& grid) {
    const std::optional<ModeStep> step = modeStep(type);
    if (!step) return;
    const std::string heading = typeName + step->heading;
    if (type == kModeAll) {
        // Passes no ids and does not read the store, so this mode works without one.
        grid.ChangeMode(0, {}, ObjectKinds::kListedLastId, heading);
    } else {
        std::vector<int> ids{0};  // element 0 is the grid's filler
        // Every mode but Found that gets here is sorted, which covers 99 as well as 1.
        const std::vector<int> listed = store ? presentIds(kind, *store, type != kModeFound) : std::vector<int>{};
        ids.insert(ids.end(), listed.begin(), listed.end());
        // The count leaves out the filler: with ids 5 and 9 present the grid gets {0, 5, 9} and 2,
        // so row 1 finds its id at index 1.
        grid.ChangeMode(1, ids, static_cast<int>(listed.size()), heading);
    }
    modeCaption = step->caption;
    GridMode = step->next;
}

}  // namespace ObjectLibrarian
