// The effect chain editor without a screen: the box panel's effect and preset choice (what it
// binds, shows, sizes and asks for), its LED and pointer rules, the rack's layout by box count and
// scroll value, the chain request after opening, the buttons' doors, and the close prompt with the
// leave command sent once; and a layer chain's edits addressed to that layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/effects/effect_chain_editing.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/chain/effect_box_panel_model.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "params/fx_definition_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/message_window.h"
#include "support/effect_editing_fixture.h"
#include "support/write_seam.h"

namespace effect_chain_editor_model_test {
namespace {

using effect_editing_test::baseBlock;
using effect_editing_test::Row;
using effect_editing_test::setRow;
using platform::ByteBuffer;
using test_support::bytes;
using namespace EffectBoxPanel;

constexpr int kChain = effect_editing_test::kAux2;  // 33, on channel 4

// One 34-byte name table entry, its parameter offset 0.
std::string nameEntry(int id, const std::string& name, int count, const std::string& category) {
    return fx_fixture::nameEntry(id, name, count, 0, category);
}

// The name stands at the front of a block brought to 40 bytes, so a short name is followed by
// filler that the panel has to leave out when it shows the name.
ByteBuffer presetData(const std::string& name) {
    ByteBuffer data = ByteBuffer::fromString(name);
    data.resize(40);
    return data;
}

// A box request, chain request and box command as the instrument gets them (model 0x18, device 0).
ByteBuffer boxRequest(int box) { return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 4, 16 + box, kChain, 0, 0xF7}); }
// Differs from a box request only in the ninth byte: 0 asks for the chain itself, while box 3
// gives 16 + 3 = 19.
ByteBuffer chainRequest() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 4, 0, kChain, 0, 0xF7}); }
// Unlike the requests, a command carries channel, chain and box straight after the command byte,
// and the box is counted from 0 without the 16 added.
ByteBuffer boxCommand(int command, int box) { return bytes({0xF0, 0x07, 0x18, 0x00, command, 4, kChain, box, 0xF7}); }
// Leave (0x13) and enter (0x12) concern the chain as a whole, so they end after the chain number
// and name no box.
ByteBuffer leaveCommand() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x13, 4, kChain, 0xF7}); }
ByteBuffer enterCommand() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x12, 4, kChain, 0xF7}); }

// Puts the shared state in place that the models read: an object store with one named preset
// (100), two effect names and a chain of four boxes. The base fixture supplies the recorded
// messages, the manual clock and the chain itself. Tests that need another chain load it again and
// then repeat the panel's selection.
class EditorModelTest : public effect_editing_test::EffectEditingTest {
protected:
    EditorModelTest() {
        editState().offline = true;  // on line
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 100).CopyFrom(presetData("Big Hall"));
        FX_Module::installEffectNames(nameEntry(10, "Reverb", 12, "REVB") + nameEntry(11, "Chorus", 4, "CHOR"));
        loadChain(baseBlock(4), {3, 4, 12, 6});
        // Comes after the chain is loaded, together with forgetting the recorded messages, so that
        // a later check sees only what the test itself caused.
        FX_Module::FXCHANGED() = false;
        forgetRecorded();
    }
    ~EditorModelTest() override {
        // The store is destroyed after this body has run, so the shared pointer to it is taken
        // away first. The changed flag is shared as well and would otherwise carry over into the
        // next test.
        editState().ZR5OBJ = nullptr;
        FX_Module::FXCHANGED() = false;
    }

    // Gives the shared control itself, not a copy: a panel with the same BoxNumber writes to it,
    // so tests can read what the panel set or move a control before asking the panel about it.
    static StSVirPRGCont& rack(int box, int index) { return *New_FXModule::rackControl(box, index); }

    std::unique_ptr<ZR5Class> store;
};

// ---- the box panel: effect and preset

