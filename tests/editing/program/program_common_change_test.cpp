// Applying a program-common edit: which open views redraw what, the value in the program in edit,
// the message sent at once and the whole common block sent later for a parameter without one.

#include "editing/program/display/program_common_change.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editing/program/display/program_display.h"
#include "midi/transfer/addresses/program_common_addresses.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/program_banks.h"
#include "model/objects/program_in_edit.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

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

// The common page ("page n") and the organ-mode editor ("organ n") while open: attached, and
// redrawing the controls they hear named.
template <class Kind>
struct Window : Kind {
    Window(Subject redraws, std::string name) : redraws(redraws), name(std::move(name)) {}
    void Close() override {}
    void open() {
        changeHub().attach<Kind>(this);
        listening = changeHub().subscribe({redraws}, [this](const Change& c) { log->push_back(name + " " + n(c.parameter)); });
    }
    void close() {
        changeHub().detach<Kind>(this);
        listening.reset();
    }
    Subject redraws;
    std::string name;
    Log* log = nullptr;
    Subscription listening;
};
// The mixer while open: it shows a value on a strip ("mix c p=v") or keeps it in a strip's cell
// ("dbt c cell=v").
struct Mixer {
    Log* log = nullptr;
    Subscription values;
    Subscription cells;
    void open() {
        values = changeHub().subscribe({Subject::MixerParameter}, [this](const Change& c) {
            log->push_back("mix " + n(c.channel) + " " + n(c.parameter) + "=" + n(c.value));
        });
        cells = changeHub().subscribe({Subject::MixerCell}, [this](const Change& c) {
            log->push_back("dbt " + n(c.channel) + " " + n(c.parameter) + "=" + n(c.value));
        });
    }
    void close() {
        values.reset();
        cells.reset();
    }
};

// Which windows are open.
struct Open {
    bool page = false;
    bool organ = false;
    bool mixer = false;
};

class ProgramCommonChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
        Program_Banks_Module::MakeEditPrograms();
        for (int c : {kChangeChannel, kOtherChannel}) program(c).DAT_C = platform::ByteBuffer(kCommonBlockSize);
        editState().CUR_CHANNEL = kChangeChannel;
        page.log = organ.log = mixer.log = &views;
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    static ZR5ProgClass& program(int c = kChangeChannel) { return *editState().ZR5EDIT[static_cast<std::size_t>(c)]; }

    void open(Open o) {
        if (o.page) page.open();
        if (o.organ) organ.open();
        if (o.mixer) mixer.open();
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
    Log views;
    // The common page redraws from the store's announcement of a key alone, which this path (the
    // store's listener) never makes: it hears nothing here.
    Window<ProgramDisplay::CommonPage> page{Subject::ProgramCommon, "page"};
    Window<ProgramDisplay::OrganEditor> organ{Subject::OrganEditorControl, "organ"};
    Mixer mixer;
};

TEST_F(ProgramCommonChangeTest, ViewsRedrawByProgramKindAndOpenWindows) {
    struct Case {
        const char* what;
        bool organProgram;
        Open open;
        int parameter, value;
        Log expected;
    };
    const Case cases[] = {
        {"ordinary: aux type, the page redraws from the store", false, {true, false, false}, 176, 1, {}},
        {"ordinary: aux 2 type", false, {true, false, false}, 177, 1, {}},
        {"ordinary: Globals", false, {true, false, false}, 100, 1, {}},
        {"ordinary: other parameters are the caller's to redraw", false, {true, false, false}, 37, 7, {}},
        {"ordinary: the organ editor is not asked", false, {false, true, false}, 176, 1, {}},
        {"organ: routing parameter on the organ editor", true, {true, true, false}, 84, 12, {"organ 84"}},
        {"organ: aux type", true, {false, true, false}, 177, 0, {"organ 177", "organ 87"}},
        {"organ: Globals", true, {false, true, false}, 100, 0, {"organ 100"}},
        {"organ: play mode, the page redraws from the store", true, {true, true, false}, 102, 1, {}},
        {"organ: nothing while the organ editor is closed", true, {true, false, false}, 102, 1, {}},
        {"organ: a parameter neither shows", true, {true, true, false}, 40, 1, {}},
        {"mixer: output gain on the strip", false, {false, false, true}, 55, -3, {"mix 2 55=-3"}},
        {"mixer: pan mode is not on the strip", false, {false, false, true}, 57, 1, {}},
        {"mixer: aux 1 type only stores the cell", false, {false, false, true}, 176, 1, {"dbt 2 4=1"}},
        {"mixer: aux 2 type", true, {false, false, true}, 177, 1, {"dbt 2 8=1"}},
        {"mixer: Globals", true, {false, false, true}, 100, 1, {"mix 2 100=1"}},
        {"page and mixer together", false, {true, false, true}, 100, 1, {"mix 2 100=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.close();
        organ.close();
        mixer.close();
        views.clear();
        editState().QH7_MODE[kChangeChannel] = c.organProgram;
        open(c.open);
        takenValue(kChangeChannel, c.parameter, c.value);
        EXPECT_EQ(views, c.expected);
        EXPECT_EQ(program().CMN_E[static_cast<std::size_t>(c.parameter)], c.value);
    }
}

TEST_F(ProgramCommonChangeTest, GlobalsFollowOnlyWhileTheirEditorIsOpen) {
    program().GlobalsON = false;
    takenValue(kChangeChannel, 100, 1);
    EXPECT_FALSE(program().GlobalsON);
    EXPECT_EQ(program().CMN_E[100], 1);

    open({true, false, false});
    takenValue(kChangeChannel, 100, 1);
    EXPECT_TRUE(program().GlobalsON);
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
        {"ordinary, page open", false, {true, false, false}, 177},
        {"organ, editor closed", true, {}, 177},
        {"organ, editor open", true, {false, true, false}, 176},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.close();
        organ.close();
        for (int ch : {kChangeChannel, kOtherChannel}) program(ch).CMN_E[86] = program(ch).CMN_E[87] = 50;
        editState().QH7_MODE[kOtherChannel] = c.organProgram;
        open(c.open);
        takenValue(kOtherChannel, c.parameter, 1);  // not the current channel
        EXPECT_EQ(program(kOtherChannel).CMN_E[static_cast<std::size_t>(c.parameter - 90)], 0);
        EXPECT_EQ(program(kChangeChannel).CMN_E[86], 50);
        EXPECT_EQ(program(kChangeChannel).CMN_E[87], 50);
    }
}

TEST_F(ProgramCommonChangeTest, NothingIsSentWhileGonotHolds) {
    open({true, false, true});
    editState().GONOT = true;
    takenValue(kChangeChannel, 176, 1);
    takenValue(kChangeChannel, kUnmapped, 3);
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(views, (Log{"dbt 2 4=1"}));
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
    open({true, true, true});
    for (auto [c, p] : {std::pair{-1, 37}, {16, 37}, {kChangeChannel, -1}, {kChangeChannel, 201}})
        takenValue(c, p, 1);
    editState().ZR5EDIT[kOtherChannel].reset();
    takenValue(kOtherChannel, 100, 1);
    clock.advance(1000);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
