// The box menu and the box transfer status dialog against scripted replies of the instrument: the
// menu's items by box count and clipboard, and each copy, move, paste, insert and remove as a table
// of the replies the test feeds in, the bytes the editor sends on each and what the dialog then
// shows; each sequence ends as a transfer ends, by the last box, by a refusal or by a time-out,
// with the chain read again. Off line nothing is sent.

#include "editing/effects/box_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "editing/effects/box_transfer.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/effect_sends_fixture.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace box_operations_test {

using platform::ByteBuffer;
using test_support::bytes;
using test_support::join;

constexpr int kChannel = 4;
constexpr int kChain = 33;  // the program's Aux 2 chain: 0x21 in every message

// The requests of the chain in edit: F0 07 18 00 0D 00 00 channel segment chain 00 F7.
ByteBuffer baseRequest() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 0x04, 0x00, 0x21, 0x00, 0xF7}); }
ByteBuffer boxRequest(int box) {
    return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 0x04, 0x10 + box, 0x21, 0x00, 0xF7});
}

// A box block: its algorithm id at bytes 2-3, its one word counted at bytes 4-5, and a marker
// byte in that word.
ByteBuffer boxBlock(int marker) { return bytes({0, 0, 0, static_cast<int>(10 + marker), 0, 1, marker, 0}); }

ByteBuffer baseBlock(int boxes) {
    ByteBuffer block(234);
    for (std::size_t row = 0; row < 15; ++row) {
        for (std::size_t i = 0; i < 4; ++i) block.setU8(50 + 10 * row + i, 255);
    }
    block.setU8(201, static_cast<std::uint8_t>(boxes));
    for (int i = 0; i < boxes; ++i) block.setU16(202 + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(100 + i));
    return block;
}

// Replies of the instrument: the section as data (status 1) on the channel, for the chain (the
// packed block ends with its F7).
ByteBuffer baseReply(int boxes) {
    ByteBuffer name = ByteBuffer::fromString("Test Chain");
    name.resize(20);
    return Model_Module::Dump_Print(0, 13, kChannel, 0, kChain, join({name, MIDI_codec_Module::Data_Pack(baseBlock(boxes))}), 1);
}
ByteBuffer boxReply(int box, int marker) {
    return Model_Module::Dump_Print(0, 13, kChannel, 16 + box, kChain, MIDI_codec_Module::Data_Pack(boxBlock(marker)), 1);
}
// The instrument's answer to a message it took (status 0) or refused (an error code): its header
// again with the status.
ByteBuffer answerTo(const ByteBuffer& sent, int status) {
    ByteBuffer header = sent.mid(0, std::min<std::size_t>(sent.size() - 1, 10));
    header.resize(10);
    return join({header, bytes({status, 0xF7})});
}

// The window of the dialog: its modal display only counts.
struct RecordingHost : BoxTransfer::Host {
    void ShowModal() override { ++shown; }
    void HideDialog() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

// One step of a scripted sequence: what the instrument sends (or the time passing, or nothing
// when the step is the menu's), then the messages the editor sends in answer, by their first
// bytes, and what the dialog shows.
struct Step {
    const char* what;
    std::vector<ByteBuffer> sentHeads;  // each sent message starts with these bytes
    std::string status;
    bool running;
};

class BoxOperationsTest : public effect_sends_fixture::EffectSendsTest {
protected:
    BoxOperationsTest() {
        editState().CUR_CHANNEL = kChannel;
        editState().Cur_Chain = kChain;
        editState().offline = true;  // on line
        FX_Module::FXCHANGED() = false;
        receive(baseReply(4));
        for (int box = 0; box < 4; ++box) receive(boxReply(box, box));
        sent.messages.clear();
    }

    static void receive(const ByteBuffer& message) { transport().FIFO->Receive(message); }

    // The messages sent since the last call.
    std::vector<ByteBuffer> takeSent() {
        std::vector<ByteBuffer> out = std::move(sent.messages);
        sent.messages.clear();
        return out;
    }
    // A box section as the editor sends it: its head, then the packed block and F7.
    static ByteBuffer boxSection(int box, int op, int marker) {
        return join({sectionHead(0x10 + box, op), MIDI_codec_Module::Data_Pack(boxBlock(marker))});
    }
    static ByteBuffer sectionHead(int segment, int op) {
        return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 0, segment, 0x21, op});
    }

    // Checks what the editor sent and what the dialog shows after one step.
    void expectStep(const Step& step) {
        SCOPED_TRACE(step.what);
        const std::vector<ByteBuffer> got = takeSent();
        if (!got.empty()) lastTaken = got.back();
        ASSERT_EQ(got.size(), step.sentHeads.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].mid(0, step.sentHeads[i].size()), step.sentHeads[i]) << "message " << i;
        }
        if (!step.status.empty()) {
            EXPECT_EQ(transfer.Stat(), step.status);
        }
        EXPECT_EQ(transfer.Running(), step.running);
    }

    RecordingHost host;
    BoxTransfer::Transfer transfer{host};
    ByteBuffer lastTaken;  // the last message the editor sent, which the next answer answers
};