TEST_F(EditorModelTest, SelectFxBindsTheFirstRowAndShowsOnlyTheEffectsParameters) {
    BoxPanelModel panel;
    // Set before the selection, because the box number decides which row of controls the panel
    // binds.
    panel.BoxNumber = 2;
    panel.Select_FX(10, 4, "REVB");
    // With a count of 4, controls 0 to 3 are shown and 4 to 9 hidden.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rack(2, i).Visible, i < 4) << i;
    EXPECT_FALSE(rack(2, 10).Visible) << "a rack panel leaves the further parameters alone";
    EXPECT_EQ(panel.RACKID, 10);
    // Type code, id and name apart, the name without its padding.
    EXPECT_EQ(panel.lcdLabel[1], "REVB 0010  Reverb");
    EXPECT_EQ(panel.height, kRackHeight);
    EXPECT_EQ(panel.Xlines, 0);

    // The same effect again with no parameters: the four controls shown before must be hidden, so
    // an unchanged effect id is no reason to skip the work.
    panel.Select_FX(10, 0, "REVB");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(rack(2, i).Visible) << i;
}

TEST_F(EditorModelTest, FurtherModeSizesItselfByTheParameterCount) {
    // Each extra row adds 92 to the height, and okTop lies 27 above the bottom: 24 parameters take
    // 2 rows, 132 + 2 * 92 = 316, and 316 - 27 = 289.
    struct Case {
        int count;
        int rows;
        int height;
        int okTop;
    };
    // Count 0 and 74 keep the rows of the case before.
    const Case cases[] = {{10, 0, 132, 105}, {11, 1, 224, 197}, {0, 1, 224, 197}, {24, 2, 316, 289},
                          {73, 5, 592, 565}, {74, 5, 592, 565}, {1, 0, 132, 105}};
    // Keeps just the last layout reported, so the check for counts 0 and 74 holds whether the
    // panel reports the kept size again or stays silent.
    struct Sizes : View {
        void FurtherLaidOut(const FurtherLayout& layout) override { last = layout; }
        FurtherLayout last;
    } sizes;
    BoxPanelModel panel;
    panel.view = &sizes;
    panel.BoxNumber = 1;
    // Turns the panel from a rack panel into the further kind before anything is selected; as a
    // rack panel it would keep its fixed height and leave the controls from 10 on alone.
    panel.InitializeMoreR();
    // One panel runs through the cases in order, and the order matters: 0 must follow 11 to keep 1
    // row, and 74 must follow 73 to keep 5.
    for (const Case& c : cases) {
        panel.Select_FX(11, c.count, "CHOR");
        EXPECT_EQ(panel.Xlines, c.rows) << c.count;
        EXPECT_EQ(panel.height, c.height) << c.count;
        EXPECT_EQ(sizes.last, (FurtherLayout{c.rows, c.height - 32, c.height, c.okTop})) << c.count;
        // Visibility follows the count even where the size does not: count 0 hides all 59 controls
        // while the height stays at 224, and 73 shows all 59.
        for (int i = 0; i <= 58; ++i) EXPECT_EQ(rack(1, i).Visible, i < c.count) << c.count << " " << i;
        for (int i = 59; i <= 70; ++i) EXPECT_FALSE(rack(1, i).Visible) << "not laid out: " << i;
    }
}

