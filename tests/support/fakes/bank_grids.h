#pragma once
// Recording fakes of the windows that show stored objects: the main window's program and setup
// grids, and one grid of a kind while it is open. Each hears the store's announcement of the
// objects of its kind that changed (Subject::StoredObject); reading a count first ends the store's
// round, as the event loop would before the window draws.

#include <optional>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace test_support {

// Ends the run's store's round of changes now: its announcements are heard.
inline void settleStore() {
    if (ZR5Class* store = editState().ZR5OBJ) store->Changes().settle();
}

// The ids of one kind the store announced while the fake lives, in order. Like a window that
// opens, it starts from the store as it is: the changes of the round before it are not its own.
class AnnouncedObjects {
public:
    explicit AnnouncedObjects(int kind) {
        settleStore();
        heard_ = changeHub().subscribe({Subject::StoredObject, kAny, kAny, kind},
                                       [this](const Change& change) { ids_.push_back(change.value); });
    }
    const std::vector<int>& ids() const {
        settleStore();
        return ids_;
    }
    int count() const { return static_cast<int>(ids().size()); }
    void forget() {
        settleStore();
        ids_.clear();
    }

private:
    std::vector<int> ids_;
    Subscription heard_;
};

struct CountingBankGrids {
    // The programs and setups whose change the grids were told of.
    int programs() const { return programIds.count(); }
    int setups() const { return setupIds.count(); }
    void forget() {
        programIds.forget();
        setupIds.forget();
    }
    AnnouncedObjects programIds{ObjectKinds::kKindProgram};
    AnnouncedObjects setupIds{ObjectKinds::kKindSetup};
};

// The grid of one object kind (ObjectKinds::kKindProgram, ...), counting the changed objects it is
// told of while open.
class CountingGrid {
public:
    explicit CountingGrid(int kind) : kind_(kind) {}
    void open() { open_.emplace(kind_); }
    void close() {
        if (open_) paintsBefore_ += open_->count();
        open_.reset();
    }
    int paints() const { return paintsBefore_ + (open_ ? open_->count() : 0); }
    void forget() {
        paintsBefore_ = 0;
        if (open_) open_->forget();
    }

private:
    int kind_;
    int paintsBefore_ = 0;
    std::optional<AnnouncedObjects> open_;
};

}  // namespace test_support
