// Sends of whole sections into the instrument's edit buffers: each frame byte for byte, the
// editor's own copy taking what was sent, the echo to the receive routines, and the layer send that
// no longer passes itself off as a message of the instrument.

#include "midi/transfer/spool/edit_buffer_sends.h"

#include <functional>

#include "midi/transport.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup_fields/master_object.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace {

using namespace receive_test;
using namespace Sent_Module;

// Serves both as the index into ZR5EDIT and as the channel byte in the header of program and
// algorithm frames.
constexpr int kChannel = 3;

// The header of a frame into an edit copy (id 0): F0 07 18 00 type 00 00 c d e op.
ByteBuffer header(int type, int c, int d, int e, int op) {
    // The closing F7 is not part of the header, because each payload brings its own. The byte c is
    // the channel for types 2 and 5 and stays 0 for the setup, master and chain types.
    return bytes({0xF0, 0x07, 0x18, 0x00, type, 0x00, 0x00, c, d, e, op});
}

// The fill value tells blocks apart: a test gives each layer its own number and can then see which
// block ended up where.
ByteBuffer layerBlock(int fill) { return filledBlock(LayerIntClass::kBlockSize, fill); }

// An effect chain base: 20 name bytes, then a chain block counting no boxes.
ByteBuffer chainBase(const std::string& name) {
    ByteBuffer block(210);
    // The chain counts as having no boxes with 255 at this offset, not with 0.
    block.setU8(50, 255);
    return join({nameField(name), packed(block)});
}

ByteBuffer boxSection(int fill) { return packed(filledBlock(12, fill)); }

// Adds to the receive fixture what the sends need: the on-line flag, a master object, and a
// program on kChannel with a common section and the layers 0 and 1. Higher layers are left absent,
// which the refusal test relies on.
class EditBufferSendsTest : public ReceiveTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the settings below are laid over its state and not
        // replaced by it.
        ReceiveTest::SetUp();
        editState().offline = true;  // on line: edits are sent
        // The global state points at the fixture's own master object, so a test can read in master
        // what Send_Edit_MasterFX stored.
        editState().ZR5MASTER = &master;
        ZR5ProgClass& p = program();
        p.CopyFrom_Common(test_seam::key, "Warm Pad", commonBlock(2));
        // A fatal failure in SetUp keeps the test body from running, so no test starts without its
        // two layers.
        ASSERT_TRUE(p.Set_Layer(test_seam::key, 0, layerBlock(1)));
        ASSERT_TRUE(p.Set_Layer(test_seam::key, 1, layerBlock(2)));
    }
    void TearDown() override {
        ReceiveTest::TearDown();
    }

    static ZR5ProgClass& program(int channel = kChannel) {
        return *editState().ZR5EDIT[static_cast<std::size_t>(channel)];
    }
    // Follows the layer pointer without a check, so the layer must exist; in this fixture that
    // means 0 or 1 unless a test adds more. The block is returned by value and can serve as a
    // snapshot.
    static ByteBuffer layerBytes(int layer) {
        return program().LAY_X[static_cast<std::size_t>(layer)]->MLbL;
    }

    MasterClass master;
};

