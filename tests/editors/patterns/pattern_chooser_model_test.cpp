// The shift-pattern, velocity-pattern and intonation-table choosers without a screen: the list
// modes and their order, the choice written for the zone captured at opening (or the master) and
// loaded into the panel, "SELECT NONE ", an id outside the parameter's range refused with its
// message, the pop-up's paste sent once, and the library pane's widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/core/views/object_librarian_pane.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/patterns/pattern_chooser_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/recording_object_grid.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace pattern_chooser_model_test {

using platform::ByteBuffer;
using namespace PatternChooser;

// The shift and velocity parameters are read per zone through SetupValue. The intonation number is
// an index into the master parameters, MST_PAR, and belongs to no zone.
constexpr int kShift = 1054;
constexpr int kVelocity = 1039;
constexpr int kIntonation = 12;

// A stored pattern: its name in 20 bytes, then a body of three steps.
ByteBuffer pattern(const std::string& name, std::uint8_t step) {
    ByteBuffer data = ByteBuffer::fromString(name);
    // Brings any name to exactly 20 bytes, so the body starts at offset 20, where the tests cut it
    // off to compare it with what the panel got.
    data.resize(20);
    return test_support::join({data, test_support::bytes({0, 1, 1, 0, 0, 3, step, step, step, 0, 0, 0})});
}

// Gives the fifth byte of each message that starts with F0 and skips the others. The length is
// checked first, so a short message is not read past its end.
std::vector<int> sysex(const test_support::SentMidi& sent) {
    std::vector<int> types;
    for (const ByteBuffer& m : sent.messages)
        if (m.size() > 4 && m.u8(0) == 0xF0) types.push_back(m.u8(4));
    return types;
}

// Gives each test a small store, scripted dialog answers, and recorders for the list, the panel
// loads and the sent MIDI.
class PatternChooserModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().offline = true;  // on line
        editState().ZR5OBJ = &store;
        // By id the shift patterns run 12, 300, 3000, by name Arc, Bounce, Rise, which is 300,
        // 3000, 12, so the two list orders can be told apart. Id 3000 is in the store but above
        // 2560, the highest id the parameter takes.
        store.Patt_Shift.write(test_seam::key, 12).DATA = pattern("Rise", 4);
        store.Patt_Shift.write(test_seam::key, 300).DATA = pattern("Arc", 5);
        store.Patt_Shift.write(test_seam::key, 3000).DATA = pattern("Bounce", 6);
        store.Patt_Vel.write(test_seam::key, 7).DATA = pattern("Accent", 90);
        store.Patt_Int.write(test_seam::key, 5).DATA = pattern("Werck", 0);
        Program_Banks_Module::MakeEditPrograms();
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        platform::setDialogs(&dialogs);
    }
    // The dialogs and the store are fixture members reached through global pointers, so these are
    // cleared before the members are destroyed.
    void TearDown() override {
        platform::setDialogs(nullptr);
        New_SetupModule::RemoveSetupPageHandlers();
        editState().ZR5OBJ = nullptr;
    }
    // A chooser that records what it loads into its panel.
    ChooserModel& chooser(const Design& design) {
        // Each model is held by pointer, so a reference returned earlier stays valid when a second
        // chooser makes the vector grow. All choosers of a test share one grid, which shows what
        // was listed last.
        models.emplace_back(std::make_unique<ChooserModel>(design, grid));
        ChooserModel& model = *models.back();
        model.loadPanel = [this](const PanelLoad& load) { loaded.push_back(load); };
        return model;
    }
    ZR5Class store;
    test_support::RecordingObjectGrid grid;
    std::vector<std::unique_ptr<ChooserModel>> models;
    std::vector<PanelLoad> loaded;
    platform::ScriptedDialogs dialogs;
    test_support::SentMidi sent;
};

