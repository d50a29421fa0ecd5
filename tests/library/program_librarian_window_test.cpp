// The program librarian window on the offscreen screen: it opens on bank 0 with its controls where
// the layout puts them and its menu bar's Paste items off, a click on a category name shows that
// category, a click on a count moves the move-to-category button, a bank drag dropped on a
// category or on the library grid copies the selected programs into the library, the move buttons
// reach their moves, a click in the SEND column auditions a program, the copy buffer turns Paste
// on, a rename of a library program stays local and a factory program is not renamed; one
// screenshot with a filled category.

#include "editing/core/instrument_link.h"
#include "library/program_librarian_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>

#include <memory>

#include "files/records/file_state.h"
#include "library/librarian_surface.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "support/program_browser_fixture.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"
#include "widgets/widget_events.h"

namespace program_librarian_window_test {

using Librarian::Prg_LIB;

class LibrarianWindow : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (int id : {1025, 1026, 1027}) store->Program.write(test_seam::key, id).DATA = program_browser_fixture::storedProgram("Prog " + std::to_string(id), 1, false);
        Librarian::ShowPrg_LIB();
        window = Librarian::Prg_LIB_Existing();
        ASSERT_NE(window, nullptr);
        (void)window->grab();
        openedOn = {std::to_string(window->LibCur_Bank), window->ButBankF()->Caption.toStdString(),
                    window->menuItem("mnuBankLoadUserBank")->text().toStdString(),
                    window->menuItem("MidiTransmitUserBank")->text().toStdString()};
        window->Bank_DisplayAll(8);
    }
    void TearDown() override {
        delete Librarian::Prg_LIB_Existing();
        StoreTest::TearDown();
    }
    static std::unique_ptr<QMimeData> dragOf(const char* text) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(Widgets::StsGridControl::kDragMimeType), QByteArray(text));
        return data;
    }
    static ObjProgramClass programOf(const std::string& name) {
        ObjProgramClass p;
        p.CopyFrom(ObjProgramClass::MinimalProgram());
        p.ReName(platform::ByteBuffer::fromString(name));
        return p;
    }
    Librarian::CategoryLabel& name(int i) { return *static_cast<Librarian::CategoryLabel*>(window->CatN(i)); }

    Prg_LIB* window = nullptr;
    std::vector<std::string> openedOn;  // the bank, its button and two menu texts right after opening
};

