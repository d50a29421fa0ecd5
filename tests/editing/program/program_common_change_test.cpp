// Applying a program-common edit: the value in the program in edit, the Globals switch that follows
// the open editor, the message sent at once and the whole common block sent later for a parameter
// without one. The windows redraw from the store's announcement, which this path never makes.

#include "editing/program/display/program_common_change.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editing/program/display/program_display.h"
#include "midi/transfer/addresses/program_common_addresses.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using Log = std::vector<std::string>;

constexpr int kChangeChannel = 2;
constexpr int kOtherChannel = 5;
constexpr int kUnmapped = 69;  // a common parameter with no parameter-change address
constexpr std::size_t kCommonBlockSize = 133;

std::string n(int v) { return std::to_string(v); }

// What the parameter store does with a program-common value it takes, short of its range check and
// its announcement: the value written into the program in edit, then shown and sent by the store's
// listener of the domain.
void takenValue(int channel, int parameter, int value) {
    ProgComm_Module::StoreCommonValue(channel, parameter, value);
    ProgComm_Module::ShowAndSendCommonValue(channel, parameter, value);
}

// The common page and the organ-mode editor while open: attached.
template <class Kind>
struct Window : Kind {
    void Close() override {}
    void open() { changeHub().attach<Kind>(this); }
    void close() { changeHub().detach<Kind>(this); }
};

// Which windows are open.
struct Open {
    bool page = false;
    bool organ = false;
};

class ProgramCommonChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
        Program_Banks_Module::MakeEditPrograms();
        for (int c : {kChangeChannel, kOtherChannel}) ProgramInEditWrites::putCommonBlock(test_seam::key, program(c), platform::ByteBuffer(kCommonBlockSize));
        editState().CUR_CHANNEL = kChangeChannel;
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    static ZR5ProgClass& program(int c = kChangeChannel) { return *editState().ZR5EDIT[static_cast<std::size_t>(c)]; }

    void open(Open o) {
        if (o.page) page.open();
        if (o.organ) organ.open();
    }

    std::vector<test_support::SentNrpn> nrpn() { return test_support::readNrpn(sent.messages); }
    // The channels whose whole common block went out, in order.
    std::vector<int> commonBlocksSent() const {
        std::vector<int> channels;
        for (const auto& m : sent.messages)
            if (m.size() > 9 && m.u8(0) == 0xF0 && m.u8(4) == 2 && m.u8(8) == 0) channels.push_back(m.u8(7));
        return channels;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    // Everything the hub hears while a value is taken.
    Log views;
    Subscription heard = changeHub().subscribe({}, [this](const Change& c) { views.push_back(n(static_cast<int>(c.subject))); });
    Window<ProgramDisplay::CommonPage> page;
    Window<ProgramDisplay::OrganEditor> organ;
};