TEST_F(BoxOperationsTest, TheMenuOffersWhatCanRunForTheBoxCountAndClipboard) {
    struct Case {
        const char* name;
        int box;
        int count;
        std::optional<std::string> clipboard;
        std::vector<std::string> captions;  // a leading "x " marks a disabled item
    } const cases[] = {
        {"the only box, nothing copied", 0, 1, std::nullopt,
         {"Copy FX 1: 101 Plate", "x Paste FX Box ", "Paste FX Box from other FX Chains", "-",
          "Insert FX Box before...", "Insert FX Box after...", "-", "x Remove FX 1: 101 Plate", "-", "x Move Up",
          "x Move Down"}},
        {"a middle box of a full chain", 3, 16, std::string("  Warm Hall "),
         {"Copy FX 4: 101 Plate", "Paste FX Box Warm Hall", "Paste FX Box from other FX Chains", "-",
          "Remove FX 4: 101 Plate", "-", "Move Up", "Move Down"}},
        {"the last of 15 boxes", 14, 15, std::string("Echo"),
         {"Copy FX 15: 101 Plate", "Paste FX Box Echo", "Paste FX Box from other FX Chains", "-",
          "Insert FX Box before...", "Insert FX Box after...", "-", "Remove FX 15: 101 Plate", "-", "Move Up",
          "x Move Down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> captions;
        for (const platform::MenuItem& item : FX_menu_Module::BoxMenu("101 Plate", c.box, c.count, c.clipboard)) {
            captions.push_back((item.enabled ? "" : "x ") + item.text);
        }
        EXPECT_EQ(captions, c.captions);
    }
    const auto items = FX_menu_Module::BoxMenu("n", 1, 3, std::nullopt);
    std::vector<int> tags;
    for (const platform::MenuItem& item : items) {
        if (item.text != "-") tags.push_back(item.tag);
    }
    EXPECT_EQ(tags, (std::vector<int>{3, 4, 35, 1, 5, 2, 40, 41}));
}

TEST_F(BoxOperationsTest, MovingUpExchangesTheBoxesThroughTheirAcknowledgementsAndReadsBothAgain) {
    dialogs.menuAnswers.push_back(FX_menu_Module::kMoveUp);
    ASSERT_EQ(FX_menu_Module::PopUpFXChainBev("103 Box", kChain, 3, 0, 0).text(), "");
    EXPECT_EQ(host.shown, 1);
    EXPECT_TRUE(FX_Module::FXCHANGED());
    expectStep({"Move Up on box 4", {baseRequest()}, "Moving Boxes 3 and 4", true});
    receive(baseReply(4));
    expectStep({"base", {boxRequest(2)}, "Base: Test Chain", true});
    receive(boxReply(2, 2));
    expectStep({"box 3", {boxRequest(3)}, "Receiving FX Box: 3", true});
    receive(boxReply(3, 3));
    expectStep({"box 4: box 4's block goes to box 3", {sectionHead(0x12, 1)}, "Receiving FX Box: 4", true});
    EXPECT_EQ(lastTaken, boxSection(2, 1, 3));
    receive(answerTo(lastTaken, 0));
    expectStep({"box 3 taken: box 3's block goes to box 4", {sectionHead(0x13, 1)}, "", true});
    EXPECT_EQ(lastTaken, boxSection(3, 1, 2));
    receive(answerTo(lastTaken, 0));
    expectStep({"box 4 taken: the base", {sectionHead(0x00, 5)}, "", true});
    receive(answerTo(lastTaken, 0));
    expectStep({"base taken: both boxes are read again", {baseRequest()}, "Requesting Boxes 3 and 4", true});
    receive(baseReply(4));
    expectStep({"base", {boxRequest(2)}, "Base: Test Chain", true});
    receive(boxReply(2, 3));
    expectStep({"box 3", {boxRequest(3)}, "", true});
    receive(boxReply(3, 2));
    expectStep({"box 4 ends it", {}, BoxTransfer::kFirstStatus, false});
    EXPECT_EQ(host.hidden, 1);
    EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);
}

TEST_F(BoxOperationsTest, CopyingTakesTheBoxFromTheInstrumentAndPastingSendsBoxThenBaseThenReadsTheChain) {
    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kCopy, kChain, 0).text(), "");
    EXPECT_FALSE(FX_Module::FXCHANGED());
    expectStep({"Copy on box 1", {boxRequest(0)}, "Copying FX Box 1", true});
    receive(boxReply(2, 2));
    expectStep({"another box changes no clipboard", {}, "Receiving FX Box: 3", true});
    receive(boxReply(0, 7));
    expectStep({"box 1 is copied and ends it", {}, BoxTransfer::kFirstStatus, false});
    ASSERT_NE(transfer.CopyBuffer(), nullptr);
    EXPECT_EQ(transfer.CopyBuffer()->FromBX[0], 0);

    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kPaste, kChain, 2).text(), "");
    EXPECT_TRUE(FX_Module::FXCHANGED());
    expectStep({"Paste on box 3", {baseRequest()}, "Sending Box 3", true});
    receive(baseReply(4));
    expectStep({"base: the copied box goes to box 3", {sectionHead(0x12, 1)}, "Base: Test Chain", true});
    EXPECT_EQ(lastTaken, boxSection(2, 1, 7));
    EXPECT_EQ(FX_menu_Module::ShownMode(), EffectTransfer::kPasteBoxSent);
    receive(answerTo(lastTaken, 0));
    expectStep({"box taken: the base", {sectionHead(0x00, 1)}, "", true});
    EXPECT_EQ(FX_menu_Module::ShownMode(), EffectTransfer::kPasteBaseSent);
    receive(answerTo(lastTaken, 0));
    expectStep({"base taken: the chain is read again", {baseRequest()}, "", true});
    EXPECT_EQ(FX_menu_Module::ShownMode(), 0);
    receive(baseReply(4));
    for (int box = 0; box < 3; ++box) receive(boxReply(box, box));
    expectStep({"boxes 1 to 3", {}, "Receiving FX Box: 3", true});
    receive(boxReply(3, 3));
    expectStep({"the last box ends it", {}, BoxTransfer::kFirstStatus, false});
    EXPECT_EQ(host.shown, 2);
    EXPECT_EQ(host.hidden, 2);
}

