#pragma once
// The destination ids of an arrangement: checking the record before it is sent or rendered,
// clearing, choosing and showing the new ids, and writing them into program copies.
//
// The new ids are kept in three families, each named by the row tag of its first kind:
// "PROG_" the zone programs; "INSRT" every effect chain (insert, Aux1 and Aux2 of each zone and
// the insert chain of each layer); "Lr ALG " the layer algorithms. A new id of 0 keeps the
// object's source id; the id an object goes out under is its target id (the new id, else the
// source id).

#include <string>
#include <string_view>

#include "platform/dialogs/problem.h"

class SetupArrangeClass;

namespace Arrangement {

// Whether the record may be sent or rendered: not while its list is hidden or empty (quietly), nor
// while a ticked row's object is missing ("!"): then `problem` holds "Missing object data: " and
// the row's columns 1, 2 and 4, for the caller to tell.
struct Verification {
    bool ok = false;
    platform::Outcome problem;
};
[[nodiscard]] Verification Verify_Me(const SetupArrangeClass& record);
// Verify_Me for a program arrangement. Its program has no row of its own, so a program without
// chains and algorithms (an empty list) may still be sent or rendered; a hidden list refuses
// quietly, a slot mCHAN without a program and a ticked missing row refuse with the problem.
[[nodiscard]] Verification Verify_Program(const SetupArrangeClass& record);

// Every new id back to 0 and the New ID column emptied; a list without rows changes nothing.
void ClearAllnewdest(SetupArrangeClass& record);
// Column 3 of every row from the new-id tables: the id in at least four digits, empty for none.
void Reset_NewIDs(SetupArrangeClass& record);

// The id an object goes out under: its new id when it has one (1 or more), else its source id.
constexpr int TargetId(int source, int newId) { return newId >= 1 ? newId : source; }

// The family a row tag belongs to ("PROG_", "INSRT" for all chains, "Lr ALG "), none for another.
std::string_view FamilyOf(std::string_view tag);

// The ids a family's objects may be given: programs the user ids 1024 to 2047, chains 1 to 7000,
// algorithms 1 to 2560.
struct IdRange {
    int first = 0;
    int last = 0;
};
IdRange DestinationRange(std::string_view family);

// Whether another object of the row's family already goes out under `id` (its target id), other
// than a copy of the same source object.
[[nodiscard]] bool CheckForObj(const SetupArrangeClass& record, std::string_view tag, int zone, int layer, int id);

// Gives the row (tag, zone, layer) the new id `id` (0 clears it) and shows it in column 3. Refused,
// nothing changed, for an id outside its family's range (" ID# " + the id in four digits + " is
// outside " + the range + ".") and for an id already assigned (" ID# " + the id in four digits +
// " is already assigned."); a tag, zone or layer that names no cell changes nothing.
platform::Outcome SetNewId(SetupArrangeClass& record, std::string_view tag, int zone, int layer, int id);

// The destination of one row chosen in the destination chooser attached to the change hub
// (Arrangement::DestinationChooser; none attached: nothing happens). `currentId` is the id the row
// shows (its New ID, else its Curr ID), `objectText` its Object column, shown without the sub-row
// indent. Nothing happens, and the chooser is not shown, for a tag none of the six or a current id
// of 0. The answer: cancelled, nothing; "Assign IDs to Empty Locations", AssignUnused for the
// row's family; a sequential choice, MakeItSequential from the chosen id; else the chosen id
// through SetNewId, unless it is the row's own source id, which changes nothing. Answers what
// refused the choice, for the caller to tell.
platform::Outcome DestObj(SetupArrangeClass& record, std::string_view tag, int currentId, int zone, int layer,
                          const std::string& objectText);

// Numbers a run of rows of the family from `first`: for programs every zone from `zone` on that
// holds a program, in zone order; for chains every chain row, for algorithms every algorithm row
// with an algorithm, from the row of (tag, zone, layer) on (the first row when none matches) to
// the last. A program past the family's last id gets no new id; a chain or algorithm past it keeps
// the new id it had. Refused, nothing changed, when `first` is outside the family's range, or when
// an id of the run is the target of another object of the family outside it (" ID# " + the id in
// four digits + " is already assigned."). Any other tag only writes column 3 afresh.
platform::Outcome MakeItSequential(SetupArrangeClass& record, std::string_view tag, int zone, int layer, int first);

// Gives every gathered object of the family (source id above 0) a new id, zone by zone in row
// order, each above the one given before, taken from the ids where the editor's store (the mirror
// of the instrument, editState().ZR5OBJ) and the factory set hold no object, within the family's
// range (programs only user ids; chains from 1; algorithms from 2, algorithm 1 never given). An
// object for which no free id is left keeps its source id. Then column 3 is written afresh
// (Reset_NewIDs). A list without rows changes nothing; a family none of the three
// only writes column 3 afresh.
void AssignUnused(SetupArrangeClass& record, std::string_view family);

// Writes every new chain and algorithm id of 1 or more into the record's program copies: the
// program's insert, Aux1 and Aux2 chains and each layer's insert chain and algorithm.
void ApplyNewDest(SetupArrangeClass& record);

// A throw-away copy of the record whose Multi copy holds the new zone program ids and whose
// program copies went through ApplyNewDest: what a render writes and a send queues. The record
// itself keeps its copies as gathered.
SetupArrangeClass Renumbered(const SetupArrangeClass& record);

}  // namespace Arrangement