// The listener of the store takes the value into the program and redraws nothing, whatever is
// open: the windows redraw from the store's announcement of the key, once.
TEST_F(ProgramCommonChangeTest, TheListenerRedrawsNothingWhateverIsOpen) {
    struct Case {
        const char* what;
        bool organProgram;
        Open open;
        int parameter, value;
    };
    const Case cases[] = {
        {"ordinary: aux type", false, {true, false}, 176, 1},
        {"ordinary: Globals", false, {true, false}, 100, 1},
        {"organ: routing parameter", true, {true, true}, 84, 12},
        {"organ: aux type", true, {false, true}, 177, 0},
        {"organ: Globals", true, {false, true}, 100, 0},
        {"output gain, a strip's", false, {}, 55, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.close();
        organ.close();
        views.clear();
        editState().QH7_MODE[kChangeChannel] = c.organProgram;
        open(c.open);
        takenValue(kChangeChannel, c.parameter, c.value);
        EXPECT_EQ(views, Log{});
        EXPECT_EQ(program().CMN_E[static_cast<std::size_t>(c.parameter)], c.value);
    }
}

TEST_F(ProgramCommonChangeTest, GlobalsFollowOnlyWhileTheirEditorIsOpen) {
    program().GlobalsON.write(test_seam::key) = false;
    takenValue(kChangeChannel, 100, 1);
    EXPECT_FALSE(program().GlobalsON);
    EXPECT_EQ(program().CMN_E[100], 1);

    open({true, false});
    takenValue(kChangeChannel, 100, 1);
    EXPECT_TRUE(program().GlobalsON);

    // An organ-mode program takes it while the organ editor is open, not the page.
    editState().QH7_MODE[kChangeChannel] = true;
    takenValue(kChangeChannel, 100, 0);
    EXPECT_TRUE(program().GlobalsON);
    organ.open();
    takenValue(kChangeChannel, 100, 0);
    EXPECT_FALSE(program().GlobalsON);
}

TEST_F(ProgramCommonChangeTest, MappedEditIsSentAtOnceWithItsAddress) {
    takenValue(kChangeChannel, 37, 7);
    const auto messages = nrpn();
    ASSERT_EQ(messages.size(), 1u);
    const auto address = NRPN_Module::Get_Prog_NRPN(37);
    EXPECT_EQ(messages[0], (test_support::SentNrpn{kChangeChannel, 1, 0, address[0], address[1], address[2],
                                                   (7 + 8192) / 128, (7 + 8192) % 128}));
    clock.advance(1000);
    EXPECT_TRUE(commonBlocksSent().empty());
}

TEST_F(ProgramCommonChangeTest, UnmappedEditOfAnOrdinaryProgramSendsTheWholeBlockLater) {
    takenValue(kChangeChannel, kUnmapped, 3);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(299);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(1);
    EXPECT_EQ(commonBlocksSent(), std::vector<int>{kChangeChannel});
    clock.advance(1000);
    EXPECT_EQ(commonBlocksSent().size(), 1u);
}

TEST_F(ProgramCommonChangeTest, WholeBlockGoesOutForTheEditedChannelsNotTheCurrentOne) {
    takenValue(kChangeChannel, kUnmapped, 3);
    clock.advance(100);
    editState().CUR_CHANNEL = kOtherChannel;
    clock.advance(200);
    EXPECT_EQ(commonBlocksSent(), std::vector<int>{kChangeChannel});

    // Edits of two channels within the period: both blocks, once each.
    sent.messages.clear();
    takenValue(kChangeChannel, kUnmapped, 4);
    takenValue(kOtherChannel, kUnmapped, 4);
    takenValue(kChangeChannel, kUnmapped, 5);
    clock.advance(1000);
    EXPECT_EQ(commonBlocksSent(), (std::vector<int>{kChangeChannel, kOtherChannel}));
}

TEST_F(ProgramCommonChangeTest, UnmappedEditOfAnOrganProgramIsSentAsAWholeBlockToo) {
    editState().QH7_MODE[kChangeChannel] = true;
    takenValue(kChangeChannel, kUnmapped, 3);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(300);
    EXPECT_EQ(commonBlocksSent(), std::vector<int>{kChangeChannel});
}

// The send level of an aux whose type changed is 0 in the edited channel's program, whatever is
// open, so a later whole-block send cannot carry the old level.
TEST_F(ProgramCommonChangeTest, AuxTypeClearsTheSendLevelOfTheEditedProgram) {
    struct Case {
        const char* what;
        bool organProgram;
        Open open;
        int parameter;
    };
    const Case cases[] = {
        {"ordinary, page closed", false, {}, 176},
        {"ordinary, page open", false, {true, false}, 177},
        {"organ, editor closed", true, {}, 177},
        {"organ, editor open", true, {false, true}, 176},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.close();
        organ.close();
        for (int ch : {kChangeChannel, kOtherChannel}) {
            ProgramInEditWrites::putCommonElement(test_seam::key, program(ch), 86, 50);
            ProgramInEditWrites::putCommonElement(test_seam::key, program(ch), 87, 50);
        }
        editState().QH7_MODE[kOtherChannel] = c.organProgram;
        open(c.open);
        takenValue(kOtherChannel, c.parameter, 1);  // not the current channel
        EXPECT_EQ(program(kOtherChannel).CMN_E[static_cast<std::size_t>(c.parameter - 90)], 0);
        EXPECT_EQ(program(kChangeChannel).CMN_E[86], 50);
        EXPECT_EQ(program(kChangeChannel).CMN_E[87], 50);
    }
}

TEST_F(ProgramCommonChangeTest, NothingIsSentWhileGonotHolds) {
    open({true, false});
    editState().GONOT = true;
    takenValue(kChangeChannel, 176, 1);
    takenValue(kChangeChannel, kUnmapped, 3);
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(program().CMN_E[176], 1);
    EXPECT_EQ(program().CMN_E[kUnmapped], 3);
}

TEST_F(ProgramCommonChangeTest, OffLineEditChangesTheLocalCopyAndSendsNothing) {
    editState().offline = false;
    takenValue(kChangeChannel, 37, 7);
    takenValue(kChangeChannel, kUnmapped, 3);
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(program().CMN_E[37], 7);
    EXPECT_EQ(program().CMN_E[kUnmapped], 3);
}

TEST_F(ProgramCommonChangeTest, OutsideTheArraysNothingChanges) {
    open({true, true});
    for (auto [c, p] : {std::pair{-1, 37}, {16, 37}, {kChangeChannel, -1}, {kChangeChannel, 201}})
        takenValue(c, p, 1);
    editState().ZR5EDIT[kOtherChannel].reset();
    takenValue(kOtherChannel, 100, 1);
    clock.advance(1000);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