// Each step gives the ids at the head of the list, the count, the heading and the button's
// caption, which names the next mode. Id 0 leads every list as the row for no choice and is not
// counted: four ids, count 3.
TEST_F(PatternChooserModelTest, ListModesCycleFoundSortedAllAndFoundAgain) {
    // The shift list walks ids up to 5120; the all-ids list stops at 2560.
    test_support::expectListModeSteps(chooser(kShiftDesign), grid,
                                      {{{0, 12, 300, 3000}, 3, "Found:", "A...Z"},
                                       {{0, 300, 3000, 12}, 3, "Sorted A...Z:", "All"},
                                       {{0}, 2560, "All Patterns:", "Found"},
                                       {{0, 12, 300, 3000}, 3, "Found:", "A...Z"}});
    // With a single stored table the found and the sorted list hold the same rows, so the heading
    // and the caption tell them apart.
    test_support::expectListModeSteps(chooser(kIntonationDesign), grid,
                                      {{{0, 5}, 1, "Found:", "A...Z"},
                                       {{0, 5}, 1, "Sorted A...Z:", "All"},
                                       {{0}, 2560, "All Tables:", "Found"}});
    ChooserModel& shift = chooser(kShiftDesign);
    // This mode lists the sorted objects but leaves GridMode at kAllMode, unlike the sorted step
    // of the cycle above. An unknown mode such as 7 then leaves that value as it is.
    shift.GridShowType(kSortedAgain);
    EXPECT_EQ(grid.heading, "Sorted A...Z:");
    EXPECT_EQ(shift.GridMode, kAllMode);
    shift.GridShowType(7);
    EXPECT_EQ(shift.GridMode, kAllMode) << "another mode changes nothing";
    // Column 1 is the stored name and column 0 the id. An id without an object still shows its
    // number with an empty name.
    EXPECT_EQ(shift.SnGrid_GetCaption(300, 1), "Arc");
    EXPECT_EQ(shift.SnGrid_GetCaption(301, 1), "");
    EXPECT_EQ(shift.SnGrid_GetCaption(301, 0), "301");
    EXPECT_EQ(shift.SnGrid_GetCaption(9999, 1), "") << "beyond the store";
}

// The zone is the one the chooser was opened for, whatever zone is current when the row is chosen.
TEST_F(PatternChooserModelTest, AChoiceGoesToTheZoneCapturedAtOpeningAndIntoThePanel) {
    struct Case {
        const Design* design;
        int parameter;
        int id;
        std::string name;
    };
    for (const Case& c : {Case{&kShiftDesign, kShift, 300, "Arc"}, Case{&kVelocityDesign, kVelocity, 7, "Accent"}}) {
        // The cases share one list of panel loads, so it starts empty for each and the count of 1
        // below belongs to this choice.
        loaded.clear();
        ChooserModel& model = chooser(*c.design);
        editState().CUR_Zone = 3;
        model.ShowMe(c.design->type, 3);
        EXPECT_EQ(model.title, c.design->title);
        // The current zone moves from 3 to 5 between opening and choosing. The id must land in
        // zone 3, and zone 5 must keep its 0.
        editState().CUR_Zone = 5;
        ASSERT_TRUE(model.SnGrid_ValueChanged(c.id)) << c.name;
        EXPECT_EQ(New_SetupModule::SetupValue(3, c.parameter), c.id) << c.name;
        EXPECT_EQ(New_SetupModule::SetupValue(5, c.parameter), 0) << c.name;
        ASSERT_EQ(loaded.size(), 1U) << c.name;
        EXPECT_EQ(loaded[0].id, c.id);
        EXPECT_EQ(loaded[0].name, c.name);
        const ByteBuffer& stored = c.parameter == kShift ? store.Patt_Shift[c.id].DATA : store.Patt_Vel[c.id].DATA;
        EXPECT_EQ(loaded[0].body, test_support::tail(stored, 20)) << "the body after the name";

        // Id 0 is a real choice: it writes 0 to the parameter and loads the panel, unlike -1
        // below, which succeeds without touching the chosen id.
        ASSERT_TRUE(model.SelectObject(0)) << "SELECT NONE";
        EXPECT_EQ(New_SetupModule::SetupValue(3, c.parameter), 0);
        EXPECT_EQ(loaded.back().id, 0) << "the empty object 0 goes to the panel";
        EXPECT_TRUE(model.SnGrid_ValueChanged(-1)) << "no row: nothing";
        EXPECT_EQ(model.Cur_Obj, 0);
    }
}

