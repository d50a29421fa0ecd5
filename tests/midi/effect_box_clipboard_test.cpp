// The effect box clipboard: the chain base rewritten for a paste, a move and an import, and the
// messages each sends, one per acknowledgement where the instrument is waited for.

#include <cstdint>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "midi/protocol/exchange/windows/effect_transfer_acks.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "midi/transport.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/views/transfer_window_views.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace receive_test {
namespace {

using namespace EffectTransfer;

// Drives the paste, move and import of effect boxes without an instrument: outgoing messages
// collect in `sent`, and a test answers them by handing the transfer handlers an acknowledgement
// built from what was sent. The clipboard `clip` and the chain model in the edit state share the
// work, so the checks compare which of the two holds a change at each step. They rely on the
// layout of the chain block: fifteen ten-byte modulation rows from byte 50, the box count at byte
// 201, and two-byte effect ids from byte 202.
constexpr int kChain = 4;

// A 234-byte chain block of `boxes` boxes with every modulation row empty.
ByteBuffer chainBlock(int boxes) {
    // The size follows from the ids: sixteen boxes of two bytes from byte 202 end at 202 + 32 =
    // 234.
    ByteBuffer block(234);
    for (int row = 0; row < 15; ++row) {
        // Only the first four of a row's ten bytes become 255 and the rest stay zero. A row
        // emptied by a paste is expected to show this same pattern.
        for (std::size_t i = 0; i < 4; ++i) block.setU8(50 + 10 * static_cast<std::size_t>(row) + i, 255);
    }
    block.setU8(201, static_cast<std::uint8_t>(boxes));
    return block;
}

// Row `row` aims at box `box`, with a depth byte telling the rows apart.
void aim(ByteBuffer& block, int row, int box) {
    // Row 3, for example, starts at byte 80, so its box number is at 81 and its depth at 89.
    const auto at = 50 + 10 * static_cast<std::size_t>(row);
    block.setU8(at, 0);
    block.setU8(at + 1, static_cast<std::uint8_t>(box));
    // Adding one keeps the depth of row 0 from being zero, so a row that was emptied differs from
    // one that was kept.
    block.setU8(at + 9, static_cast<std::uint8_t>(row + 1));
}

ByteBuffer row(const ByteBuffer& block, int r) { return block.mid(50 + 10 * static_cast<std::size_t>(r), 10); }

ByteBuffer boxBlock(int mark) {
    ByteBuffer block(40);
    block.setU8(0, static_cast<std::uint8_t>(mark));
    return block;
}

// The first ten bytes address the message, with the section at byte 8 and the chain at byte 9. The
// function byte at 10 becomes 0 and the data is dropped.
ByteBuffer ackOf(const ByteBuffer& message) { return join({message.mid(0, 10), bytes({0x00, 0xF7})}); }

class EffectBoxClipboardTest : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        // The value runs against the name: true lets messages leave, and the off-line tests set it
        // to false.
        editState().offline = true;  // on line
        editState().Cur_Chain = kChain;
    }
    // The block is packed on its way in, and the model's DAT_C then holds it unpacked. A failing
    // ASSERT leaves only this helper, not the test that called it.
    void chainHolds(const ByteBuffer& block) {
        ASSERT_TRUE(editState().ZR5Chain.write(test_seam::key, kChain).SetChain(test_seam::key, join({nameField("Chain"), packed(block)}), kChain));
    }
    const FXChainClass& model() { return editState().ZR5Chain(kChain); }
    FXBoxObjClass clip;
};

TEST_F(EffectBoxClipboardTest, FxIdIsWrittenHighByteFirstInItsBoxPlace) {
    clip.Base = chainBlock(4);
    clip.SetNewFID(2, 300);
    // Box 2 has its id at 202 + 2 * 2 = 206, and 300 is 1 * 256 + 44.
    EXPECT_EQ(clip.Base.mid(206, 2), bytes({1, 44}));
    clip.SetNewFID(15, 65535);
    EXPECT_EQ(clip.Base.mid(232, 2), bytes({255, 255}));
    // The calls that follow each step just outside a range: boxes end at 15, rows run from 0 to
    // 14.
    const ByteBuffer before = clip.Base;
    clip.SetNewFID(16, 300);   // no such box
    clip.SetBASEMODno(15, 1);  // no such row
    clip.ResetMOD(-1);
    EXPECT_EQ(clip.Base, before);
    clip.Base = ByteBuffer(100);  // a base too short for the ids is left alone
    clip.SetNewFID(2, 300);
    EXPECT_EQ(clip.Base, ByteBuffer(100));
}

