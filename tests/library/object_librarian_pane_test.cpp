// The object librarian pane on the screen, reached by the shift-pattern chooser's MANAGER button:
// it covers the chooser with its controls in place, its mode button, rows, hover text and "Load"
// reach their handlers, "Close" hides it with its state kept. One screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/composition/layer_chooser_windows.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/program/common/key_map_chooser_window.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "library/object_librarian_pane.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/store_fixtures.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "support/write_seam.h"

namespace object_librarian_pane_test {

using platform::ByteBuffer;

// Builds 31 bytes: the name padded with zeros to 20, then 11 bytes of value 1. The effect chain
// test uses it too, for an object that needs little more than a name.
ByteBuffer shiftPattern(const std::string& name) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(11, '\1'));
}

// Sets up the global state the chooser windows work with: the store, the edit programs, the setup
// page handlers, scripted dialogs and the factory for the panes. These globals refer to members of
// the fixture, so TearDown has to take each one back before the members are destroyed.
class ObjectLibrarianPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().ZR5OBJ = &store;
        // Three patterns with gaps between their ids, so that a row number and an id cannot be
        // mistaken for each other: row 2 of the found list is id 9.
        for (const int id : {4, 9, 260}) store.Patt_Shift.write(test_seam::key, id).DATA = shiftPattern("Shift " + std::to_string(id));
        Program_Banks_Module::MakeEditPrograms();
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&files);
        ObjectLibrarian::installLibControl(&panes);
    }
    void TearDown() override {
        ObjectLibrarian::installLibControl(nullptr);
        // The window goes while the store and dialogs are still installed, in case its destruction
        // reaches them. Tests that never opened it get null here, which delete accepts. The other
        // choosers are not covered, so their tests release their own.
        delete Patterns::PatShiftEdit::existing();
        platform::setFileDialogs(nullptr);
        platform::setDialogs(nullptr);
        New_SetupModule::RemoveSetupPageHandlers();
        editState().ZR5OBJ = nullptr;
    }
    ZR5Class store;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs files;
    app::ObjectLibrarianPanes panes;
};

