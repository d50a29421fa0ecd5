// Off line the effect chain editor opens on the stored chain its slot names: the chain in edit is
// read from the store, the editor lays its rack out for it and shows its name, later chain requests
// show the local copy with its edits and nothing goes out; a slot naming no stored chain opens on
// an empty chain without a word. On line the editor asks the instrument as before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/run_doors.h"
#include "editing/core/views/navigation_views.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editing/effects/stored_chain_in_edit.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "editors/effects/write/box_transfer_dialog.h"
#include "model/core/window_openers.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "params/parameter_state.h"
#include "platform/notices/notices.h"
#include "support/effect_editing_fixture.h"
#include "support/stored_chain_bytes.h"
#include "support/write_seam.h"

namespace offline_chain_editor_test {
namespace {

using platform::ByteBuffer;
using test_support::bytes;
using test_support::storedChain;

constexpr int kHall = 5;       // a stored chain of two boxes
constexpr int kAux1Slot = 32;  // the program's aux 1 chain
constexpr int kAux1Parameter = 96;
constexpr int kLayerChainParameter = 277;

// The box-editing enter command of the aux 1 chain on channel 4, which the opener sends on and
// off line alike.
ByteBuffer enterCommand() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x12, 4, kAux1Slot, 0xF7}); }

// The chain editor window as the opener reaches it: showing it opens its model, which asks for the
// chain 100 ms later while it runs; it hears the chain views and shows the name caption.
class EditorStandIn : public WindowOpeners,
                      public EffectChainViews::ChainView,
                      public EffectChainEditorSends::ChainEditorDisplay {
public:
    explicit EditorStandIn(platform::ManualClock& clock) : clock_(clock) {}
    void ShowEditor(CommandModule::EditorWindow, int, int) override {}
    void FXWin_ShowMe(int layer) override {
        model.ShowMe(layer);
        model.Opened();
        clock_.advance(EffectChainEditor::kRequestDelayMs);
    }
    void OrganizeChain(int boxes) override { model.OrganizeChain(boxes, nullptr); }
    void Select_FX(int box, int algorithm, int count, const std::string& category) override {
        if (model.open) model.FXRack[static_cast<std::size_t>(box)].Select_FX(algorithm, count, category);
    }
    void SetCaption(int index, const std::string& text) override {
        if (index == -1) caption = text;
    }
    // The box panels standing in the rack.
    int boxesShown() const {
        int n = 0;
        for (const auto& place : model.places) n += place.visible ? 1 : 0;
        return n;
    }

    EffectChainEditor::Model model;
    std::string caption;

private:
    platform::ManualClock& clock_;
};

class OfflineChainEditor : public effect_editing_test::EffectEditingTest {
protected:
    OfflineChainEditor() : editor(clock) {
        editState().offline = false;  // off line
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 21).DATA = test_support::presetBytes("Big Hall", 300);
        store->FXpreset.write(test_seam::key, 22).DATA = test_support::presetBytes("Slap", 301);
        FX_Module::installEffectNames(test_support::effectNameEntry(300, "Reverb", 12, "RVRB") +
                                      test_support::effectNameEntry(301, "Echo", 4, "DLAY"));
        store->FXXChain.write(test_seam::key, kHall).CopyFrom(storedChain("Concert Hall", {{21, 300}, {22, 301}}));
        store->FXXChain.write(test_seam::key, 6).CopyFrom(storedChain("Short", {{21, 300}}, 2));  // counts a box it lacks
        platform::setNotices(&notices);
        changeHub().attach<WindowOpeners>(&editor);
        chainShown = EffectChainViews::Listen(static_cast<EffectChainViews::ChainView&>(editor));
        nameShown = EffectChainEditorSends::Listen(static_cast<EffectChainEditorSends::ChainEditorDisplay&>(editor));
        forgetRecorded();
    }
    ~OfflineChainEditor() override {
        nameShown.reset();
        chainShown = {};
        changeHub().detach<WindowOpeners>(&editor);
        platform::setNotices(nullptr);
        editState().ZR5OBJ = nullptr;
    }

    static void nameChain(int parameter, int id) {
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, effect_editing_test::kChannel, parameter, id);
    }
    static const FXChainClass& chainOf(int slot) { return editState().ZR5Chain(slot); }
    std::vector<std::string> noticeTexts() const {
        std::vector<std::string> texts;
        for (const platform::Notice& notice : notices.log.notices()) texts.push_back(notice.text);
        return texts;
    }

    std::unique_ptr<ZR5Class> store;
    platform::RecordingNotices notices;
    EditorStandIn editor;
    EffectChainViews::ChainListening chainShown;
    Subscription nameShown;
};

TEST_F(OfflineChainEditor, OpeningShowsTheStoredChainTheSlotNamesAndSendsNothing) {
    nameChain(kAux1Parameter, kHall);
    CommandModule::Edit_FXChain(CommandModule::kKindAux1, 0, true);

    const FXChainClass& chain = chainOf(kAux1Slot);
    EXPECT_EQ(editState().Cur_Chain, kAux1Slot);
    EXPECT_EQ(chain.ChainName(), "Concert Hall");
    ASSERT_EQ(chain.NoOfBoxes(), 2);
    EXPECT_EQ(chain.FXID[0], 21);
    EXPECT_EQ(chain.FXID[1], 22);
    EXPECT_EQ(chain.FXAlg[0], 300);
    EXPECT_EQ(chain.FXAlg[1], 301);
    EXPECT_EQ(chain.NoOfBoxParam[0], 12);
    EXPECT_EQ(editor.boxesShown(), 2);
    EXPECT_EQ(editor.caption, "Concert Hall");
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{enterCommand()}) << "no chain or box is asked for";
    EXPECT_TRUE(noticeTexts().empty());
    EXPECT_EQ(store->FXXChain[kHall].DATA, storedChain("Concert Hall", {{21, 300}, {22, 301}}))
        << "the stored chain stays as it is";
}