TEST_F(EffectBoxClipboardTest, PasteEmptiesTheRowsAimedAtTheTargetAndSendsTheBaseAfterTheBoxIsTaken) {
    ByteBuffer block = chainBlock(6);
    aim(block, 0, 2);
    aim(block, 1, 5);
    chainHolds(block);
    // A paste takes its block and id from entry 0; ToBX_A names the box place they go to.
    clip.DATAX[0] = boxBlock(0x33);
    clip.FID[0] = 300;
    clip.ToBX_A = 2;
    Error_Handlers::TransferDialog dialog;
    // The handler is called directly here, so the test itself sets the step that waits for the
    // box's acknowledgement.
    dialog.FlagX = kPasteBoxSent;

    clip.Paste_Send_Box();
    ASSERT_EQ(sent.messages.size(), 1u);
    const ByteBuffer boxMessage = sent.messages[0];
    EXPECT_EQ(boxMessage.u8(8), 16 + 2);
    EXPECT_EQ(boxMessage.u8(10), 1);
    EXPECT_EQ(model().DAT_X[2].u8(0), 0x33) << "the chain model takes the box";

    Error_Handlers::Handle_Err_Paste_BaseFX(ackOf(sent.messages[0]), clip, dialog);  // ack of the box
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(dialog.FlagX, kPasteBaseSent);
    const ByteBuffer baseMessage = sent.messages[1];
    EXPECT_EQ(baseMessage.u8(8), 0);
    EXPECT_EQ(baseMessage.u8(10), 1);
    // Row 0 aimed at box 2, whose content is replaced, so its target and its depth of 1 are both
    // gone. Row 1 aims at box 5 and row 2 at nothing, and both stay as they were.
    EXPECT_EQ(row(clip.Base, 0), bytes({255, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(clip.Base, 1), row(block, 1));
    EXPECT_EQ(row(clip.Base, 2), row(block, 2));
    EXPECT_EQ(clip.Base.mid(206, 2), bytes({1, 44}));
    EXPECT_EQ(model().DAT_C, block) << "the model waits for the instrument's base";
    // The base went out with function byte 1 and the acknowledgement carries 0, so the match
    // cannot depend on that byte.
    EXPECT_TRUE(Error_Handlers::CompareERR(ackOf(baseMessage), clip.Err_Mess_Base));
}

TEST_F(EffectBoxClipboardTest, PasteOfAnEmptyClipboardSendsNothing) {
    chainHolds(chainBlock(3));
    clip.ToBX_A = 1;
    clip.Paste_Send_Box();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(clip.Err_Mess_A.has_value());
}

// Off line nothing leaves, so no message is kept whose acknowledgement could move the paste on:
// the last message sent before is another's.
TEST_F(EffectBoxClipboardTest, OffLineAPasteChangesTheModelAndKeepsNoMessage) {
    chainHolds(chainBlock(3));
    // This has the address that a paste into box 1 of chain 4 would use. If the paste kept the
    // transport's last message without sending one, Err_Mess_A would be filled with it.
    transport().SysexSend = bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, 0, 16 + 1, kChain, 1, 0, 0xF7});
    editState().offline = false;
    clip.DATAX[0] = boxBlock(0x21);
    clip.ToBX_A = 1;
    clip.Paste_Send_Box();
    clip.Paste_Send_Base();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(model().DAT_X[1].u8(0), 0x21);
    EXPECT_FALSE(clip.Err_Mess_A.has_value());
    EXPECT_FALSE(clip.Err_Mess_Base.has_value());
}

