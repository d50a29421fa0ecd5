/*
 * Gives the objects of an arrangement new ids: one by one, as a sequential run, or by filling
 * unused ids. The new ids stand in tables beside the source ids, and the text cells of the
 * dependency list only mirror those tables. DestObj asks the chooser and, by its answer, calls
 * SetNewId, MakeItSequential or AssignUnused. ApplyNewDest and Renumbered later write the new ids
 * into the programs and the Multi. A new id of 0 means that the object goes to its source id.
 */
#include "editing/arrangement/arrangement_destinations.h"

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/arrangement/destination_chooser.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/records/file_state.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace Arrangement {

namespace {

using Row = DependencyRow;

// The first algorithm id AssignUnused gives: algorithm 1 is never handed out.
constexpr int kFirstFreeAlg = 2;

// One cell of the id tables: the object's source id and its new id.
template <class Int>
struct CellOf {
    // Null when no cell was found; test the cell before reading through either pointer.
    Int* source = nullptr;
    Int* newId = nullptr;
    explicit operator bool() const { return source != nullptr; }
    int target() const { return TargetId(*source, *newId); }
};
// A const record gives cells with const pointers. This lets CheckForObj share cellOf and
// forEachCell with the functions that write new ids.
template <class Record>
using CellIn = CellOf<std::conditional_t<std::is_const_v<Record>, const int, int>>;
using Cell = CellOf<int>;

bool zoneHeld(int zone) { return zone >= 0 && zone < ObjectKinds::kZones; }
bool layerHeld(int layer) { return layer >= 0 && layer < ObjectKinds::kLayers; }

// The cell a row's tags name; none for another tag or a zone or layer out of range.
template <class Record>
CellIn<Record> cellOf(Record& record, std::string_view tag, int zone, int layer) {
    if (!zoneHeld(zone)) return {};
    const auto z = static_cast<std::size_t>(zone);
    if (tag == kTagProgram) return {&record.IDP_PN[z], &record.nIDP_PN[z]};
    if (tag == kTagInsert) return {&record.IDP_Ins[z], &record.nIDP_Ins[z]};
    if (tag == kTagAux1) return {&record.IDP_Aux1[z], &record.nIDP_Aux1[z]};
    if (tag == kTagAux2) return {&record.IDP_Aux2[z], &record.nIDP_Aux2[z]};
    // The tags above belong to a whole zone, so their layer is ignored; the two below need a valid
    // layer.
    if (!layerHeld(layer)) return {};
    const auto l = static_cast<std::size_t>(layer);
    if (tag == kTagLayerInsert) return {&record.IDL_Ins[z][l], &record.nIDL_Ins[z][l]};
    if (tag == kTagLayerAlg) return {&record.IDL_Alg[z][l], &record.nIDL_Alg[z][l]};
    return {};
}

// Every cell of a family, zone by zone in the order of the rows: for the chains a zone's insert,
// Aux1 and Aux2, then its layers' insert chains.
template <class Record, class Visit>
void forEachCell(Record& record, std::string_view family, const Visit& visit) {
    // Cells without an object (source id 0) are visited too, so a visitor that wants objects only
    // must test for that. AssignUnused hands out its ids in this order.
    for (int z = 0; z < ObjectKinds::kZones; ++z) {
        if (family == kTagProgram) visit(cellOf(record, kTagProgram, z, 0));
        if (family == kTagInsert) {
            for (const std::string_view tag : {kTagInsert, kTagAux1, kTagAux2}) visit(cellOf(record, tag, z, 0));
            for (int l = 0; l < ObjectKinds::kLayers; ++l) visit(cellOf(record, kTagLayerInsert, z, l));
        }
        if (family == kTagLayerAlg) {
            for (int l = 0; l < ObjectKinds::kLayers; ++l) visit(cellOf(record, kTagLayerAlg, z, l));
        }
    }
}

std::string shownId(int id) { return id >= 1 ? DecimalText::padded(id, 4) : std::string(); }

// Whether the slot of the family's kind holds an object in a store (none: no store).
bool holds(const ZR5Class* store, std::string_view family, int id) {
    if (store == nullptr) return false;
    // contains is asked before the slot is indexed. A slot that is there but not OK counts as
    // empty.
    if (family == kTagProgram) return store->Program.contains(id) && store->Program[id].OK();
    if (family == kTagInsert) return store->FXXChain.contains(id) && store->FXXChain[id].OK();
    return store->Alg.contains(id) && store->Alg[id].OK();
}

bool idFree(std::string_view family, int id) {
    // An id is free when neither the edited store nor the ROM store holds an object there; a store
    // that is absent blocks nothing.
    return !holds(editState().ZR5OBJ, family, id) && !holds(fileState().rom_OBJECT.get(), family, id);
}

platform::Outcome outsideRange(int id, IdRange range) {
    return platform::Outcome::failed(" ID# " + DecimalText::padded(id, 4) + " is outside " +
                                     DecimalText::padded(range.first, 4) + " to " + DecimalText::padded(range.last, 4) +
                                     ".");
}

platform::Outcome alreadyAssigned(int id) {
    return platform::Outcome::failed(" ID# " + DecimalText::padded(id, 4) + " is already assigned.");
}

// One new id a sequential run gives.
struct Change {
    Cell cell;
    int newId = 0;
};

// The first row of (tag, zone, layer); row 0 when none is.
std::size_t startRow(const SetupArrangeClass& record, std::string_view tag, int zone, int layer) {
    const std::vector<Row>& rows = record.DepList.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].tag == tag && rows[i].zone == zone && rows[i].layer == layer) return i;
    }
    return 0;
}