TEST_F(EditorModelTest, ModulatedParametersFollowTheRowsThatTargetTheBox) {
    ByteBuffer block = baseBlock(4);
    setRow(block, 0, Row{1, 65535});  // above 65000: parameter 0
    setRow(block, 1, Row{1, 3});
    setRow(block, 2, Row{1, 3});       // the same parameter twice: flagged once
    setRow(block, 3, Row{2, 5});       // another box
    setRow(block, 4, Row{1, 200});     // 71..65000: nothing
    loadChain(block, {3, 6, 12, 6});
    // The flags come from the chain in edit, so the altered block had to be loaded first. Rows 1
    // and 2 both give parameter 3, row 3 belongs to box 2, and 200 is no parameter, which leaves 0
    // and 3.
    const auto flags = ModulatedParameters(1);
    for (int i = 0; i < kParameters; ++i) EXPECT_EQ(flags[static_cast<std::size_t>(i)], i == 0 || i == 3) << i;

    BoxPanelModel panel;
    panel.BoxNumber = 1;
    // Selecting the effect is what carries the flags over to the controls.
    panel.Select_FX(11, 6, "CHOR");
    EXPECT_EQ(rack(1, 0).CntType, StSVirPRGCont::kModulation);
    EXPECT_EQ(rack(1, 3).CntType, StSVirPRGCont::kModulation);
    EXPECT_NE(rack(1, 1).CntType, StSVirPRGCont::kModulation);

    // The rows change: the parameter gets its own look back.
    loadChain(baseBlock(4), {3, 6, 12, 6});
    // Loading the chain does not by itself stand for a refresh of the panel; the selection is
    // repeated so that the controls are worked out from the new rows.
    panel.Select_FX(11, 6, "CHOR");
    EXPECT_NE(rack(1, 0).CntType, StSVirPRGCont::kModulation);
    EXPECT_FALSE(rack(1, 0).FXMoD);
}

// A dialog running a box operation asks for its boxes itself; in its plain mode 0 it does not.
struct BusyDialog : EffectTransfer::RecFX {
    EffectTransfer::FXBoxObjClass& Exchange_FXBox() override { return buffer; }
    EffectTransfer::FXBoxObjClass& Copy_FXBox() override { return buffer; }
    // One buffer serves both accessors, since the test varies FlagX alone and looks at nothing but
    // the messages sent.
    EffectTransfer::FXBoxObjClass buffer;
};

TEST_F(EditorModelTest, SelectPresetNamesThePresetAndAsksForTheBoxUnlessABoxOperationRuns) {
    BoxPanelModel panel;
    panel.BoxNumber = 3;
    panel.Select_FXPR(100);
    EXPECT_EQ(panel.FXPresetNo, 100);
    EXPECT_EQ(panel.lcdName, "Big Hall");
    EXPECT_EQ(panel.lcdLabel[0], "100  Big Hall");
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{boxRequest(3)});

    // The label is the number, two spaces and the name, so without a name the two spaces remain.
    panel.Select_FXPR(7);  // a preset without a name
    EXPECT_EQ(panel.lcdLabel[0], "7  ");

    BusyDialog dialog;
    // The panel finds the dialog through the hub. The dialog is a local object, so it must be
    // detached before the test ends or the hub would keep a pointer to a dead one.
    changeHub().attach<EffectTransfer::RecFX>(&dialog);
    // The limit lies between 109, which still asks, and 110, which does not.
    const std::vector<std::pair<int, bool>> modes = {{0, true}, {109, true}, {110, false}, {117, false}};
    for (const auto& [mode, asks] : modes) {
        forgetRecorded();
        dialog.FlagX = mode;
        panel.Select_FXPR(100);
        EXPECT_EQ(sent.messages.size(), asks ? 1U : 0U) << mode;
    }
    changeHub().detach<EffectTransfer::RecFX>(&dialog);
}

// ---- the box panel: LED and pointer

TEST_F(EditorModelTest, TheLedSendsTheBoxStateOnceOnEveryReleaseAndTogglesOnlyInside) {
    // The release area includes its right and lower edges: (183, 18) toggles, while one pixel
    // further, at x 184 or y 19, does not.
    struct Case {
        int x, y;         // release point; the press is at (167, 10)
        bool toggles;
    };
    const Case cases[] = {{183, 18, true}, {184, 18, false}, {183, 19, false}, {167, 10, true}, {100, 50, false}};
    for (const Case& c : cases) {
        // A new panel for each case starts with the LED on, so FX_ON being false afterwards means
        // exactly one toggle.
        BoxPanelModel panel;
        panel.BoxNumber = 2;
        forgetRecorded();
        const Press press = panel.MouseDown(167, 10, false);
        EXPECT_TRUE(press.taken && press.led);
        panel.MouseDrag(200, 40);  // a drag after an LED press reaches no parameter
        panel.MouseUp(c.x, c.y);
        EXPECT_EQ(panel.FX_ON, !c.toggles) << c.x << "," << c.y;
        // Off: bypass 0x25; still on: un-bypass 0x26.
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{boxCommand(c.toggles ? 0x25 : 0x26, 2)}) << c.x;
    }
    EXPECT_FALSE(FX_Module::FXCHANGED()) << "the LED is no edit of the chain";
}