TEST_F(LibrarianWindow, OpensWithItsControlsInPlace) {
    EXPECT_EQ(window->windowTitle(), "ZR5N Programs Manager");
    EXPECT_EQ(window->surface()->size(), QSize(901, 566));
    const std::pair<QWidget*, QRect> places[] = {
        {window->CatN(0), {405, 46, 100, 15}},       {window->CatN(20), {405, 446, 100, 15}},
        {window->CatNu(0), {512, 46, 40, 15}},       {window->CatNu(20), {512, 446, 40, 15}},
        {window->CatArr(), {389, 50, 12, 11}},       {window->Libbut(0), {599, 3, 60, 18}},
        {window->Libbut(1), {665, 3, 60, 18}},       {window->Libbut(2), {729, 3, 60, 18}},
        {window->MoveToCatBut(), {552, 48, 30, 14}}, {window->MoveToLibBut(), {332, 74, 38, 95}},
        {window->MoveToBankBut(), {332, 186, 38, 95}}, {window->AddCur(), {413, 3, 144, 18}},
        {window->PushEditBut(), {341, 3, 60, 18}},   {window->ButBankF(), {6, 5, 150, 18}},
        {window->PRGGrid(), {6, 32, 310, 524}},      {window->LIBGrid(), {601, 32, 280, 524}},
    };
    for (const auto& [control, place] : places) {
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    }
    EXPECT_EQ(window->CatN(21), nullptr);
    EXPECT_EQ(window->Libbut(3), nullptr);
    EXPECT_TRUE(window->MoveToLibBut()->HasPicture);
    EXPECT_EQ(window->MoveToCatBut()->toolTip(), "Move selected Programs to another Category");
    // A new window shows bank 0; the shown bank retitles its four items; Paste stays off while
    // the copy buffer is empty.
    EXPECT_EQ(openedOn, (std::vector<std::string>{"0", "Base 1", "Load to Bank Base 1", "Send Bank Base 1"}));
    EXPECT_EQ(window->menuItem("mnuBankLoadUserBank")->text(), "Load to Bank User A");
    EXPECT_EQ(window->menuItem("MidiTransmitUserBank")->text(), "Send Bank User A");
    EXPECT_EQ(window->ButBankF()->Caption, "User A");
    EXPECT_FALSE(window->menuItem("mnuBankPaste")->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuLibPaste")->isEnabled());
    EXPECT_EQ(window->menuItem("mnubankcopy")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(window->menuItem("mnuLibCopy")->shortcut(), QKeySequence("Ctrl+Shift+Alt+C"));

    // The grids keep their heading and whole rows: 25 at the first height, one at the smallest.
    window->resize(window->width(), window->minimumHeight());
    EXPECT_EQ(window->surface()->height(), 100);
    EXPECT_EQ(window->PRGGrid()->height(), 44);
    EXPECT_EQ(window->LIBGrid()->height(), 44);
    window->resize(window->width(), window->minimumHeight() + 466);

    // The screenshot shows a filled category.
    for (int id : {1025, 1026, 1027}) fileState().Library.LIB_PRG[1].push_back(store->Program[id]);
    window->Libra_DispNumsInCat();
    window->Libra_DisplayCat(1);
    EXPECT_EQ(window->CatNu(1)->text(), "(3)");
    EXPECT_EQ(window->LIBGrid()->getRows(), 3);
    const QImage shot = window->grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("program_librarian_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

TEST_F(LibrarianWindow, ClicksOnTheColumnReachTheirHandlers) {
    window_clicks::click(name(3));
    EXPECT_EQ(fileState().Library.Cur_LPrgCat, 3);
    EXPECT_TRUE(name(3).font().bold());
    EXPECT_FALSE(name(0).font().bold());
    EXPECT_EQ(window->CatArr()->y(), 46 + 60 + 4);

    window_clicks::click(*window->CatNu(5));
    EXPECT_EQ(window->Cur_MoveTo, 5);
    EXPECT_EQ(window->MoveToCatBut()->y(), 146);
    // A press on the surface inside the button's span moves it; outside the span it does not.
    EXPECT_FALSE(window->Event_MouseDown(100, 47 + 20 * 7));
    EXPECT_EQ(window->Cur_MoveTo, 5);
    EXPECT_TRUE(window->Event_MouseDown(560, 47 + 20 * 7));
    EXPECT_EQ(window->Cur_MoveTo, 7);
    window->Event_MouseDrag(0, 46 + 20 * 8);  // on a row's top edge: between rows, stays
    EXPECT_EQ(window->Cur_MoveTo, 7);
}

TEST_F(LibrarianWindow, HoverTurnsANameWhiteAndBack) {
    window->CatN_MouseEnter(name(2));
    EXPECT_EQ(name(2).textColour(), 0xFFFFFFU);
    window->CatN_MouseExit(name(2));
    EXPECT_EQ(name(2).textColour(), 0xE2E2E2U);
}

// Shown again while open, the window keeps its bank and lists it afresh.
TEST_F(LibrarianWindow, ShowingItAgainListsItsBankAfresh) {
    window->PRGGrid()->SetValue(1026, false);
    Librarian::ShowPrg_LIB();
    EXPECT_EQ(Librarian::Prg_LIB_Existing(), window);
    EXPECT_EQ(window->LibCur_Bank, 8);
    EXPECT_EQ(window->PRGGrid()->GetValue(), -1);
}

TEST_F(LibrarianWindow, ABankDragDroppedOnACategoryCopiesTheSelectedPrograms) {
    window->PRGGrid()->SelectAll();
    window->CatN_DropObject(name(4), *dragOf("Bank Preset"));
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(4), 0) << "nothing while the shown category is empty";
    fileState().Library.LIB_PRG[0].push_back(store->Program[1027]);
    window->Libra_DisplayCat(0);
    window->CatN_DropObject(name(4), *dragOf("Bank Preset"));
    ASSERT_EQ(fileState().Library.LIB_PRG_SIZE(4), 3);
    EXPECT_EQ(fileState().Library.LIB_PRG[4][0].Name().substr(0, 9), "Prog 1025");
    EXPECT_EQ(window->CatNu(4)->text(), "(3)");
    for (const char* text : {"Something", "Lib Panel "}) {
        window->CatN_DropObject(name(4), *dragOf(text));
        EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(4), 3) << "an unknown text does nothing: " << text;
    }
    QMimeData none;
    window->CatN_DropObject(name(4), none);
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(4), 3) << "no drag data does nothing";
    // A library drag dropped on a count moves the selected programs of the shown category there.
    window->LIBGrid()->SelectAll();
    static_cast<Librarian::CategoryLabel*>(window->CatNu(6))->handlers.DropObject(
        *static_cast<Librarian::CategoryLabel*>(window->CatNu(6)), *dragOf("Lib Panel"));
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(0), 0);
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(6), 1);
}

