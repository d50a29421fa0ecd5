// The effect chain in edit received from the instrument: the model it lands in, the windows told,
// and the steps of the effect transfer dialog.

#include <string>
#include <vector>

#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/store/object_store.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace receive_test {
namespace {

using namespace EffectTransfer;

// Feeds replies of the instrument through the receive path and checks three results: what the
// chain model holds, which open window is told, and which message goes out next. The dialog's
// FlagX selects the operation, and Exchange_A and Exchange_B name its boxes. A base reply starts
// the operation, and box replies then fill the dialog's exchange or copy buffer until Action is
// called. Recording subclasses stand in for the windows, so a test reads the order of events from
// their lists and counters. The later tests cover stored replies, acknowledgements, refusals and
// the read of a whole chain.
constexpr int kChannel = 2;

// A chain base section: the name field, then a 234-byte chain block naming `boxes` boxes whose
// effect ids are 7, 8, 9 ... packed, then F7.
ByteBuffer baseSection(const std::string& name, int boxes) {
    ByteBuffer block(234);
    block.setU8(201, static_cast<std::uint8_t>(boxes));
    // Ids are stored high byte first from byte 202, so the low byte of box j is at 203 + 2 * j.
    // Box 2 gets id 9, and the tests below expect these values in FID.
    for (int j = 0; j < boxes; ++j) block.setU8(static_cast<std::size_t>(203 + 2 * j), static_cast<std::uint8_t>(7 + j));
    return join({nameField(name), packed(block)});
}

// A box block of `length` bytes whose first byte is `mark`; bytes 4 and 5 count the words behind
// its first six bytes.
ByteBuffer markedBlock(int mark, std::size_t length = 40) {
    // The length must be at least 6, since the subtraction below is unsigned and would wrap. A
    // length of 40 gives (40 - 6) / 2 = 17 words.
    ByteBuffer block(length);
    block.setU8(0, static_cast<std::uint8_t>(mark));
    block.setU16(4, static_cast<std::uint16_t>((length - 6) / 2));
    return block;
}

ByteBuffer boxSection(int mark) { return packed(markedBlock(mark)); }

// Segment 0 is the base and 16 + n is box n. The 1 before the section is the function byte of a
// reply that carries data; a request has 0 there.
ByteBuffer editReply(int segment, int chain, const ByteBuffer& section) {
    return reply(13, 0, kChannel, segment, chain, 1, section);
}

// Counts the call in place of sending, so the paste step can be checked without a filled
// clipboard. The other members are the real ones, and the receive path fills them.
struct RecordingBoxBuffer : FXBoxObjClass {
    int pasted = 0;
    void Paste_Send_Box() override { ++pasted; }
};

// Both buffers belong to the recorder and are handed out by reference, so what the receive path
// writes into them can be read directly from `exchange` and `copy`.
struct RecordingDialog : RecFX {
    std::vector<std::string> stat;
    int actions = 0;
    bool closed = false;
    RecordingBoxBuffer exchange, copy;
    void SetStat(const std::string& text) override { stat.push_back(text); }
    void Action() override { ++actions; }
    void Close() override { closed = true; }
    std::vector<std::string> refused;
    void Refused(const std::string& why) override { refused.push_back(why); }
    std::vector<int> receives;  // the operations the dialog was opened again with
    // Only the operation is kept, since the tests ask whether the dialog was started again and
    // with which flag.
    void ReceiveFX(int flag, int /*a*/, int /*b*/) override { receives.push_back(flag); }
    FXBoxObjClass& Exchange_FXBox() override { return exchange; }
    FXBoxObjClass& Copy_FXBox() override { return copy; }
};

struct RecordingModulation : ModulationWindow {
    int updates = 0;
    void UpdateMeFM() override { ++updates; }
};

struct RecordingChainDisplay : ChainEditorDisplay {
    std::vector<std::string> captions;
    // The index goes in front of the text, so one list shows both which caption was set and in
    // what order.
    void SetCaption(int index, const std::string& text) override {
        captions.push_back(std::to_string(index) + " " + text);
    }
};

class EffectChainReceiveTest : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        ReceiveHooks::installReplyReceivers(nullptr);  // the receive object's own
        editState().CUR_CHANNEL = kChannel;
        // The edit state outlives the fixture and only borrows the store, so TearDown clears the
        // pointer before the store is destroyed.
        editState().ZR5OBJ = &store;
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        ReceiveTest::TearDown();
    }
    // The fields are set before attaching, so the dialog is never reachable with the operation of
    // an earlier case. In a loop it has to be detached again before the next call.
    void showDialog(int flag, int a, int b) {
        dialog.FlagX = flag;
        dialog.Exchange_A = a;
        dialog.Exchange_B = b;
        changeHub().attach<RecFX>(&dialog);
    }
    // The chain in edit (chain 4) holds a base of `boxes` boxes.
    void chainInEdit(int boxes) {
        editState().Cur_Chain = 4;
        // The base is written straight into the model and not received, so no window is told and
        // no step of the dialog runs.
        ASSERT_TRUE(editState().ZR5Chain.write(test_seam::key, 4).SetChain(test_seam::key, baseSection("Chain", boxes), 4));
    }
    // The request of box `box` of chain 4 in edit on the channel.
    static ByteBuffer askBox(int box) { return bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, kChannel, 16 + box, 4, 0x00, 0xF7}); }

    ZR5Class store;
    RecordingDialog dialog;
};

