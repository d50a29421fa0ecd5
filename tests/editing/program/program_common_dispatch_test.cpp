// The program-common value handler: an edit of a common control reaches it through the change hub,
// is held to its range, lands in the channel's values and the program in edit, and is sent.

#include "editing/program/display/program_common_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "editing/program/display/program_common_change.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/pages/received_program_sections.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

constexpr int kDispatchChannel = 3;

class ProgramCommonDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::InstallProgramCommonDispatch();
        heard = changeHub().subscribe({Subject::ProgramCommon}, [this](const Change& c) { changes.push_back(c); });
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    static StSVirPRGCont& control(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }
    static int prgCom(int n) { return parameterState().PRG_COM[kDispatchChannel][static_cast<std::size_t>(n)]; }
    static int cmnE(int n) { return editState().ZR5EDIT[kDispatchChannel]->CMN_E[static_cast<std::size_t>(n)]; }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::vector<Change> changes;
    Subscription heard;
};

TEST_F(ProgramCommonDispatchTest, ControlEditIsStoredAppliedSentAndTold) {
    control(37).CEXE_ValueChanged(kDispatchChannel, 0, 37, 7);

    EXPECT_EQ(prgCom(37), 7);
    EXPECT_EQ(cmnE(37), 7);
    const auto nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 1u);
    EXPECT_EQ(nrpn[0].channel, kDispatchChannel);
    EXPECT_EQ(nrpn[0].value(), 7);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].channel, kDispatchChannel);
    EXPECT_EQ(changes[0].parameter, 37);
    EXPECT_EQ(changes[0].value, 7);
}

TEST_F(ProgramCommonDispatchTest, AuxTypeClearsItsSendLevelInTheValuesAndTheProgram) {
    New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, 86, 90);
    New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, 176, 1);
    EXPECT_EQ(prgCom(86), 0);
    EXPECT_EQ(cmnE(86), 0);
    EXPECT_EQ(cmnE(176), 1);
    // The type set the send's bound (%): a larger level is held to it.
    New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, 86, 120);
    EXPECT_EQ(cmnE(86), 100);
}

// An edit of an aux type sends one message, the type's: its send level is set to 0 in the editor
// and announced so that the windows redraw it, but not sent.
TEST_F(ProgramCommonDispatchTest, AuxTypeChangeSendsOnlyTheType) {
    struct Case {
        int type, send, value;
    };
    for (const Case& c : {Case{176, 86, 1}, Case{177, 87, 0}}) {
        SCOPED_TRACE(c.type);
        New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, c.send, 90);
        const auto before = test_support::readNrpn(sent.messages);
        ASSERT_FALSE(before.empty());
        changes.clear();
        New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, c.type, c.value);

        // Read on from the send level's message, as the instrument reads a running address.
        const auto nrpn = test_support::readNrpn(sent.messages);
        ASSERT_EQ(nrpn.size(), before.size() + 1);
        const auto& level = before.back();
        const auto& type = nrpn.back();
        EXPECT_NE(std::tie(type.first, type.second, type.third), std::tie(level.first, level.second, level.third));
        sent.messages.clear();
        EXPECT_EQ(prgCom(c.send), 0);
        EXPECT_EQ(cmnE(c.type), c.value);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].parameter, c.type);
        EXPECT_EQ(changes[1].parameter, c.send);
        EXPECT_EQ(changes[1].value, 0);
    }
}

TEST_F(ProgramCommonDispatchTest, ValuesAreHeldToTheirRangeBeforeTheySend) {
    struct Case {
        const char* what;
        int parameter, value, expected;
    };
    const Case cases[] = {
        {"above the control's range", 37, 200, 123},
        {"below it", 55, -200, -96},
        {"a switch", 100, 5, 1},
        {"aux 2 send in dB", 87, 500, 120},
        {"no control: the message's own range", 150, 9000, 8191},
        {"no control, below", 150, -9000, -8192},
        {"within range is kept", 58, -64, -64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.messages.clear();
        New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, c.parameter, c.value);
        EXPECT_EQ(prgCom(c.parameter), c.expected);
        EXPECT_EQ(cmnE(c.parameter), c.expected);
        for (const auto& m : test_support::readNrpn(sent.messages)) {
            EXPECT_GE(m.value(), -8192);
            EXPECT_LE(m.value(), 8191);
        }
    }
}

TEST_F(ProgramCommonDispatchTest, OutsideTheArraysNothingChanges) {
    for (auto [c, p] : {std::pair{-1, 37}, {16, 37}, {kDispatchChannel, -1}, {kDispatchChannel, 201}})
        New_ProgramModule::PCMN_ValueChanged(c, p, 1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(changes.empty());
}

// The program in edit holds what the instrument is sent, and shows the edit again unchanged when
// its common values are applied once more (as a re-shown program is): "Pitch Bend Range Dn" is
// held as the size of the range and shown downward; a controller set to none stays none.
TEST_F(ProgramCommonDispatchTest, AnEditIsShownAgainUnchangedFromTheProgramItWentInto) {
    struct Case {
        const char* what;
        int parameter, value, held;
    };
    const Case cases[] = {
        {"bend down", 53, -12, 12},
        {"bend down, upward", 53, 5, -5},
        {"bend up", 37, 7, 7},
        {"controller none", 45, -1, -1},
        {"controller", 45, 64, 64},
        {"out gain", 55, -20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.messages.clear();
        EXPECT_TRUE(ProgComm_Module::COM_Parameter(kDispatchChannel, c.parameter, c.value));
        EXPECT_EQ(cmnE(c.parameter), c.held);
        const auto nrpn = test_support::readNrpn(sent.messages);
        ASSERT_EQ(nrpn.size(), 1u);
        EXPECT_EQ(nrpn[0].value(), c.parameter == 53 ? c.held : c.value);

        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kDispatchChannel, c.parameter, 99);
        New_ProgramModule::APL_PrgCom(test_seam::key, kDispatchChannel, editState().ZR5EDIT[kDispatchChannel]->CMN_E);
        EXPECT_EQ(prgCom(c.parameter), c.value);
    }
}

// A received block carries an aux type and its send level together: applying it resets no level,
// while an edit of the type does, in both stores.
TEST_F(ProgramCommonDispatchTest, OnlyAnEditedAuxTypeResetsItsSendLevel) {
    std::array<int, New_ProgramModule::kCommonParameters> block{};
    block[86] = 90;
    block[176] = 1;
    New_ProgramModule::APL_PrgCom(test_seam::key, kDispatchChannel, block);
    EXPECT_EQ(prgCom(86), 90);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[kDispatchChannel], 100);

    ProgramInEditWrites::putCommonElement(test_seam::key, *editState().ZR5EDIT[kDispatchChannel], 86, 90);
    New_ProgramModule::PCMN_ValueChanged(kDispatchChannel, 176, 0);
    EXPECT_EQ(prgCom(86), 0);
    EXPECT_EQ(cmnE(86), 0);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[kDispatchChannel], 120);
}

// Without a program in edit the editor's values keep the edit; nothing is announced or sent.
TEST_F(ProgramCommonDispatchTest, AChannelWithoutAProgramKeepsTheValueOnly) {
    editState().ZR5EDIT[kDispatchChannel].reset();
    EXPECT_FALSE(ProgComm_Module::COM_Parameter(kDispatchChannel, 37, 7));
    EXPECT_EQ(prgCom(37), 7);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