// The new ids of a run from `first`: programs by zone from `zone`, chains and algorithms by row.
std::vector<Change> sequentialRun(SetupArrangeClass& record, std::string_view tag, int zone, int layer, int first,
                                  int last) {
    std::vector<Change> run;
    const std::string_view family = FamilyOf(tag);
    int next = first;
    if (family == kTagProgram) {
        // A negative zone starts the run at zone 0. With first 9 and last 10, three programs get
        // 9, 10 and 0.
        for (int z = std::max(zone, 0); z < ObjectKinds::kZones; ++z) {
            const Cell cell = cellOf(record, kTagProgram, z, 0);
            // The loop stays within the zones, so the cell is there. A zone without a program is
            // passed over and uses up no id.
            if (*cell.source < 1) continue;
            // A program past the last id gets no new id: it goes to its source id.
            run.push_back({cell, next <= last ? next++ : 0});
        }
        return run;
    }
    std::vector<Row>& rows = record.DepList.rows;
    // Rows before the starting row are not part of the run and keep the new ids they have.
    for (std::size_t i = startRow(record, tag, zone, layer); i < rows.size(); ++i) {
        if (FamilyOf(rows[i].tag) != family) continue;
        const Cell cell = cellOf(record, rows[i].tag, rows[i].zone, rows[i].layer);
        // An algorithm row without an object is passed over and takes no number, while a chain row
        // is not tested for its source id.
        if (!cell || (family == kTagLayerAlg && *cell.source < 1)) continue;
        // A chain past the last id keeps its new id and still counts; an algorithm does not count.
        if (next <= last) run.push_back({cell, next});
        if (next <= last || family == kTagInsert) ++next;
    }
    return run;
}

// The first id of the run that another object of the family (another source object) goes to
// once the run is applied, each run cell with its new id.
std::optional<int> clashOf(SetupArrangeClass& record, std::string_view family, const std::vector<Change>& run) {
    // The address identifies the cell, because several cells can hold the same source id.
    std::map<const int*, int> runIds;  // by the cell's source id field
    for (const Change& change : run) runIds[change.cell.source] = change.newId;
    struct Goes {
        const int* cell;
        int source;
        int target;
    };
    std::vector<Goes> after;
    forEachCell(record, family, [&](Cell cell) {
        if (*cell.source <= 0) return;
        const auto inRun = runIds.find(cell.source);
        // Cells outside the run count with the new id they have now, run cells with the planned
        // one.
        const int newId = inRun == runIds.end() ? *cell.newId : inRun->second;
        // Source id 12 with new id 0 stays at 12; with new id 30 it goes to 30.
        after.push_back({cell.source, *cell.source, newId >= 1 ? newId : *cell.source});
    });
    // Targets are compared as they will be after the run. If object 5 moves to 8 while object 8
    // stays, the answer is 8; if object 8 moves on to 9 in the same run, 8 is no clash.
    for (const Change& change : run) {
        const int id = change.newId >= 1 ? change.newId : *change.cell.source;
        for (const Goes& other : after) {
            // Two cells with the same source id name the same object, so they may go to the same
            // id.
            if (other.cell != change.cell.source && other.source != *change.cell.source && other.target == id) return id;
        }
    }
    return std::nullopt;
}

}  // namespace

Verification Verify_Me(const SetupArrangeClass& record) {
    const DependencyList& list = record.DepList;
    if (!list.visible || list.empty()) return {};
    for (const Row& row : list.rows) {
        // Missing data matters only for checked rows. The first such row in list order is reported
        // and ends the search.
        if (row.checked && row.missing()) {
            return {false, platform::Outcome::failed("Missing object data: " + row.cell(Row::kLabel) + " " +
                                                     row.cell(Row::kSourceId) + " " + row.cell(Row::kName))};
        }
    }
    return {true, {}};
}

