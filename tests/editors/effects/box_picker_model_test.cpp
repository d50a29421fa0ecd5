// The box picker without a screen: the stored chains it lists, the boxes a chosen chain offers, and
// what a box choice sends in each kind of opening against scripted replies of the instrument (the
// insert of 33 and 34 only with the first choice, the paste through the box transfer dialog); the
// refusals (no chain chosen, a target after box 16, a full chain, an insert the instrument did not
// carry out), closing without a choice, and off line the local copy changed with nothing sent.

#include "codec/object_kinds.h"
#include "editing/core/instrument_link.h"
#include "editors/effects/choosers/box_picker_model.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "editing/effects/box_operations.h"
#include "editing/effects/box_transfer.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/effect_sends_fixture.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/transport.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "support/byte_literals.h"
#include "support/stored_chain_bytes.h"
#include "support/write_seam.h"

namespace box_picker_model_test {

using BoxPickerModel::WinCopyFXBoxModel;
using platform::ByteBuffer;
using test_support::bytes;
using test_support::ChainBox;
using test_support::join;
using test_support::storedChain;

constexpr int kChannel = 4;
constexpr int kChainInEdit = 33;  // 0x21 in every message

ByteBuffer chainRequest() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 0x04, 0x00, 0x21, 0x00, 0xF7}); }
ByteBuffer insertCommand(int position) { return bytes({0xF0, 0x07, 0x18, 0x00, 0x23, 0x04, 0x21, position, 0xF7}); }

// The chain in edit's base as the instrument sends it, counting `boxes` boxes.
ByteBuffer baseReply(int boxes) {
    ByteBuffer block(234);
    for (std::size_t row = 0; row < 15; ++row) {
        for (std::size_t i = 0; i < 4; ++i) block.setU8(50 + 10 * row + i, 255);
    }
    block.setU8(201, static_cast<std::uint8_t>(boxes));
    ByteBuffer name = ByteBuffer::fromString("Edit Chain");
    name.resize(20);
    return Model_Module::Dump_Print(0, 13, kChannel, 0, kChainInEdit, join({name, MIDI_codec_Module::Data_Pack(block)}), 1);
}
ByteBuffer boxReply(int box) {
    const ByteBuffer block = bytes({0, 0, 0, 12, 0, 0});
    return Model_Module::Dump_Print(0, 13, kChannel, 16 + box, kChainInEdit, MIDI_codec_Module::Data_Pack(block), 1);
}
ByteBuffer answerTo(const ByteBuffer& sent) {
    ByteBuffer header = sent.mid(0, std::min<std::size_t>(sent.size() - 1, 10));
    header.resize(10);
    return join({header, bytes({0, 0xF7})});
}
// A box block of the stored chains below (W = 0): the algorithm id at bytes 2-3.
ByteBuffer storedBox(int algorithm) { return bytes({0, 0, algorithm >> 8, algorithm & 0xFF, 0, 0}); }
// A box section the editor sends into the chain in edit: its head, the packed block and F7.
ByteBuffer boxSection(int box, const ByteBuffer& block) {
    return join({bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 0, 0x10 + box, 0x21, 0x01}), MIDI_codec_Module::Data_Pack(block)});
}
ByteBuffer baseSectionHead() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 0, 0x00, 0x21, 0x01}); }

// The box transfer dialog's window: each modal show runs the next scripted stretch of replies, as
// the modal loop would while the instrument answers.
struct ScriptedHost : BoxTransfer::Host {
    void ShowModal() override {
        ++shown;
        if (script.empty()) return;
        auto next = std::move(script.front());
        script.pop_front();
        next();
    }
    void HideDialog() override { ++hidden; }
    std::deque<std::function<void()>> script;
    int shown = 0;
    int hidden = 0;
};

