// The spoken engine's mode lookups and steps: which open list a label finds and the snapshot it
// takes, the direct opening of the program's and the setup's page list, and the zone and layer
// steps that keep the page and the parameter row the user stands on.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access/roz_class.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/write_seam.h"

namespace {

// Makes the zone and layer current as the main editor's navigation does, and logs each command.
class StepCommands : public VIMSCommands {
public:
    std::vector<std::string> calls;
    // Stores the zone as well as logging it, because the step tests read CUR_Zone back and each
    // further step starts from it.
    void CMD_ZON_Change(int zone) override {
        calls.push_back("zone " + std::to_string(zone));
        editState().CUR_Zone = zone;
    }
    void CMD_LAY_Change(int layer) override {
        calls.push_back("layer " + std::to_string(layer));
        editState().CUR_LAYER = layer;
    }
    // The text carries the layer index, so a test can tell whose lines list 4 shows: layer index 1
    // gives "info 1". The call is not logged.
    std::vector<std::string> CMD_LAY_LayerInfo(int layer) override { return {"info " + std::to_string(layer)}; }
    void CMD_ProgramEdit() override { calls.push_back("program edit"); }
    void CMD_SetupEdit() override { calls.push_back("setup edit"); }
};

class ModesTest : public ::testing::Test {
protected:
    // Order matters here: the edit programs are made before ZR5EDIT[0] is dereferenced, and both
    // the commands and the Changed handlers are in place before a test makes its first choice.
    ModesTest() {
        Program_Banks_Module::MakeEditPrograms();
        New_SetupModule::Initialize_STSSTP();  // the setup controls the setup page list needs
        // Three layers, and three zones below, match the three names the helpers pass to
        // ADD_LAYERS and ADD_ZONES. The highest valid index is therefore 2.
        editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 3);
        editState().ZR5SET.SetZoneCount(test_seam::key, 3);
        engine.setCommands(&commands);
        // The window's handling of a choice: clear right of the list, then navigate.
        for (int n = 0; n < RozClass::kTreeLists; ++n) {
            // n is captured by value so that each handler keeps its own list number. ResetBoxes
            // has to run before Z_TREE, since clearing afterwards would remove the list that the
            // navigation has just opened.
            engine.LBOX[static_cast<std::size_t>(n)].Changed = [this, n](VIMSListClass& list) {
                engine.ResetBoxes(n);
                engine.Z_TREE(n, list.SelectedText());
            };
        }
        // Parameter choices are only recorded, so a test can check both which row was announced
        // and how often.
        engine.PARBOX.Changed = [this](VIMSListClass& list) { shownParameters.push_back(list.SelectedText()); };
        engine.Z_FILLLIST(engine.LBOX[0], engine.A_Start(), "");
    }

    VIMSListClass& list(int n) { return engine.LBOX[static_cast<std::size_t>(n)]; }

    // The user picks the row that reads `text` in list n.
    void pick(VIMSListClass& target, const std::string& text) {
        for (std::size_t i = 0; i < target.rows.size(); ++i) {
            if (target.rows[i] == text) {
                // Deselects first, so that the next call is a real change even when the wanted row
                // is already current, as row 0 is after a common operation.
                target.SelectRow(-1);
                target.SelectRow(static_cast<int>(i));
                return;
            }
        }
        // FAIL() returns from this helper only; the calling test runs on with the failure
        // recorded. It also requires the function to return void.
        FAIL() << "no row " << text;
    }

public:
    // Setup page list in list 2, zone index 1 chosen, its "Edit Zone" group, the pedal page and
    // parameter row 5 chosen.
    void standOnZonePedalRow5() {
        engine.CHANGE_TO_SETUP_COMMON();
        // The zone rows follow the setup's own pages in list 2. Zone index 0 sits at row 4, so a
        // zone's row is its index plus 4.
        engine.ADD_ZONES("Split", {"Bass", "Piano", "Pad"}, 2);
        // Row labels count from 1 while CUR_Zone counts from 0: "Zone 2 Piano" is index 1, which
        // leaves one zone free on either side for steps.
        pick(list(2), "Zone 2 Piano");
        pick(list(3), "Edit Zone");
        pick(list(4), "Zone Controls");
        pick(list(5), "Pedals");
        // Row 5 is the sixth row, so the page needs more than five rows before it can be selected.
        ASSERT_GT(engine.PARBOX.rows.size(), 5U);
        engine.PARBOX.SelectRow(5);
    }