Verification Verify_Program(const SetupArrangeClass& record) {
    if (!record.DepList.visible) return {};
    // The zone test must come first, because mCHAN is used as the index into ObjPrg.
    if (!zoneHeld(record.mCHAN) || !record.ObjPrg[static_cast<std::size_t>(record.mCHAN)].OK()) {
        return {false, platform::Outcome::failed("The arrangement holds no program.")};
    }
    // A program that needs no other objects has an empty list and passes. This must come before
    // Verify_Me, which returns its default result for an empty list.
    if (record.DepList.empty()) return {true, {}};
    return Verify_Me(record);
}

void ClearAllnewdest(SetupArrangeClass& record) {
    if (record.DepList.empty()) return;
    for (const std::string_view family : {kTagProgram, kTagInsert, kTagLayerAlg}) {
        forEachCell(record, family, [](Cell cell) { *cell.newId = 0; });
    }
    // The same text Reset_NewIDs would give, now that every new id is 0.
    for (Row& row : record.DepList.rows) row.cell(Row::kNewId).clear();
}

void Reset_NewIDs(SetupArrangeClass& record) {
    for (Row& row : record.DepList.rows) {
        // A row whose tags name no cell gets an empty text, as does one with no new id.
        const Cell cell = cellOf(record, row.tag, row.zone, row.layer);
        row.cell(Row::kNewId) = cell ? shownId(*cell.newId) : std::string();
    }
}

// Zone inserts, both aux chains and layer inserts draw on one set of chain ids, so they form one
// family and are checked against each other. The answer is one of the constants and not the
// argument, so it stays valid after the argument's text is gone.
std::string_view FamilyOf(std::string_view tag) {
    if (tag == kTagProgram) return kTagProgram;
    if (tag == kTagInsert || tag == kTagAux1 || tag == kTagAux2 || tag == kTagLayerInsert) return kTagInsert;
    if (tag == kTagLayerAlg) return kTagLayerAlg;
    return {};
}

IdRange DestinationRange(std::string_view family) {
    if (family == kTagProgram) return {Loader_declar::Bank_USER_Prg_start(), Loader_declar::Bank_USER_Prg_end()};
    if (family == kTagInsert) return {1, Loader_declar::OBJrange_Fxc()};
    if (family == kTagLayerAlg) return {1, Loader_declar::OBJrange_alg()};
    return {};
}

bool CheckForObj(const SetupArrangeClass& record, std::string_view tag, int zone, int layer, int id) {
    const auto own = cellOf(record, tag, zone, layer);
    if (!own) return false;
    bool used = false;
    forEachCell(record, FamilyOf(tag), [&](auto cell) {
        // Leaves out the cell itself, cells without an object, and cells with the same source id,
        // which name the same object and may share its destination.
        if (cell.source == own.source || *cell.source <= 0 || *cell.source == *own.source) return;
        // For an object with source id 5, id 20 is in use when object 20 has no new id, or when
        // object 9 has the new id 20. It is not in use when object 20 itself goes to 31.
        if (cell.target() == id) used = true;
    });
    return used;
}

platform::Outcome SetNewId(SetupArrangeClass& record, std::string_view tag, int zone, int layer, int id) {
    const Cell cell = cellOf(record, tag, zone, layer);
    if (!cell) return {};
    // Id 0 takes the new id away and needs no checks. Any other id passes both checks before it is
    // written, so a refusal leaves the tables and the list as they were.
    if (id != 0) {
        const IdRange range = DestinationRange(FamilyOf(tag));
        if (id < range.first || id > range.last) return outsideRange(id, range);
        if (CheckForObj(record, tag, zone, layer, id)) return alreadyAssigned(id);
    }
    *cell.newId = id;
    Reset_NewIDs(record);
    return {};
}

