// The effect chain chooser without a screen: its titles, its list modes, a chosen chain reaching
// the slot (sent on line, kept locally off line, refused outside the slot's range with nothing
// changed), the box display, the category filter, "Select None", the pop-up's paste sent once,
// "EDIT", the librarian that is not there yet, the usage view and the layout by height.

#include "editors/effects/choosers/effect_chain_selector_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/program/display/program_common_dispatch.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/recording_object_grid.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/stored_chain_bytes.h"
#include "support/write_seam.h"

namespace effect_chain_selector_model_test {

using test_support::ChainBox;
using test_support::storedChain;

// Takes the place of the real program-common page, so a test sees exactly what the chooser applies
// to its slot. Each edit is kept as channel, layer, index, value, the order the expected lists
// below rely on.
struct SlotEdits : ParameterDomains::DomainPage {
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        edits.push_back({e.channel, e.layer, e.index, e.value});
    }
    std::vector<std::vector<int>> edits;
};

// Holds the stored data the tests share. A box is written as a pair of preset id and effect id:
// the button's name comes from the preset, its category from the effect's name entry. Chain 12 has
// three boxes, chain 7 ten and chain 3000 one, so that moving from one to another changes how many
// buttons show.
class ChainChooserModel : public ::testing::Test {
protected:
    ChainChooserModel() {
        FX_Module::installEffectNames(test_support::effectNameEntry(300, "Hall", 4, "Rvrb") +
                                      test_support::effectNameEntry(301, "Delay", 4, "Dly "));
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 21).DATA = test_support::presetBytes("Big Hall", 300);
        store->FXpreset.write(test_seam::key, 22).DATA = test_support::presetBytes("Slap", 301);
        store->FXXChain.write(test_seam::key, 12).CopyFrom(storedChain("Plate", {{21, 300}, {22, 301}, {21, 300}}));
        store->FXXChain.write(test_seam::key, 7).CopyFrom(storedChain("Amber", std::vector<ChainBox>(10, {22, 301})));
        store->FXXChain.write(test_seam::key, 3000).CopyFrom(storedChain("Wide", {{22, 301}}));
        New_ProgramModule::Initialize_STSCOM_zr5();
        ParameterDomains::attachPage(&slot, ParameterDomains::kProgramCommon);
    }
    // The page registration and ZR5OBJ are plain pointers to members of this fixture, so both are
    // withdrawn here, before the members themselves are destroyed.
    ~ChainChooserModel() override {
        ParameterDomains::detachPage(&slot, ParameterDomains::kProgramCommon);
        editState().ZR5OBJ = nullptr;
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    SlotEdits slot;
    // The chooser is built on the grid, so the grid has to be declared before it.
    test_support::RecordingObjectGrid grid;
    FXSelectModel::Chooser chooser{grid};
};

// Channel and layer count from 0 and are shown from 1. Code 504 names the layer and ignores the
// channel (3, 0 gives "Layer: 1"), the override codes 601 to 702 use neither, and a code without a
// title of its own, such as 505, gets the plain one.
TEST(ChainChooserTitles, EachSlotCodeHasItsTitle) {
    const struct {
        int kind, channel, layer;
        const char* title;
    } cases[] = {
        {503, 0, 0, "Program Chn: 1  Select FX Chain for Insert"},
        {501, 0, 0, "Program Chn: 1  Select FX Chain for Aux 1"},
        {502, 15, 3, "Program Chn: 16  Select FX Chain for Aux 2"},
        {504, 3, 0, "Layer: 1  Select FX Chain for Insert"},
        {504, 0, 11, "Layer: 12  Select FX Chain for Insert"},
        {601, 4, 0, "Multi AUX 1 Override"},
        {602, 0, 0, "Multi AUX 2 Override"},
        {701, 0, 0, "Master AUX 1 Override"},
        {702, 0, 0, "Master AUX 2 Override"},
        {505, 2, 2, "Select FX Chain"},
    };
    for (const auto& c : cases) EXPECT_EQ(FXSelectModel::Title(c.kind, c.channel, c.layer), c.title) << c.kind;
    // Only the two program Aux slots have a send level; the other codes give an empty optional,
    // which is what hides the control when the chooser opens for them.
    EXPECT_EQ(FXSelectModel::SendLevelParameter(501), 86);
    EXPECT_EQ(FXSelectModel::SendLevelParameter(502), 87);
    for (int kind : {503, 504, 601, 702}) EXPECT_FALSE(FXSelectModel::SendLevelParameter(kind).has_value());
}