// A bank drag dropped on the library grid reaches its handler through the grid's drop event; a
// library drag there is ignored.
TEST_F(LibrarianWindow, ADropOnTheLibraryGridReachesItsHandler) {
    window->PRGGrid()->SelectAll();
    for (const char* text : {"Lib Panel", "Bank Preset"}) {
        const std::unique_ptr<QMimeData> data = dragOf(text);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // The window filters the grid's events (without a drag under way Qt hands a drop to no one).
        EXPECT_TRUE(static_cast<QObject*>(window)->eventFilter(window->LIBGrid(), &drop));
    }
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(0), 3);
    EXPECT_EQ(window->LIBGrid()->getRows(), 3) << "category 0 is on show";
}

// The move-to-bank button writes the selected library programs over the bank from its current
// program on once the user says Yes; off line the store takes them and the user is told.
TEST_F(LibrarianWindow, TheMoveToBankButtonWritesAfterTheQuestion) {
    fileState().Library.LIB_PRG[0].push_back(programOf("From Library"));
    window->Libra_DisplayCat(0);
    window->LIBGrid()->SetValue(1, false);
    window->PRGGrid()->SetValue(1027, false);
    dialogs.questionAnswers = {1, 0};  // No, then Yes
    window_clicks::click(*window->MoveToBankBut());
    EXPECT_EQ(store->Program[1027].Name().substr(0, 9), "Prog 1027");
    window_clicks::click(*window->MoveToBankBut());
    ASSERT_EQ(dialogs.questions.size(), 2U);
    EXPECT_EQ(dialogs.questions[0], "Write/Replace Program:  Prog 1027  in the Bank?");
    EXPECT_EQ(store->Program[1027].Name(), "From Library");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], InstrumentLink::OffLineText(Librarian::ProgramLibrarianModel::kOffLineWrite));
}

// A click in the library grid's SEND column auditions the program; off line the user is told.
// Every click sends, also on the row already selected, where a press elsewhere starts a drag.
TEST_F(LibrarianWindow, ASendClickInTheLibraryGridAuditionsTheProgram) {
    fileState().Library.LIB_PRG[0].push_back(programOf("Audition"));
    window->Libra_DisplayCat(0);
    int drags = 0;
    window->LIBGrid()->runDrag = [&drags](QDrag&) { ++drags; };
    // Points a little apart, so that no click completes a double click.
    for (const int x : {220, 223, 226}) window_clicks::clickAt(*window->LIBGrid(), {x, 24 + 10});
    EXPECT_EQ(window->Cur_InLib, 0);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>(3, InstrumentLink::OffLineText(Librarian::ProgramLibrarianModel::kOffLineAudition)));
    EXPECT_EQ(drags, 0);
    window_clicks::clickAt(*window->LIBGrid(), {100, 24 + 10});
    window_clicks::clickAt(*window->LIBGrid(), {103, 24 + 10});
    EXPECT_EQ(drags, 1) << "a press on the name of the selected row still starts a drag";
}