// Checks the header and payload of each send. Expected frames are functions, not values, because
// the sends from the model have to be compared with what the model holds after the call.
TEST_F(EditBufferSendsTest, EverySendGoesOutAsOneFrameIntoItsEditCopy) {
    // Whole sections: a size head, then an info block of one 32-byte page, and a table of 6 entries.
    const ByteBuffer info = packed(join({bytes({0, 0, 0, 44, 0, 1, 0, 1, 9, 9, 9, 9, 9, 9, 0, 32}), filledBlock(32, 3)}));
    // The size head counts the bytes after it: 28 is 4 bytes of block head plus 24 bytes for 6
    // entries of 4. In the info section above, 44 is 12 bytes of block head plus the 32-byte page.
    const ByteBuffer table = packed(join({bytes({0, 0, 0, 28, 0, 1, 0, 6}), filledBlock(24, 4)}));
    const ByteBuffer algorithm = packed(filledBlock(24, 5));
    // The effect blocks are built at the full length the models define; a shorter one is refused,
    // as a later test shows.
    const ByteBuffer setupFX = packed(filledBlock(ZR5SetupClass::kEffectsLength, 6));
    const ByteBuffer masterFX = packed(filledBlock(MasterClass::kEffectsBlockLength, 7));
    const ByteBuffer base = chainBase("Big Hall");
    const ByteBuffer box = boxSection(8);
    struct Case {
        const char* what;
        std::function<void()> call;
        std::function<ByteBuffer()> expected;
    };
    // An empty buffer for the common section or a layer means that the section is taken from the
    // model. A box travels as section 16 plus its number, so box 4 gives 20 and box 15 gives 31.
    // The selector takes the place that the layer has in program and algorithm frames.
    const Case cases[] = {
        {"common from the model", [] { (void)Send_Edit_ProgCom(kChannel, ByteBuffer(), 1, false); },
         [] { return join({header(2, kChannel, 0, 0, 1), program().PackCommon()}); }},
        {"layer from the model", [] { (void)Send_Edit_Layer(kChannel, 1, ByteBuffer(), 5); },
         [] { return join({header(2, kChannel, 1, 1, 5), packed(layerBytes(1))}); }},
        {"info pages", [&] { Send_Edit_Prog_Info(kChannel, info, 3, false); },
         [&] { return join({header(2, kChannel, 4, 0, 3), info}); }},
        {"parameter table", [&] { Send_Edit_Prog_VPS(kChannel, table, 3, false); },
         [&] { return join({header(2, kChannel, 5, 0, 3), table}); }},
        {"algorithm of layer 7", [&] { Send_Edit_Alg(kChannel, 7, algorithm, 1, false); },
         [&] { return join({header(5, kChannel, 1, 7, 1), algorithm}); }},
        {"setup effects", [&] { (void)Send_Edit_SetupFX(setupFX, 1, false); }, [&] { return join({header(11, 0, 1, 0, 1), setupFX}); }},
        {"master effects", [&] { (void)Send_Edit_MasterFX(masterFX, 1, false); },
         [&] { return join({header(4, 0, 1, 0, 1), masterFX}); }},
        {"chain base of selector 34", [&] { (void)Send_Edit_FXBase(34, base, 5, false); },
         [&] { return join({header(13, 0, 0, 34, 5), base}); }},
        {"box 4 of selector 33", [&] { (void)Send_Edit_FXChainBox(33, 4, box, 1, false); },
         [&] { return join({header(13, 0, 20, 33, 1), box}); }},
        {"raw chain base", [&] { Send_Edit_FXBase_JS(2, base, 5); }, [&] { return join({header(13, 0, 0, 2, 5), base}); }},
        {"raw box 15", [&] { Send_Edit_FXChainBox_JS(32, 15, box, 1); },
         [&] { return join({header(13, 0, 31, 32, 1), box}); }},
    };
    for (const Case& c : cases) {
        sent.messages.clear();
        sent.copies.clear();
        c.call();
        // The expected frame is built only now, after the send, and must be the single message
        // recorded.
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{c.expected()}) << c.what;
        EXPECT_EQ(sent.copies, std::vector<bool>{true}) << c.what;
    }
}

// After each send the editor's copy is read back. The form differs by section: common, layer, info
// and effect blocks are held unpacked, while algorithms and chain boxes are kept packed, just as
// they were sent.
TEST_F(EditBufferSendsTest, WhatIsSentIsWhatTheEditorsModelsThenHold) {
    // common: the name and block sent become the program in edit's
    ByteBuffer common = commonBlock(1);
    // One changed byte makes this block differ from the helper's plain result, so a match below
    // can only come from the data sent.
    common.setU8(5, 9);
    // The name goes in as plain characters and only the block after it is packed.
    EXPECT_TRUE(Send_Edit_ProgCom(kChannel, join({nameField("Glass Keys"), packed(common)}), 1, false));
    EXPECT_EQ(program().ProgramName(), "Glass Keys");
    EXPECT_EQ(program().DAT_C, common);

    // a layer: the block given becomes the layer, and the packed layer is what went out
    EXPECT_TRUE(Send_Edit_Layer(kChannel, 1, layerBlock(9), 1));
    EXPECT_EQ(layerBytes(1), layerBlock(9));
    // The caller hands over the layer unpacked, and the send does the packing; the other sections
    // are passed in already packed.
    EXPECT_EQ(sent.messages.back(), join({header(2, kChannel, 1, 1, 1), packed(layerBlock(9))}));

    // info pages: the section is a 4-byte head (0, 0, length) and the block (one 28-byte page)
    const ByteBuffer info = join({bytes({0, 1, 0, 1, 9, 9, 9, 9, 9, 9, 0, 28}), filledBlock(28, 3)});
    // 44 bytes are the 4-byte head plus the block of 40, which is 12 bytes of block head and one
    // page of 28. Only the last head byte is set, to 40.
    ByteBuffer infoSection(44);
    infoSection.setU8(3, 40);
    for (std::size_t i = 0; i < info.size(); ++i) infoSection.setU8(4 + i, info.u8(i));
    Send_Edit_Prog_Info(kChannel, packed(infoSection), 3, false);
    // The model keeps the block without the 4-byte size head.
    EXPECT_EQ(program().DAT_I, info);

    const ByteBuffer algorithm = packed(filledBlock(24, 5));
    Send_Edit_Alg(kChannel, 7, algorithm, 1, false);
    EXPECT_EQ(program().Alg_Data[7], algorithm);

    const ByteBuffer setupFX = filledBlock(ZR5SetupClass::kEffectsLength, 6);
    EXPECT_TRUE(Send_Edit_SetupFX(packed(setupFX), 1, false));
    EXPECT_EQ(editState().ZR5SET.DAT_F, setupFX);

    const ByteBuffer masterFX = filledBlock(MasterClass::kEffectsBlockLength, 7);
    EXPECT_TRUE(Send_Edit_MasterFX(packed(masterFX), 1, false));
    EXPECT_EQ(master.DAT_F, masterFX);

    EXPECT_TRUE(Send_Edit_FXBase(34, chainBase("Big Hall"), 1, false));
    EXPECT_EQ(editState().ZR5Chain[34].ChainName(), "Big Hall");
    EXPECT_TRUE(Send_Edit_FXChainBox(33, 4, boxSection(8), 1, false));
    EXPECT_EQ(editState().ZR5Chain[33].ChainBox[4], boxSection(8));
    // Sending a box makes its chain the current one, so the selector moved from 34 to 33 with the
    // last call.
    EXPECT_EQ(editState().Cur_Chain, 33);

    // the raw sends leave the chain models alone
    Send_Edit_FXBase_JS(5, chainBase("Other"), 1);
    Send_Edit_FXChainBox_JS(5, 0, boxSection(1), 1);
    // Selector 5 is not used before this point in the test, so empty buffers show that neither raw
    // send stored its data.
    EXPECT_TRUE(editState().ZR5Chain[5].Chain.empty());
    EXPECT_TRUE(editState().ZR5Chain[5].ChainBox[0].empty());
    // Although the raw sends store no chain data, they still move the current chain.
    EXPECT_EQ(editState().Cur_Chain, 5);
}