TEST(ChainChooserTitles, LayoutKeepsWholeRowsAndOkAtTheBottom) {
    // The third value is the height asked for and the second lies 36 above it. The first is a
    // multiple of 20 plus 4, so the remainder goes into the gap: 464 gives 428 and 404 with 24
    // between them, 600 gives 564 and 544 with 20.
    EXPECT_EQ(FXSelectModel::layoutFor(464), (FXSelectModel::Layout{404, 428, 464}));
    EXPECT_EQ(FXSelectModel::layoutFor(600), (FXSelectModel::Layout{544, 564, 600}));
    EXPECT_EQ(FXSelectModel::layoutFor(120), (FXSelectModel::Layout{64, 84, 120}));
    // The tops are 22 apart except between boxes 7 and 8, where the step from 262 to 285 is 23; a
    // plain multiple of 22 would put the last eight one pixel too high.
    const int tops[] = {108, 130, 152, 174, 196, 218, 240, 262, 285, 307, 329, 351, 373, 395, 417, 439};
    for (int box = 0; box < 16; ++box) EXPECT_EQ(FXSelectModel::boxButtonTop(box), tops[box]) << box;
}

TEST_F(ChainChooserModel, ListModesCycleFoundSortedAll) {
    store->FXXChain.write(test_seam::key, 5121).CopyFrom(storedChain("Beyond", {}));  // the lists stop at 5120
    store->FXXChain.write(test_seam::key, 13).CopyFrom(storedChain("Alto", {}));
    // Each step holds the ids, the row count, the heading and the caption, which names the mode
    // that comes next. The leading 0 is not counted as a row, hence 4 rows for five ids. Sorting
    // goes by name: Alto 13, Amber 7, Plate 12, Wide 3000. "All FX" hands over no ids, only the
    // number of rows.
    const std::vector<test_support::ListModeStep> steps{{{0, 7, 12, 13, 3000}, 4, "Found:", "A...Z"},
                                                        {{0, 13, 7, 12, 3000}, 4, "Sorted A...Z:", "All FX"},
                                                        {{0}, 7000, "All FX:", "Found"},
                                                        {{0, 7, 12, 13, 3000}, 4, "Found:", "A...Z"}};
    test_support::expectListModeSteps(chooser, grid, steps);
    EXPECT_EQ(grid.mode, 1);
    chooser.GridShowType(2);
    EXPECT_EQ(grid.mode, 0) << "every id a plain row";
    chooser.GridShowType(5);
    EXPECT_EQ(grid.heading, "All FX:") << "another mode changes nothing";
    EXPECT_EQ(chooser.GetCaption(12, 0), "12");
    EXPECT_EQ(chooser.GetCaption(12, 1), "Plate");
    EXPECT_EQ(chooser.GetCaption(6999, 1), "");
    EXPECT_EQ(chooser.GetCaption(12, 2), "");
}