TEST_F(EditorModelTest, OffLineTheLedChangesThePanelAndSendsNothing) {
    // False is the off-line state here; the fixture sets true for on line.
    editState().offline = false;
    BoxPanelModel panel;
    (void)panel.MouseDown(170, 12, false);
    panel.MouseUp(170, 12);
    EXPECT_FALSE(panel.FX_ON);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(EditorModelTest, PressesFindTheLowestVisibleDescriptorStrictlyInsideItsBorders) {
    define(10, 0, effect_editing_test::definition("Mix", {0, 100, 0, 0}, {0, 0, 0, 0}));
    BoxPanelModel panel;
    panel.BoxNumber = 0;
    panel.Select_FX(10, 3, "REVB");
    // Parameter 0 at (188, 14), 80 x 78; parameter 1 at (268, 14).
    struct Case {
        // The first control spans x 188 to 268 and y 14 to 92, borders excluded: 189 and 267 hit
        // it, 188 and 268 miss. The border at 268 is shared with the next control, so a press
        // there finds neither.
        int x, y, found;
    };
    const Case cases[] = {{188, 50, -1}, {189, 50, 0}, {267, 50, 0}, {268, 50, -1}, {269, 50, 1},
                          {200, 14, -1}, {200, 15, 0}, {200, 91, 0}, {200, 92, -1}, {600, 50, -1}};
    for (const Case& c : cases) EXPECT_EQ(panel.FindControl(c.x, c.y), c.found) << c.x << "," << c.y;
    // Overlapping descriptors: the lower index wins.
    rack(0, 2).Left = rack(0, 1).Left;
    // Control 2 now lies on control 1, and x 300 is inside both.
    EXPECT_EQ(panel.FindControl(300, 50), 1);
}

TEST_F(EditorModelTest, AnAcceptedPressOrWheelStepMarksTheChainChangedAndAModulatedOneDoesNot) {
    define(10, 0, effect_editing_test::definition("Mix", {0, 100, 0, 0}, {0, 0, 0, 0}));
    BoxPanelModel panel;
    panel.BoxNumber = 0;
    panel.Select_FX(10, 2, "REVB");

    // A wheel step carries no position of its own. The panel uses the last pointer position, and
    // (0, 0) lies on no control, so the step is refused and the chain stays unchanged.
    EXPECT_FALSE(panel.MouseWheel(-1)) << "before any move the wheel is tested at (0, 0)";
    EXPECT_FALSE(FX_Module::FXCHANGED());

    rack(0, 0).FXMoD = true;
    panel.Select_FX(10, 2, "REVB");
    ByteBuffer block = baseBlock(4);
    setRow(block, 0, Row{0, 0});
    loadChain(block, {3, 4, 12, 6});
    // Repeated after the load so that parameter 0 of box 0, the target of the new row, takes on
    // the modulated look that refuses the press.
    panel.Select_FX(10, 2, "REVB");
    ASSERT_EQ(rack(0, 0).CntType, StSVirPRGCont::kModulation);
    EXPECT_FALSE(panel.MouseDown(220, 50, false).taken) << "a modulated parameter takes no press";
    EXPECT_FALSE(FX_Module::FXCHANGED());

    loadChain(baseBlock(4), {3, 4, 12, 6});
    panel.Select_FX(10, 2, "REVB");
    forgetRecorded();
    EXPECT_TRUE(panel.MouseDown(220, 50, false).taken);
    EXPECT_TRUE(FX_Module::FXCHANGED());
    // Cleared between the two actions; otherwise the mark left by the press would pass for the
    // wheel's.
    FX_Module::FXCHANGED() = false;
    // Places the pointer inside parameter 0 for the wheel step that follows.
    panel.MouseMove(220, 50);
    (void)panel.MouseWheel(-1);
    EXPECT_TRUE(FX_Module::FXCHANGED());
}

// ---- the editor: layout

struct Recorded : EffectChainEditor::View {
    void ShowScrollBar(bool shown) override { scroll = shown; }
    int RackHeight() const override { return rackHeight; }
    void Tell(const std::string& text) override { told.push_back(text); }
    void CloseFurther() override { ++furtherClosed; }
    // Empty until the editor has spoken, so "never told" differs from "told to hide".
    std::optional<bool> scroll;
    // Panels stand 103 apart, so five need 515 and fit, while six need 618 and do not.
    int rackHeight = 518;
    std::vector<std::string> told;
    int furtherClosed = 0;
};

class EditorTest : public EditorModelTest {
protected:
    EditorTest() {
        // The base fixture has finished by now, so the store, the names and the chain are in place
        // when the model is made.
        editor = std::make_unique<EffectChainEditor::Model>();
        editor->view = &view;
    }
    // The boxes whose panels stand in the rack, top to bottom.
    std::vector<int> shown() const {
        // The top comes first in each pair, so sorting gives the order on the screen and not the
        // order of the box numbers. Hidden panels are left out.
        std::vector<std::pair<int, int>> tops;
        for (int i = 0; i < ObjectKinds::kEffectBoxes; ++i) {
            const auto& place = editor->places[static_cast<std::size_t>(i)];
            if (place.visible) tops.emplace_back(place.top, i);
        }
        std::sort(tops.begin(), tops.end());
        std::vector<int> boxes;
        for (const auto& [top, box] : tops) boxes.push_back(box);
        return boxes;
    }
    // Declared before the editor, which holds a pointer to it, and so destroyed after it.
    Recorded view;
    std::unique_ptr<EffectChainEditor::Model> editor;
};

TEST_F(EditorTest, OpeningAsksForTheChain100MsLaterAndItsBoxesWhenItArrives) {
    editor->ShowMe(6);
    editor->Opened();
    EXPECT_EQ(editor->C_Layer, 6);
    // Until the chain arrives only the first box has a place.
    EXPECT_EQ(shown(), std::vector<int>{0});
    clock.advance(99);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(1);
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{chainRequest()});

    forgetRecorded();
    // Stands for the chain's arrival. Each of its three boxes selects its preset, and that
    // selection is what sends the box request.
    editor->OrganizeChain(3, nullptr);
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{boxRequest(0), boxRequest(1), boxRequest(2)}));
    EXPECT_EQ(editor->FXRack[1].lcdLabel[0], "101  ");
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    // Two places of 103 each: 2 * 103 = 206.
    EXPECT_EQ(editor->places[2].top, 206);
    // A box beyond the chain is hidden and also parked far above the rack, at -1500.
    EXPECT_EQ(editor->places[5], (EffectChainEditor::Slot{false, 500 - 2000}));
}

