// The all-data loader's window and container without Qt: the menu bar table, the container's size
// in the window, the progress marker kept on its bar, the lists' resizing and row tints, the column
// widths, the options menu on an arrangement, the Send box toggle and saving a Multi's arrangement.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editing/arrangement/arrangement_text.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "loaders/arrangement/loader_container_model.h"
#include "loaders/arrangement/loader_window_model.h"
#include "model/objects/store/object_store.h"
#include "model/stored_setup_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"

#include <unistd.h>
#include "support/write_seam.h"

namespace loader_models_test {
namespace {

namespace W = LoaderWindow;
namespace C = LoaderContainer;

// The menus are flattened into one list before checking, so the expected rows have to stay in menu
// order, and an entry moved to another place fails on its index even when its own texts are right.
TEST(LoaderWindowMenu, ThreeMenusHoldTwelveCommandsWithTheirTextsAndShortcuts) {
    const auto& menus = W::MenuBarZR5Load();
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].text, "&File");
    EXPECT_EQ(menus[1].text, "Send Objects");
    EXPECT_EQ(menus[2].text, "Display Dependencies");
    struct Row { const char* name; const char* text; const char* shortcut; };
    const std::vector<Row> commands{
        {"FileLoadZR5Data", "Load Brisa Data File", "Ctrl+L"},
        {"FileSaveZR5Data", "Save Brisa All Data As... ", "Ctrl+S"},
        {"FileQuit", "Close", ""},
        {"MIDISendAllDatatoZR5", "Send All User Data", ""},
        {"MIDISendAllProgram_wdo", "Send Programs with Dependent Objects", ""},
        {"ProgramsSendAllPrograms", "Send Programs", ""},
        {"MIDISendSetup_wdo", "Send Multi with Dependent Objects", ""},
        {"SetupsSendAllSetups", "Send Multi", ""},
        {"MIDISendAllFXChains", "Send FX Chains", ""},
        {"MIDISendAllAlgorithms", "Send Algorithms", ""},
        {"DisplaySetupDependencies", "Multi Dependencies", ""},
        {"DisplayProgramsDependencies", "Programs Dependencies", ""},
    };
    std::vector<W::Entry> found;
    int separators = 0;
    for (const auto& menu : menus) {
        // Both arms of the conditional have to yield an int, so the push is followed by a comma
        // and a zero; the result itself is dropped.
        for (const auto& e : menu.entries) e.separator() ? ++separators : (found.push_back(e), 0);
    }
    EXPECT_EQ(separators, 5);
    // The sizes are compared with an assertion that ends the test, because the loop below indexes
    // found by the length of commands.
    ASSERT_EQ(found.size(), commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i].name);
        EXPECT_EQ(found[i].name, commands[i].name);
        EXPECT_EQ(found[i].text, commands[i].text);
        EXPECT_EQ(found[i].shortcut, commands[i].shortcut);
        // Rows 3 to 9, the seven from MIDISendAllDatatoZR5 to MIDISendAllAlgorithms, count as
        // sends; load, save, close and the two dependency displays do not.
        EXPECT_EQ(W::IsSend(found[i].name), i >= 3 && i < 10);
    }
}

// The width loses 4 pixels and the height 40, 20 above the container and 20 below it: 960 x 368
// gives 956 x 328. At 2 x 10 both differences are negative and are held at 0.
TEST(LoaderWindowLayout, TheContainerFillsTheWindowRightOfItsLeftAndTwentyAboveTheBottom) {
    struct Row { int w, h, width, height; };
    const Row rows[] = {
        {960, 368, 956, 328},
        {960, 64, 956, 24},
        {1200, 368, 1196, 328},
        {2, 10, 0, 0},  // never negative
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
        EXPECT_EQ(W::ContainerSize(r.w, r.h), (W::Size{r.width, r.height}));
    }
}

