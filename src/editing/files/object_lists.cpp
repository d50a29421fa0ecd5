#include "editing/files/object_lists.h"

#include <algorithm>
#include <array>
#include <optional>

#include "codec/object_kinds.h"
#include "files/banks/bank_files.h"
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
    if constexpr (requires { object.OKN(); }) {
        return object.OKN().empty();
    } else {
        return object.OK();
    }
}

bool nameBefore(const WorkRow& a, const WorkRow& b) {
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                        [](char x, char y) { return platform::lowerAscii(x) < platform::lowerAscii(y); });
}

void show(ObjectGrid& grid, const ObjectList& list) { grid.ChangeMode(1, list.ids, list.rows, list.heading); }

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
    list.rows = static_cast<int>(list.ids.size()) - 1;
    return list;
}

ObjectList selectedList(const WorkList& rows) {
    ObjectList list;
    for (const WorkRow& row : rows) list.ids.push_back(row.id);
    list.rows = static_cast<int>(rows.size());
    return list;
}

WorkList objectRows(int kind, const ZR5Class& store, bool sortByName) {
    const auto listed = std::find_if(kListedKinds.begin(), kListedKinds.end(),
                                     [kind](const ListedKind& k) { return k.code == kind; });
    const std::optional<ObjectKinds::Kind> storeKind = ObjectKinds::kindOfObjectCode(kind);
    if (listed == kListedKinds.end() || !storeKind) return {};
    WorkList rows;
    visitArray(store, *storeKind, [&](const auto& array) {
        const int last = std::min(listed->lastId, array.lastId());
        for (int id = 1; id <= last; ++id) {
            if (present(array(id))) rows.push_back({id, array(id).Name()});
        }
    });
    if (sortByName) SortByName(rows);
    return rows;
}

void SortByName(WorkList& rows) { std::stable_sort(rows.begin(), rows.end(), nameBefore); }

void FillList_Bank(int bank, ObjectGrid& grid) {
    show(grid, bankList(bank));
    grid.Refills(ObjectKinds::kKindProgram, nullptr);  // a bank's rows are its ids whatever they hold
}

void FillList_Category(int category, ObjectGrid& grid) {
    const ZR5Class* objects = store();
    if (objects == nullptr) {
        ObjectList none;
        none.heading = Program_Banks_Module::CategoryPrg_M(category);
        show(grid, none);
    } else {
        show(grid, categoryList(category, *objects));
    }
    grid.Refills(ObjectKinds::kKindProgram, [category](ObjectGrid& again) { FillList_Category(category, again); });
}

void FillList_Selected(ObjectGrid& grid, const WorkList& workList) { show(grid, selectedList(workList)); }

namespace {

void showObjects(int kind, ObjectGrid& grid, WorkList& workList, const std::string& heading, bool sortByName) {
    workList.clear();
    if (const ZR5Class* objects = store()) workList = objectRows(kind, *objects, sortByName);
    ObjectList list = selectedList(workList);
    list.heading = heading;
    show(grid, list);
}

// The list made again into a work list of its own: the shared one belongs to its latest writer.
void followObjects(int kind, ObjectGrid& grid, const std::string& heading, bool sortByName) {
    grid.Refills(kind, [kind, heading, sortByName](ObjectGrid& again) {
        WorkList own;
        showObjects(kind, again, own, heading, sortByName);
        followObjects(kind, again, heading, sortByName);
    });
}

}  // namespace

void FillList_Object(int kind, ObjectGrid& grid, WorkList& workList, const std::string& heading, bool sortByName) {
    showObjects(kind, grid, workList, heading, sortByName);
    followObjects(kind, grid, heading, sortByName);
}

std::string ProgramRowCaption(int id, int column) {
    const ZR5Class* store = editState().ZR5OBJ;
    const ObjProgramClass* program = store != nullptr && store->Program.contains(id) ? &store->Program[id] : nullptr;
    switch (column) {
        case 0: return std::to_string(id);
        case 1: return program != nullptr ? program->Name() : std::string();
        case 2: return Program_Banks_Module::CategoryPrg_M(program != nullptr ? program->CatM() : 0);
        default: return {};
    }
}

}  // namespace CommandModule
