// An edit of a virtual-parameter entry control reaches the instrument through the edited channel's
// table: a drawbar edit on the organ editor goes out once, as the change of its slot's entry.

#include "editing/program/virtual_parameter_dispatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "editing/program/organ_value_handlers.h"
#include "editing/program/program_display.h"
#include "model/edit_state.h"
#include "model/program_banks.h"
#include "model/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/layer_parameter_table.h"
#include "params/tables/organ_mode_table.h"
#include "params/tables/program_common_table.h"
#include "params/tables/program_value_arrays.h"
#include "platform/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using test_support::SentNrpn;

constexpr int kChannel = 6;
constexpr int kSubsystem = 1;  // the synth

// A table of 30 entries, all in the synth subsystem (as received: version, count, 4 bytes each).
platform::ByteBuffer synthTable() {
    platform::ByteBuffer block{0, 3, 0, 30};
    for (int entry = 0; entry < 30; ++entry) {
        for (int byte : {kSubsystem, 0, 0, 0}) block.append(static_cast<std::uint8_t>(byte));
    }
    return block;
}

class VirtualParameterDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().GONOT = false;
        Program_Banks_Module::MakeEditPrograms();
        parameterState().PRG_QH7 = {};
        editState().ZR5EDIT[kChannel]->DAT_K = platform::ByteBuffer(92);
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSQH7();
        New_ProgramModule::InstallOrganValueHandlers();
        VP_Module::InstallVirtualParameterDispatch();
        ProgramDisplay::ProgramReceiveDisplay received;
        received.Decode_VP(kChannel, synthTable());
    }
    void TearDown() override {
        VP_Module::RemoveVirtualParameterDispatch();
        New_ProgramModule::RemoveOrganValueHandlers();
        editState().GONOT = false;
        platform::setTimerFactory(nullptr);
    }
    // The parameter changes sent since the last call (read from every message sent, since a change
    // leaves out the address parts that repeat those of the one before).
    std::vector<SentNrpn> changes() {
        const std::vector<SentNrpn> all = test_support::readNrpn(sent.messages);
        std::vector<SentNrpn> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::size_t seen = 0;
};

TEST_F(VirtualParameterDispatchTest, OrganSlotEditsReachTheInstrumentThroughTheirEntry) {
    parameterState().PRG_QH7[kChannel][New_ProgramModule::kOrganSteps] = 1;
    // Drawbar 72 (slot 1) at 5 with "Steps" 1: the slot value 77, and nothing else.
    New_ProgramModule::QH7L_ValueChanged(kChannel, 72, 5);
    EXPECT_EQ(changes(), (std::vector<SentNrpn>{{kChannel, 1, kSubsystem, 9, 1, 1, 64, 77}}));

    // "Percussion On/Off" (slot 19) goes out as its entry and as the organ parameter.
    New_ProgramModule::QH7L_ValueChanged(kChannel, 43, 1);
    const auto sentChanges = changes();
    ASSERT_EQ(sentChanges.size(), 2u);
    EXPECT_EQ(sentChanges[0], (SentNrpn{kChannel, 1, kSubsystem, 9, 19, 1, 64, 127}));
    EXPECT_NE(sentChanges[1].object, 1) << "the second is the organ parameter change";
}

TEST_F(VirtualParameterDispatchTest, NothingIsSentWhileSendingIsHeldOrOffLineOrWithoutTheEntry) {
    auto& drawbarSlot = parameterState().STSCOM[201];
    editState().GONOT = true;
    drawbarSlot.PutValue(kChannel, 0, 40);
    editState().GONOT = false;
    editState().offline = false;
    drawbarSlot.PutValue(kChannel, 0, 41);
    editState().offline = true;
    drawbarSlot.PutValue(kChannel + 1, 0, 42);  // that channel's table has no entries
    EXPECT_TRUE(changes().empty());

    drawbarSlot.PutValue(kChannel, 0, 43);
    EXPECT_EQ(changes().size(), 1u);
}

}  // namespace
