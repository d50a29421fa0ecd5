// The short commands: every command byte for byte, their local effects, and the commands that
// send nothing.

#include "midi/protocol/exchange/command_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using namespace Master_Module;

using platform::ByteBuffer;
using test_support::bytes;
using test_support::join;

// F0 07 18 00, the command and its data, F7.
ByteBuffer command(std::initializer_list<int> commandAndData) {
    // The fourth byte is fixed at 0, so this helper fits only commands sent with that byte at 0.
    // The first value of commandAndData is the command itself and the rest are its data bytes.
    return join({bytes({0xF0, 0x07, 0x18, 0x00}), bytes(commandAndData), bytes({0xF7})});
}

class CommandMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hub, the dialogs and the timer factory are given the addresses of fixture members,
        // so each registration here needs its counterpart in TearDown.
        changeHub().attach<TransferWindows::View>(&windows);
        platform::setDialogs(&dialogs);
        platform::setTimerFactory(&clock);
        editState().CUR_CHANNEL = 5;
        editState().offline = true;  // on line: edits are sent
    }
    void TearDown() override {
        // Runs before the members are destroyed. Without these three calls the global
        // registrations would keep pointing at a clock, dialogs and windows that no longer exist.
        platform::setTimerFactory(nullptr);
        platform::setDialogs(nullptr);
        changeHub().detach<TransferWindows::View>(&windows);
    }

    // The messages and copies lists grow as commands send. A test that looks at one command at a
    // time has to clear both.
    test_support::SentMidi sent;
    test_support::RecordingTransferWindows windows;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock;
};

// Runs each command in turn and compares the complete list of messages, so an extra message fails
// a row just as a wrong byte does. An empty expected list means that the command must stay silent.
TEST_F(CommandMessagesTest, EveryCommandByteForByte) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<ByteBuffer> expected;
    };
    // Ids travel as two 7-bit bytes, high part first: program 130 is 1 * 128 + 2 and goes out as
    // 01 02, setup 1023 is 7 * 128 + 127 and goes out as 07 7F, preset 300 is 2 * 128 + 44 and
    // goes out as 02 2C. In the effect-box rows the current channel comes before the selector.
    const Case cases[] = {
        {"program mode", [] { COM_Mode(0); }, {command({0x30})}},
        {"setup mode", [] { COM_Mode(1); }, {command({0x31})}},
        {"song mode sends nothing", [] { COM_Mode(2); }, {}},
        {"program 130 on channel 3", [] { COM_ChangeProgram(3, 130); }, {command({0x20, 0x03, 0x01, 0x02})}},
        {"program 2048 on channel 15", [] { COM_ChangeProgram(15, 2048); }, {command({0x20, 0x0F, 0x10, 0x00})}},
        {"setup 1023", [] { (void)COM_ChangeSetup(1023); }, {command({0x11, 0x07, 0x7F})}},
        {"enter chain 34", [] { COM_FXBOXenter(34); }, {command({0x12, 0x05, 0x22})}},
        {"leave chain 32", [] { COM_FXBOXleave(32); }, {command({0x13, 0x05, 0x20})}},
        {"insert at 15", [] { COM_FXBOXInsert(33, 15); }, {command({0x23, 0x05, 0x21, 0x0F})}},
        {"insert at 16 sends nothing", [] { COM_FXBOXInsert(33, 16); }, {}},
        {"delete box", [] { COM_FXBOXdelete(7, 2); }, {command({0x24, 0x05, 0x07, 0x02})}},
        {"bypass box", [] { COM_FXBOXbypass(7, 3); }, {command({0x25, 0x05, 0x07, 0x03})}},
        {"un-bypass box", [] { COM_FXBOXunbypass(7, 4); }, {command({0x26, 0x05, 0x07, 0x04})}},
        {"preset 300 into box 1", [] { COM_FXBOXChange(0, 1, 300); }, {command({0x48, 0x05, 0x00, 0x01, 0x02, 0x2C})}},
        {"current channel 9", [] { COM_ChangeChannel(9); }, {command({0x40, 0x09})}},
        {"ask for the channel", [] { COM_GetChannel(); }, {command({0x33})}},
    };
    // The effect-box rows expect 05 as their first data byte, and it comes from here, not from an
    // argument.
    editState().CUR_CHANNEL = 5;
    for (const Case& c : cases) {
        // The rows share one recorder, so both lists are emptied before the call; otherwise a row
        // would also see the messages of the rows before it.
        sent.messages.clear();
        sent.copies.clear();
        c.call();
        EXPECT_EQ(sent.messages, c.expected) << c.what;
        // For a row that sends nothing this loop has no turns, so the comparison above is what
        // proves the silence.
        for (bool copy : sent.copies) EXPECT_TRUE(copy) << c.what;
    }
}

