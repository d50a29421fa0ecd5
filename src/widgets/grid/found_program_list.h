#pragma once
// The list of stored programs that the program grid's "Found" and "A...Z" show. The list is made
// from a set of ids (every program id when the grid listed plain rows, else the ids it listed) and
// holds those among them whose program is in the store. Pressed again while the grid still shows
// the list, it is made afresh from the same ids, so that programs received or loaded since join it:
// the rows the grid shows would hold only the programs the list had when it was made.
//
// The rows are written into the panel's work list (its SortList, which other fills use as scratch
// too): all its rows are deleted first, and the grid takes its ids from it. Then the list follows
// the store in rows of its own, row by row (CommandModule::FollowedRows).

#include <optional>
#include <vector>

#include "editing/files/object_lists.h"
#include "widgets/grid/grid_model.h"

namespace Widgets {

class FoundProgramList {
public:
    FoundProgramList(GridModel& grid, CommandModule::ObjectGrid& target, CommandModule::WorkList& sortList)
        : grid_(grid), target_(target), sortList_(sortList) {}

    // Lists the present programs in the grid: from every id when it shows plain rows, sorted by name
    // when `byName`; from the ids it lists otherwise, sorted by name. A grid that shows this list
    // already takes it again from the ids the list was made from, its selected program and its place
    // kept.
    void Show(bool byName);

private:
    struct Source {
        bool everyId = true;
        std::vector<int> ids;  // when not every id
        bool byName = false;
    };

    bool shown() const;
    // Deletes all rows of the work list and writes the present programs of the source into it.
    void writeRows() const;
    void fill();
    // How the list follows the store: the present programs of the source, in its order.
    CommandModule::ListRule rule() const;

    GridModel& grid_;
    CommandModule::ObjectGrid& target_;
    CommandModule::WorkList& sortList_;
    std::optional<Source> source_;
    int shownList_ = -1;  // the grid's list count when it took this list
};

}  // namespace Widgets
