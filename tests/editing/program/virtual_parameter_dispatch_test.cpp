// An edit of a virtual-parameter entry control reaches the instrument through the edited channel's
// table: a drawbar edit on the organ editor goes out once, as the change of its slot's entry.

#include "editing/program/organ/virtual_parameter_dispatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "editing/program/display/program_display.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/virtual_parameter_table_bytes.h"
#include "support/write_seam.h"

namespace {

using test_support::SentNrpn;

constexpr int kChannel = 6;
constexpr int kSubsystem = 1;  // the synth

// A table of `entries` entries of value 0, all in the synth subsystem.
platform::ByteBuffer synthTable(int entries = 30) {
    return test_support::synthEntryTable(std::vector<int>(static_cast<std::size_t>(entries), 0));
}

class VirtualParameterDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().GONOT = false;
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_QH7);
        editState().ZR5EDIT[kChannel]->CopyFrom_QH7(test_seam::key, platform::ByteBuffer(92));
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
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kChannel, New_ProgramModule::kOrganSteps, 1);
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

// A drawbar is played through its slot's entry alone. On line, without that entry in the channel's
// table (the 1' drawbar's slot 11 past a table of 11 entries, or a channel whose table has not come),
// or while Steps gives it no slot value, its edit is refused: nothing is sent or kept, the drawbar
// is redrawn where it was, and the user reads which drawbar and why. Off line the program in edit
// keeps the edit.
TEST_F(VirtualParameterDispatchTest, ADrawbarWithoutItsEntryStaysWhereItWasAndTheUserIsTold) {
    ProgramDisplay::ProgramReceiveDisplay received;
    received.Decode_VP(kChannel, synthTable(11));
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    auto& values = parameterState().PRG_QH7;
    // The organ-mode editor while open: the value each drawbar it redraws is drawn at.
    struct Editor : New_ProgramModule::OrganModeControls {
        std::vector<int> redrawn;
        int channel = kChannel;
        void Par_SetValueK(int parameter) override {
            redrawn.push_back(parameterState().PRG_QH7[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)]);
        }
    } editor;
    const ScopedView<New_ProgramModule::OrganModeControls> open(&editor);
    std::vector<int>& redrawn = editor.redrawn;
    const auto refused = [&](int channel, int drawbar, int steps) {
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, channel, New_ProgramModule::kOrganSteps, steps);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, channel, drawbar, 2);
        notices.log.clear();
        redrawn.clear();
        editor.channel = channel;
        (void)changes();
        New_ProgramModule::QH7L_ValueChanged(channel, drawbar, 6);
        const bool kept = values[static_cast<std::size_t>(channel)][static_cast<std::size_t>(drawbar)] == 6;
        EXPECT_EQ(redrawn, std::vector<int>{kept ? 6 : 2}) << "the drawbar is drawn at the value kept";
        const bool sentSomething = !changes().empty();
        EXPECT_EQ(sentSomething, kept);
        if (notices.log.notices().empty()) return std::string();
        EXPECT_FALSE(kept) << "a drawbar that moves is not told";
        return notices.log.notices().front().text;
    };

    EXPECT_EQ(refused(kChannel, 80, 1), "The 1' drawbar stays: the parameter table has no entry 11.");
    EXPECT_EQ(refused(kChannel, 79, 1), "") << "slot 10 is the table's last entry";
    EXPECT_NE(refused(kChannel + 1, 72, 1), "") << "that channel's table has not come";
    EXPECT_EQ(refused(kChannel, 72, 2), "The 16' drawbar stays: Steps 2 gives it no value to play.");

    editState().offline = false;  // off line
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kChannel, 80, 2);
    New_ProgramModule::QH7L_ValueChanged(kChannel, 80, 6);
    EXPECT_EQ(values[kChannel][80], 6);
    platform::setNotices(nullptr);
}

}  // namespace
