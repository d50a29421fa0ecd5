// The layer edit menu: the layer chooser, the edit menu of a layer and the commands it hands on.

#include "editing/layer/layer_edit_menu.h"

#include <string>
#include <utility>
#include <vector>

#include "codec/tagged_records.h"
#include "editing/core/state/editing_state.h"
#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/views/transfer_window_views.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using namespace GEN_StrLayer_Module;
using namespace Layer_Menu_Module;

constexpr int kEditMenuChannel = 2;

// One object answers both window interfaces and writes to one list, so a test can check the order
// of calls across the two. An entry reads as the action, the channel and the layer, both numbers
// counted from zero: "copy 2 1".
struct RecordingLayerWindows : WindowOpeners, TransferWindowViews {
    bool CALL_Layer_Copy(int channel, int layer) override {
        calls.push_back("copy " + numbers(channel, layer));
        return true;
    }
    void ShowPasteFrom(int channel, int layer) override { calls.push_back("paste from " + numbers(channel, layer)); }
    static std::string numbers(int channel, int layer) { return std::to_string(channel) + " " + std::to_string(layer); }
    std::vector<std::string> calls;
};

// Keeps only text and tag. The enabled flag is dropped, so a test that cares about a greyed entry
// has to look at the menu item itself.
std::vector<std::pair<std::string, int>> captions(const std::vector<platform::MenuItem>& menu) {
    std::vector<std::pair<std::string, int>> result;
    for (const auto& item : menu) result.emplace_back(item.text, item.tag);
    return result;
}

class LayerEditMenuTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        changeHub().attach<WindowOpeners>(&windows);
        changeHub().attach<TransferWindowViews>(&windows);
    }
    // The hub was given the address of a member of this fixture, so both registrations have to end
    // before the fixture is destroyed.
    void TearDown() override {
        changeHub().detach<WindowOpeners>(&windows);
        changeHub().detach<TransferWindowViews>(&windows);
        SpoolTest::TearDown();
    }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kEditMenuChannel]; }
    // A different seed gives different layer contents. The ASSERT in here leaves only this helper
    // when it fails; the calling test runs on.
    void load(int layers, int seed = 5) {
        ObjProgramClass stored;
        stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes());
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, stored));
    }
    RecordingLayerWindows windows;
};

TEST_F(LayerEditMenuTest, TheChooserOffersEveryLayerNumberedFromOne) {
    load(1);
    EXPECT_EQ(captions(layerChooserMenu(kEditMenuChannel)), (std::vector<std::pair<std::string, int>>{{"Layer 1", 0}}));
    load(32);
    const auto menu = layerChooserMenu(kEditMenuChannel);
    ASSERT_EQ(menu.size(), 32u);
    EXPECT_EQ(captions({menu.back()}), (std::vector<std::pair<std::string, int>>{{"Layer 32", 31}}));
    // The count is set directly, without adding layers, so the chooser has to limit it to 32 by
    // itself.
    program().SetLayerCount(test_seam::key, 200);  // a count from damaged data offers no layer a program cannot hold
    EXPECT_EQ(layerChooserMenu(kEditMenuChannel).size(), 32u);
    // Channels count from zero, so 16 is one past the sixteen MIDI channels; it gets an empty
    // menu.
    EXPECT_TRUE(layerChooserMenu(16).empty());
}

