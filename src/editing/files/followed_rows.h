#pragma once
// The rows of an object list that follows the store's announcement of changed objects row by row:
// the rows of the objects announced are written again, taken out or put in their place, and every
// other row stays as it is. The list is ordered by a rank of each id (ascending) or by name (letter
// case ignored) and then that rank, so a row's place is found by a binary search, and the rows
// after a round equal those the list's full fill makes from the store.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "editing/core/state/work_list.h"

namespace CommandModule {

struct ListRule {
    // The row of an id as the list holds it now, none when the id has no row in it (its object
    // missing, outside the list's scope).
    std::function<std::optional<WorkRow>(int id)> rowOf;
    bool byName = false;
    // The order of ids among equal names, or of every id when not by name; none: the id itself.
    std::function<long(int id)> rank{};
};

// What a round changed: the rows written again in place, by their positions, and whether rows were
// added, taken out or moved (their positions then no longer those shown before).
struct RowChanges {
    std::vector<int> rewritten;
    bool reordered = false;
};

class FollowedRows {
public:
    // `rows` as the list's full fill made them, in the rule's order.
    FollowedRows(ListRule rule, WorkList rows) : rule_(std::move(rule)), rows_(std::move(rows)) {}

    // Takes the objects announced (an id may come more than once).
    RowChanges follow(const std::vector<int>& changedIds);

    const WorkList& rows() const { return rows_; }
    // The ids of the rows in order, after the placeholder 0 the grids take first.
    std::vector<int> ids() const;

private:
    long rankOf(int id) const { return rule_.rank ? rule_.rank(id) : id; }
    bool before(const WorkRow& a, const WorkRow& b) const;
    // Whether the row belongs at position `at`, between the rows beside it (written again in place).
    bool fitsAt(std::size_t at, const WorkRow& row) const;
    // The position of the row of the id, or none; the positions are listed again after a reorder.
    std::optional<std::size_t> placeOf(int id);

    ListRule rule_;
    WorkList rows_;
    std::unordered_map<int, std::size_t> places_;
    bool placesKnown_ = false;
};

}  // namespace CommandModule