TEST_F(ChainChooserModel, ShowMeShowsTheSlotsChainWithoutChoosingIt) {
    // Opening sets Cur_FXChain and the display but leaves Cur_Obj at 0, since that changes only
    // with a choice. The category is shown in capitals with its padding kept, so "Dly " becomes
    // "DLY ".
    chooser.ShowMe(502, 4, 0, 12);
    EXPECT_EQ(chooser.title, "Program Chn: 5  Select FX Chain for Aux 2");
    EXPECT_TRUE(chooser.sendLevelShown);
    EXPECT_EQ(editState().Cur_FXChain, 12);
    EXPECT_EQ(chooser.lcd, (FXSelectModel::Lcd{"Plate", "12   Plate"}));
    EXPECT_EQ(chooser.boxes[0], (FXSelectModel::BoxButton{"Big Hall", "RVRB", true}));
    EXPECT_EQ(chooser.boxes[1], (FXSelectModel::BoxButton{"Slap", "DLY ", true}));
    EXPECT_TRUE(chooser.boxes[2].visible);
    EXPECT_FALSE(chooser.boxes[3].visible);
    EXPECT_EQ(chooser.Cur_Obj, 0);
    EXPECT_TRUE(slot.edits.empty()) << "opening applies nothing";
    chooser.ShowMe(601, 0, 0, 0);
    EXPECT_FALSE(chooser.sendLevelShown);
}

// The chosen chain goes to the slot's control for the chooser's channel; a chain without data is
// still applied; the boxes of the chain chosen before are hidden first.
TEST_F(ChainChooserModel, AChosenChainReachesTheSlotAndShowsItsBoxes) {
    chooser.ShowMe(503, 2, 0, 0);
    // Ten boxes first and three afterwards: buttons 3 to 9 would stay visible if the second choice
    // only switched on its own.
    ASSERT_TRUE(chooser.SelectObject(7).ok());
    for (int box = 0; box < 10; ++box) EXPECT_TRUE(chooser.boxes[static_cast<std::size_t>(box)].visible) << box;
    ASSERT_TRUE(chooser.SelectObject(12).ok());
    EXPECT_EQ(slot.edits, (std::vector<std::vector<int>>{{2, 0, 84, 7}, {2, 0, 84, 12}}));
    EXPECT_EQ(chooser.Cur_Obj, 12);
    EXPECT_EQ(editState().Cur_FXChain, 12);
    for (int box = 3; box < 10; ++box) EXPECT_FALSE(chooser.boxes[static_cast<std::size_t>(box)].visible) << box;

    ASSERT_TRUE(chooser.SelectObject(40).ok());
    EXPECT_EQ(chooser.lcd, (FXSelectModel::Lcd{"", "40   "}));
    for (const auto& button : chooser.boxes) EXPECT_FALSE(button.visible);
    // A negative id still reports success, so the edit count is what shows that nothing was
    // applied; the three edits are chains 7, 12 and 40.
    EXPECT_TRUE(chooser.SelectObject(-1).ok());
    EXPECT_EQ(slot.edits.size(), 3U) << "a negative id does nothing";
}

// A chain outside the slot's range is refused and said why; the slot, Cur_Obj, the LCD and the
// boxes keep showing the chain chosen before.
TEST_F(ChainChooserModel, AChainOutsideTheSlotsRangeIsRefusedAndNotShownAsChosen) {
    chooser.ShowMe(503, 0, 0, 0);
    ASSERT_TRUE(chooser.SelectObject(12).ok());
    // A copy taken before the refused choice, to compare all sixteen buttons with afterwards.
    const auto boxes = chooser.boxes;
    const platform::Outcome refused = chooser.SelectObject(6000);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.text().find("6000"), std::string::npos) << refused.text();
    EXPECT_EQ(slot.edits.size(), 1U);
    EXPECT_EQ(chooser.Cur_Obj, 12);
    EXPECT_EQ(editState().Cur_FXChain, 12);
    EXPECT_EQ(chooser.lcd.label, "12   Plate");
    EXPECT_EQ(chooser.boxes, boxes);

    chooser.ShowMe(601, 0, 0, 0);  // the Multi's overrides take chains up to 2560
    New_SetupModule::Initialize_STSSTP();
    // Chain 3000 exists in the store, so it is its number, above 2560, and not missing data that
    // gets it refused here.
    EXPECT_FALSE(chooser.SelectObject(3000).ok());
}