    void standOnLayerPage() {
        engine.CHANGE_TO_PROGRAM_COMMON();
        engine.ADD_LAYERS("Grand", {"Lo", "Mid", "Hi"}, 2);
        pick(list(2), "Layer 1 Lo");
        pick(list(3), "Edit Layer");
        pick(list(4), "LAYER FX");
        ASSERT_GT(engine.PARBOX.rows.size(), 2U);
        engine.PARBOX.SelectRow(2);
    }

public:
    // The helpers used in the case table are public because a test class derived from ModesTest
    // may not form &ModesTest::name for a protected member. This one stands on index 2 of 3 zones,
    // so a step up would reach 3.
    void standOnLastZone() {
        engine.CHANGE_TO_SETUP_COMMON();
        engine.ADD_ZONES("Split", {"Bass", "Piano", "Pad"}, 2);
        pick(list(2), "Zone 3 Pad");
        pick(list(3), "Edit Zone");
    }
    void standOnSetupListOnly() {
        engine.CHANGE_TO_SETUP_COMMON();
        engine.ADD_ZONES("Split", {"Bass", "Piano", "Pad"}, 2);
        // Zone 0 has a valid neighbour, so the range cannot be what stops a step up. Only the
        // absence of an open zone page can.
        editState().CUR_Zone = 0;
    }
    void standOnLayerFunctionsOnly() {
        engine.CHANGE_TO_PROGRAM_COMMON();
        engine.ADD_LAYERS("Grand", {"Lo", "Mid", "Hi"}, 2);
        // Opens the layer's function list in list 3 but picks nothing in it, so the layer is
        // current while no page of it is open.
        pick(list(2), "Layer 1 Lo");
    }

protected:
    // What a step must leave alone when it does nothing.
    struct Picture {
        // One entry for each list in LBOX order, then PARBOX as the last entry; shown is filled in
        // the same order.
        std::vector<int> rows;
        std::vector<bool> shown;
        int zone;
        int layer;
        std::string spoken;
        // The number of calls is enough, because nothing removes entries from the log: an equal
        // count means no command ran in between.
        std::size_t calls;
        bool operator==(const Picture&) const = default;
    };
    Picture picture() {
        Picture p{{}, {}, editState().CUR_Zone, editState().CUR_LAYER, editState().SpeakText, commands.calls.size()};
        for (const VIMSListClass& l : engine.LBOX) {
            p.rows.push_back(l.ListIndex);
            p.shown.push_back(l.Visible);
        }
        p.rows.push_back(engine.PARBOX.ListIndex);
        p.shown.push_back(engine.PARBOX.Visible);
        return p;
    }

    RozClass engine;
    StepCommands commands;
    std::vector<std::string> shownParameters;
};

