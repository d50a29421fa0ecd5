/*
 * Keeps a sorted row list in step with the store by handling only the ids that changed. A round
 * asks the rule for an id's present row and the position index for its old place, then rewrites
 * the row where it stands or takes it out and merges it back in. The index is built on first need
 * and dropped when rows move. Each round relies on the rows already being in the rule's order.
 */
#include "editing/files/followed_rows.h"

#include <algorithm>
#include <unordered_set>

#include "platform/data/text_case.h"

namespace CommandModule {

namespace {

bool nameLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return platform::lowerAscii(x) < platform::lowerAscii(y); });
}

}  // namespace

bool FollowedRows::before(const WorkRow& a, const WorkRow& b) const {
    // When neither name comes before the other they differ at most in letter case, and the rank
    // decides: ranked by id, "bass" with id 3 precedes "Bass" with id 7.
    if (rule_.byName) {
        if (nameLess(a.name, b.name)) return true;
        if (nameLess(b.name, a.name)) return false;
    }
    return rankOf(a.id) < rankOf(b.id);
}

std::optional<std::size_t> FollowedRows::placeOf(int id) {
    if (!placesKnown_) {
        places_.clear();
        places_.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) places_.emplace(rows_[i].id, i);
        placesKnown_ = true;
    }
    const auto found = places_.find(id);
    if (found == places_.end()) return std::nullopt;
    return found->second;
}

bool FollowedRows::fitsAt(std::size_t at, const WorkRow& row) const {
    return (at == 0 || before(rows_[at - 1], row)) && (at + 1 == rows_.size() || before(row, rows_[at + 1]));
}

RowChanges FollowedRows::follow(const std::vector<int>& changedIds) {
    RowChanges changes;
    std::unordered_set<int> seen;
    std::unordered_set<int> leaving;  // ids whose rows go out (to come back elsewhere or not)
    WorkList arriving;
    for (const int id : changedIds) {
        // A repeated id would otherwise put its row into `arriving` twice and so into the list
        // twice.
        if (!seen.insert(id).second) continue;
        std::optional<WorkRow> now = rule_.rowOf(id);
        const std::optional<std::size_t> was = placeOf(id);
        // With ids 2, 5, 9 in id order, a changed 5 is rewritten at position 1; if 2 is gone and 7
        // is new, the list becomes 5, 7, 9.
        if (was && now && fitsAt(*was, *now)) {
            rows_[*was] = std::move(*now);
            changes.rewritten.push_back(static_cast<int>(*was));
            continue;
        }
        if (was) leaving.insert(id);
        if (now) arriving.push_back(std::move(*now));
    }
    if (leaving.empty() && arriving.empty()) return changes;
    // Rows out, the rows that come sorted, then merged in: one pass over the list however many came.
    changes.reordered = true;
    changes.rewritten.clear();
    placesKnown_ = false;
    if (!leaving.empty()) {
        std::erase_if(rows_, [&leaving](const WorkRow& row) { return leaving.count(row.id) != 0; });
    }
    const auto order = [this](const WorkRow& a, const WorkRow& b) { return before(a, b); };
    std::sort(arriving.begin(), arriving.end(), order);
    // Taken after the erase and before the insert, as a count because the insert may reallocate
    // and invalidate iterators; it marks where the two sorted runs meet.
    const auto middle = static_cast<std::ptrdiff_t>(rows_.size());
    rows_.insert(rows_.end(), std::make_move_iterator(arriving.begin()), std::make_move_iterator(arriving.end()));
    std::inplace_merge(rows_.begin(), rows_.begin() + middle, rows_.end(), order);
    return changes;
}

std::vector<int> FollowedRows::ids() const {
    std::vector<int> ids{0};
    ids.reserve(rows_.size() + 1);
    for (const WorkRow& row : rows_) ids.push_back(row.id);
    return ids;
}

}  // namespace CommandModule
