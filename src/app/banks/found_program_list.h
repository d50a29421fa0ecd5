#pragma once
// The list of stored programs that the program grid's "Found" and "A...Z" show, kept up to date for
// as long as the grid shows it. The list is made from a set of ids (every program id when the grid
// listed plain rows, else the ids it listed) and holds those among them whose program is in the
// store. When the store changes (a receive, a load, a delete), the list is made again from the same
// ids, so that a program that arrived joins it at once: a repaint alone would show only the rows
// the list had when it was made.

#include <optional>
#include <vector>

#include "editing/files/object_lists.h"
#include "widgets/grid/grid_model.h"

namespace app {

class FoundProgramList {
public:
    FoundProgramList(Widgets::GridModel& grid, CommandModule::ObjectGrid& target) : grid_(grid), target_(target) {}

    // Lists the present programs in the grid: from every id when it shows plain rows, sorted by name
    // when `byName`; from the ids it lists otherwise, sorted by name. A grid that shows this list
    // already keeps the ids the list was made from.
    void Show(bool byName);
    // The store changed: a grid that still shows the list takes it again, made anew, when its rows
    // differ; the selected program stays selected and the list keeps its place.
    void StoreChanged();

private:
    struct Source {
        bool everyId = true;
        std::vector<int> ids;  // when not every id
        bool byName = false;
    };

    bool shown() const;
    CommandModule::WorkList rows() const;
    void fill(const CommandModule::WorkList& rows);

    Widgets::GridModel& grid_;
    CommandModule::ObjectGrid& target_;
    std::optional<Source> source_;
    int shownList_ = -1;  // the grid's list count when it took this list
};

}  // namespace app
