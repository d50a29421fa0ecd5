// One program-common value edited from its control, counted: it is checked once and stored once,
// the store announces its key once, the mixer's strip shows it once, and it is sent once. A value
// outside the range is held to it before the check. The common page's one route of a redraw is
// that announcement: each edited key reaches it once, whatever the program kind and open windows.

#include "editing/program/display/program_common_in_store.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "editing/program/display/program_common_change.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/display/program_display.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_common_description.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/run_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace program_common_in_store_test {

namespace pc = program_common_parameters;
using parameter_store::parameterStore;

constexpr int kChannel = 6;
constexpr int kOutGain = 55;  // -96..24, shown on the common page and the mixer's strip

class ProgramCommonInStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
        editState().CUR_CHANNEL = kChannel;
        editState().QH7_MODE.fill(false);
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::InstallProgramCommonDispatch();
        views.push_back(changeHub().subscribe({Subject::ProgramCommon}, [this](const Change& c) {
            ++heard[{c.subject, c.parameter}];
        }));
    }
    void TearDown() override {
        views.clear();
        New_ProgramModule::RemoveProgramCommonDispatch();
        platform::setTimerFactory(nullptr);
    }
    static StSVirPRGCont& control(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }
    static int held(int n) { return editState().ZR5EDIT[kChannel]->CMN_E[static_cast<std::size_t>(n)]; }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::vector<Subscription> views;
    std::map<std::pair<Subject, int>, int> heard;
};

TEST_F(ProgramCommonInStoreTest, AnEditFromItsControlIsCheckedStoredAnnouncedAndSentOnce) {
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    control(kOutGain).PutValue(kChannel, 0, -12);

    EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
    EXPECT_EQ(parameterStore().counts().written - before.written, 1u);
    EXPECT_EQ(parameterStore().value(New_ProgramModule::CommonKey(kChannel, kOutGain)), -12);
    EXPECT_EQ(held(kOutGain), pc::heldValue(kOutGain, -12));
    EXPECT_EQ(heard, (std::map<std::pair<Subject, int>, int>{{{Subject::ProgramCommon, kOutGain}, 1}}));
    const auto nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 1u);
    EXPECT_EQ(nrpn[0].value(), -12);
}

TEST_F(ProgramCommonInStoreTest, AValueBeyondTheRangeIsHeldToItAndCheckedOnce) {
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    EXPECT_TRUE(ProgComm_Module::COM_Parameter(kChannel, kOutGain, 99));
    EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
    EXPECT_EQ(parameterStore().value(New_ProgramModule::CommonKey(kChannel, kOutGain)), pc::at(kOutGain).range.max);
    ASSERT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
    EXPECT_EQ(test_support::readNrpn(sent.messages)[0].value(), pc::at(kOutGain).range.max);
}

// The page (open, and with the organ editor open too) redraws from the store's announcement of a
// key alone: each key an edit changes is announced once, an aux type's reset send level too.
TEST_F(ProgramCommonInStoreTest, TheOpenPageHearsEachEditedKeyOnceFromTheStore) {
    struct Window : ProgramDisplay::CommonPage, ProgramDisplay::OrganEditor {
        void Close() override {}
    } windows;
    changeHub().attach<ProgramDisplay::CommonPage>(&windows);
    changeHub().attach<ProgramDisplay::OrganEditor>(&windows);
    std::map<int, int> announced;  // parameter -> its Subject::ProgramCommon changes
    const Subscription page = changeHub().subscribe({Subject::ProgramCommon}, [&](const Change& c) { ++announced[c.parameter]; });
    struct Case {
        const char* what;
        bool organ;
        int parameter, value;
        std::map<int, int> announced;
    };
    const Case cases[] = {
        {"output gain", false, kOutGain, -12, {{kOutGain, 1}}},
        {"aux type with its send level", false, pc::kAux1Type, 1, {{pc::kAux1Type, 1}, {pc::kAux1Send, 1}}},
        {"Globals", false, pc::kGlobals, 1, {{pc::kGlobals, 1}}},
        {"organ: play mode", true, 102, 1, {{102, 1}}},
        {"organ: aux type", true, pc::kAux2Type, 1, {{pc::kAux2Type, 1}, {pc::kAux2Send, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().QH7_MODE[kChannel] = c.organ;
        announced.clear();
        control(c.parameter).PutValue(kChannel, 0, c.value);
        EXPECT_EQ(announced, c.announced);
    }
    changeHub().detach<ProgramDisplay::OrganEditor>(&windows);
    changeHub().detach<ProgramDisplay::CommonPage>(&windows);
}

TEST_F(ProgramCommonInStoreTest, AFreshStoreBoundAsTheStartUpDoesTakesTheCommonValues) {
    test_support::freshParameterStore();
    EXPECT_TRUE(ProgComm_Module::COM_Parameter(kChannel, kOutGain, -1));
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
}

// An effect chain assigned to the program in edit is taken by the store: the editor's value, the
// program's value and its block agree, the key is announced once, and nothing is sent. A program
// that is not in edit keeps the id to itself.
TEST_F(ProgramCommonInStoreTest, AChainAssignedToTheProgramInEditIsTakenAndAnnouncedNotSent) {
    editState().offline = false;
    ZR5ProgClass& program = *editState().ZR5EDIT[kChannel];
    program.CopyFrom_Common(test_seam::key, "Assign", platform::ByteBuffer(std::size_t{133}));
    program.Change_AUX1(test_seam::key, 300);

    EXPECT_EQ(parameterStore().value(New_ProgramModule::CommonKey(kChannel, pc::kAux1Fx)), 300);
    EXPECT_EQ(parameterState().PRG_COM[kChannel][pc::kAux1Fx], 300);
    EXPECT_EQ(held(pc::kAux1Fx), 300);
    EXPECT_EQ(program.DAT_C.mid(96, 2), (platform::ByteBuffer{1, 44}));
    EXPECT_EQ(heard, (std::map<std::pair<Subject, int>, int>{{{Subject::ProgramCommon, pc::kAux1Fx}, 1}}));
    EXPECT_TRUE(sent.messages.empty());

    ZR5ProgClass other;
    other.CopyFrom_Common(test_seam::key, "Other", platform::ByteBuffer(std::size_t{133}));
    other.Change_Insert(test_seam::key, 77);
    EXPECT_EQ(other.CMN_E[pc::kInsertFx], 77);
    EXPECT_EQ(parameterState().PRG_COM[kChannel][pc::kInsertFx], 0);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace program_common_in_store_test