// A MIDI data byte holds 0 to 127, and two of them hold ids up to 127 * 128 + 127 = 16383, so
// 16384 is the first id that does not fit. A refused command must leave the selection, the pending
// acknowledgement and the windows as they were.
TEST_F(CommandMessagesTest, CommandsWhoseDataIsNoDataByteAreNotSentAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"channel 16", [] { COM_ChangeProgram(16, 1); }},
        {"negative program id", [] { COM_ChangeProgram(2, -1); }},
        {"program id beyond two bytes", [] { COM_ChangeProgram(2, 16384); }},
        {"setup id beyond two bytes", [] { (void)COM_ChangeSetup(20000); }},
        {"selector 128", [] { COM_FXBOXenter(128); }},
        {"negative box", [] { COM_FXBOXdelete(3, -1); }},
        {"negative insert position", [] { COM_FXBOXInsert(3, -1); }},
        {"preset id beyond two bytes", [] { COM_FXBOXChange(3, 1, 16384); }},
        {"channel change to 16", [] { COM_ChangeChannel(16); }},
    };
    // A value other than zero makes it visible if the refused change to setup 20000 stored
    // anything.
    editState().CUR_SetNo = 7;
    for (const Case& c : cases) {
        c.call();
        // Nothing is cleared between rows, so a message sent by one row fails that row and all
        // later ones; the first name reported is the one to look at.
        EXPECT_TRUE(sent.messages.empty()) << c.what;
    }
    // Channels 2 and 16 are the ones addressed by the refused program changes above.
    EXPECT_EQ(editState().CUR_Prg[2], 0);
    EXPECT_EQ(editState().CUR_Prg[16], 0);
    EXPECT_EQ(editState().CUR_SetNo, 7);
    // Insert arms a chain request when it is accepted, so the refused position -1 must leave this
    // code at 0.
    EXPECT_EQ(transport().ACK_OPCODE, 0);
    EXPECT_TRUE(windows.calls.empty());

    // a current channel that is no data byte stops every effect-box command
    editState().CUR_CHANNEL = 200;
    // Selector 3 and box 1 are both valid here, which leaves channel 200 as the only ground for
    // refusing.
    COM_FXBOXbypass(3, 1);
    EXPECT_TRUE(sent.messages.empty());
}

// The program number is stored for whichever channel is addressed, but the window is told only
// when that channel is the current one: channel 3 is stored silently while channel 1 is current.
TEST_F(CommandMessagesTest, ProgramChangeSelectsAndShowsOnlyOnTheCurrentChannel) {
    editState().CUR_CHANNEL = 1;
    COM_ChangeProgram(3, 130);
    EXPECT_EQ(editState().CUR_Prg[3], 130);
    EXPECT_TRUE(windows.calls.empty());

    COM_ChangeProgram(1, 1025);
    EXPECT_EQ(editState().CUR_Prg[1], 1025);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Select_Prg_Program 1 1025"});
}

// The flag that decides here is codecState().OFF_LINE. It is separate from editState().offline,
// which the fixture sets to true so that edits are sent.
TEST_F(CommandMessagesTest, SetupChangeBringsTheStoredSetupIntoTheEditMultiOnlyOffLine) {
    ZR5Class store;
    // editState() gets a plain pointer to a local object, so it has to be set back to null before
    // this test returns.
    editState().ZR5OBJ = &store;
    // an empty stored setup brings nothing
    EXPECT_TRUE(COM_ChangeSetup(5));
    EXPECT_EQ(editState().CUR_SetNo, 5);
    EXPECT_EQ(editState().ZR5SET.SetupName(), "");

    ObjSetupClass stored;
    stored.DATA = platform::ByteBuffer(ObjSetupClass::kFirstZoneAt);  // name, base and effects, no zone
    // The name is part of DATA, so the buffer must be in place first; assigning DATA afterwards
    // would overwrite the name.
    stored.ReName(platform::ByteBuffer::fromString("Stage Multi"));
    store.Setup.write(test_seam::key, 6) = stored;
    codecState().OFF_LINE = false;
    EXPECT_TRUE(COM_ChangeSetup(6));
    // With OFF_LINE false the new number is taken over, yet the setup in edit keeps its empty name
    // although slot 6 of the store is filled.
    EXPECT_EQ(editState().CUR_SetNo, 6);
    EXPECT_EQ(editState().ZR5SET.SetupName(), "");

    codecState().OFF_LINE = true;
    EXPECT_TRUE(COM_ChangeSetup(6));
    EXPECT_EQ(editState().ZR5SET.SetupName(), "Stage Multi");
    // The three changes so far, to 5, 6 and 6 again, were each sent, whatever OFF_LINE was.
    EXPECT_EQ(sent.messages.size(), 3u);

    // an id beyond the store is sent, but there is nothing to bring
    EXPECT_TRUE(COM_ChangeSetup(6000));
    // 6000 still fits two data bytes (46 * 128 + 112), so the command is valid and its number is
    // kept even though the store has no such entry.
    EXPECT_EQ(editState().CUR_SetNo, 6000);
    editState().ZR5OBJ = nullptr;
}