platform::Outcome DestObj(SetupArrangeClass& record, std::string_view tag, int currentId, int zone, int layer,
                          const std::string& objectText) {
    const Cell cell = cellOf(record, tag, zone, layer);
    if (!cell || currentId == 0) return {};
    auto* chooser = changeHub().view<DestinationChooser>();
    // With no chooser registered, nothing changes and no error is reported.
    if (chooser == nullptr) return {};
    // Names in the list may begin with an indent, which the chooser is not given.
    const std::string_view shown = std::string_view(objectText).starts_with(kNameIndent)
                                       ? std::string_view(objectText).substr(kNameIndent.size())
                                       : std::string_view(objectText);
    // One number carries the whole answer: below 1 leaves everything as it is, kAssignUnused
    // numbers the whole family, and a value above kSequential starts a run, so kSequential + 12
    // starts at 12. Any other value is the new id for this row alone.
    const int answer = chooser->ShowMe(record, tag, currentId, std::string(shown));
    if (answer < 1) return {};
    // Compared for equality before the run test below, so that this value is never taken for a run
    // or an id.
    if (answer == DestinationChooser::kAssignUnused) {
        AssignUnused(record, FamilyOf(tag));
        return {};
    }
    if (answer > DestinationChooser::kSequential) {
        return MakeItSequential(record, tag, zone, layer, answer - DestinationChooser::kSequential);
    }
    // The row's own source id is no new destination: the row stays as it is.
    if (answer == *cell.source) return {};
    return SetNewId(record, tag, zone, layer, answer);
}

platform::Outcome MakeItSequential(SetupArrangeClass& record, std::string_view tag, int zone, int layer, int first) {
    const std::string_view family = FamilyOf(tag);
    if (family.empty()) {
        Reset_NewIDs(record);
        return {};
    }
    const IdRange range = DestinationRange(family);
    // Checking the first id is enough, because sequentialRun gives out nothing past the last one.
    if (first < range.first || first > range.last) return outsideRange(first, range);
    // The run is planned, then checked, then written. A clash therefore returns with the tables
    // unchanged instead of half renumbered.
    const std::vector<Change> run = sequentialRun(record, tag, zone, layer, first, range.last);
    if (const std::optional<int> taken = clashOf(record, family, run)) return alreadyAssigned(*taken);
    for (const Change& change : run) *change.cell.newId = change.newId;
    Reset_NewIDs(record);
    return {};
}

void AssignUnused(SetupArrangeClass& record, std::string_view family) {
    if (record.DepList.empty()) return;
    // Clears the text of every family, though only this family's new ids change; Reset_NewIDs at
    // the end writes the others back from the tables.
    for (Row& row : record.DepList.rows) row.cell(Row::kNewId).clear();
    const IdRange range = DestinationRange(family);
    // A last id of 0 is taken as no range, and no ids are assigned.
    if (range.last != 0) {
        int candidate = family == kTagLayerAlg ? std::max(range.first, kFirstFreeAlg) : range.first;
        // The candidate only moves forward, so no id is given twice, and two cells with the same
        // source id get different ones. Starting at 1 with 2 and 3 in use, the first three objects
        // get 1, 4 and 5.
        forEachCell(record, family, [&](Cell cell) {
            *cell.newId = 0;
            if (*cell.source <= 0) return;
            while (candidate <= range.last && !idFree(family, candidate)) ++candidate;
            // Once the range is used up, the remaining objects are left with new id 0 and so go to
            // their source ids.
            if (candidate > range.last) return;
            *cell.newId = candidate++;
        });
    }
    Reset_NewIDs(record);
}

// Changes the references inside the programs to chains and algorithms; the programs' own new ids
// are left to Renumbered. A new id below 1 leaves its reference as it is.
void ApplyNewDest(SetupArrangeClass& record) {
    for (int z = 0; z < ObjectKinds::kZones; ++z) {
        const auto zone = static_cast<std::size_t>(z);
        ObjProgramClass& program = record.ObjPrg[zone];
        if (record.nIDP_Ins[zone] >= 1) program.Change_Insert(record.nIDP_Ins[zone]);
        if (record.nIDP_Aux1[zone] >= 1) program.Change_AUX1(record.nIDP_Aux1[zone]);
        if (record.nIDP_Aux2[zone] >= 1) program.Change_AUX2(record.nIDP_Aux2[zone]);
        for (int l = 0; l < ObjectKinds::kLayers; ++l) {
            const auto layer = static_cast<std::size_t>(l);
            if (record.nIDL_Ins[zone][layer] >= 1) program.Change_LayInsert(l, record.nIDL_Ins[zone][layer]);
            if (record.nIDL_Alg[zone][layer] >= 1) program.Change_LayAlg(l, record.nIDL_Alg[zone][layer]);
        }
    }
}

SetupArrangeClass Renumbered(const SetupArrangeClass& record) {
    // The new ids are applied to this copy, and the const record stays as the caller passed it.
    SetupArrangeClass copy = record;
    for (int z = 0; z < ObjectKinds::kZones; ++z) {
        const int program = copy.nIDP_PN[static_cast<std::size_t>(z)];
        // A zone slot the Multi does not hold (a program arrangement) has no program field to take it.
        if (program >= 1) (void)copy.ObjSet.Change_Zone_Prg(z, program);
    }
    ApplyNewDest(copy);
    return copy;
}

}  // namespace Arrangement
