/*
 * Remembers which ids a list was made from, writes the present programs among them into the work
 * list and hands that to the grid. Show settles the source first, because writeRows and rule both
 * read it and must agree on ids and order. The grid's list count taken after each fill tells a
 * later Show whether to reuse the source or build a new one.
 */
#include "widgets/grid/found_program_list.h"

#include <memory>
#include <unordered_map>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace Widgets {

namespace {

// The ids of the grid's rows, in row order.
std::vector<int> listedIds(const GridModel& grid) {
    std::vector<int> ids;
    for (int row = 0; row < grid.getRows(); ++row) ids.push_back(grid.rowValue(row));
    return ids;
}

}  // namespace

bool FoundProgramList::shown() const { return source_ && grid_.listsShown() == shownList_; }

void FoundProgramList::Show(bool byName) {
    const bool again = shown();
    if (!again) {
        Source source;
        source.everyId = grid_.ModeX == 0;
        // The ids are copied out before fill, which gives the grid other rows.
        if (!source.everyId) source.ids = listedIds(grid_);
        source_ = source;
    }
    source_->byName = grid_.ModeX == 0 ? byName : true;
    // Selection and top row are read before fill replaces the list they belong to.
    const int selected = grid_.GetValue();
    const int top = grid_.indexTop();
    fill();
    if (!again) return;
    // SetValue without scrolling leaves the top row just restored alone, and its repaint covers
    // both steps.
    grid_.setTopIndex_n(top, false);
    grid_.SetValue(selected, false);
}

void FoundProgramList::writeRows() const {
    sortList_.clear();
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    if (source_->everyId) {
        sortList_ = CommandModule::objectRows(ObjectKinds::kKindProgram, *store, source_->byName);
        return;
    }
    for (const int id : source_->ids) {
        if (!store->Program.contains(id)) continue;
        const ObjProgramClass& program = store->Program(id);
        if (program.OK()) sortList_.push_back({id, program.Name()});
    }
    if (source_->byName) CommandModule::SortByName(sortList_);
}

CommandModule::ListRule FoundProgramList::rule() const {
    CommandModule::ListRule rule;
    rule.byName = source_->byName;
    if (source_->everyId) {
        rule.rowOf = [](int id) -> std::optional<CommandModule::WorkRow> {
            const ZR5Class* store = editState().ZR5OBJ;
            return store != nullptr ? CommandModule::objectRow(ObjectKinds::kKindProgram, *store, id) : std::nullopt;
        };
        return rule;
    }
    // Both lambdas outlive this call, so they share ownership of the map. emplace keeps the first
    // place of a repeated id: ids 7, 3, 7 give 7 rank 0 and 3 rank 1.
    auto ranks = std::make_shared<std::unordered_map<int, long>>();
    for (std::size_t at = 0; at < source_->ids.size(); ++at) ranks->emplace(source_->ids[at], static_cast<long>(at));
    rule.rowOf = [ranks](int id) -> std::optional<CommandModule::WorkRow> {
        // The store is looked up on each call, since the rule runs long after it was made.
        const ZR5Class* store = editState().ZR5OBJ;
        if (store == nullptr || ranks->count(id) == 0 || !store->Program.contains(id)) return std::nullopt;
        const ObjProgramClass& program = store->Program(id);
        if (!program.OK()) return std::nullopt;
        return CommandModule::WorkRow{id, program.Name()};
    };
    rule.rank = [ranks](int id) {
        const auto found = ranks->find(id);
        return found != ranks->end() ? found->second : static_cast<long>(id);
    };
    return rule;
}

void FoundProgramList::fill() {
    writeRows();
    CommandModule::FillList_Selected(target_, sortList_);
    // Taken after the fill, so that the count includes this list.
    shownList_ = grid_.listsShown();
    // Renamed, received or deleted programs take their place in the list when the store says so.
    CommandModule::FollowRows(target_, ObjectKinds::kKindProgram, rule(), sortList_, {});
}

}  // namespace Widgets