// The marker's highest step is the bar's width less 2, divided by the multiplier in whole numbers:
// 335 gives 333, and with a multiplier of 2 it gives 166, so step 200 stops there. Negative steps
// become 0, and a multiplier of 0 must not divide: step 7 stays 7.
TEST(LoaderWindowLayout, TheProgressMarkerStaysOnItsBar) {
    struct Row { int step, width, multip, value; };
    const Row rows[] = {
        {0, 335, 1, 0},     {100, 335, 1, 100}, {333, 335, 1, 333}, {334, 335, 1, 333},
        {2048, 335, 1, 333}, {-5, 335, 1, 0},   {200, 335, 2, 166}, {7, 335, 0, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        EXPECT_EQ(W::BarValue(r.step, r.width, r.multip), r.value);
    }
}

// Left and top stay fixed while the right and bottom edges follow the container. At 960 x 340 both
// right-hand lists end at 955, 5 pixels short of the width (280 + 675 and 278 + 677), and all
// three end at the bottom, 340. The object list keeps its width of 261.
TEST(LoaderContainerLayout, ListsFollowTheContainerAndNothingMoves) {
    const C::Lists design = C::ResizeMe(960, 340);
    EXPECT_EQ(design.DependList, (platform::Rect{280, 58, 675, 282}));
    EXPECT_EQ(design.DisList, (platform::Rect{278, 7, 677, 333}));
    EXPECT_EQ(design.ListObj, (platform::Rect{8, 25, 261, 315}));
    // At a height of 24 the lists starting at 58 and 25 have no room and get height 0 instead of a
    // negative one; the one starting at 7 keeps 24 - 7 = 17.
    const C::Lists low = C::ResizeMe(956, 24);
    EXPECT_EQ(low.DependList.height, 0);
    EXPECT_EQ(low.DisList.height, 17);
    EXPECT_EQ(low.ListObj.height, 0);
}

TEST(LoaderContainerLayout, RowTintsAndColumnWidths) {
    // Tints alternate with the row's parity, even rows tinted and odd rows white.
    EXPECT_EQ(C::RowTint(0), 0xF1F6FEu);
    EXPECT_EQ(C::RowTint(1), 0xFFFFFFu);
    EXPECT_EQ(C::RowTint(2), 0xF1F6FEu);
    // An empty width takes what the fixed ones leave: 261 - 40 - 60 = 161. When the fixed widths
    // already exceed the total, as with 50, the empty column gets 0 and the fixed ones are not
    // shrunk.
    EXPECT_EQ(C::ColumnPixels("40,,60", 261), (std::vector<int>{40, 161, 60}));
    EXPECT_EQ(C::ColumnPixels("40,,60", 50), (std::vector<int>{40, 0, 60}));
    // These widths add up to 420 of the 675 pixels, so no column is stretched to fill the list.
    EXPECT_EQ(C::ColumnPixels(C::kDependWidths, 675), (std::vector<int>{40, 50, 50, 50, 190, 40}));
    // With no empty entry the total plays no part, so even 0 leaves the widths as written; the
    // blank before the last number is skipped.
    EXPECT_EQ(C::ColumnPixels("40,40,120,120,120, 60", 0), (std::vector<int>{40, 40, 120, 120, 120, 60}));
}

// An arrangement with a program row, a chain row and a missing algorithm row, all unticked.
std::unique_ptr<SetupArrangeClass> threeRows() {
    // The rows are written by hand rather than derived from an image, so only the list is filled:
    // the arrangement's own Multi copy and its arrays of ids and ticks stay as constructed. Two
    // rows share zone 2 and layer 0 and differ only by tag, which lets a test see that a tick
    // lands in the array of its own kind.
    auto record = std::make_unique<SetupArrangeClass>();
    auto add = [&](std::string_view tag, int zone, int layer, std::string_view origin) {
        Arrangement::DependencyRow& row = record->DepList.append();
        row.tag = std::string(tag);
        row.zone = zone;
        row.layer = layer;
        row.cell(Arrangement::DependencyRow::kOrigin) = std::string(origin);
    };
    add(Arrangement::kTagProgram, 2, 0, Arrangement::kOriginUser);
    add(Arrangement::kTagInsert, 2, 0, Arrangement::kOriginUser);
    add(Arrangement::kTagLayerAlg, 2, 1, Arrangement::kOriginMissing);
    record->DepList.visible = true;
    return record;
}

TEST(LoaderContainerOptions, TheMenuCarriesItsTagsAndEachTagActsOnTheArrangement) {
    const auto& items = C::OptionsMenu();
    ASSERT_EQ(items.size(), 5u);
    // Tags are not positions: the second entry carries tag 3, tag 2 belongs to no entry, and the
    // separator has 0. Code that runs an option must go by the tag.
    const std::vector<std::pair<std::string, int>> expected{{"Clear All New Destination IDs", 1},
                                                            {"Assign IDs to Empty Locations", 3},
                                                            {"-", 0},
                                                            {"Select All", 4},
                                                            {"Deselect All", 5}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, expected[i].first);
        EXPECT_EQ(items[i].tag, expected[i].second);
    }

    LoaderView::State state;
    C::RunOption(state, C::kSelectAll);  // no arrangement: nothing to do, nothing breaks
    state.SAX = threeRows();
    C::RunOption(state, C::kSelectAll);
    // This is a reference into the arrangement, so the checks after each later option see the
    // current ticks; it holds because state.SAX is not replaced again in this test.
    const auto& rows = state.SAX->DepList.rows;
    EXPECT_TRUE(rows[0].checked);
    EXPECT_TRUE(rows[1].checked);
    EXPECT_FALSE(rows[2].checked) << "a missing object stays unticked";
    // The arrays beside the rows are indexed by zone, so the program row of zone 2 shows up at
    // index 2, not at its row number 0.
    EXPECT_TRUE(state.SAX->okIDP_PN[2]);

    C::RunOption(state, std::nullopt);  // dismissed
    C::RunOption(state, 2);             // no such tag
    // The row is still ticked from Select All, so neither a dismissed menu nor an unused tag may
    // fall through to another option.
    EXPECT_TRUE(rows[0].checked);
    C::RunOption(state, C::kDeselectAll);
    EXPECT_FALSE(rows[0].checked);
    EXPECT_FALSE(state.SAX->okIDP_PN[2]);

    // A new id lives in two places, the number by zone and the text in the row's cell. Both are
    // set here so that the option is seen to clear both; clearing one alone would leave the list
    // and the arrangement disagreeing.
    state.SAX->nIDP_PN[2] = 1500;
    state.SAX->DepList.rows[0].cell(Arrangement::DependencyRow::kNewId) = "1500";
    C::RunOption(state, C::kClearNewIds);
    EXPECT_EQ(state.SAX->nIDP_PN[2], 0);
    EXPECT_EQ(state.SAX->DepList.rows[0].cell(Arrangement::DependencyRow::kNewId), "");
}