TEST_F(ModesTest, FindModeGivesTheFirstVisibleListWithTheLabelAndSnapshotsEverySelection) {
    engine.Z_FILLLIST(list(1), {"a", "b"}, "Setup Mode");
    engine.Z_FILLLIST(list(2), {"a", "b", "c"}, "Edit Zone");
    // Carries the same label as list 2, so the lookup for "edit zone" must settle on the lower
    // list number.
    engine.Z_FILLLIST(list(3), {"a"}, "Edit Zone");
    engine.Z_FILLLIST(list(4), {"a", "b"}, "Edit Layer");
    list(0).ListIndex = 3;
    list(2).ListIndex = 2;
    list(4).ListIndex = 1;
    list(4).ResetMe();  // hidden, still tagged "Edit Layer"
    // The label is put back after ResetMe so that being hidden is the only reason left for "Edit
    // Layer" to give -1.
    list(4).EditType = "Edit Layer";
    engine.Z_FILLPAR({"p", "q"}, "Pedals");
    engine.PARBOX.ListIndex = 1;

    struct Case {
        const char* label;
        int found;
    };
    for (const Case& c : std::vector<Case>{{"Setup Mode", 1}, {"edit zone", 2}, {"Edit Layer", -1}, {"", 0},
                                           {"Program Mode", -1}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(engine.FindMode(c.label), c.found);
    }
    // List 0 gives 3 and list 2 gives 2; lists without a selection and the hidden list 4 give -1.
    // The last label looked up finds no list, yet the snapshot still holds the selections.
    const std::vector<int> expected = {3, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(std::vector<int>(engine.LBOXvalue.begin(), engine.LBOXvalue.end()), expected);
    EXPECT_EQ(engine.ParBoxValue, 1);
    // PARBOX keeps ListIndex 1 while hidden, but the snapshot must record -1, otherwise a later
    // step would restore a row nobody can see.
    engine.PARBOX.Visible = false;
    engine.FindMode("Setup Mode");
    EXPECT_EQ(engine.ParBoxValue, -1);
}

TEST_F(ModesTest, AModeChangeKeepsListZeroAndFocusesTheModesTopPage) {
    list(0).ListIndex = 2;
    engine.CHANGE_MODE_SETUP();
    EXPECT_EQ(list(0).ListIndex, 2);
    EXPECT_EQ(list(1).EditType, "Setup Mode");
    EXPECT_EQ(list(1).rows, engine.STP_SETUP_SEL());
    EXPECT_EQ(list(1).ListIndex, 0);  // the focus gain selects the first row
    EXPECT_EQ(engine.LastControl, &list(1));
    EXPECT_EQ(editState().SpeakText, "Select Setup");
}

TEST_F(ModesTest, TheCommonOperationsOpenThePageListWithRowZeroSelectedSilentlyThenSpoken) {
    engine.CHANGE_TO_SETUP_COMMON();
    EXPECT_EQ(list(1).EditType, "Setup Mode");
    EXPECT_EQ(list(2).Mode, "Edit Setup");
    EXPECT_EQ(list(2).ListIndex, 0);
    EXPECT_TRUE(engine.SetListIndex);
    // The silent selection must not leave the list blocked, because later picks in this same list
    // have to navigate again.
    EXPECT_FALSE(list(2).Blocked);
    EXPECT_EQ(engine.LastControl, &list(2));
    EXPECT_EQ(editState().SpeakText, list(2).rows[0]);
    // Row 0 was not navigated: nothing opened right of it.
    EXPECT_FALSE(list(3).Visible);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"setup edit"});
}

TEST_F(ModesTest, ACommonOperationWithItsModeOpenMakesNoModeChange) {
    engine.CHANGE_MODE_PROGRAM();
    pick(list(1), "Select Channel");
    // Proves that list 2 holds another page first, so finding "Edit Program" there later shows it
    // was really refilled.
    ASSERT_EQ(list(2).EditType, "Select Channel");
    list(0).ListIndex = 4;
    list(1).ListIndex = 1;
    engine.CHANGE_TO_PROGRAM_COMMON();
    EXPECT_EQ(list(1).ListIndex, 1);  // a mode change would have reset list 1
    EXPECT_EQ(list(0).ListIndex, 4);
    EXPECT_EQ(list(2).EditType, "Edit Program");
    EXPECT_EQ(list(2).Mode, "Edit Program");
    EXPECT_EQ(list(2).ListIndex, 0);
}

TEST_F(ModesTest, TheZoneStepReopensTheSamePageAndParameterRowForTheNextZone) {
    standOnZonePedalRow5();
    // Taken as a copy, since the zone step reopens the page and fills the parameter rows anew.
    const std::string row5 = engine.PARBOX.rows[5];
    // Drops what was logged on the way to row 5, so that the step's own single announcement is all
    // that remains.
    shownParameters.clear();
    engine.CHANGE_ZONE(1);
    EXPECT_EQ(editState().CUR_Zone, 2);
    EXPECT_EQ(list(2).ListIndex, 6);
    EXPECT_EQ(list(3).ListIndex, -1);  // the zone's function list, just refilled, keeps no selection
    EXPECT_EQ(list(4).SelectedText(), "Zone Controls");
    EXPECT_EQ(list(5).SelectedText(), "Pedals");
    EXPECT_TRUE(engine.PARBOX.Visible);
    EXPECT_EQ(engine.PARBOX.ListIndex, 5);
    EXPECT_EQ(shownParameters, std::vector<std::string>{row5});
    EXPECT_EQ(engine.LastControl, &engine.PARBOX);
    EXPECT_EQ(editState().SpeakText, row5);
    // Two steps back lead from index 2 over 1 to 0, which is row 4 of list 2, and the parameter
    // row survives all three steps.
    engine.CHANGE_ZONE(-1);
    engine.CHANGE_ZONE(-1);
    EXPECT_EQ(editState().CUR_Zone, 0);
    EXPECT_EQ(list(2).ListIndex, 4);
    EXPECT_EQ(engine.PARBOX.ListIndex, 5);
}