TEST_F(PatternChooserModelTest, AnIdOutsideTheParametersRangeIsRefusedWithItsMessage) {
    ChooserModel& shift = chooser(kShiftDesign);
    shift.ShowMe(9, 2);
    ASSERT_TRUE(shift.SelectObject(12));
    // Pattern 3000 exists, so the refusal comes from the parameter's range and not from a missing
    // object. The valid choice of 12 before it gives the parameter and the panel something to
    // keep.
    const platform::Outcome refused = shift.SelectObject(3000);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.problem()->text,
              "ID# 3000 is outside the range of Shift Pattern (0 to 2560) and was not chosen.");
    EXPECT_EQ(New_SetupModule::SetupValue(2, kShift), 12) << "the parameter keeps its value";
    EXPECT_EQ(loaded.size(), 1U) << "and the panel its pattern";
    EXPECT_EQ(shift.Cur_Obj, 3000) << "the id is still recorded";

    // Bank and number of the id chosen last, at the bank edges.
    for (const auto& [id, bank, number] : std::vector<std::tuple<int, int, int>>{
             {127, 0, 127}, {128, 1, 0}, {129, 1, 1}, {2047, 15, 127}, {2048, 16, 0}, {2561, 20, 1}}) {
        (void)shift.SelectObject(id);
        // A bank holds 128 ids, so the bank is id / 128 and the number id % 128: 129 gives 1 and
        // 1, 2561 gives 20 and 1. The last id is out of range, yet its bank and number are still
        // set, like Cur_Obj above.
        EXPECT_EQ(shift.MBn, bank) << id;
        EXPECT_EQ(shift.MPr, number) << id;
    }

    ChooserModel& intonation = chooser(kIntonationDesign);
    intonation.ShowMe(14, 0);
    // The shift choices above have already loaded the panel list and may have sent messages, so
    // both lists are emptied before the intonation checks.
    loaded.clear();
    sent.messages.clear();
    ASSERT_TRUE(intonation.SelectObject(5));
    // The choice goes into the master parameter, and a refused id must leave it at 5 and send
    // nothing.
    EXPECT_EQ(parameterState().MST_PAR[kIntonation], 5);
    EXPECT_FALSE(sent.messages.empty()) << "the master change is sent";
    sent.messages.clear();
    const platform::Outcome beyond = intonation.SelectObject(2561);
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.problem()->text, "ID# 2561 is outside the range of Intonation (0 to 2560) and was not chosen.");
    EXPECT_EQ(parameterState().MST_PAR[kIntonation], 5);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(loaded.empty()) << "the intonation chooser has no panel";
}

// The pop-up sends the pasted buffer under the row's id; the chooser only chooses it again.
TEST_F(PatternChooserModelTest, APasteIsSentOnceAndADeleteListsTheSortedObjects) {
    ChooserModel& shift = chooser(kShiftDesign);
    shift.ShowMe(9, 1);
    // The list has to be open and a row chosen first, because the pop-up works on the chosen id,
    // here 12.
    shift.Event_Open();
    ASSERT_TRUE(shift.SnGrid_ValueChanged(12));
    // The copy buffer is empty until something is copied. Filling it is what lets the menu offer a
    // paste, with the copied object's name in its text.
    editingState().objectCopies.Copy_PatShift.emplace();
    editingState().objectCopies.Copy_PatShift->CopyFrom(pattern("Copied", 9));
    dialogs.menuAnswers = {ObjectSelect_Module::kPaste};
    dialogs.questionAnswers = {1};  // "Yes" to the paste
    // Choosing row 12 may have sent messages of its own; clearing them leaves the dump of the
    // paste. A second dump would mean the chooser had sent the pattern again when it chose the id
    // anew.
    sent.messages.clear();
    ASSERT_TRUE(shift.SnGrid_Pop(100, 100));
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.menus[0][1].text, "Paste Copied");
    EXPECT_EQ(sysex(sent).size(), 1U) << "one dump of the pasted pattern, the pop-up's";
    EXPECT_EQ(New_SetupModule::SetupValue(1, kShift), 12) << "the pasted id is chosen again";
    EXPECT_TRUE(shift.gridChanged);

    // Replaces the pop-up with one that reports a deletion at once. No menu or question appears
    // and no object is removed, so what follows is the chooser's own reaction to the answer.
    shift.popEdit = [](int, int, int, int) {
        return ObjectSelect_Module::EditChoice{ObjectSelect_Module::kDelete, {}};
    };
    // Starting from the list of all ids makes the change to the sorted list visible in the
    // heading.
    shift.GridShowType(kAllMode);
    ASSERT_TRUE(shift.SnGrid_Pop(10, 10));
    EXPECT_EQ(grid.heading, "Sorted A...Z:") << "a deletion lists the objects again";
    EXPECT_EQ(shift.modeCaption, "All");
}