TEST_F(BoxOperationsTest, ARefusedPasteEndsWithTheReasonAndTheChainReadAgain) {
    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kCopy, kChain, 1).text(), "");
    receive(boxReply(1, 5));
    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kPaste, kChain, 0).text(), "");
    takeSent();
    receive(baseReply(4));
    expectStep({"base: the box goes to box 1", {sectionHead(0x10, 1)}, "", true});
    const ByteBuffer refusal = answerTo(lastTaken, 0x21);
    receive(refusal);
    expectStep({"refused: the chain is read again", {baseRequest()},
                DumpFrame::ErrorReplyText(*DumpFrame::ReadHeader(refusal)), true});
    receive(baseReply(4));
    for (int box = 0; box < 4; ++box) receive(boxReply(box, box));
    expectStep({"the re-read ends it", {}, BoxTransfer::kFirstStatus, false});
}

TEST_F(BoxOperationsTest, InsertAndRemoveReadTheChainOnceTheInstrumentTookTheCommand) {
    struct Case {
        const char* name;
        int code;
        int box;
        ByteBuffer command;
    } const cases[] = {
        {"insert before box 2", FX_menu_Module::kInsertBefore, 1, bytes({0xF0, 0x07, 0x18, 0x00, 0x23, 0x04, 0x21, 0x01, 0xF7})},
        {"insert after box 4", FX_menu_Module::kInsertAfter, 3, bytes({0xF0, 0x07, 0x18, 0x00, 0x23, 0x04, 0x21, 0x04, 0xF7})},
        {"remove box 3", FX_menu_Module::kRemove, 2, bytes({0xF0, 0x07, 0x18, 0x00, 0x24, 0x04, 0x21, 0x02, 0xF7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FX_Module::FXCHANGED() = false;
        ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(c.code, kChain, c.box).text(), "");
        EXPECT_TRUE(FX_Module::FXCHANGED());
        // Only the dialog's own request goes out before the instrument has answered the command.
        expectStep({"command", {c.command, baseRequest()}, "", true});
        receive(answerTo(c.command, 0));
        expectStep({"command taken: the chain is asked for again", {baseRequest()}, "", true});
        receive(baseReply(4));
        for (int box = 0; box < 4; ++box) receive(boxReply(box, box));
        expectStep({"the last box ends it", {}, BoxTransfer::kFirstStatus, false});
    }
}

// The receive object's own transaction (here the read of a stored setup's base) is left waiting
// as it was. The silence closes the dialog at once (it blocks the chain editor no longer) and is
// told in the notices; the chain is asked for once more.
TEST_F(BoxOperationsTest, ASilentInstrumentClosesTheDialogTellsWhyAndAsksForTheChainOnceMore) {
    FIFOClass& fifo = *transport().FIFO;
    fifo.StartRec(RequestTransaction::kStoredSetupBase, 0, 5, nullptr, nullptr, nullptr);
    const int recType = fifo.RecType;
    takeSent();
    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kMoveDown, kChain, 0).text(), "");
    expectStep({"Move Down on box 1", {baseRequest()}, "Moving Boxes 1 and 2", true});
    EXPECT_EQ(fifo.RecType, recType);
    EXPECT_TRUE(fifo.AwaitingReply());
    clock.advance(BoxTransfer::kAnswerTimeoutMs - 1);
    receive(baseReply(4));
    expectStep({"the base comes just in time", {boxRequest(0)}, "Base: Test Chain", true});
    // The setup read says the same words when its own wait ends meanwhile.
    const auto told = [this] { return notices.log.countOf(BoxTransfer::kNoAnswer).value_or(0); };
    const std::uint64_t toldBefore = told();
    const bool setupWaited = fifo.AwaitingReply();
    clock.advance(BoxTransfer::kAnswerTimeoutMs);
    const std::uint64_t bySetupRead = setupWaited && !fifo.AwaitingReply() ? 1 : 0;
    expectStep({"no box: the wait ends", {baseRequest()}, BoxTransfer::kFirstStatus, false});
    EXPECT_FALSE(transfer.Shown()) << "the dialog stays after the silence";
    EXPECT_EQ(host.hidden, 1);
    EXPECT_EQ(transfer.Failure(), BoxTransfer::kNoAnswer);
    EXPECT_EQ(told(), toldBefore + bySetupRead + 1) << "the dialog's silence is not in the notices";
    EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);
    receive(boxReply(0, 0));
    expectStep({"a late box goes nowhere", {}, BoxTransfer::kFirstStatus, false});
    clock.advance(10 * BoxTransfer::kAnswerTimeoutMs);
    expectStep({"nothing more", {}, "", false});
    EXPECT_EQ(host.hidden, 1);
    // The dialog's silence and the setup read's own: one text, told once by each.
    EXPECT_EQ(notices.log.notices().size(), 1U);
    EXPECT_EQ(notices.log.countOf(RequestTransaction::kNoAnswerText), 2U);
}