TEST_F(ObjectLibrarianPaneTest, TheManagerButtonShowsThePaneWithItsControlsInPlace) {
    Patterns::PatShiftEdit::ShowMe(9, 2);
    Patterns::PatternChooserWindow* chooser = Patterns::PatShiftEdit::existing();
    ASSERT_NE(chooser, nullptr);
    // The same button opens and closes the pane, and its caption names what the next press will
    // do.
    window_clicks::click(chooser->ButLib());
    EXPECT_EQ(chooser->ButLib().Caption, "Close");
    ASSERT_TRUE(chooser->LibC().isVisible());
    EXPECT_FALSE(chooser->SnGrid().isVisible());
    auto* pane = chooser->LibC().findChild<Librarian::LibControl*>();
    ASSERT_NE(pane, nullptr);
    // Lets pending resize and layout events run, so the geometry compared below is the final one.
    QApplication::processEvents();
    EXPECT_EQ(pane->geometry(), QRect(QPoint(0, 0), chooser->size())) << "it covers the chooser";
    EXPECT_EQ(pane->model().TypeObj, 163);

    struct Place {
        QWidget* control;
        QRect at;
    };
    // The grid height follows the height of the chooser, so it is computed here and pinned to a
    // number after the loop: 324 is 16 rows of 20 and 4 more.
    const int grids = ObjectLibrarian::gridHeightFor(chooser->height());
    // Positions are relative to the pane. ButFL sits at y -29 with a height of 18, so it ends
    // above the top edge and is not seen. The two grids mirror each other, the buffer from x 20 to
    // 250 and the bank from 342 to 572, with the write-to button in the gap.
    for (const Place& p : {Place{&pane->Stat(), {187, 1, 382, 14}}, Place{&pane->oLab(), {21, 23, 230, 19}},
                           Place{&pane->bLab(), {343, 23, 230, 19}}, Place{&pane->ButLoad(), {20, 45, 54, 18}},
                           Place{&pane->ButSAVE(), {342, 45, 54, 18}}, Place{&pane->ButEDIT(), {396, 45, 54, 18}},
                           Place{&pane->ButMIDI(), {450, 45, 54, 18}}, Place{&pane->ButFB(), {512, 45, 60, 18}},
                           Place{&pane->ButFL(), {121, -29, 60, 18}}, Place{&pane->ButWriteTo(), {263, 80, 66, 18}},
                           Place{&pane->ObGrid(), {20, 64, 230, grids}}, Place{&pane->BnGrid(), {342, 64, 230, grids}}}) {
        EXPECT_EQ(p.control->geometry(), p.at) << p.control->metaObject()->className();
    }
    EXPECT_EQ(grids, 324);
    EXPECT_EQ(pane->bLab().text(), "ZR5N Shifts Patterns Bank");
    EXPECT_EQ(pane->oLab().text(), "Buffer Bank");
    EXPECT_EQ(pane->Stat().text(), "-");
    EXPECT_EQ(pane->BnGrid().getRows(), 2560) << "every id until the first press";

    // The mode button lists the bank's patterns; a row chooses its id.
    window_clicks::click(pane->ButFB());
    EXPECT_EQ(pane->ButFB().Caption, "A...Z");
    // Only the stored ids 4, 9 and 260 remain of the 2560 rows.
    EXPECT_EQ(pane->BnGrid().getRows(), 3);
    EXPECT_EQ(pane->BnGrid().model().Heading, "Shifts Patterns - Found:");
    // Rows are 20 high, so adding 20 to a point in the first row lands in the second, which holds
    // id 9 in this list.
    window_clicks::clickAt(pane->BnGrid(), {60, 34 + 20});
    EXPECT_EQ(pane->model().Cur_obj_Bn, 9);

    // The hover text asks for a source while none is chosen, and goes when the mouse leaves.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers the event at once, so the label can be read on the next line. It does not
    // take over the event either, which lets the same object be sent again after the load.
    QApplication::sendEvent(&pane->ButWriteTo(), &enter);
    EXPECT_EQ(pane->Stat().text(), "Select source from the Buffer Bank");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&pane->ButWriteTo(), &leave);
    // Leaving empties the text; the "-" shown at the start does not come back.
    EXPECT_EQ(pane->Stat().text(), "");

    // "Load" reads the chosen bank file into the buffer, which then shows every id.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zr5n-pane-" + std::to_string(getpid()) + ".vshp");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before "Load" opens it. It holds one pattern under id 2, and the process id in its name
    // keeps parallel runs apart.
    std::ofstream(file, std::ios::binary)
        << "PatS*Bank>" + store_fixtures::smallRecord("PatS*Dat*>", 2, shiftPattern("Buffered").toString()) +
               "<PatS*Bank";
    // The answer has to be queued before the click, because the dialog is asked for during it.
    files.answers.push_back(file.string());
    window_clicks::click(pane->ButLoad());
    // The load is finished when the click returns, so the file can go before the results are
    // checked.
    std::filesystem::remove(file);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(pane->model().GetCaption_LB(2, 1), "Buffered");
    EXPECT_EQ(pane->ObGrid().model().Heading, "Shifts Patterns - All:");
    // The same point as in the bank grid, but this list shows every id, so the second row is id 2
    // and not the second stored object.
    window_clicks::clickAt(pane->ObGrid(), {60, 34 + 20});
    EXPECT_EQ(pane->model().Cur_obj_Lb, 2);
    QApplication::sendEvent(&pane->ButWriteTo(), &enter);
    // The bank's choice of 9 has outlived the load, which only replaced the buffer. With both
    // sides chosen and the source filled, the text names source and destination by id and name.
    EXPECT_EQ(pane->Stat().text(), "Write 2  : Buffered to 9  : Shift 9");

    // "Edit" and "MIDI" pop up the kind's menus for the chosen bank pattern; "Save" offers the
    // instrument's bank in the save dialog.
    window_clicks::click(pane->ButEDIT());
    // The scripted dialogs keep each menu in turn, so index 0 belongs to "Edit" and index 1 to
    // "MIDI".
    ASSERT_EQ(dialogs.menus.size(), 1u);
    EXPECT_EQ(dialogs.menus[0].front().text, "Copy Shift 9");
    window_clicks::click(pane->ButMIDI());
    ASSERT_EQ(dialogs.menus.size(), 2u);
    EXPECT_EQ(dialogs.menus[1].front().text, "Receive Shift Pattern Data");
    window_clicks::click(pane->ButSAVE());
    // The first request was the one for "Load", so the save dialog is at index 1.
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].mode, platform::FileDialogMode::Save);

    const QImage shot = chooser->grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("object_librarian_pane.png")));
    // A blank or unpainted window would show only a few colours, so this tells that the pane was
    // really drawn.
    EXPECT_GT(widget_events::colourCount(shot), 20U);

    // "Close" hides the pane; showing it again finds it as it was.
    window_clicks::click(chooser->ButLib());
    EXPECT_EQ(chooser->ButLib().Caption, "MANAGER");
    EXPECT_FALSE(chooser->LibC().isVisible());
    EXPECT_TRUE(chooser->SnGrid().isVisible());
    window_clicks::click(chooser->ButLib());
    // The same pointer as before: the pane was hidden and not rebuilt, which is why the chosen id
    // and the button caption below have survived.
    EXPECT_EQ(chooser->LibC().findChild<Librarian::LibControl*>(), pane);
    EXPECT_EQ(pane->model().Cur_obj_Lb, 2);
    EXPECT_EQ(pane->ButFB().Caption, "A...Z");
}

}  // namespace object_librarian_pane_test