TEST_F(ModesTest, AStepWithTheParameterListHiddenFocusesTheLastListRestored) {
    engine.CHANGE_TO_SETUP_COMMON();
    engine.ADD_ZONES("Split", {"Bass", "Piano", "Pad"}, 2);
    pick(list(2), "Zone 1 Bass");
    pick(list(3), "Edit Zone");
    pick(list(4), "Zone Controls");
    // FindMode records -1 for a hidden parameter list, so this leftover 3 must neither be restored
    // nor announced; focus goes to list 4 instead.
    engine.PARBOX.ListIndex = 3;  // an older parameter selection, in a hidden list
    engine.CHANGE_ZONE(1);
    EXPECT_EQ(editState().CUR_Zone, 1);
    EXPECT_EQ(list(4).SelectedText(), "Zone Controls");
    EXPECT_EQ(list(5).ListIndex, -1);
    EXPECT_FALSE(engine.PARBOX.Visible);
    EXPECT_EQ(engine.LastControl, &list(4));
    EXPECT_TRUE(shownParameters.empty());
}

TEST_F(ModesTest, TheLayerStepRestoresFromTheLayersFunctionList) {
    standOnLayerPage();
    const std::string row2 = engine.PARBOX.rows[2];
    engine.CHANGE_LAYER(1);
    EXPECT_EQ(editState().CUR_LAYER, 1);
    EXPECT_EQ(list(2).ListIndex, 5);
    // Unlike the zone step, which leaves list 3 without a selection, the layer step restores the
    // choice in list 3 too.
    EXPECT_EQ(list(3).SelectedText(), "Edit Layer");
    EXPECT_EQ(list(4).SelectedText(), "LAYER FX");
    EXPECT_EQ(engine.PARBOX.ListIndex, 2);
    EXPECT_EQ(editState().SpeakText, row2);
    EXPECT_EQ(commands.calls.back(), "layer 1");
}

TEST_F(ModesTest, TheLayerStepFromALayersInformationListShowsTheNextLayersLines) {
    engine.CHANGE_TO_PROGRAM_COMMON();
    engine.ADD_LAYERS("Grand", {"Lo", "Mid", "Hi"}, 2);
    pick(list(2), "Layer 2 Mid");
    pick(list(3), "Layer Info");
    pick(list(4), "info 1");
    engine.CHANGE_LAYER(1);
    EXPECT_EQ(editState().CUR_LAYER, 2);
    EXPECT_EQ(list(3).SelectedText(), "Layer Info");
    // The old row "info 1" no longer exists for the new layer, so the selection is carried over by
    // position, not by text.
    EXPECT_EQ(list(4).rows, std::vector<std::string>{"info 2"});
    EXPECT_EQ(list(4).ListIndex, 0);
    EXPECT_EQ(engine.LastControl, &list(4));
    EXPECT_EQ(editState().SpeakText, "info 2");
}

// Each case reaches its state, then a step that must change nothing, speak nothing and run nothing.
TEST_F(ModesTest, StepsPastTheEndsOrWithoutTheirPagesOpenDoNothing) {
    struct Case {
        const char* name;
        void (ModesTest::*stand)();
        bool zone;
        int step;
    };
    const std::vector<Case> cases = {
        {"last zone, Shift +", &ModesTest::standOnLastZone, true, 1},
        {"layer 0, Shift -", &ModesTest::standOnLayerPage, false, -1},
        {"setup page list only", &ModesTest::standOnSetupListOnly, true, 1},
        {"layer function list only", &ModesTest::standOnLayerFunctionsOnly, false, 1},
        {"zone page open, layer step", &ModesTest::standOnZonePedalRow5, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture. Switching to another mode first makes the common operation
        // in stand build its lists afresh, as it makes no mode change when its own mode is already
        // open.
        engine.CHANGE_MODE_MIDI();
        (this->*c.stand)();
        // Taken after the state is reached, so the commands and speech of getting there do not
        // count against the step.
        const Picture before = picture();
        if (c.zone) {
            engine.CHANGE_ZONE(c.step);
        } else {
            engine.CHANGE_LAYER(c.step);
        }
        EXPECT_EQ(picture(), before);
    }
}

}  // namespace