// The arguments after the state are row, column and tick. Column 0 is the Send box, and the row's
// tag decides which array takes the tick: row 1 is an insert of zone 2, so okIDP_Ins[2] changes
// and okIDP_PN[2] does not.
TEST(LoaderContainerOptions, TheSendBoxTellsTheArrangementAndOtherColumnsChangeNothing) {
    LoaderView::State state;
    state.SAX = threeRows();
    C::DependList_CellAction(state, 1, 0, true);
    EXPECT_TRUE(state.SAX->DepList.rows[1].checked);
    EXPECT_TRUE(state.SAX->okIDP_Ins[2]);
    EXPECT_FALSE(state.SAX->okIDP_PN[2]);
    C::DependList_CellAction(state, 0, 3, true);  // the New ID column
    // The list has rows 0 to 2, so row 9 has to be turned away before it is used as an index.
    C::DependList_CellAction(state, 9, 0, true);  // no such row
    EXPECT_FALSE(state.SAX->okIDP_PN[2]);
    EXPECT_FALSE(state.SAX->DepList.rows[0].checked);
    C::DependList_CellAction(state, 1, 0, false);
    EXPECT_FALSE(state.SAX->okIDP_Ins[2]);
}

TEST(LoaderContainerSave, NoMultiArrangementSavesNothingAndAsksForNoFile) {
    platform::ScriptedFileDialogs files;
    platform::setFileDialogs(&files);
    LoaderView::State state;
    // With no arrangement at all, even an explicit request for the dialog is answered before any
    // file is asked for.
    EXPECT_FALSE(C::Save_Setup_Arrangements(state, true, "").saved);
    state.SAX = threeRows();  // a program arrangement: its Multi copy holds nothing
    EXPECT_FALSE(C::Save_Setup_Arrangements(state, false, "").saved);
    EXPECT_TRUE(files.requests.empty());
    // The dialogs pointer refers to a local object, so it has to be withdrawn before that object
    // goes out of scope.
    platform::setFileDialogs(nullptr);
}