// An accepted insert leaves a chain request waiting in the transport, with the selector kept in
// ACK_LayerPlus for the later request.
TEST_F(CommandMessagesTest, InsertArmsTheChainRequestBeforeSending) {
    transport().ACK_OPCODE = 3002;  // a pending code is overwritten
    COM_FXBOXInsert(34, 0);
    EXPECT_EQ(transport().ACK_OPCODE, Opcode_Module::kRequestChain);
    EXPECT_EQ(transport().ACK_LayerPlus, 34);
    ASSERT_EQ(sent.messages.size(), 1u);
    // armed for the acknowledgement of this very command (23 channel selector position)
    EXPECT_TRUE(Opcode_Module::Answers(5 * 128 + 34, 0x23, 0, 0, 0));
    // Channel and selector are matched as one number, 5 * 128 + 34 = 674. The neighbouring
    // selector 33 gives 673 and must not be taken for the answer.
    EXPECT_FALSE(Opcode_Module::Answers(5 * 128 + 33, 0x23, 0, 0, 0));

    // Clears the request armed above, so that the 0 checked below shows that an insert at position
    // 16 arms nothing.
    resetTransport();
    COM_FXBOXInsert(34, 16);
    EXPECT_EQ(transport().ACK_OPCODE, 0);
}

// These commands go out as NRPN parameter changes, so the messages are decoded with readNrpn and
// compared as parameter number and value.
TEST_F(CommandMessagesTest, AlgorithmCommandsAreParameterChangesOfObjectEleven) {
    using test_support::SentNrpn;
    // Builds the expected change. The value is shifted by 8192 so that negative steps fit two
    // 7-bit bytes: 1030 becomes 9222, sent as 72 and 6, and 0 becomes 64 and 0.
    auto change = [](int channel, int layer, int second, int third, int value) {
        const int w = value + 8192;
        return SentNrpn{channel, 11, layer, 0, second, third, w / 128, w % 128};
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<SentNrpn> expected;
    };
    // A block number goes out one higher, so block 0 is addressed as 1 and block 3 as 4. For
    // inputs and outputs direction 0 means a step of -1 and direction 1 a step of +1; other
    // directions are refused. AL_Connect_no passes its step on as it is.
    const Case cases[] = {
        {"enter", [] { COM_ALGEnter(2, 5); }, {change(2, 5, 0, 6, 0)}},
        {"leave", [] { COM_ALGLeave(2, 5); }, {change(2, 5, 0, 8, 0)}},
        {"save under 1030", [] { COM_ALGSave(2, 5, 1030); }, {change(2, 5, 0, 7, 1030)}},
        {"output mode", [] { AL_Out_Mode(2, 5, 1); }, {change(2, 5, 0, 4, 1)}},
        {"input of block 0 down", [] { AL_Input_no(2, 5, 0, 0); }, {change(2, 5, 1, 1, -1)}},
        {"input of block 3 up", [] { AL_Input_no(2, 5, 3, 1); }, {change(2, 5, 4, 1, 1)}},
        {"output of block 1 up", [] { AL_Output_no(2, 5, 1, 1); }, {change(2, 5, 2, 3, 1)}},
        {"connection step unchanged", [] { AL_Connect_no(2, 5, 2, -1); }, {change(2, 5, 3, 5, -1)}},
        {"input with direction 2 sends nothing", [] { AL_Input_no(2, 5, 0, 2); }, {}},
        {"output with direction -1 sends nothing", [] { AL_Output_no(2, 5, 0, -1); }, {}},
    };
    for (const Case& c : cases) {
        // Each row starts from a reset transport, so its result does not depend on what the row
        // before left there.
        resetTransport();
        sent.messages.clear();
        c.call();
        EXPECT_EQ(test_support::readNrpn(sent.messages), c.expected) << c.what;
    }
    // -1 travels as 8191: high 63, low 127
    resetTransport();
    sent.messages.clear();
    AL_Input_no(0, 0, 0, 0);
    // The raw bytes fix the order that the decoded comparison does not spell out: the high part on
    // controller 118 goes first and the low part on controller 119 is the last message.
    EXPECT_EQ(sent.messages.back(), bytes({0xB0, 119, 127}));
    EXPECT_EQ(sent.messages[sent.messages.size() - 2], bytes({0xB0, 118, 63}));
}

}  // namespace
