/*
 * Works out which ids an object grid shows and keeps the grid's rows current as the store changes.
 * The list builders only compute ids, row counts and headings; the fills pass such a list to the
 * grid and, for categories and object kinds, then register a FollowedRows that starts from the
 * same rows. Each follow rule repeats the tests of the builder that made the list, so the two must
 * be changed together or a followed list drifts from a fresh fill. The store is looked up through
 * the edit state and may be null.
 */
#include "editing/files/object_lists.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "codec/object_kinds.h"
#include "files/banks/bank_files.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "platform/data/text_case.h"

namespace CommandModule {

namespace {

// A bank whose ids lie apart from the general rule.
struct SpecialBank {
    int bank;
    int first;
    int rows;
    const char* heading;  // nullptr: the bank's long name
};

// Searched before the general rule, which would place these banks elsewhere: bank 32 would start
// at 32 x 128 + 1 = 4097, while its entry starts it at 4096.
constexpr std::array<SpecialBank, 4> kSpecialBanks{{
    {33, 951, 8, "GM Drum Kits"},
    {25, 3200, 391, "VESK 32"},
    {28, 3700, 40, "HARLOW B GRAND"},
    {32, 4096, 128, nullptr},
}};

constexpr int kBankSlots = ObjectKinds::kBankSize;

// The last id an object list walks, per object-message kind code.
struct ListedKind {
    int code;
    int lastId;
};

// A kind code without an entry here is not listed at all. The bound is an upper limit only, as the
// walk also stops at the end of the store's array.
constexpr std::array<ListedKind, 10> kListedKinds{{
    {ObjectKinds::kKindIntonation, 2560},
    {ObjectKinds::kKindSong, 5120},
    {ObjectKinds::kKindKeyMap, 5120},
    {ObjectKinds::kKindProgram, 5120},
    {ObjectKinds::kKindEffectPreset, 2560},
    {ObjectKinds::kKindSetup, 5120},
    {ObjectKinds::kKindEffectChain, 5120},
    {ObjectKinds::kKindSample, 5120},
    {ObjectKinds::kKindShiftPattern, 5120},
    {ObjectKinds::kKindVelocityPattern, 2560},
}};

// The ids go in after the placeholder 0 that a new ObjectList already holds, and `rows` leaves it
// out: 951 with 8 rows gives nine entries, 0 and 951 to 958, and a count of 8.
ObjectList rangeList(int first, int rows, std::string heading) {
    ObjectList list;
    list.heading = std::move(heading);
    for (int id = first; id < first + rows; ++id) list.ids.push_back(id);
    list.rows = rows;
    return list;
}

// Whether the object stands for one the instrument holds; a song answers through OKN.
template <class Object>
bool present(const Object& object) {
    // The choice is made at compile time by whether the type has OKN. The sense is reversed there:
    // an empty answer from OKN means present, where OK answers true.
    if constexpr (requires { object.OKN(); }) {
        return object.OKN().empty();
    } else {
        return object.OK();
    }
}

// Has to order names as FollowedRows does, because rows sorted with this are later merged with
// changed rows under that class's comparison.
bool nameBefore(const WorkRow& a, const WorkRow& b) {
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                        [](char x, char y) { return platform::lowerAscii(x) < platform::lowerAscii(y); });
}

void show(ObjectGrid& grid, const ObjectList& list) { grid.ChangeMode(1, list.ids, list.rows, list.heading); }

// Called again inside each follow rule instead of being captured, so a round reads the store held
// at that moment and copes with there being none.
const ZR5Class* store() { return editState().ZR5OBJ; }

}  // namespace

ObjectList bankList(int bank) {
    for (const SpecialBank& special : kSpecialBanks) {
        if (special.bank != bank) continue;
        return rangeList(special.first, special.rows,
                         special.heading != nullptr ? special.heading : Program_Banks_Module::BankNameLG(bank));
    }
    const std::optional<int> first = ZR5_File_Module::programSlotId(bank, 1);
    if (!first) return {};
    return rangeList(*first, kBankSlots, Program_Banks_Module::BankNameLG(bank));
}

ObjectList categoryList(int category, const ZR5Class& store) {
    ObjectList list;
    list.heading = Program_Banks_Module::CategoryPrg_M(category);
    for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) {
        const ObjProgramClass& program = store.Program(id);
        if (program.OK() && program.CatM() == category) list.ids.push_back(id);
    }
    // The placeholder is not a row: three matching programs make four ids and a count of 3.
    list.rows = static_cast<int>(list.ids.size()) - 1;
    return list;
}

ObjectList selectedList(const WorkList& rows) {
    ObjectList list;
    for (const WorkRow& row : rows) list.ids.push_back(row.id);
    list.rows = static_cast<int>(rows.size());
    return list;
}

namespace {

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// kind is not listed.
const ListedKind* listedKind(int kind) {
    const auto listed = std::find_if(kListedKinds.begin(), kListedKinds.end(),
                                     [kind](const ListedKind& k) { return k.code == kind; });
    return listed == kListedKinds.end() ? nullptr : &*listed;
}

}  // namespace