// The last argument switches the echo. The first four sends have it on and the last two have it
// off, so exactly four receive calls are expected, in the order of sending.
TEST_F(EditBufferSendsTest, EchoHandsTheDataToTheReceiveRoutines) {
    EXPECT_TRUE(Send_Edit_ProgCom(kChannel, ByteBuffer(), 1, true));
    Send_Edit_Alg(kChannel, 2, packed(filledBlock(24, 5)), 1, true);
    EXPECT_TRUE(Send_Edit_FXBase(32, chainBase("Plate"), 1, true));
    EXPECT_TRUE(Send_Edit_FXChainBox(32, 6, boxSection(3), 1, true));
    EXPECT_TRUE(Send_Edit_ProgCom(kChannel, ByteBuffer(), 1, false));
    Send_Edit_Alg(kChannel, 2, packed(filledBlock(24, 5)), 1, false);
    // The chain base reports its selector, but the box call reports the box number 6 and not the
    // chain.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Display_Common 3", "Receive_Edit_Alg 3 2",
                                                     "Receive_Edit_FX_Chain 32", "Receive_Edit_FX_ChainBox 6"}));
}

TEST_F(EditBufferSendsTest, ALayerSendShowsTheLayerWithoutPosingAsTheInstrument) {
    // Whatever the op, the sent layer reaches the editors through the layer receive routine only:
    // no error for a running spool, no continuation cleared, no transaction answered.
    hooks.acknowledgements.spoolOn = true;
    // Plants a pending code next to the running spool, so that a layer send mistaken for an
    // incoming message would show itself by clearing or answering it.
    transport().ACK_OPCODE = 1301;
    // The fill values 21, 23 and 25 differ for each op, so a layer left over from the round before
    // cannot pass.
    for (int op : {1, 3, 5}) {
        hooks.calls.clear();
        EXPECT_TRUE(Send_Edit_Layer(kChannel, 0, layerBlock(20 + op), op));
        // The whole list is compared, so an additional call such as an error or an acknowledgement
        // fails the test.
        EXPECT_EQ(hooks.calls, std::vector<std::string>{"Display_Layer 3 0"}) << "op " << op;
        EXPECT_EQ(layerBytes(0), layerBlock(20 + op));
    }
    EXPECT_EQ(transport().ACK_OPCODE, 1301);
    // The messages are not cleared between rounds: one frame for each of the three ops.
    EXPECT_EQ(sent.messages.size(), 3u);
}