TEST_F(EditorTest, AClosedEditorLaysNothingOut) {
    // Opened has not been called, so a chain that arrives now must neither make panels nor send
    // requests.
    editor->OrganizeChain(3, nullptr);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(editor->FXRack[1].exists);
}

TEST_F(EditorTest, TheScrollBarShowsWhenTheBoxesDoNotFitAndTheRackShowsFiveAtMost) {
    editor->Opened();
    const std::vector<std::pair<int, bool>> counts = {{5, false}, {6, true}, {16, true}};
    for (const auto& [boxes, scroll] : counts) {
        editor->OrganizeChain(boxes, nullptr);
        EXPECT_EQ(view.scroll, scroll) << boxes;
    }
    view.rackHeight = 516;  // after a resize back to 620
    editor->OrganizeChain(5, nullptr);
    EXPECT_EQ(view.scroll, false);

    editor->OrganizeChain(16, nullptr);
    // The value is the first box shown and the chain's end limits the rest: from 11 there are 16 -
    // 11 = 5 boxes, from 12 four, from 13 three.
    const std::vector<std::pair<int, std::vector<int>>> scrolls = {
        {0, {0, 1, 2, 3, 4}}, {11, {11, 12, 13, 14, 15}}, {12, {12, 13, 14, 15}}, {13, {13, 14, 15}}};
    for (const auto& [top, boxes] : scrolls) {
        editor->ManageBoxes(top);
        EXPECT_EQ(shown(), boxes) << top;
        EXPECT_EQ(editor->mTopone, top);
    }
    // The scroll value 13 from before must be dropped here. Kept, it would leave the rack of a
    // six-box chain empty, as the next step shows.
    editor->OrganizeChain(6, nullptr);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4})) << "a new chain shows the rack from box 0";
    editor->ManageBoxes(13);
    EXPECT_TRUE(shown().empty());
    // The sixteen-box chain had made this panel; a chain of six ends at box 5, so it is gone
    // again.
    EXPECT_FALSE(editor->FXRack[6].exists);
    editor->OrganizeChain(8, nullptr);
    EXPECT_TRUE(editor->FXRack[7].exists);
}