class BoxPickerModelTest : public effect_sends_fixture::EffectSendsTest {
protected:
    BoxPickerModelTest() {
        FX_Module::installEffectNames(test_support::effectNameEntry(300, "Hall", 4, "Rvrb") +
                                      test_support::effectNameEntry(301, "Delay", 4, "Dly "));
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 21).DATA = test_support::presetBytes("Big Hall", 300);
        store->FXpreset.write(test_seam::key, 22).DATA = test_support::presetBytes("Slap", 301);
        store->FXXChain.write(test_seam::key, 12).CopyFrom(storedChain("Plate", {{21, 300}, {22, 301}, {21, 300}, {22, 301}, {21, 300}}));
        store->FXXChain.write(test_seam::key, 7).CopyFrom(storedChain("Amber", {{22, 301}, {21, 300}}));
        store->FXXChain.write(test_seam::key, 40).CopyFrom(storedChain("Broken", {{21, 300}}, 17));
        store->FXXChain.write(test_seam::key, 2560).CopyFrom(storedChain("Last", {{21, 300}}));
        store->FXXChain.write(test_seam::key, 2561).CopyFrom(storedChain("Beyond", {{21, 300}}));
        editState().CUR_CHANNEL = kChannel;
        editState().Cur_Chain = kChainInEdit;
        editState().offline = true;  // on line
        receive(baseReply(4));
        for (int box = 0; box < 4; ++box) receive(boxReply(box));
        sent.messages.clear();
        FX_Module::FXCHANGED() = false;
    }
    ~BoxPickerModelTest() override { editState().ZR5OBJ = nullptr; }

    static void receive(const ByteBuffer& message) { transport().FIFO->Receive(message); }
    std::vector<ByteBuffer> takeSent() {
        std::vector<ByteBuffer> out = std::move(sent.messages);
        sent.messages.clear();
        return out;
    }
    // The instrument takes a paste: the base it was asked for, then the box and the base sent, then
    // the chain read again with `boxes` boxes.
    void scriptPaste(int boxes) {
        host.script.push_back([this, boxes] {
            receive(baseReply(boxes));
            receive(answerTo(sent.messages.back()));
            receive(answerTo(sent.messages.back()));
            receive(baseReply(boxes));
            for (int box = 0; box < boxes; ++box) receive(boxReply(box));
        });
    }
    // The instrument takes the insert at `position` and the chain is read with one box more.
    void scriptInsert(int position) {
        host.script.push_back([position] {
            receive(answerTo(insertCommand(position)));
            receive(baseReply(5));
            for (int box = 0; box < 5; ++box) receive(boxReply(box));
        });
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    ScriptedHost host;
    BoxTransfer::Transfer transfer{host};
    WinCopyFXBoxModel picker;
};

TEST_F(BoxPickerModelTest, TheListNamesStoredChainsOneTo2560) {
    const struct {
        int id, column;
        const char* caption;
    } cases[] = {
        {12, 0, "12"}, {12, 1, "Plate"}, {13, 0, "13"}, {13, 1, ""},  {12, 2, ""},
        {2560, 1, "Last"}, {2561, 0, ""}, {2561, 1, ""}, {0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinCopyFXBoxModel::FXGrid_GetCaption(c.id, c.column), c.caption) << c.id << " " << c.column;
    }
}