// A chain chosen on line is sent as the program-common parameter change of its channel; off line
// only the local program takes it.
TEST_F(ChainChooserModel, OnLineTheChoiceIsSentAndOffLineOnlyKept) {
    // The recording page gives way to the real dispatch, which writes to the edit programs; these
    // are therefore made before the dispatch is installed.
    ParameterDomains::detachPage(&slot, ParameterDomains::kProgramCommon);
    Program_Banks_Module::MakeEditPrograms();
    New_ProgramModule::InstallProgramCommonDispatch();
    test_support::SentMidi sent;
    chooser.ShowMe(503, 2, 0, 0);

    // Mind the sense of this flag: false keeps the change local and true sends it. The local half
    // runs first, so that the message list is still empty when the sending half begins and the one
    // NRPN found there can only come from chain 7.
    editState().offline = false;
    ASSERT_TRUE(chooser.SelectObject(12).ok());
    EXPECT_EQ(parameterState().PRG_COM[2][84], 12);
    EXPECT_TRUE(sent.messages.empty());

    editState().offline = true;  // on line
    ASSERT_TRUE(chooser.SelectObject(7).ok());
    const std::vector<test_support::SentNrpn> nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 1U);
    EXPECT_EQ(nrpn[0].channel, 2);
    EXPECT_EQ(nrpn[0].value(), 7);
    EXPECT_EQ(parameterState().PRG_COM[2][84], 7);
    New_ProgramModule::RemoveProgramCommonDispatch();
}

// Chains whose box records run past their bytes, or that count more than 16 boxes, show no box; a
// chain of 16 fills every button.
TEST_F(ChainChooserModel, BoxDisplayShowsWholeChainsOnly) {
    store->FXXChain.write(test_seam::key, 20).CopyFrom(storedChain("Sixteen", std::vector<ChainBox>(16, {21, 300})));
    // The third argument is the box count written into the chain, here at odds with the records
    // that follow: 17 announced with 16 present, and below 2 announced with 1 present. These ids
    // are chains and have nothing to do with presets 21 and 22 of the fixture.
    store->FXXChain.write(test_seam::key, 21).CopyFrom(storedChain("Seventeen", std::vector<ChainBox>(16, {21, 300}), 17));
    store->FXXChain.write(test_seam::key, 22).CopyFrom(storedChain("Short", {{21, 300}}, 2));
    // Showing the full chain first lights all sixteen buttons, so the two chains after it have to
    // switch them off rather than merely leave them dark.
    chooser.ShowMe(503, 0, 0, 20);
    for (const auto& button : chooser.boxes) EXPECT_EQ(button, (FXSelectModel::BoxButton{"Big Hall", "RVRB", true}));
    for (int id : {21, 22}) {
        chooser.ShowMe(503, 0, 0, id);
        for (const auto& button : chooser.boxes) EXPECT_FALSE(button.visible) << id;
    }
}

TEST_F(ChainChooserModel, CategoriesListTheirChainsAndSelectNoneAppliesNoChain) {
    chooser.Event_Open();
    chooser.Action(1, "Reverb");
    EXPECT_EQ(grid.mode, 1);
    // Chain 12 is listed twice because two of its three boxes are reverbs: there is one row for
    // each matching box, not for each chain. The leading 0 is again left out of the row count.
    EXPECT_EQ(grid.ids, (std::vector<int>{0, 12, 12}));
    EXPECT_EQ(grid.rows, 2);
    EXPECT_EQ(grid.heading, "Reverb");
    EXPECT_EQ(chooser.GridMode, 1) << "the list mode stays";
    EXPECT_EQ(chooser.modeCaption, "A...Z");
    chooser.Action(9, "Echo");
    EXPECT_EQ(grid.ids, std::vector<int>{0});
    EXPECT_EQ(grid.rows, 0);
    EXPECT_EQ(grid.heading, "Echo");
    // The category list is no step in the cycle: with the mode still at "Found", the next press
    // goes on to the sorted list.
    chooser.ActionFound();
    EXPECT_EQ(grid.heading, "Sorted A...Z:");

    chooser.ShowMe(503, 1, 0, 12);
    // "No chain" is applied as chain 0 and takes the same way to the slot as a real choice, with
    // the chooser's channel 1 and index 84.
    ASSERT_TRUE(chooser.ActionSelnone().ok());
    EXPECT_EQ(slot.edits, (std::vector<std::vector<int>>{{1, 0, 84, 0}}));
    for (const auto& button : chooser.boxes) EXPECT_FALSE(button.visible);
}

