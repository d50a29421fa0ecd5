#pragma once
// Which objects an object grid shows, and in which order: one program bank, the stored programs of
// one main category, the ids of a work list, or every stored object of one kind (by id, or sorted
// by name).
//
// An object grid takes its rows as an id list: a placeholder 0 at position 0 and the ids in display
// order at positions 1 to n; the grid asks its host for each cell's text by id. Each fill hands
// the grid its whole row map in one ChangeMode and never hands control back to the event loop
// half-way, so a work list that several fills share (the program bank panel's SortList) is never
// written by two of them at once.
//
// Numbering: a bank list shows the slots 1 to 128 of the bank, ids bank x 128 + 1 to
// bank x 128 + 128 (the slot numbering of the bank files, Load_Obj_from_File_Module::programSlotId),
// with the expansion banks and the drum kits at their own ranges (see FillList_Bank).
//
// Search scope: a category list covers the program ids of the data folder's bank texts (1 to 2560);
// the expansion programs (3200 to 3590, 3700 to 3739) and the GM bank are reached through their
// bank lists, and an object list of programs ("Found:", "Sorted A...Z:") covers the whole store
// (1 to 5120).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/state/work_list.h"
#include "editing/files/followed_rows.h"

class ZR5Class;

namespace CommandModule {

// The object grid a list goes to (StsGridControl in the windows).
// Each fill also tells the grid which kind of stored object it lists, and how its list follows the
// store's announcement of changes of that kind (nothing where the rows are the same ids whatever the
// store holds: a bank, a work list); the grid follows the store from then on, and repaints the rows
// of the objects announced.
class ObjectGrid {
public:
    // Takes the ids of a round's announced objects; changes the rows through ChangeRows where rows
    // were added, taken out or moved.
    using Follow = std::function<void(ObjectGrid& grid, const std::vector<int>& changedIds)>;

    virtual ~ObjectGrid() = default;
    virtual void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) = 0;
    virtual void Follows(int kind, Follow follow) {
        (void)kind;
        (void)follow;
    }
    // The rows of a followed list after a round that added, took out or moved some (ids as
    // ChangeMode takes them): a grid keeps its selected object selected and its place.
    virtual void ChangeRows(const std::vector<int>& ids, int n, const std::string& heading) { ChangeMode(1, ids, n, heading); }
};

// What a grid is given: the id list (placeholder 0 first), the row count and the heading.
struct ObjectList {
    std::vector<int> ids{0};
    int rows = 0;
    std::string heading;
    bool operator==(const ObjectList&) const = default;
};

// --- what a list holds (no grid) ---
// Bank 33: ids 951 to 958 "GM Drum Kits"; bank 25: 3200 to 3590 "VESK 32"; bank 28: 3700 to 3739
// "HARLOW B GRAND"; bank 32: 4096 to 4223; any other bank b: b x 128 + 1 to b x 128 + 128. The
// heading of the last two is the bank's long name. A bank whose ids the store cannot hold (below 0,
// above 39) gives no rows under an empty heading.
ObjectList bankList(int bank);
// The present programs of ids 1 to 2560 whose main category is `category`, ascending, under the
// category's name.
ObjectList categoryList(int category, const ZR5Class& store);
// The ids of the rows in row order, under an empty heading.
ObjectList selectedList(const WorkList& rows);
// One row per present object of the kind (by its object-message kind code), ascending ids, over
// the ids its kind's lists walk; sorted by name (letter case ignored; equal names keep id order)
// when asked. Any other kind code, the algorithm's included, gives no rows.
WorkList objectRows(int kind, const ZR5Class& store, bool sortByName);
// The row of one id as objectRows would list it; none when that list has no row for it.
std::optional<WorkRow> objectRow(int kind, const ZR5Class& store, int id);
// Orders rows by name as the object lists do: letter case ignored, equal names keep their order.
void SortByName(WorkList& rows);
// Makes the grid follow the store with the rows it was given (in the rule's order) under the
// heading: each round's announced objects are taken by one FollowedRows.
void FollowRows(ObjectGrid& grid, int kind, ListRule rule, WorkList rows, const std::string& heading);

// --- the fills: each sets the grid's rows in one ChangeMode(1, ...) ---
// The store is editState().ZR5OBJ; without one, category and object lists have no rows.
void FillList_Bank(int bank, ObjectGrid& grid);
void FillList_Category(int category, ObjectGrid& grid);
// The ids of the work list's rows, in row order, under an empty heading.
void FillList_Selected(ObjectGrid& grid, const WorkList& workList);
// Deletes all rows of the work list, writes one row per present object of the kind (objectRows),
// sorted by name when asked, and shows its ids under the heading. The choosers and copy windows
// pass the program bank panel's SortList (editingState().SortList), the setup bank panel its own;
// the rows stay there until the list's next writer.
void FillList_Object(int kind, ObjectGrid& grid, WorkList& workList, const std::string& heading, bool sortByName);

// The text of column `column` of a program row of a chooser grid: 0 the id, 1 the stored program's
// name, 2 its main category (the first category for an id the store does not hold); other columns
// are empty.
std::string ProgramRowCaption(int id, int column);

}  // namespace CommandModule
