// One organ-mode value edited from its control, counted: checked once, written once, announced
// once, sent once and redrawn once on the organ-mode editor (by QH7L_Update); a drawbar the
// instrument cannot play is checked once, drawn back once on the editor, not announced and not sent.

#include "editing/program/organ/organ_value_handlers.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/organ_parameter_description.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace organ_values_in_store_test {

using namespace New_ProgramModule;
using parameter_store::parameterStore;

constexpr int kChannel = 5;
constexpr int kUnplayed = 13;  // no virtual-parameter slot plays it: it goes out under its own address

// The organ-mode editor while it is open: the parameters it redraws.
struct Editor : OrganModeControls {
    std::vector<int> redrawn;
    void Par_SetValueK(int parameter) override { redrawn.push_back(parameter); }
};

class OrganValuesInStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_QH7);
        editState().ZR5EDIT[kChannel]->CopyFrom_QH7(test_seam::key, platform::ByteBuffer(92));
        Initialize_STSCOM_zr5();
        Initialize_STSLAY();
        Initialize_STSQH7();
        InstallOrganValueHandlers();
        heard = changeHub().subscribe({Subject::OrganParameter}, [this](const Change& c) { announced.push_back(c.parameter); });
        changeHub().attach<OrganModeControls>(&editor);
    }
    void TearDown() override {
        changeHub().detach<OrganModeControls>(&editor);
        heard.reset();
        RemoveOrganValueHandlers();
        platform::setTimerFactory(nullptr);
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    Subscription heard;
    std::vector<int> announced;
    Editor editor;
};

TEST_F(OrganValuesInStoreTest, AnEditFromItsControlIsCheckedStoredAnnouncedAndSentOnce) {
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    organControl(kUnplayed)->PutValue(kChannel, 0, 2);

    EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
    EXPECT_EQ(parameterStore().counts().written - before.written, 1u);
    EXPECT_EQ(parameterStore().value(OrganKey(kChannel, kUnplayed)), 2);
    EXPECT_EQ(editState().ZR5EDIT[kChannel]->DAT_K.u8(kUnplayed), 2);
    EXPECT_EQ(announced, std::vector<int>{kUnplayed});
    EXPECT_EQ(editor.redrawn, std::vector<int>{kUnplayed});
    const auto nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 1u);
    EXPECT_EQ(nrpn[0].channel, kChannel);
}

TEST_F(OrganValuesInStoreTest, ADrawbarThatCannotBePlayedIsCheckedOnceDrawnBackAndNotSent) {
    // On line, with no virtual parameter table on the channel, a drawbar has no entry to play it.
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    EXPECT_FALSE(ApplyOrganValue(kChannel, organ_parameters::kFirstDrawbar, 3));
    EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
    EXPECT_EQ(parameterStore().counts().written, before.written);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(editor.redrawn, std::vector<int>{organ_parameters::kFirstDrawbar});
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace organ_values_in_store_test
