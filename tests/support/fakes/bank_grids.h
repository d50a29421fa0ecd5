#pragma once
// Recording fakes of the bank grids: the main window's program and setup grids, which count the
// repaints they are told of while the fake lives, and one grid of a kind, while it is open.

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"

namespace test_support {

struct CountingBankGrids {
    int programs = 0;
    int setups = 0;

private:
    Subscription programGrid_ = changeHub().subscribe(
        {Subject::BankGridShown, kAny, kAny, ObjectKinds::kKindProgram}, [this](const Change&) { ++programs; });
    Subscription setupGrid_ = changeHub().subscribe({Subject::BankGridShown, kAny, kAny, ObjectKinds::kKindSetup},
                                                    [this](const Change&) { ++setups; });
};

// The grid of one object kind (ObjectKinds::kKindProgram, ...), counting its repaints while open.
class CountingGrid {
public:
    explicit CountingGrid(int kind) : kind_(kind) {}
    void open() {
        open_ = changeHub().subscribe({Subject::BankGridShown, kAny, kAny, kind_}, [this](const Change&) { ++paints; });
    }
    void close() { open_.reset(); }
    int paints = 0;

private:
    int kind_;
    Subscription open_;
};

}  // namespace test_support