// Each slot reads its own parameter: the program's three on the common page, a layer's its Insert
// Chain of that layer.
// The application attaches the box transfer dialog at start-up; off line, with no transfer
// running, the editor is still shown the stored chain.
TEST_F(OfflineChainEditor, TheBoxTransferDialogAttachedAtStartUpLeavesTheStoredChainShown) {
    app::attachBoxTransferDialog();
    nameChain(kAux1Parameter, kHall);
    CommandModule::Edit_FXChain(CommandModule::kKindAux1, 0, true);
    EXPECT_EQ(editor.boxesShown(), 2);
    EXPECT_EQ(editor.caption, "Concert Hall");
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{enterCommand()}) << "no chain or box is asked for";
    BoxTransferDialog::release();
}

TEST_F(OfflineChainEditor, EachSlotReadsItsOwnParameter) {
    struct Case {
        int kind, layer, slot;
    };
    const Case cases[] = {{501, 0, 32}, {502, 0, 33}, {503, 0, 34}, {504, 3, 3}};
    nameChain(96, 7);
    nameChain(108, 7);
    nameChain(84, 7);
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, effect_editing_test::kChannel, 3, kLayerChainParameter, 7);
    for (const Case& c : cases) {
        ASSERT_EQ(StoredChainInEdit::ChainNamedBySlot(c.slot), 7) << c.kind;
        nameChain(c.slot == 32 ? 96 : c.slot == 33 ? 108 : 84, kHall);
        if (c.slot == 3) New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, effect_editing_test::kChannel, 3, kLayerChainParameter, kHall);
        CommandModule::Edit_FXChain(c.kind, c.layer, false);
        EXPECT_EQ(chainOf(c.slot).NoOfBoxes(), 2) << c.kind;
        EXPECT_EQ(chainOf(c.slot).ChainName(), "Concert Hall") << c.kind;
    }
    EXPECT_EQ(StoredChainInEdit::ChainNamedBySlot(35), std::nullopt);
    EXPECT_EQ(StoredChainInEdit::ChainNamedBySlot(-1), std::nullopt);
}

// A slot naming chain 0, an empty id or an id beyond the store opens on an empty chain, whatever
// the slot held before, without a word; a damaged stored chain also leaves it empty, and says so.
TEST_F(OfflineChainEditor, ASlotNamingNoStoredChainOpensOnAnEmptyChain) {
    struct Case {
        int id;
        bool told;
    };
    const Case cases[] = {{0, false}, {9, false}, {99999, false}, {6, true}};
    for (const Case& c : cases) {
        nameChain(kAux1Parameter, kHall);
        CommandModule::Edit_FXChain(CommandModule::kKindAux1, 0, false);
        ASSERT_EQ(chainOf(kAux1Slot).NoOfBoxes(), 2);

        nameChain(kAux1Parameter, c.id);
        editor.caption.clear();
        CommandModule::Edit_FXChain(CommandModule::kKindAux1, 0, true);
        EXPECT_EQ(chainOf(kAux1Slot).NoOfBoxes(), 0) << c.id;
        EXPECT_TRUE(chainOf(kAux1Slot).Chain.empty()) << c.id;
        EXPECT_EQ(editor.boxesShown(), 1) << c.id << ": the rack stands as it opened";
        EXPECT_EQ(editor.caption, "") << c.id;
        EXPECT_EQ(noticeTexts(), c.told ? std::vector<std::string>{kDamagedChainText} : std::vector<std::string>{})
            << c.id;
        notices.log = platform::NoticeLog();
    }
}

// Asking for the chain again (the editor's Receive button) shows the local copy with its edits; it
// does not read the store again.
TEST_F(OfflineChainEditor, AskingAgainShowsTheEditedLocalCopy) {
    nameChain(kAux1Parameter, kHall);
    CommandModule::Edit_FXChain(CommandModule::kKindAux1, 0, true);
    FXChainClass& chain = editState().ZR5Chain.write(test_seam::key, kAux1Slot);
    ASSERT_TRUE(chain.StoreChainValue(test_seam::key, 4, 77));
    editor.model.OrganizeChain(0, nullptr);
    editor.caption.clear();
    sent.messages.clear();

    EffectChainEditorSends::RequestChain();
    EXPECT_EQ(chain.DAT_C.u8(4), 77);
    EXPECT_EQ(editor.boxesShown(), 2);
    EXPECT_EQ(editor.caption, "Concert Hall");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(OfflineChainEditor, OnLineTheEditorAsksTheInstrumentAndTheStoreIsNotRead) {
    editState().offline = true;  // on line
    nameChain(kAux1Parameter, kHall);
    CommandModule::Edit_FXChain(CommandModule::kKindAux1, 0, true);
    EXPECT_TRUE(chainOf(kAux1Slot).Chain.empty());
    EXPECT_EQ(editor.boxesShown(), 1);
    const std::vector<ByteBuffer> expected{enterCommand(), bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 4, 0, kAux1Slot, 0, 0xF7})};
    EXPECT_EQ(sent.messages, expected);
}

}  // namespace
}  // namespace offline_chain_editor_test