// Multi 1030 with one zone on program 1025, which the image does not hold (its row stays unticked).
TEST(LoaderContainerSave, TheMultiArrangementGoesThroughTheSaveDialogOrStraightToThePath) {
    ZR5Class image;
    image.Setup.write(test_seam::key, 1030).CopyFrom(stored_setup_fixture::makeSetup("Split", {stored_setup_fixture::makeZone({.program = 1025})}));
    LoaderView::State state;
    state.mSetID = 1030;
    state.SAX = std::make_unique<SetupArrangeClass>();
    state.SAX->SetID = 1030;
    // The Multi's own bytes are copied in as well as its zone: an arrangement whose copy is empty
    // counts as having nothing to save.
    state.SAX->ObjSet.CopyFrom(image.Setup(1030).DATA);
    state.SAX->Ad__Zone(image, 0, 1025);
    state.SAX->DepList.visible = true;
    // The expected text is rendered from the same arrangement before anything is saved, and must
    // not be empty, or the comparisons with the files could pass on two empty strings.
    const std::string expected = Arrangement::RenderSTP(*state.SAX, 1030).text;
    ASSERT_FALSE(expected.empty());

    // The process id in the folder name keeps test runs side by side from writing into each
    // other's files.
    const std::string folder = "/tmp/zr5_loader_save_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    platform::ScriptedFileDialogs files;
    platform::setFileDialogs(&files);
    files.answers = {folder + "/chosen.5stp"};
    // An empty path brings up the dialog even though the flag does not ask for it, since there is
    // nowhere else to save.
    const C::SaveResult viaDialog = C::Save_Setup_Arrangements(state, false, "");
    EXPECT_TRUE(viaDialog.saved);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].mode, platform::FileDialogMode::Save);
    EXPECT_EQ(files.requests[0].filter.extension, ".5stp");
    EXPECT_EQ(QSR_FileM_Module::Load_File(folder + "/chosen.5stp"), expected);

    const C::SaveResult straight = C::Save_Setup_Arrangements(state, false, folder + "/direct.5stp");
    EXPECT_TRUE(straight.saved);
    EXPECT_EQ(files.requests.size(), 1u) << "a path and no dialog asked for: no dialog";
    EXPECT_EQ(QSR_FileM_Module::Load_File(folder + "/direct.5stp"), expected);

    // Here the flag is true, so the dialog comes up although a path is given, and cancelling it
    // saves nothing instead of falling back to that path.
    files.answers = {std::nullopt};
    EXPECT_FALSE(C::Save_Setup_Arrangements(state, true, folder + "/direct.5stp").saved) << "cancelled";
    EXPECT_EQ(files.requests.size(), 2u);
    // The folder does not exist, so the write itself fails, and the failure is reported in the
    // outcome.
    EXPECT_FALSE(C::Save_Setup_Arrangements(state, false, folder + "/missing/x.5stp").outcome.ok());
    platform::setFileDialogs(nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace loader_models_test