TEST_F(BoxPickerModelTest, AChosenChainShowsItsBoxesAndAnotherChainStartsAfresh) {
    picker.ShowMe(BoxPickerModel::kPasteOver, kChainInEdit, 3);
    EXPECT_EQ(picker.title, "PasteFX Box From...");
    picker.FXGrid_ValueChanged(12, 1);
    ASSERT_EQ(picker.FromPN, 12);
    const std::vector<BoxPickerModel::BoxButton> shown(picker.buttons.begin(), picker.buttons.begin() + 6);
    EXPECT_EQ(shown, (std::vector<BoxPickerModel::BoxButton>{{"Big Hall", "RVRB", false, true},
                                                              {"Slap", "DLY ", false, true},
                                                              {"Big Hall", "RVRB", false, true},
                                                              {"Slap", "DLY ", false, true},
                                                              {"Big Hall", "RVRB", false, true},
                                                              {}}));
    for (int k = 5; k < ObjectKinds::kEffectBoxes; ++k) EXPECT_FALSE(picker.buttons[static_cast<std::size_t>(k)].visible);

    scriptPaste(4);
    ASSERT_TRUE(picker.ButAction(2).ok());
    EXPECT_EQ(picker.Cur_But, 2);
    picker.FXGrid_ValueChanged(7, 1);
    EXPECT_EQ(picker.Cur_But, std::nullopt);
    EXPECT_TRUE(picker.buttons[0].visible && picker.buttons[1].visible && !picker.buttons[2].visible);
    EXPECT_FALSE(picker.buttons[0].pressed || picker.buttons[1].pressed);

    for (const int id : {13, 40}) {  // no data; a count of 17 boxes
        picker.FXGrid_ValueChanged(id, 1);
        EXPECT_EQ(picker.FromPN, id);
        for (const auto& button : picker.buttons) EXPECT_FALSE(button.visible) << id;
    }
    picker.FXGrid_ValueChanged(0, 1);  // no row: the chain chosen stays
    EXPECT_EQ(picker.FromPN, 40);
}