// ---- the editor: buttons and closing

struct Windows : EffectChainEditor::ChainWindows, EffectChainEditor::WriteDialog {
    void ShowFun() override { calls.push_back("functions"); }
    // Reads the shared state at the moment of the call, so the record shows whether the chain's
    // value was copied there before the window was opened.
    void ShowMeF() override { calls.push_back("lfo " + std::to_string(parameterState().STS_FXF[4])); }
    void ShowModulation() override { calls.push_back("modulation"); }
    void CloseLfoAsr() override { calls.push_back("close lfo"); }
    bool ShowWrite(int id, int kind, int layer, const std::string& name) override {
        calls.push_back("write " + std::to_string(id) + " " + std::to_string(kind) + " " + std::to_string(layer) + " " +
                        name);
        return writes;
    }
    bool writes = true;
    std::vector<std::string> calls;
};

TEST_F(EditorTest, TheButtonsReachTheirWindowsOrSayTheyAreNotThereYet) {
    editor->ShowMe(2);
    // Button 8 is left out because it needs no window: it sends a request, which would spoil the
    // check that nothing was sent.
    for (int index : {3, 4, 6, 7}) editor->ButC_Click(index, "Hall");
    EXPECT_EQ(view.told, (std::vector<std::string>{"The effect functions window is not there yet.",
                                                   "The effect ASR and LFO window is not there yet.",
                                                   "The effect modulation window is not there yet.",
                                                   "The effect chain write dialog is not there yet."}));
    EXPECT_TRUE(sent.messages.empty());

    Windows windows;
    changeHub().attach<EffectChainEditor::ChainWindows>(&windows);
    changeHub().attach<EffectChainEditor::WriteDialog>(&windows);
    // The value should come back as "lfo 77", and the id 812 and layer 2 in the write call.
    chain().DAT_C.write(test_seam::key).setU8(4, 77);
    editState().Cur_FXChain = 812;
    for (int index : {3, 4, 6, 7, 8}) editor->ButC_Click(index, "Hall");
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"functions", "lfo 77", "modulation", "write 812 13 2 Hall"}));
    // After the write box editing is entered again; "Receive FX" asks for the chain.
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{enterCommand(), chainRequest()}));
    changeHub().detach<EffectChainEditor::ChainWindows>(&windows);
    changeHub().detach<EffectChainEditor::WriteDialog>(&windows);
}

// Answers the message window from a script; nothing stands for its close box.
struct MessageAnswers : platform::ScriptedDialogs {
    std::optional<int> messageWindow(const std::string& text, bool) override {
        asked.push_back(text);
        return answer;
    }
    std::optional<int> answer;
    std::vector<std::string> asked;
};