// The parameter keeps a deleted id; the chooser says so once the object is gone.
TEST_F(PatternChooserModelTest, DeletingTheChosenObjectNotesThatTheParameterStillNamesIt) {
    editState().offline = false;  // off line: the delete empties the object at once
    ChooserModel& shift = chooser(kShiftDesign);
    shift.ShowMe(9, 1);
    ASSERT_TRUE(shift.SnGrid_ValueChanged(12));
    // The scripted answers pick the menu entry and then confirm the question, so the real pop-up
    // runs here and empties pattern 12 in the store.
    dialogs.menuAnswers = {ObjectSelect_Module::kDelete};
    dialogs.questionAnswers = {1};  // "Yes" to the delete
    ASSERT_TRUE(shift.SnGrid_Pop(10, 10));
    EXPECT_FALSE(store.Patt_Shift[12].OK());
    EXPECT_EQ(grid.ids, (std::vector<int>{0, 300, 3000})) << "the sorted list without it";
    // The chooser was opened for zone 1, counted from 0, and the message counts zones from 1,
    // hence zone 2. Taking the note also clears it, so the second call gives an empty text.
    EXPECT_EQ(shift.TakeDeletedChoiceNote(), "Shift Pattern of zone 2 still names ID# 12, which was deleted.");
    EXPECT_EQ(shift.TakeDeletedChoiceNote(), "") << "said once";

    ASSERT_TRUE(shift.SnGrid_ValueChanged(300));
    ASSERT_TRUE(shift.SelectObject(0));
    dialogs.menuAnswers = {ObjectSelect_Module::kDelete};
    dialogs.questionAnswers = {1};
    // Selecting 0 has cleared the parameter and also Cur_Obj. Setting Cur_Obj back by hand makes
    // the deletion hit pattern 300 while the parameter names nothing, the case in which no note is
    // due.
    shift.Cur_Obj = 300;
    ASSERT_TRUE(shift.SnGrid_Pop(10, 10));
    EXPECT_EQ(shift.TakeDeletedChoiceNote(), "") << "the parameter no longer names it";
}

// Notes which kind of object the pane is opened for and reports success, so that the pane can be
// shown.
struct FakeLibrarian : ObjectLibrarian::LibControl {
    bool InitializeLib(int kind) override {
        kinds.push_back(kind);
        return true;
    }
    std::vector<int> kinds;
};

TEST_F(PatternChooserModelTest, TheLibraryPaneWidensANarrowWindowOnceAndNeedsALibrarian) {
    ChooserModel& intonation = chooser(kIntonationDesign);
    // Must run before a librarian is installed: without one the click changes neither the width
    // nor the pane's visibility.
    EXPECT_EQ(intonation.ButLib_Click(384), 384) << "no librarian: no pane";
    EXPECT_FALSE(intonation.libVisible);

    FakeLibrarian librarian;
    ObjectLibrarian::installLibControl(&librarian);
    // The click takes the window's present width and returns the one it should have. 384 is too
    // narrow for the pane and grows to 600; 600 and 854 are returned unchanged.
    EXPECT_EQ(intonation.ButLib_Click(384), 600);
    EXPECT_TRUE(intonation.libVisible);
    EXPECT_EQ(intonation.libCaption, "Close");
    EXPECT_EQ(intonation.ButLib_Click(600), 600) << "hidden again, the width stays";
    EXPECT_EQ(intonation.libCaption, "MANAGER");
    EXPECT_EQ(intonation.ButLib_Click(600), 600) << "not widened further";
    EXPECT_EQ(intonation.ShowLib(true, 854), 854) << "a wider window keeps its width";
    EXPECT_EQ(intonation.libWidth, 854);
    // Three calls above end with the pane shown, but the librarian is started twice; hiding the
    // pane does not start it either.
    EXPECT_EQ(librarian.kinds, (std::vector<int>{103, 103}));
    // The librarian is a local of this test and TearDown does not uninstall it, so the pointer
    // must be dropped before the test returns.
    ObjectLibrarian::installLibControl(nullptr);
}

}  // namespace pattern_chooser_model_test