// While open the window listens to the library; Escape closes it, and then it does not.
TEST_F(LibrarianWindow, EscapeClosesTheWindowAndItStopsBeingTheLibrarysView) {
    EXPECT_TRUE(changeHub().isSubscribed(Subject::LibraryCategory));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(changeHub().isSubscribed(Subject::LibraryCategory));
}

// The move-to-library button copies each selected bank program into its own main category.
TEST_F(LibrarianWindow, MoveToLibraryFilesProgramsByTheirOwnCategory) {
    store->Program.write(test_seam::key, 1026).ReCatM(5);
    window->PRGGrid()->SelectAll();
    window_clicks::click(*window->MoveToLibBut());
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(0), 2);
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(5), 1);
    EXPECT_EQ(window->CatNu(5)->text(), "(1)");
}

TEST_F(LibrarianWindow, CopyTurnsPasteOnAndLibraryPasteAddsToTheCategory) {
    window->PRGGrid()->SelectAll();
    ASSERT_TRUE(window->chooseMenuItem("MNUBANKCOPY"));
    EXPECT_EQ(window->LIB_COPY_COUNT(), 3);
    EXPECT_TRUE(window->menuItem("mnuBankPaste")->isEnabled());
    EXPECT_TRUE(window->menuItem("mnuLibPaste")->isEnabled());
    ASSERT_TRUE(window->chooseMenuItem("mnuLibPaste"));
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(0), 3);
    EXPECT_EQ(window->LIBGrid()->getRows(), 3);
    EXPECT_FALSE(window->chooseMenuItem("CloseMenu"));
}

// Clear Category empties the shown category only once the user agreed.
TEST_F(LibrarianWindow, ClearCategoryAsksFirst) {
    fileState().Library.LIB_PRG[2].push_back(store->Program[1025]);
    window->Libra_DisplayCat(2);
    dialogs.questionAnswers = {1, 0};  // Cancel, then OK
    ASSERT_TRUE(window->chooseMenuItem("mnuLibClearCat"));
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(2), 1) << "Cancel keeps it";
    ASSERT_TRUE(window->chooseMenuItem("mnuLibClearCat"));
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(2), 0);
    EXPECT_EQ(window->CatNu(2)->text(), "-");
    ASSERT_EQ(dialogs.questions.size(), 2U);
    ASSERT_TRUE(window->chooseMenuItem("mnuLibClearCat"));
    EXPECT_EQ(dialogs.questions.size(), 2U) << "an empty category asks nothing";
}

TEST_F(LibrarianWindow, ALibraryRenameStaysLocalAndAFactoryProgramIsNotRenamed) {
    test_support::SentMidi sent;
    fileState().Library.LIB_PRG[0].push_back(store->Program[1025]);
    window->Libra_DisplayCat(0);
    window->LIBGrid()->SetValue(1, false);
    window->Rename_Lib();
    EXPECT_EQ(window->RenameCon()->geometry(), QRect(0, 0, 901, 566));
    EXPECT_EQ(window->RenameCon()->bar()->x(), 320) << "never left of 320 in a window narrower than 930";
    window->RenameCon_RenameObj("Lib", 0, "Renamed");
    window->RenameCon()->HideMe();
    EXPECT_EQ(fileState().Library.LIB_PRG[0][0].Name().substr(0, 7), "Renamed");
    EXPECT_TRUE(sent.messages.empty());

    // Off line a bank rename changes the stored program only.
    window->RenameCon_RenameObj("Bank", 1026, "Offline");
    EXPECT_EQ(store->Program[1026].Name().substr(0, 7), "Offline");
    EXPECT_TRUE(sent.messages.empty());

    store->Program.write(test_seam::key, 5).DATA = program_browser_fixture::storedProgram("Factory", 1, false);
    window->RenameCon_RenameObj("Bank", 5, "Mine");
    EXPECT_EQ(store->Program[5].Name().substr(0, 7), "Factory");
    window->Bank_DisplayAll(0);
    window->PRGGrid()->SetValue(5, false);
    window->Rename_Bank();
    EXPECT_LT(window->RenameCon()->x(), 0) << "the panel stays hidden for a factory program";
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "Factory program ID# 5 cannot be renamed.");
}

}  // namespace program_librarian_window_test