TEST_F(EditorTest, ClosingAsksOnlyAfterAChangeAndLeavesBoxEditingOnceWhateverTheWay) {
    struct Case {
        const char* name;
        bool changed;
        std::optional<int> answer;
        // What the write dialog reports; it counts only where the answer is yes.
        bool writes;
        bool closes;
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {"unchanged", false, std::nullopt, true, true, {"close lfo"}},
        {"cancel", true, MsgWin::kCancel, true, false, {}},
        {"close box", true, std::nullopt, true, false, {}},
        {"no", true, MsgWin::kNo, true, true, {"close lfo"}},
        {"yes, written", true, MsgWin::kYes, true, true, {"write 0 13 0 Hall", "close lfo"}},
        {"yes, write cancelled", true, MsgWin::kYes, false, false, {"write 0 13 0 Hall"}},
    };
    for (const Case& c : cases) {
        MessageAnswers dialogs;
        platform::setDialogs(&dialogs);
        Windows windows;
        windows.writes = c.writes;
        changeHub().attach<EffectChainEditor::ChainWindows>(&windows);
        changeHub().attach<EffectChainEditor::WriteDialog>(&windows);
        editor->ShowMe(0);
        editor->Opened();
        // Drops what opening recorded. The clock is not advanced in this test, so the chain
        // request due 100 ms after opening never mixes with the leave command.
        forgetRecorded();
        view.furtherClosed = 0;
        FX_Module::FXCHANGED() = c.changed;
        dialogs.answer = c.answer;

        const bool closes = editor->CancelClose("Hall");
        EXPECT_EQ(closes, c.closes) << c.name;
        EXPECT_EQ(dialogs.asked, c.changed ? std::vector<std::string>{"Save FX Chain? "} : std::vector<std::string>{})
            << c.name;
        // The order counts too: the write comes before the LFO window is closed, and a refused
        // close leaves that window open.
        EXPECT_EQ(windows.calls, c.windows) << c.name;
        // Both the allowed close and the close event could send the leave command; the single
        // message expected below shows that the second one adds none.
        if (closes) editor->Closed();  // the close event follows an allowed close
        EXPECT_EQ(sent.messages, closes ? std::vector<ByteBuffer>{leaveCommand()} : std::vector<ByteBuffer>{})
            << c.name;
        EXPECT_EQ(view.furtherClosed, closes ? 1 : 0) << c.name;
        EXPECT_EQ(editor->open, !closes) << c.name;
        // The flag has to survive a refused close, or the next attempt would close without asking.
        if (!closes) {
            EXPECT_TRUE(FX_Module::FXCHANGED()) << c.name << ": the changes stay";
        }

        changeHub().detach<EffectChainEditor::ChainWindows>(&windows);
        changeHub().detach<EffectChainEditor::WriteDialog>(&windows);
        platform::setDialogs(nullptr);
    }
}

// ---- a layer chain's edits

TEST_F(EditorModelTest, ALayersChainIsAddressedToThatLayerNotTheCurrentOne) {
    // The chain of layer 9 is in edit while layer 6 is current (opened from the layer table).
    editState().Cur_Chain = 9;
    // With layer 9 current, a message wrongly addressed to the current layer would look right and
    // the test would prove nothing.
    ASSERT_NE(editState().CUR_LAYER, 9);
    ASSERT_TRUE(FXChainEditing::UpdChain(test_seam::key, editState().ZR5Chain.write(test_seam::key, 9), 5, 30));  // LFO 1's number 0
    // A second way of editing, a rack value beside the chain parameter above; each sends one
    // message, and both must carry layer 9 as their sub number.
    ASSERT_TRUE(New_FXModule::ApplyRackValue(9, 1, 2, 12));
    const auto nrpn = sentNrpn();
    ASSERT_EQ(nrpn.size(), 2U);
    for (const auto& message : nrpn) {
        EXPECT_EQ(message.object, 8);
        EXPECT_EQ(message.sub, 9);
    }
}

}  // namespace
}  // namespace effect_chain_editor_model_test