TEST_F(BoxOperationsTest, OpeningTheDialogAgainWhileShownSwitchesItWithoutASecondModalShow) {
    FX_menu_Module::ReceiveFX(EffectTransfer::kRequestOneBox, 2, 0);
    expectStep({"re-read box 3", {baseRequest()}, "Requesting Box 3", true});
    FX_menu_Module::ReceiveFX(EffectTransfer::kRequestTwoBoxes, 0, 1);
    expectStep({"switched", {baseRequest()}, "Requesting Boxes 1 and 2", true});
    EXPECT_EQ(host.shown, 1);
    transfer.Event_MouseDown();
    EXPECT_FALSE(transfer.Shown());
    EXPECT_EQ(FX_menu_Module::ShownMode(), std::nullopt);
}

TEST_F(BoxOperationsTest, OffLineNothingIsSentAndOnlyTheLocalCopyChanges) {
    editState().offline = false;
    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kCopy, kChain, 1).text(), "");
    ASSERT_NE(transfer.CopyBuffer(), nullptr);
    EXPECT_EQ(transfer.CopyBuffer()->DATAX[0], editState().ZR5Chain(kChain).DAT_X[1]);
    ASSERT_EQ(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kPaste, kChain, 3).text(), "");
    EXPECT_EQ(editState().ZR5Chain(kChain).DAT_X[3], editState().ZR5Chain(kChain).DAT_X[1]);
    for (const int code : {FX_menu_Module::kInsertBefore, FX_menu_Module::kRemove, FX_menu_Module::kMoveUp}) {
        EXPECT_EQ(FX_menu_Module::RunBoxMenuItem(code, kChain, 2).text(), FX_menu_Module::NotConnectedText());
    }
    FX_menu_Module::ReceiveFX(0, 0, 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(host.shown, 0);
}

}  // namespace box_operations_test