TEST_F(LayerEditMenuTest, ChoosingTheFirstLayerOpensItsEditMenuAndClosingOpensNone) {
    load(3);
    // A menu that pops up takes the next answer from this list; nullopt stands for closing the
    // menu without a choice. Here the chooser is closed, so no second menu follows.
    dialogs.menuAnswers = {std::nullopt};
    ASSERT_TRUE(PopUpEditPOP(kEditMenuChannel));
    EXPECT_EQ(dialogs.menus.size(), 1u);

    dialogs.menuAnswers = {0, std::nullopt};
    ASSERT_TRUE(PopUpEditPOP(kEditMenuChannel));
    // The recorded menus add up over both calls: one chooser before, then a chooser and an edit
    // menu. The edit menu is therefore at index 2.
    ASSERT_EQ(dialogs.menus.size(), 3u);
    EXPECT_EQ(captions(dialogs.menus[2]), (std::vector<std::pair<std::string, int>>{
                                              {"Copy Layer 1", kCopy},
                                              {"Paste Layer", kNoCommand},
                                              {"Paste Layer From...", kPasteFrom},
                                              {"-", kNoCommand},
                                              {"Initialize Layer 1", kInitialize},
                                          }));
    EXPECT_FALSE(dialogs.menus[2][1].enabled) << "an empty copy buffer leaves nothing to paste";
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(LayerEditMenuTest, ThePasteEntryNamesTheCopiedLayerWithoutItsPadding) {
    const platform::ByteBuffer block(318);
    // The name field is 20 bytes wide. A name of exactly 20 is kept whole, one of 21 loses its
    // last letter, and an empty name still gives an enabled paste entry, because the buffer itself
    // is not empty.
    for (const auto& [name, caption] : std::vector<std::pair<std::string, std::string>>{
             {"Bass", "Paste Layer Bass"},
             {"Twenty Characters!!!", "Paste Layer Twenty Characters!!!"},
             {"Twenty-one characters", "Paste Layer Twenty-one character"},
             {"", "Paste Layer "},
         }) {
        Copy_Module::Copy_Layer_Fun(name, block);
        // The buffer is the 20-byte name field followed by the formatted block, so its size is the
        // same for a short, a cut and an empty name.
        EXPECT_EQ(editingState().Copy_Layer.size(), 20 + ZR5_File_Module::Format_DATA(block.toString()).size());
        const auto menu = layerEditMenu(4);
        EXPECT_EQ(menu[1].text, caption);
        EXPECT_EQ(menu[1].tag, kPaste);
        EXPECT_TRUE(menu[1].enabled);
        // The copy entry is named after the layer the menu was opened for, index 4 shown as 5, and
        // does not depend on what was copied.
        EXPECT_EQ(menu[0].text, "Copy Layer 5");
    }
}

TEST_F(LayerEditMenuTest, CommandsReachTheirWindowsWithChannelAndLayer) {
    load(3);
    editState().offline = true;  // on line
    // The answers are used in pairs, layer then command: layer 2 with paste from gives "paste from
    // 2 2", layer 1 with copy gives "copy 2 1", and layer 0 with no command leaves no entry. On
    // line, copy goes to a window instead of filling the buffer directly.
    dialogs.menuAnswers = {2, kPasteFrom, 1, kCopy, 0, kNoCommand};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PopUpEditPOP(kEditMenuChannel));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"paste from 2 2", "copy 2 1"}));
    EXPECT_TRUE(sent.messages.empty());
}

// Off line the layer copies from the editor's own copy; pasting it into another layer sends
// nothing and changes only the editor's copy.
TEST_F(LayerEditMenuTest, CopyAndPasteOffLineUseTheEditorsOwnCopy) {
    load(3);
    editState().offline = false;
    // The bytes are taken before any command runs, so the final comparison is against the layer as
    // it was loaded.
    const platform::ByteBuffer source = program().LAY_X[0]->MLbL;
    ASSERT_TRUE(HandlerPopUpEdit(kEditMenuChannel, 0, kCopy));
    EXPECT_TRUE(windows.calls.empty());
    ASSERT_FALSE(editingState().Copy_Layer.empty());
    ASSERT_TRUE(HandlerPopUpEdit(kEditMenuChannel, 2, kPaste));
    EXPECT_EQ(program().LAY_X[2]->MLbL, source);
    EXPECT_TRUE(sent.messages.empty());
}

// Initialise puts the initial program's layer into the layer, where it once did nothing.
TEST_F(LayerEditMenuTest, InitializeReplacesTheLayerByTheInitialLayer) {
    ZR5Class store;
    // The template program needs two layers, because the block expected below is its layer 1,
    // counted from zero.
    store.Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(sim::ProgramMemory(sim::sampleProgram(3, 2)).bytes());
    editState().ZR5OBJ = &store;
    load(3);
    editState().offline = false;
    const platform::ByteBuffer initial = store.Program[ObjProgramClass::kTemplateProgram].GET_Layer(1);
    // Makes sure the two layers differ to begin with; otherwise the last check would pass even if
    // the command did nothing.
    ASSERT_NE(program().LAY_X[1]->MLbL, initial);
    dialogs.menuAnswers = {1, kInitialize};
    ASSERT_TRUE(PopUpEditPOP(kEditMenuChannel));
    EXPECT_EQ(program().LAY_X[1]->MLbL, initial);
    editState().ZR5OBJ = nullptr;
}

}  // namespace
}  // namespace spool_test