TEST_F(EffectChainReceiveTest, BaseLandsInTheModelOfTheChainItNamesAndMakesItCurrent) {
    editState().Cur_Chain = 3;
    // The reply names chain 9 while chain 3 is current, so a receiver that stored into the current
    // chain would fail here.
    receive(editReply(0, 9, baseSection("Nine", 2)));
    EXPECT_EQ(editState().Cur_Chain, 9);
    EXPECT_EQ(editState().ZR5Chain(9).ChainName(), "Nine");
    EXPECT_EQ(editState().ZR5Chain(9).NoOfBoxes(), 2);
    EXPECT_TRUE(editState().ZR5Chain(3).Chain.empty()) << "the chain current before is left alone";

    receive(editReply(16 + 1, 9, boxSection(0x55)));
    EXPECT_EQ(editState().ZR5Chain(9).DAT_X[1].u8(0), 0x55);
    EXPECT_TRUE(noticeTexts().empty());
}

TEST_F(EffectChainReceiveTest, DamagedBaseChangesNothingAndIsTold) {
    chainInEdit(2);
    showDialog(kMoveBoxes, 0, 1);
    // A whole chain block has 234 bytes and this one has 30. The dialog waits for a base to start
    // its move, yet box A must not be asked for.
    receive(editReply(0, 4, join({nameField("Short"), packed(ByteBuffer(30))})));
    EXPECT_EQ(editState().ZR5Chain(4).ChainName(), "Chain");
    EXPECT_TRUE(dialog.stat.empty());
    EXPECT_EQ(sent.messages.size(), 0u);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{kDamagedChainText});
}