// Each kind against the instrument: the bytes of the insert (33, 34: with the first choice only)
// and of the box sent, which later choices send to the same place.
TEST_F(BoxPickerModelTest, AChoiceSendsTheBoxToTheTargetInsertingFirstForAnImport) {
    const struct {
        const char* name;
        int kind;
        int target;
        bool inserts;
    } cases[] = {
        {"paste over box 4", BoxPickerModel::kPasteOver, 3, false},
        {"import at box 4", BoxPickerModel::kInsertAt, 3, true},
        {"import after box 4", BoxPickerModel::kInsertAfter, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        receive(baseReply(4));
        takeSent();
        picker.ShowMe(c.kind, kChainInEdit, 3);
        EXPECT_EQ(picker.BoxNo, c.target);
        EXPECT_TRUE(takeSent().empty());  // opening sends nothing
        picker.GridAction(12);

        if (c.inserts) scriptInsert(c.target);
        scriptPaste(c.inserts ? 5 : 4);
        ASSERT_EQ(picker.ButAction(1).text(), "");
        std::vector<ByteBuffer> got = takeSent();
        std::vector<ByteBuffer> expected;
        if (c.inserts) expected = {insertCommand(c.target), chainRequest(), chainRequest()};
        expected.push_back(chainRequest());
        expected.push_back(boxSection(c.target, storedBox(301)));
        ASSERT_GE(got.size(), expected.size() + 2);
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "message " << i;
        EXPECT_EQ(got[expected.size()].mid(0, 11), baseSectionHead());
        EXPECT_EQ(got[expected.size() + 1], chainRequest());
        EXPECT_TRUE(FX_Module::FXCHANGED());
        EXPECT_TRUE(picker.buttons[1].pressed);

        scriptPaste(c.inserts ? 5 : 4);
        ASSERT_EQ(picker.ButAction(4).text(), "");
        got = takeSent();
        ASSERT_GE(got.size(), 2U);
        EXPECT_EQ(got[0], chainRequest());  // no second insert
        EXPECT_EQ(got[1], boxSection(c.target, storedBox(300)));
        EXPECT_TRUE(picker.buttons[4].pressed);
        EXPECT_FALSE(picker.buttons[1].pressed);
    }
}

TEST_F(BoxPickerModelTest, TheClipboardCarriesTheBoxOnlyWhileItIsSent) {
    picker.ShowMe(BoxPickerModel::kPasteOver, kChainInEdit, 0);
    picker.GridAction(12);
    scriptPaste(4);
    ASSERT_TRUE(picker.ButAction(0).ok());
    ASSERT_NE(transfer.CopyBuffer(), nullptr);
    EXPECT_EQ(transfer.CopyBuffer()->DATAX[0], storedBox(300)) << "an empty clipboard keeps the box";
    takeSent();

    EffectTransfer::FXBoxObjClass& clipboard = transfer.Copy_FXBox();
    clipboard.DATAX[0] = bytes({1, 2, 3, 4, 5, 6});
    clipboard.FID[0] = 77;
    picker.ShowMe(BoxPickerModel::kPasteOver, kChainInEdit, 0);
    picker.GridAction(7);
    scriptPaste(4);
    ASSERT_TRUE(picker.ButAction(0).ok());
    EXPECT_EQ(takeSent().at(1), boxSection(0, storedBox(301)));
    EXPECT_EQ(transfer.CopyBuffer()->DATAX[0], bytes({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(transfer.CopyBuffer()->FID[0], 77);
}

TEST_F(BoxPickerModelTest, RefusedChoicesSendNothing) {
    const struct {
        const char* name;
        int kind;
        int position;
        int boxesInEdit;
        std::optional<int> chain;
        std::string told;
    } cases[] = {
        {"no chain chosen", BoxPickerModel::kPasteOver, 3, 4, std::nullopt, BoxPickerModel::kSelectChain},
        {"after box 16", BoxPickerModel::kInsertAfter, 15, 4, 12, BoxPickerModel::kNoPlaceAfterLast},
        {"import into a full chain", BoxPickerModel::kInsertAt, 2, 16, 12, BoxPickerModel::kChainFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        receive(baseReply(c.boxesInEdit));
        takeSent();
        picker.ShowMe(c.kind, kChainInEdit, c.position);
        if (c.chain) picker.GridAction(*c.chain);
        EXPECT_EQ(picker.ButAction(0).text(), c.told);
        EXPECT_TRUE(takeSent().empty());
        EXPECT_EQ(host.shown, 0);
        EXPECT_FALSE(FX_Module::FXCHANGED());
    }
}

TEST_F(BoxPickerModelTest, AnInsertTheInstrumentDidNotCarryOutSendsNoBox) {
    picker.ShowMe(BoxPickerModel::kInsertAt, kChainInEdit, 1);
    picker.GridAction(12);
    host.script.push_back([] { receive(baseReply(4)); });  // the chain read again, not grown
    EXPECT_EQ(picker.ButAction(0).text(), BoxPickerModel::kNotInserted);
    const std::vector<ByteBuffer> got = takeSent();
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0], insertCommand(1));
    EXPECT_EQ(got[1], chainRequest());
    EXPECT_EQ(host.shown, 1);
}

TEST_F(BoxPickerModelTest, ClosingWithoutAChoiceLeavesTheChainAsItWas) {
    for (const int kind : {BoxPickerModel::kInsertAt, BoxPickerModel::kInsertAfter, BoxPickerModel::kPasteOver}) {
        picker.ShowMe(kind, kChainInEdit, 2);
        picker.GridAction(12);
    }
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(editState().ZR5Chain(kChainInEdit).NoOfBoxes(), 4);
}

TEST_F(BoxPickerModelTest, OffLineAPastePutsTheBoxIntoTheLocalChainAndAnImportIsRefused) {
    editState().offline = false;
    picker.ShowMe(BoxPickerModel::kPasteOver, kChainInEdit, 3);
    picker.GridAction(12);
    EXPECT_EQ(picker.ButAction(1).text(), InstrumentLink::OffLineText(BoxPickerModel::kPastedOffLine));
    EXPECT_EQ(editState().ZR5Chain(kChainInEdit).DAT_X[3], storedBox(301));
    EXPECT_EQ(picker.ButAction(0).text(), "");  // told once per opening
    EXPECT_EQ(editState().ZR5Chain(kChainInEdit).DAT_X[3], storedBox(300));

    picker.ShowMe(BoxPickerModel::kInsertAfter, kChainInEdit, 1);
    picker.GridAction(12);
    EXPECT_EQ(picker.ButAction(1).text(), InstrumentLink::OffLineText(BoxPickerModel::kInsertOffLine));
    EXPECT_EQ(editState().ZR5Chain(kChainInEdit).NoOfBoxes(), 4);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(host.shown, 0);
}

}  // namespace box_picker_model_test