TEST_F(EffectBoxClipboardTest, MoveSwapsTargetsAndIdsAndSendsBoxABoxBBaseOnePerAcknowledgement) {
    ByteBuffer block = chainBlock(3);
    // Rows 3 and 4 aim at the two boxes that change places; row 5 aims at a third box and must not
    // change.
    aim(block, 3, 0);
    aim(block, 4, 1);
    aim(block, 5, 2);
    chainHolds(block);
    clip.DATAX = {boxBlock(0xA0), boxBlock(0xB0)};
    clip.FID = {300, 513};
    Error_Handlers::TransferDialog dialog;

    clip.Exchange(0, 1);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].u8(8), 16);
    // Section 16 is the place of box 0, and it now carries the block of box 1. The data starts at
    // byte 11, behind the function byte.
    EXPECT_EQ(sent.messages[0].mid(11, 7), MIDI_codec_Module::Data_Pack(boxBlock(0xB0)).mid(0, 7));
    // Rows 3 and 4 start at bytes 80 and 90, so the low target bytes are at 81 and 91.
    EXPECT_EQ(clip.Base.u8(51 + 30), 1);
    EXPECT_EQ(clip.Base.u8(51 + 40), 0);
    EXPECT_EQ(row(clip.Base, 5), row(block, 5));
    EXPECT_EQ(clip.Base.u8(50 + 30), 0) << "the high byte of a target stays";
    // The ids change places with the boxes: 513 is 2 * 256 + 1 and now belongs to box 0, while 300
    // follows as 1, 44 for box 1.
    EXPECT_EQ(clip.Base.mid(202, 4), bytes({2, 1, 1, 44}));

    // An acknowledgement of another section advances nothing.
    Error_Handlers::Handle_Err_ExchangeFX(bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, 0, 16 + 5, kChain, 0, 0xF7}), clip, dialog);
    EXPECT_EQ(sent.messages.size(), 1u);

    Error_Handlers::Handle_Err_ExchangeFX(ackOf(sent.messages[0]), clip, dialog);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1].u8(8), 17);
    Error_Handlers::Handle_Err_ExchangeFX(ackOf(sent.messages[1]), clip, dialog);
    ASSERT_EQ(sent.messages.size(), 3u);
    EXPECT_EQ(sent.messages[2].u8(8), 0);
    EXPECT_EQ(sent.messages[2].u8(10), 5);
}

TEST_F(EffectBoxClipboardTest, MoveWithAnEmptyEntryChangesAndSendsNothing) {
    chainHolds(chainBlock(3));
    clip.DATAX[0] = boxBlock(1);
    clip.Exchange(0, 1);
    // The clipboard's base is still empty, so the move gives up before it takes over the model's
    // base.
    EXPECT_TRUE(clip.Base.empty());
    EXPECT_TRUE(sent.messages.empty());
}

struct RecordingTransferWindow : TransferWindowViews {
    std::vector<std::string> calls;
    bool RecFX_ShowMe(int mode, int a, int b) override {
        calls.push_back(std::to_string(mode) + " " + std::to_string(a) + " " + std::to_string(b));
        return true;
    }
};

TEST_F(EffectBoxClipboardTest, ImportOffLineTakesBoxAndBaseIntoTheModelAndSendsNothing) {
    editState().offline = false;
    ByteBuffer block = chainBlock(4);
    aim(block, 7, 3);
    chainHolds(block);
    clip.DATAX[0] = boxBlock(0x44);
    clip.FID[0] = 258;
    clip.SendBox(3);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(model().DAT_X[3].u8(0), 0x44);
    // The id 258 is 1 * 256 + 2, so both of its bytes matter and swapped bytes would show.
    EXPECT_EQ(model().FXID[3], 258);
    EXPECT_EQ(model().ChainName(), "Chain");
    // Off line no instrument returns a base, so the import puts the rewritten one into the model
    // itself; the on-line paste leaves DAT_C alone.
    EXPECT_EQ(row(model().DAT_C, 7), bytes({255, 255, 255, 255, 0, 0, 0, 0, 0, 0}));

    FXBoxObjClass empty;
    empty.SendBox(3);
    // Box places end at 15, so 16 is refused as well as an empty entry.
    empty.SendBox(16);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(EffectBoxClipboardTest, ImportOnLineTakesThePasteStepsAndLeavesTheModelToTheInstrument) {
    RecordingTransferWindow window;
    changeHub().attach<TransferWindowViews>(&window);
    ByteBuffer block = chainBlock(4);
    chainHolds(block);
    clip.DATAX[0] = boxBlock(0x44);
    clip.FID[0] = 258;
    clip.SendBox(3);
    EXPECT_TRUE(sent.messages.empty()) << "each step waits for the one before";
    // The import only opens the transfer window, with operation 117 for box 3; the sending is left
    // to the steps that follow.
    EXPECT_EQ(window.calls, std::vector<std::string>{"117 3 0"});
    EXPECT_EQ(clip.ToBX_A, 3);
    EXPECT_NE(model().FXID[3], 258);
    // The hub was given a pointer to a local, so it must be detached before the test returns. The
    // checks above are EXPECTs, which do not leave the test early.
    changeHub().detach<TransferWindowViews>(&window);
}

}  // namespace
}  // namespace receive_test