// A box section one or two bytes short or long is refused with the bytes it came with and the
// bytes its block gives it, and the box keeps what it held; a dialog waiting for the box ends its
// wait with the same words. A block
// of whole groups of seven packs to whole groups of eight, so one byte more unpacks to the same
// block: only the section's own length tells it.
TEST_F(EffectChainReceiveTest, ABoxSectionShortOrLongIsRefusedAndTheBoxKeepsWhatItHeld) {
    struct Case {
        std::size_t block;  // its packed section is 46 bytes for 40, 48 for 42
        int change;         // bytes taken off or put on before F7
        const char* told;
    };
    const Case cases[] = {
        {40, -1, "Box 2 of the effect chain in edit came 1 byte short (45 bytes where its data gives 46)"},
        {40, -2, "Box 2 of the effect chain in edit came 2 bytes short (44 bytes where its data gives 46)"},
        {40, 1, "Box 2 of the effect chain in edit came 1 byte long (47 bytes where its data gives 46)"},
        {42, 1, "Box 2 of the effect chain in edit came 1 byte long (49 bytes where its data gives 48)"},
        {42, 2, "Box 2 of the effect chain in edit came 2 bytes long (50 bytes where its data gives 48)"},
        {42, -1, "Box 2 of the effect chain in edit came 1 byte short (47 bytes where its data gives 48)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        notices.log.clear();
        chainInEdit(2);
        receive(editReply(16 + 1, 4, boxSection(0x44)));
        // A copy, so it can be compared with the box after the damaged section has arrived.
        const ByteBuffer held = editState().ZR5Chain(4).DAT_X[1];
        showDialog(kRequestOneBox, 1, 0);
        // Packing turns each group of seven bytes into eight and adds one byte to a remainder: 40
        // is five groups and 5 bytes, giving 40 + 6 = 46, and 42 is six groups, giving 48.
        ByteBuffer section = MIDI_codec_Module::Data_Pack_NoF7(markedBlock(0x66, c.block));
        // The section is cut or lengthened before F7 is added, so the message still ends properly
        // and only its length is wrong.
        if (c.change < 0) section.resize(section.size() - static_cast<std::size_t>(-c.change));
        for (int k = 0; k < c.change; ++k) section.append(0);
        section.append(0xF7);
        receive(editReply(16 + 1, 4, section));
        EXPECT_EQ(editState().ZR5Chain(4).DAT_X[1], held);
        ASSERT_EQ(noticeTexts().size(), 1u);
        EXPECT_EQ(noticeTexts()[0], std::string(c.told) + " and was not taken: the box keeps what it held.");
        // A refused box must not pass for a received one: there is no progress text and no Action,
        // only the call to Refused.
        EXPECT_TRUE(dialog.stat.empty());
        EXPECT_EQ(dialog.actions, 0);
        EXPECT_EQ(dialog.refused, noticeTexts()) << "the dialog's wait for the box ends with why";
        dialog.refused.clear();
        changeHub().detach<RecFX>(&dialog);
    }
    // Whole, both lengths are taken.
    notices.log.clear();
    // The dialog is detached by now, so this checks the model alone. Both lengths are needed
    // because 42 packs to whole groups and 40 does not.
    for (const std::size_t length : {std::size_t{40}, std::size_t{42}}) {
        receive(editReply(16 + 1, 4, packed(markedBlock(0x77, length))));
        EXPECT_EQ(editState().ZR5Chain(4).DAT_X[1], markedBlock(0x77, length));
    }
    EXPECT_TRUE(noticeTexts().empty());
}

TEST_F(EffectChainReceiveTest, OpenModulationWindowAloneIsToldOfABase) {
    RecordingModulation modulation;
    RecordingChainDisplay display;
    // Declared after the display, so the subscription ends before the display is destroyed.
    const Subscription displayOpen = Listen(display);
    showDialog(kMoveBoxes, 0, 1);

    Subscription modulationOpen = Listen(modulation);
    // The dialog is waiting to start a move, but while the modulation window listens the base goes
    // no further than that window: no caption, no progress text and no request for box A.
    receive(editReply(0, 4, baseSection("Hall", 2)));
    EXPECT_EQ(modulation.updates, 1);
    EXPECT_TRUE(display.captions.empty());
    EXPECT_TRUE(dialog.stat.empty());
    EXPECT_TRUE(sent.messages.empty());

    // Ending the subscription counts as closing the window, and the same base now reaches the
    // display and the dialog.
    modulationOpen.reset();
    receive(editReply(0, 4, baseSection("Hall", 2)));
    EXPECT_EQ(display.captions, (std::vector<std::string>{"-1 Hall", "0 Hall"}));
    EXPECT_EQ(dialog.stat, std::vector<std::string>{"Base: Hall"});
}

// What the dialog does after a base depends on its flag. Moves and requests ask for the box in
// Exchange_A, a paste sends its box and goes on to wait for the acknowledgement, and flag 0 does
// nothing more.
TEST_F(EffectChainReceiveTest, BaseTakesTheDialogsFirstStep) {
    struct Case {
        int flag;
        bool asksBoxA;
        int flagAfter;
        int pasted;
    } const cases[] = {
        {kMoveBoxes, true, kMoveBoxes, 0},
        {kRequestTwoBoxes, true, kRequestTwoBoxes, 0},
        {kRequestOneBox, true, kRequestOneBox, 0},
        {kPaste, false, kPasteBoxSent, 1},
        {0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // The dialog and the list of sent messages live through the whole loop, so each case
        // starts by clearing what the one before left.
        sent.messages.clear();
        dialog.copy.pasted = 0;
        showDialog(c.flag, 3, 1);
        receive(editReply(0, 4, baseSection("Chain", 4)));
        // Exactly one request is expected, for box 3 from Exchange_A; box 1 from Exchange_B must
        // not be asked for yet.
        EXPECT_EQ(sent.messages, c.asksBoxA ? std::vector<ByteBuffer>{askBox(3)} : std::vector<ByteBuffer>{});
        EXPECT_EQ(dialog.FlagX, c.flagAfter);
        EXPECT_EQ(dialog.copy.pasted, c.pasted);
        changeHub().detach<RecFX>(&dialog);
    }
}

TEST_F(EffectChainReceiveTest, MoveFillsBothEntriesThenActsEvenWhenBoxAIsTheLast) {
    chainInEdit(3);
    // Box A is 2, the last of three, so its reply would end a plain receive; here it has to lead
    // to the request for box 0.
    showDialog(kMoveBoxes, 2, 0);
    receive(editReply(16 + 2, 4, boxSection(0x22)));
    EXPECT_FALSE(dialog.closed) << "box A is the last box, but box B is still to come";
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{askBox(0)});
    EXPECT_EQ(dialog.actions, 0);
    receive(editReply(16 + 0, 4, boxSection(0x11)));
    EXPECT_EQ(dialog.actions, 1);
    EXPECT_FALSE(dialog.closed);
    const RecordingBoxBuffer& exchange = dialog.exchange;
    EXPECT_EQ(exchange.FromBX, (std::array<int, 2>{2, 0}));
    // The ids come from the base and not from the box replies: box 2 has 7 + 2 = 9 and box 0 has
    // 7.
    EXPECT_EQ(exchange.FID, (std::array<int, 2>{9, 7}));
    EXPECT_EQ(exchange.DATAX[0].u8(0), 0x22);
    EXPECT_EQ(exchange.DATAX[1].u8(0), 0x11);
    // The text counts boxes from one, so box 2 reads as 3 and box 0 as 1.
    EXPECT_EQ(dialog.stat, (std::vector<std::string>{"Receiving FX Box: 3", "Receiving FX Box: 1"}));
}

TEST_F(EffectChainReceiveTest, CopyFillsTheCopyBufferAfresh) {
    chainInEdit(2);
    // Leftovers of an earlier use. The copy must clear them, because a message still kept could
    // match a later acknowledgement that has nothing to do with this box.
    dialog.copy.FromBX[1] = 5;
    dialog.copy.Err_Mess_A = bytes({0xF0, 0xF7});
    showDialog(kCopyBox, 1, 0);
    receive(editReply(16 + 1, 4, boxSection(0x33)));
    EXPECT_EQ(dialog.actions, 1);
    EXPECT_EQ(dialog.copy.FromBX, (std::array<int, 2>{1, 0}));
    // Box 1 has id 7 + 1 = 8 in the base that chainInEdit wrote.
    EXPECT_EQ(dialog.copy.FID[0], 8);
    EXPECT_EQ(dialog.copy.DATAX[0].u8(0), 0x33);
    EXPECT_FALSE(dialog.copy.Err_Mess_A.has_value());
}

// A reply for the chain's last box, which the operation did not ask for, closes only a plain
// receive; a box operation goes on with the boxes it asked for.
TEST_F(EffectChainReceiveTest, LastBoxClosesOnlyAPlainReceive) {
    struct Case {
        int flag;
        bool closes;
    } const cases[] = {
        {0, true},
        {kCopyBox, false},
        {kMoveBoxes, false},
        {kRequestTwoBoxes, false},
        {kRequestOneBox, false},
        {kPasteBoxSent, false},
        {kPasteBaseSent, false},
        {kPaste, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        chainInEdit(4);
        dialog.closed = false;
        dialog.actions = 0;
        // The operation's boxes are 0 and 1 while the reply below is for box 3, the last of four.
        // It therefore fits no entry, and Action must not be called for any flag.
        showDialog(c.flag, 0, 1);
        receive(editReply(16 + 3, 4, boxSection(1)));
        EXPECT_EQ(dialog.closed, c.closes);
        EXPECT_EQ(dialog.actions, 0);
        changeHub().detach<RecFX>(&dialog);
    }
}

TEST_F(EffectChainReceiveTest, BoxWithoutTheDialogOnlyUpdatesTheModel) {
    chainInEdit(2);
    // The dialog exists but was never attached, so nothing can reach it; the empty lists below
    // confirm it.
    receive(editReply(16 + 1, 4, boxSection(0x44)));
    EXPECT_EQ(editState().ZR5Chain(4).DAT_X[1].u8(0), 0x44);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(dialog.stat.empty());
}

TEST_F(EffectChainReceiveTest, StoredRepliesThatCannotBeUsedAskForNothingMore) {
    const int lastChain = ZR5Class::lastIdOf(ObjectKinds::Kind::FXChain);
    // Of full length: 11 bytes of header, 20 of name, 268 for the packed 234-byte block and F7
    // make 300. Only the id passed along with it is out of range.
    const ByteBuffer chainBase = reply(13, 0, 32, 0, 0, 1, join({nameField("X"), packed(ByteBuffer(234))}));
    struct Case {
        const char* name;
        int recType, domain, id, segment;
        ByteBuffer message;
        std::string told;
    } const cases[] = {
        {"preset reply without a preset", RequestTransaction::kStoredEffectPreset, 12, 5, 3,
         reply(12, 5, 32, 3, 0, 1, join({ByteBuffer(108), bytes({0xF7})})),
         "Reply of the instrument out of range: effect preset segment 3"},
        {"chain id 0", RequestTransaction::kChainScan, 13, 0, 0, chainBase,
         "Reply of the instrument out of range: effect chain id 0"},
        {"chain id past the store", RequestTransaction::kStoredChainBase, 13, lastChain + 1, 0, chainBase,
         "Reply of the instrument out of range: effect chain id " + std::to_string(lastChain + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure the messages have a whole length, 120 or 300 bytes, so the refusal comes from
        // the segment or id and not from the size.
        ASSERT_EQ(c.message.size(), c.domain == 12 ? 120u : 300u);
        fifo().StartRec(c.recType, 0, 1, &label, &bar, nullptr);
        // Counted after StartRec, so a request sent by the start itself is not taken for an answer
        // to the bad reply.
        const std::size_t asked = sent.messages.size();
        if (c.domain == 12) {
            fifo().ReceiveROM_FXBox(c.message, c.id, c.domain, c.segment, 0, 1);
        } else {
            fifo().ReceiveROM_FXChain(c.message, c.id, c.domain, c.segment, 0, 1);
        }
        EXPECT_EQ(sent.messages.size(), asked);
        // The receive must end here. If it went on waiting, no further reply would come, since
        // nothing more was asked for.
        EXPECT_FALSE(fifo().AwaitingReply());
        EXPECT_EQ(label.texts.back(), c.told);
    }
}

TEST_F(EffectChainReceiveTest, AnAcknowledgementReachesTheStepOfThePasteShown) {
    ReceiveHooks::installAcknowledgementHandlers(nullptr);  // the defaults
    // The same bytes serve as the message kept by the paste and as the acknowledgement. The other
    // message differs in its section only, 17 against 16.
    const ByteBuffer boxSent = bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, kChannel, 16, 4, 0x00, 0xF7});
    const ByteBuffer other = bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, kChannel, 17, 4, 0x00, 0xF7});
    struct Case {
        const char* name;
        int flag;
        ByteBuffer kept;
        int flagAfter;
    } const cases[] = {
        {"paste, the box sent is taken", 114, boxSent, 116},
        {"paste, another message is taken", 114, other, 114},
        {"copy: no step waits", 110, boxSent, 110},
    };
    // At flag 114 the paste waits for its box and at 116 for its base, so the step moves on only
    // if the kept message matches and the flag is one that waits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.copy.Err_Mess_A = c.kept;
        showDialog(c.flag, 0, 0);
        fifo().ZR5ERRORMESS(boxSent);
        EXPECT_EQ(dialog.FlagX, c.flagAfter);
        changeHub().detach<RecFX>(&dialog);
    }
}