namespace object_librarian_pane_test {

// The effect chain chooser hands over its pane the same way.
TEST_F(ObjectLibrarianPaneTest, TheEffectChainChoosersManagerShowsThePaneOfEffectChains) {
    store.FXXChain.write(test_seam::key, 7).DATA = shiftPattern("Hall");
    FXSelectWindow& chooser = FXSelect();
    // The last argument is the id of the chain stored above.
    chooser.ShowMe(503, 0, 0, 7);
    window_clicks::click(chooser.ButLib());
    EXPECT_EQ(chooser.ButLib().Caption, "Close");
    ASSERT_TRUE(chooser.LibC().isVisible());
    auto* pane = chooser.LibC().findChild<Librarian::LibControl*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->model().TypeObj, 156);
    EXPECT_EQ(pane->bLab().text(), "ZR5N FX Chains Bank");
    window_clicks::click(chooser.ButLib());
    EXPECT_EQ(chooser.ButLib().Caption, "MANAGER");
    EXPECT_FALSE(chooser.LibC().isVisible());
    // FXSelect() hands out a shared window by reference, so it is released through its own
    // function and not deleted. It has to go before TearDown clears the store.
    releaseFXSelect();
}

}  // namespace object_librarian_pane_test

namespace object_librarian_pane_test {

// The song chooser widens to the pane's width to show it, and keeps that width when it hides it.
TEST_F(ObjectLibrarianPaneTest, TheSongChoosersManagerShowsThePaneOfSongs) {
    SetupEditor::SongSelect::ShowMe("MSTS", 0, 0, 0, 0);
    SetupEditor::SongSelect* chooser = SetupEditor::SongSelect::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->ButLib().geometry(), QRect(10, 2, 70, 18));
    EXPECT_EQ(chooser->ButLib().Caption, "MANAGER");
    window_clicks::click(chooser->ButLib());
    EXPECT_EQ(chooser->ButLib().Caption, "Close");
    // The controls of the pane reach to x 572, so a width of 600 holds them all.
    EXPECT_EQ(chooser->width(), 600);
    ASSERT_TRUE(chooser->LibC().isVisible());
    auto* pane = chooser->LibC().findChild<Librarian::LibControl*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->bLab().text(), "ZR5N  Songs and Riffs Bank");
    window_clicks::click(chooser->ButLib());
    EXPECT_FALSE(chooser->LibC().isVisible());
    // Hiding the pane does not restore the narrower width.
    EXPECT_EQ(chooser->width(), 600);
    // TearDown deletes only the pattern chooser, so this window is deleted here, while the store
    // is still set.
    delete chooser;
}

}  // namespace object_librarian_pane_test

namespace object_librarian_pane_test {

// The key map chooser, wider than the pane already, shows it over its whole area.
TEST_F(ObjectLibrarianPaneTest, TheKeyMapChoosersManagerShowsThePaneOfKeyMaps) {
    ProgramEditor::KeyMSel::ShowMe(0, false, 0, 0, 0, 0, 0);
    ProgramEditor::KeyMSel* chooser = ProgramEditor::KeyMSel::existing();
    ASSERT_NE(chooser, nullptr);
    // Read before the press, to show that a chooser already wide enough is not resized.
    const int width = chooser->width();
    window_clicks::click(chooser->ButLib());
    EXPECT_EQ(chooser->ButLib().Caption, "Close");
    EXPECT_EQ(chooser->width(), width);
    ASSERT_TRUE(chooser->LibC().isVisible());
    // The frame fills the chooser from its top left corner, whatever width the pane itself would
    // need.
    EXPECT_EQ(chooser->LibC().geometry(), QRect(QPoint(0, 0), chooser->size()));
    auto* pane = chooser->LibC().findChild<Librarian::LibControl*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->bLab().text(), "ZR5N Key Maps Bank");
    delete chooser;
}

}  // namespace object_librarian_pane_test
