#pragma once
// A test with a fresh store and edit state, the channels' programs in edit made, and recording views
// of the program page and the layer summary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/protocol/exchange/receive_hooks.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/fakes/receive_hooks.h"
#include "support/store_fixtures.h"

namespace stored_program_edit_fixture {

class RecordingSummary : public LayerSummary::View {
public:
    void SetRowVisible(int row, bool visible) override { rows.at(static_cast<std::size_t>(row)) = visible ? 1 : 0; }
    void Set_BLayers(int last) override { lastLayer = last; }
    std::vector<int> rows = std::vector<int>(16, -1);  // -1: never set
    int lastLayer = -99;
};

class StoredProgramEditBuffer : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        putReceiveDisplay(&display);
        changeHub().attach<LayerSummary::View>(&summary);
    }
    void TearDown() override {
        changeHub().detach<LayerSummary::View>(&summary);
        takeReceiveDisplay(&display);
        StoreTest::TearDown();
    }
    static ZR5ProgClass& edit(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

    test_support::RecordingReceiveDisplay display;
    RecordingSummary summary;
};

}  // namespace stored_program_edit_fixture