TEST_F(EffectChainReceiveTest, ARefusedStepStopsTheMoveOrPasteAndReadsTheChainAgain) {
    ReceiveHooks::installAcknowledgementHandlers(nullptr);  // the defaults
    // It has the address of boxSent and differs in the function byte, 2 in place of 0, so the
    // match has to go by the address.
    const ByteBuffer refusal = bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, kChannel, 16, 4, 0x02, 0xF7});
    const ByteBuffer boxSent = bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, kChannel, 16, 4, 0x00, 0xF7});
    const ByteBuffer other = bytes({0xF0, 0x07, 0x18, 0x00, 13, 0, 0, kChannel, 17, 4, 0x00, 0xF7});
    struct Case {
        const char* name;
        int flag;
        bool move;
        ByteBuffer kept;
        bool stopped;
    } const cases[] = {
        {"paste, its box refused", 114, false, boxSent, true},
        {"paste, its base refused", 116, false, boxSent, true},
        {"move, its first box refused", 111, true, boxSent, true},
        {"paste, a refusal of another message", 114, false, other, false},
        {"copy: no step waits", 110, false, boxSent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.stat.clear();
        dialog.receives.clear();
        // Fresh buffers, so a message kept for one case cannot match the refusal in the next.
        dialog.copy = RecordingBoxBuffer{};
        dialog.exchange = RecordingBoxBuffer{};
        (c.move ? dialog.exchange : dialog.copy).Err_Mess_A = c.kept;
        // At step 116 the paste waits on its base message, so the refusal has to match this one.
        if (c.flag == 116) dialog.copy.Err_Mess_Base = c.kept;
        showDialog(c.flag, 0, 0);
        fifo().ZR5ERRORMESS(refusal);
        // Flag 0 is the plain receive, which reads the chain again once a step has been refused. A
        // refusal that belongs to no waiting step starts nothing and leaves the status text alone.
        EXPECT_EQ(dialog.receives, c.stopped ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(dialog.stat.size(), c.stopped ? 1U : 0U);
        changeHub().detach<RecFX>(&dialog);
    }
}

// The read of the chain in edit asks for its boxes one by one after the base and ends with the
// last box: the caller's timer fires once and the caller is told of the success.
TEST_F(EffectChainReceiveTest, TheReadOfTheChainInEditEndsAfterItsLastBox) {
    editState().Cur_Chain = 4;
    test_support::RecordingResult result;
    auto done = clock.makeTimer();
    int fired = 0;
    done->setPeriod(1);
    done->setAction([&fired] { ++fired; });
    fifo().StartRec(RequestTransaction::kEditChainBase, 0, 0, &label, &bar, done.get(), &result);
    // Drops whatever the start sent, so the list below holds only the requests for boxes.
    sent.messages.clear();

    receive(editReply(0, 4, baseSection("Hall", 2)));
    // The base names two boxes, and only the first is asked for; each later request waits for the
    // reply before it.
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{askBox(0)});
    receive(editReply(16 + 0, 4, boxSection(1)));
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{askBox(0), askBox(1)}));
    // Box 0 is not the last of the two, so success must not be told yet.
    EXPECT_TRUE(result.ends.empty());
    receive(editReply(16 + 1, 4, boxSection(2)));
    // The timer has a period of 1, so its action can run only once the test clock has moved on by
    // that much.
    clock.advance(1);
    EXPECT_EQ(result.ends, std::vector<std::string>{"ok"});
    EXPECT_EQ(fired, 1);
    // No request for a third box: the count in the base, 2, ends the read.
    EXPECT_EQ(sent.messages.size(), 2u);
}

}  // namespace
}  // namespace receive_test
