// Opening an object of the loader's list: a Multi or program gets a new arrangement gathered from
// the image, with every row ticked but the missing ones, and its display texts; an FX chain or an
// algorithm only moves the send button; an empty object stops the build.

#include "loaders/loader_dependency_model.h"

#include <algorithm>
#include <string>
#include <vector>

#include "loaders/loader_fixture.h"
#include "model/program/program_categories.h"
#include "support/write_seam.h"

namespace loader_dependency_model_test {
namespace {

using arrangement_fixture::RowText;
using arrangement_fixture::rowTexts;
using loader_fixture::LayerUse;

// Prefix on the names of a program's chains and algorithms; program rows and missing objects go
// without it.
const std::string dash(Arrangement::kNameIndent);

class LoaderOpening : public ::testing::Test, public loader_fixture::LoaderImage {
protected:
    LoaderOpening() {
        // AUX1 names chain 3000, which is not stored, so it turns up as a missing row. The second
        // layer has FX mode 0 and algorithm 0 and adds no row, though it still counts as a layer.
        putProgram(1030, {.name = "Lead", .insert = 1100, .aux1 = 3000,
                          .layers = {{.fxMode = 1, .chain = 1100, .alg = 1030}, {.fxMode = 0, .chain = 5, .alg = 0}}});
        image->Program.write(test_seam::key, 1030).DATA.setU8(30, 3);  // main category
        putChain(1100, "Hall", 'h');
        putAlg(1030, 4);
        putProgram(1040, {.name = "Organ", .layers = std::vector<LayerUse>(12)});
        // Byte 157 is what sets this program apart from 1050, which also has 12 layers: its label
        // reads QH7 and not Layers:12.
        image->Program.write(test_seam::key, 1040).DATA.setU8(157, 120);
        putProgram(1050, {.name = "Twelve", .layers = std::vector<LayerUse>(12)});
        putMulti(1024, "Split", {1030, 1200});
    }
    void open(int kind, int id) {
        // LoadObject chooses its branch by ModeP, so the kind has to be set first. The state
        // carries over between calls, which the tests use to see what a second opening changes.
        state.ModeP = kind;
        LoaderDependencies::LoadObject(state, *image, id);
    }
};

TEST_F(LoaderOpening, AProgramListsItsObjectsTickedButTheMissingOnesWithItsDisplayTexts) {
    // A single program is placed on the current channel, so 5 returns as mCHAN, as the ObjPrg
    // index and in every expected row.
    editState().CUR_CHANNEL = 5;
    open(LoaderView::kPrograms, 1030);
    ASSERT_TRUE(state.SAX);
    const SetupArrangeClass& arrangement = *state.SAX;
    EXPECT_EQ(arrangement.SetNo, 1030) << "the program's own id is proposed";
    EXPECT_EQ(arrangement.PrgId, 1030);
    EXPECT_EQ(arrangement.mCHAN, 5);
    EXPECT_EQ(arrangement.ObjPrg[5].Name(), "Lead");
    // Chain 1100 appears twice, once as insert and once under layer 1: rows stand for uses, not
    // for distinct objects.
    const std::vector<RowText> expected{
        {"INSRT", "1100", "", dash + "Hall", "USER", "INSRT", 5, 0, true},
        {"AUX1", "3000", "", "", "!", "AUX1", 5, 0, false},
        {"Lr INS 1", "1100", "", dash + "Hall", "USER", "Lr INS ", 5, 0, true},
        {"Lr ALG 1", "1030", "", dash + "Layer 1 Alg", "USER", "Lr ALG ", 5, 0, true},
    };
    EXPECT_EQ(rowTexts(arrangement), expected);
    EXPECT_TRUE(state.DependListShown());
    EXPECT_TRUE(state.ButtonO && state.ButtonC && state.SetLab && state.LCDp.visible);
    EXPECT_EQ(state.ButtonCAt, LoaderDependencies::kProgramSendAt);
    EXPECT_EQ(state.LCDp.caption, "Lead");
    EXPECT_EQ(state.LCDp.labels,
              (std::vector<std::string>{"Lead", Program_Banks_Module::CategoryPrg_M(3), "", "Layers:2"}));
}

TEST_F(LoaderOpening, TheFourthLabelCountsLayersOrNamesAnOrganProgram) {
    open(LoaderView::kPrograms, 1050);
    EXPECT_EQ(state.LCDp.labels.at(3), "Layers:12");
    EXPECT_EQ(state.LCDp.labels.at(2), "");
    open(LoaderView::kPrograms, 1040);
    EXPECT_EQ(state.LCDp.labels.at(3), "QH7");
}

TEST_F(LoaderOpening, AMultiGathersEachZoneProgramWithItsObjects) {
    open(LoaderView::kMulti, 1024);
    ASSERT_TRUE(state.SAX);
    EXPECT_EQ(state.SAX->SetNo, 0) << "a Multi proposes no destination";
    EXPECT_EQ(state.SAX->SetID, 1024);
    const std::vector<RowText> rows = rowTexts(*state.SAX);
    // Five rows come from program 1030, itself plus its four objects, and one from the missing
    // 1200, which has nothing to list. Here the channel is the zone index, 0 and 1, not the
    // current channel.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (RowText{"PROG_1", "1030", "", "Lead", "USER", "PROG_", 0, 0, true}));
    EXPECT_EQ(rows[5], (RowText{"PROG_2", "1200", "", "", "!", "PROG_", 1, 0, false})) << "absent from the image";
    EXPECT_EQ(state.LCDs.caption, "Split");
    EXPECT_EQ(state.LCDs.labels.at(0), "Split");
    EXPECT_TRUE(state.LCDs.visible && state.DependListShown() && state.ButtonO);
    EXPECT_EQ(state.ButtonCAt, LoaderDependencies::kMultiSendAt);
}

TEST_F(LoaderOpening, AMultiGathersAtMostSixteenZonesAndAnEmptyOneShowsAnEmptyList) {
    putMulti(1100, "Many", std::vector<int>(20, 1050));
    open(LoaderView::kMulti, 1100);
    const std::vector<RowText> rows = rowTexts(*state.SAX);
    // All 20 zones name the same program, so 16 also shows that repeats aren't merged.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const RowText& r) { return r.tag == "PROG_"; }), 16);

    putMulti(1101, "None", {});
    open(LoaderView::kMulti, 1101);
    // A Multi without zones is still an object with data, so the list and its button appear,
    // unlike for the absent program 1999 in the next test.
    EXPECT_TRUE(state.SAX->DepList.rows.empty());
    EXPECT_TRUE(state.DependListShown() && state.ButtonO);
}

TEST_F(LoaderOpening, AnEmptyObjectStopsTheBuildAndANonPositiveIdChangesNothing) {
    open(LoaderView::kMulti, 1024);
    open(LoaderView::kPrograms, 1999);  // no data in the image
    EXPECT_FALSE(state.DependListShown());
    EXPECT_FALSE(state.ButtonO);
    EXPECT_TRUE(state.LCDp.visible && state.ButtonC && state.SetLab) << "display, button and label still shown";

    // Kept only for comparing addresses: an id of 0 or -3 must not replace the arrangement.
    SetupArrangeClass* before = state.SAX.get();
    open(LoaderView::kFXChains, 0);
    open(LoaderView::kFXChains, -3);
    EXPECT_EQ(state.SAX.get(), before);
    EXPECT_EQ(state.mFXcID, 0);
}

TEST_F(LoaderOpening, AnFxChainOrAlgorithmOnlyMovesTheSendButton) {
    open(LoaderView::kFXChains, 1100);
    EXPECT_EQ(state.mFXcID, 1100);
    EXPECT_EQ(state.ButtonCAt, LoaderDependencies::kObjectSendAt);
    EXPECT_TRUE(state.ButtonC);
    open(LoaderView::kAlgorithms, 1030);
    EXPECT_EQ(state.mAlgID, 1030);
    // No program or Multi was opened before in this test, so the arrangement is still null.
    EXPECT_FALSE(state.SAX || state.LCDp.visible || state.LCDs.visible);
}

}  // namespace
}  // namespace loader_dependency_model_test
