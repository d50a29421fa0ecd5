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

#include "platform/problem.h"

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

// Every new id back to 0 and the New ID column emptied.
void ClearAllnewdest(SetupArrangeClass& record);
// Column 3 of every row from the new-id tables: the id in at least four digits, empty for none.
void Reset_NewIDs(SetupArrangeClass& record);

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
// nothing changed, for an id outside its family's range and for an id already assigned
// (" ID# " + the id in four digits + " is already assigned."); a tag, zone or layer that names no
// cell changes nothing.
platform::Outcome DestObj(SetupArrangeClass& record, std::string_view tag, int zone, int layer, int id);

// Gives every gathered object of the family (source id above 0) a new id, zone by zone in row
// order, each above the one given before, taken from the ids where the editor's store (the mirror
// of the instrument, editState().ZR5OBJ) and the factory set hold no object, within the family's
// range (programs only user ids; chains and algorithms from 1025, the first user id of the layer
// algorithms). An object for which no free id is left keeps its source id. Then column 3 is
// written afresh (Reset_NewIDs).
void AssignUnused(SetupArrangeClass& record, std::string_view family);

// Writes every new chain and algorithm id of 1 or more into the record's program copies: the
// program's insert, Aux1 and Aux2 chains and each layer's insert chain and algorithm.
void ApplyNewDest(SetupArrangeClass& record);

// A throw-away copy of the record whose Multi copy holds the new zone program ids and whose
// program copies went through ApplyNewDest: what a render writes and a send queues. The record
// itself keeps its copies as gathered.
SetupArrangeClass Renumbered(const SetupArrangeClass& record);

}  // namespace Arrangement