// Covers three grounds for refusal: nothing to send, a target out of range, and a payload that is
// malformed. In each case both the message and the change to the model must be left out.
TEST_F(EditBufferSendsTest, NothingToSendSendsNothingAndChangesNothing) {
    // No row uses selector 9, so a refused chain send that still moved the current chain would be
    // noticed.
    editState().Cur_Chain = 9;
    // Taken before the rows run, as layer 1 is the target of the block that is too short.
    const ByteBuffer layerBefore = layerBytes(1);
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // The limits are tried at their first invalid value: layer 32, channel 16, box 16 and selector
    // 128. Layer 5 is a valid number, but the fixture never fills it, so an empty buffer finds no
    // layer to send.
    const Case cases[] = {
        {"empty chain base", [] { (void)Send_Edit_FXBase(33, ByteBuffer(), 1, false); }},
        {"empty box", [] { (void)Send_Edit_FXChainBox(33, 4, ByteBuffer(), 1, false); }},
        {"empty raw base", [] { Send_Edit_FXBase_JS(33, ByteBuffer(), 1); }},
        {"empty raw box", [] { Send_Edit_FXChainBox_JS(33, 4, ByteBuffer(), 1); }},
        {"empty info pages", [] { Send_Edit_Prog_Info(kChannel, ByteBuffer(), 3, false); }},
        {"empty parameter table", [] { Send_Edit_Prog_VPS(kChannel, ByteBuffer(), 3, false); }},
        {"an absent layer", [] { (void)Send_Edit_Layer(kChannel, 5, ByteBuffer(), 1); }},
        {"a layer block too short", [] { (void)Send_Edit_Layer(kChannel, 1, repeated(100, 0x01), 1); }},
        {"layer 32", [] { (void)Send_Edit_Layer(kChannel, 32, ByteBuffer(), 1); }},
        {"channel 16", [] { (void)Send_Edit_ProgCom(16, ByteBuffer(), 1, false); }},
        {"a common section without F7", [] { (void)Send_Edit_ProgCom(kChannel, repeated(40, 0x01), 1, false); }},
        {"a common section too short", [] { (void)Send_Edit_ProgCom(kChannel, join({nameField("X"), bytes({0x01, 0xF7})}), 1, false); }},
        {"a damaged chain base", [] { (void)Send_Edit_FXBase(33, join({nameField("X"), bytes({0x01, 0xF7})}), 1, false); }},
        {"box 16", [] { (void)Send_Edit_FXChainBox(33, 16, boxSection(1), 1, false); }},
        {"chain selector 128", [] { Send_Edit_FXChainBox_JS(128, 1, boxSection(1), 1); }},
        {"setup effects too short", [] { (void)Send_Edit_SetupFX(packed(filledBlock(10, 1)), 1, false); }},
        {"setup effects before any arrived", [] { (void)Send_Edit_SetupFX(ByteBuffer(), 1, false); }},
        {"a data byte above 127 in the payload", [] { Send_Edit_Alg(kChannel, 1, bytes({0x01, 0x90, 0xF7}), 1, false); }},
    };
    // The checks follow once all rows have run, so the state below is what the whole series left
    // behind.
    for (const Case& c : cases) c.call();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(editState().Cur_Chain, 9);
    EXPECT_EQ(layerBytes(1), layerBefore);
    // The name from SetUp is still there, so neither malformed common section was taken over, not
    // even its name part.
    EXPECT_EQ(program().ProgramName(), "Warm Pad");
    // The refused algorithm was addressed to layer 1, and its byte 0x90 is above the 127 that a
    // data byte can hold.
    EXPECT_TRUE(program().Alg_Data[1].empty());
    EXPECT_TRUE(editState().ZR5Chain[33].Chain.empty());
    // An empty list also rules out that a refused layer was still passed on to the display.
    EXPECT_TRUE(hooks.calls.empty());
}

}  // namespace

namespace {

// A damaged info-page or parameter-table section (its head states 41 bytes, 40 follow) is neither
// sent nor taken.
TEST_F(EditBufferSendsTest, DamagedInfoOrTableSectionIsNotSent) {
    // Both sections get a small known block first, so that the comparison at the end can tell an
    // untouched section from an overwritten one.
    program().CopyFrom_Info(test_seam::key, bytes({0, 1, 0, 0}));
    program().DAT_VPS.write(test_seam::key) = bytes({0, 1, 0, 0});
    // The payload itself is packed correctly. Only the stated size is wrong, one more than the 40
    // bytes that follow, so the refusal has to come from checking the head against the actual
    // length.
    const ByteBuffer damaged = packed(join({bytes({0, 0, 0, 41}), filledBlock(40, 3)}));
    Send_Edit_Prog_Info(kChannel, damaged, 3, false);
    Send_Edit_Prog_VPS(kChannel, damaged, 3, false);
    // The two calls give no result to check, so the refusal is read from the silent output and the
    // unchanged blocks.
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(program().DAT_I, bytes({0, 1, 0, 0}));
    EXPECT_EQ(program().DAT_VPS, bytes({0, 1, 0, 0}));
}

}  // namespace