WorkList objectRows(int kind, const ZR5Class& store, bool sortByName) {
    const ListedKind* listed = listedKind(kind);
    const std::optional<ObjectKinds::Kind> storeKind = ObjectKinds::kindOfObjectCode(kind);
    if (listed == nullptr || !storeKind) return {};
    WorkList rows;
    visitArray(store, *storeKind, [&](const auto& array) {
        // The lower of the two bounds wins, so a list bound of 5120 over an array ending at 2560
        // would stop at 2560.
        const int last = std::min(listed->lastId, array.lastId());
        for (int id = 1; id <= last; ++id) {
            if (present(array(id))) rows.push_back({id, array(id).Name()});
        }
    });
    // The rows are in ascending id order here and the sort is stable, so equal names end up by id,
    // the same tie-break FollowedRows uses when the rule has no rank.
    if (sortByName) SortByName(rows);
    return rows;
}

std::optional<WorkRow> objectRow(int kind, const ZR5Class& store, int id) {
    const ListedKind* listed = listedKind(kind);
    const std::optional<ObjectKinds::Kind> storeKind = ObjectKinds::kindOfObjectCode(kind);
    if (listed == nullptr || !storeKind || id < 1) return std::nullopt;
    std::optional<WorkRow> row;
    visitArray(store, *storeKind, [&](const auto& array) {
        // The bound is tested first, so an id past the end never reaches the array.
        if (id <= std::min(listed->lastId, array.lastId()) && present(array(id))) row = WorkRow{id, array(id).Name()};
    });
    return row;
}

void SortByName(WorkList& rows) { std::stable_sort(rows.begin(), rows.end(), nameBefore); }

void FillList_Bank(int bank, ObjectGrid& grid) {
    show(grid, bankList(bank));
    grid.Follows(ObjectKinds::kKindProgram, nullptr);  // a bank's rows are its ids whatever they hold
}

// Shows nothing itself: the grid must already hold these rows. The list is held by a shared
// pointer so that copies of the callback work on one state instead of each following from its own.
void FollowRows(ObjectGrid& grid, int kind, ListRule rule, WorkList rows, const std::string& heading) {
    auto list = std::make_shared<FollowedRows>(std::move(rule), std::move(rows));
    grid.Follows(kind, [list, heading](ObjectGrid& shown, const std::vector<int>& changedIds) {
        // Rows rewritten in place keep the grid's id list valid, so only a reorder sends a new
        // one.
        if (!list->follow(changedIds).reordered) return;
        shown.ChangeRows(list->ids(), static_cast<int>(list->rows().size()), heading);
    });
}

void FillList_Category(int category, ObjectGrid& grid) {
    const ZR5Class* objects = store();
    ObjectList list;
    // Set before the store is looked at, so the grid has its heading even without a store.
    list.heading = Program_Banks_Module::CategoryPrg_M(category);
    if (objects != nullptr) list = categoryList(category, *objects);
    show(grid, list);
    WorkList rows;
    // Starts at 1 to step over the placeholder. Names stay empty because this list is ordered by
    // id alone.
    for (std::size_t at = 1; at < list.ids.size(); ++at) rows.push_back({list.ids[at], {}});
    ListRule rule;
    // A program moved from category 3 to 5 answers none to the list of 3, which drops it, and a
    // row to the list of 5, which merges it in by id.
    rule.rowOf = [category](int id) -> std::optional<WorkRow> {
        const ZR5Class* held = store();
        if (held == nullptr || id < 1 || id > ObjectKinds::kListedLastId) return std::nullopt;
        const ObjProgramClass& program = held->Program(id);
        if (!program.OK() || program.CatM() != category) return std::nullopt;
        return WorkRow{id, {}};
    };
    FollowRows(grid, ObjectKinds::kKindProgram, std::move(rule), std::move(rows), list.heading);
}

void FillList_Selected(ObjectGrid& grid, const WorkList& workList) { show(grid, selectedList(workList)); }

void FillList_Object(int kind, ObjectGrid& grid, WorkList& workList, const std::string& heading, bool sortByName) {
    workList.clear();
    if (const ZR5Class* objects = store()) workList = objectRows(kind, *objects, sortByName);
    ObjectList list = selectedList(workList);
    list.heading = heading;
    show(grid, list);
    // The list follows in rows of its own: the shared work list belongs to its latest writer.
    ListRule rule;
    rule.rowOf = [kind](int id) -> std::optional<WorkRow> {
        const ZR5Class* held = store();
        return held != nullptr ? objectRow(kind, *held, id) : std::nullopt;
    };
    // Must match the order the rows were just built in, since FollowedRows compares and merges on
    // the assumption that they are sorted its way.
    rule.byName = sortByName;
    FollowRows(grid, kind, std::move(rule), workList, heading);
}

std::string ProgramRowCaption(int id, int column) {
    const ZR5Class* store = editState().ZR5OBJ;
    // No store and an id the store lacks both end as null, so the columns below need one test;
    // column 0 does not depend on the program at all.
    const ObjProgramClass* program = store != nullptr && store->Program.contains(id) ? &store->Program[id] : nullptr;
    switch (column) {
        case 0: return std::to_string(id);
        case 1: return program != nullptr ? ShownName::of(program->Name()) : std::string();
        case 2: return Program_Banks_Module::CategoryPrg_M(program != nullptr ? program->CatM() : 0);
        default: return {};
    }
}

}  // namespace CommandModule
