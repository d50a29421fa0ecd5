#pragma once
// A recording fake of the bank grids that stored-object sends repaint: it counts the repaints of
// each grid.

#include "editing/files/stored_object_sending.h"

namespace test_support {

struct CountingBankGrids : StoredObjectSending::BankGrids {
    void reDrawProgramGrid() override { ++programs; }
    void reDrawSetupGrid() override { ++setups; }
    int programs = 0;
    int setups = 0;
};

}  // namespace test_support