// The pop-up sends a pasted chain itself; the chooser applies it again and sends no chain data.
TEST_F(ChainChooserModel, PopUpPasteIsSentOnceByThePopUp) {
    test_support::SentMidi sent;
    // With the flag set for on line, chain data sent by the chooser would show up in the recorded
    // messages.
    editState().offline = true;
    std::vector<int> asked;
    // Replaces the pop-up menu, so the test decides its answer: here a paste, further down -1 for
    // a menu closed without a choice.
    chooser.popEdit = [&](int kind, int id, int, int) {
        asked = {kind, id};
        return ObjectSelect_Module::EditChoice{ObjectSelect_Module::kPaste, {}};
    };
    chooser.ShowMe(503, 0, 0, 0);
    ASSERT_TRUE(chooser.SelectObject(12).ok());
    ASSERT_TRUE(chooser.FXGrid_Pop(10, 20).ok());
    EXPECT_EQ(asked, (std::vector<int>{156, 12}));
    EXPECT_EQ(slot.edits.size(), 2U) << "the pasted chain is applied again";
    // 0xF0 opens a MIDI system exclusive message. The loop lets other messages pass and also holds
    // when nothing was sent.
    for (const platform::ByteBuffer& m : sent.messages) EXPECT_NE(m.u8(0), 0xF0) << "no chain data from the chooser";
    EXPECT_TRUE(chooser.gridChanged);

    chooser.popEdit = [](int, int, int, int) { return ObjectSelect_Module::EditChoice{-1, {}}; };
    ASSERT_TRUE(chooser.FXGrid_Pop(10, 20).ok());
    EXPECT_EQ(slot.edits.size(), 2U) << "a dismissed menu does nothing";
}

TEST_F(ChainChooserModel, EditEntersTheSlotsChainAndTheLibrarianNeedsItsPane) {
    test_support::SentMidi sent;
    editState().CUR_CHANNEL = 3;
    chooser.ShowMe(504, 3, 6, 12);
    // The message carries channel 3 and layer 6 of the slot, not chain 12 that sits in it;
    // Cur_Chain likewise becomes the layer for this slot code.
    chooser.ButEDIT_Click();
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages[0], platform::ByteBuffer({0xF0, 0x07, 0x18, 0x00, 0x12, 0x03, 0x06, 0xF7}));
    EXPECT_EQ(editState().Cur_Chain, 6);

    // The value passed in comes back unchanged when there is no pane to open.
    EXPECT_EQ(chooser.ButLib_Click(700), 700) << "no librarian pane: nothing changes";
    EXPECT_FALSE(chooser.library.libVisible);
    EXPECT_EQ(chooser.library.libCaption, "MANAGER");
}

TEST_F(ChainChooserModel, UsageViewHearsTheChainChosenWhileItIsOn) {
    std::vector<int> shown;
    chooser.showUsage = [&](int chain) { shown.push_back(chain); };
    chooser.ShowMe(503, 0, 0, 7);
    // Switching the view on reports the chain already shown, 7, at once; opening the chooser
    // before that reported nothing because the view was still off. Switching it off adds no call.
    chooser.SetUsage(true);
    EXPECT_TRUE(chooser.Usage);
    ASSERT_TRUE(chooser.SelectObject(12).ok());
    ASSERT_TRUE(chooser.SelectObject(0).ok());
    EXPECT_EQ(shown, (std::vector<int>{7, 12})) << "chain 0 lists nothing";
    chooser.SetUsage(false);
    EXPECT_FALSE(chooser.Usage);
    EXPECT_EQ(shown.size(), 2U);
}

}  // namespace effect_chain_selector_model_test
