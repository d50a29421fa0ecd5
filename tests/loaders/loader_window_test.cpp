// The all-data loader window, its container and the load-mode chooser on the offscreen screen: the
// controls where they stand, each menu entry reaching its command, the shortcuts, the kind chooser
// relisting the image, the options menu, the dependency list's Send boxes and tints, Close making
// way for a new window, the chooser's answers. One screenshot each of the window and the chooser.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

#include "editing/arrangement/setup_arrange.h"
#include "loaders/arrangement/loader_window_model.h"
#include "loaders/load_all/select_load_dialog.h"
#include "loaders/loader_container.h"
#include "loaders/loader_window.h"
#include "model/objects/store/object_store.h"
#include "model/stored_setup_fixture.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"
#include "widgets/windows/list_cell_colours.h"
#include "widgets/windows/list_cells.h"

namespace loader_window_test {
namespace {

using platform::ByteBuffer;

// A shorthand that keeps the table of expected positions readable, in the order left, top, width,
// height.
QRect qr(int l, int t, int w, int h) { return {l, t, w, h}; }

// The loader window is a single global object, so each test has to start without one and leave
// none behind; the scripted dialogs stand in for the real ones, which would wait for a user.
class LoaderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&files);
    }
    void TearDown() override {
        // The window goes first, while the scripted dialogs are still installed, so nothing it
        // does on its way out can reach a withdrawn one. Where a test has already closed it, this
        // deletes a null pointer, which does nothing.
        delete ZR5_Loader::existing();
        QApplication::processEvents();
        platform::setDialogs(nullptr);
        platform::setFileDialogs(nullptr);
    }
    ZR5_Loader& shown() {
        ZR5_Loader& window = ZR5_Loader::instance();
        window.show();
        // Showing a window only posts its layout and paint events; they are processed here so that
        // positions and visibility can be checked at once.
        QApplication::processEvents();
        return window;
    }

    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs files;
};

// A stored object reduced to what a list reads: a 20-byte name field padded with zeros, then 400
// bytes of filler so that the object is clearly longer than its name. It is not a Multi that could
// be opened with zones.
ByteBuffer named(const std::string& name) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    return ByteBuffer::fromString(bytes + std::string(400, 'x'));
}

TEST_F(LoaderWindowTest, OpensHiddenWithItsControlsWhereTheyStand) {
    // Creating the window does not show it, which lets the load flow fill it first or close it
    // unseen.
    ZR5_Loader& window = ZR5_Loader::instance();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&ZR5_Loader::instance(), &window) << "one window at a time";
    EXPECT_EQ(window.windowTitle(), "Object Loader");
    window.show();
    QApplication::processEvents();
    ZR5LoadCont& c = *window.ZR5PrgC();
    EXPECT_EQ(window.centralWidget()->size(), QSize(960, 368));
    struct Row { const char* name; QRect at; };
    // Positions are relative to each control's parent, so the container's children count from its
    // corner, not the window's. The heights follow the container's 328: the object list starts at
    // 25 and gets 303, and the dependency list starts at 58 and gets 270.
    const Row rows[] = {
        {"ZR5PrgC", qr(4, 20, 956, 328)},
        {"PathL", qr(13, 0, 946, 18)},
        {"pbAR", qr(533, 6, 335, 6)},
        {"SelectObj", qr(8, 0, 261, 20)},
        {"ListObj", qr(8, 25, 261, 303)},
        {"LCDs", qr(296, 0, 220, 20)},
        {"LCDp", qr(296, 2, 293, 38)},
        {"ButtonC", qr(610, 11, 122, 18)},
        {"ButtonO", qr(667, 39, 65, 18)},
        {"SetLab", qr(293, 42, 245, 15)},
        {"DependList", qr(280, 58, 671, 270)},
        {"DisList", qr(278, 7, 673, 321)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The search goes down through all levels by object name, so renaming a control breaks its
        // row here even if it stays in place.
        const QWidget* w = window.findChild<QWidget*>(r.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), r.at);
    }
    EXPECT_EQ(window.PathL()->text(), ":");
    EXPECT_EQ(window.pbAR()->Multip(), 1);
    EXPECT_EQ(c.SelectObj()->count(), 4);
    EXPECT_EQ(c.SelectObj()->itemText(2), "FX Chains");
    // These belong to an opened object, and nothing has been opened yet.
    for (QWidget* hidden : std::vector<QWidget*>{c.DependList(), c.DisList(), c.ButtonO(), c.SetLab()}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(c.DependList()->columnCount(), 6);
    EXPECT_EQ(c.DependList()->horizontalHeaderItem(2)->text(), "Curr ID");

    window.resize(200, 20);
    QApplication::processEvents();
    // The window has a minimum size, so asking for 200 x 20 leaves at least 960 x 64, where the
    // container still has its 24 pixels of height.
    EXPECT_GE(window.centralWidget()->width(), 960);
    EXPECT_GE(window.centralWidget()->height(), 64);
    window.resize(1200, window.height());
    QApplication::processEvents();
    // The container starts 4 pixels from the left and reaches the right edge, so it is 4 narrower
    // than the central widget at any width.
    EXPECT_EQ(c.width(), window.centralWidget()->width() - 4) << "the container ends at the window's right edge";

}

TEST_F(LoaderWindowTest, EveryMenuEntryReachesItsCommandAndLoadAndSaveHaveTheirShortcuts) {
    ZR5_Loader& window = shown();
    QMenuBar* bar = window.menuBar();
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[1]->text(), "Send Objects");
    std::vector<std::string> ran;
    int commands = 0;
    for (const auto& menu : LoaderWindow::MenuBarZR5Load()) {
        for (const auto& e : menu.entries) {
            if (e.separator()) continue;
            ++commands;
            const std::string name(e.name);
            // The entry is looked for before it is replaced, because the assignment below would
            // silently create a missing one and the test would pass without a command.
            ASSERT_TRUE(window.handlers.count(name)) << name;
            // The real command is swapped for one that records its name, so triggering it loads,
            // sends and closes nothing. This works only because the action looks its handler up
            // when triggered, not when the menu is built.
            window.handlers[name] = [&ran, name] { ran.push_back(name); };
            QAction* action = window.entry(name);
            ASSERT_NE(action, nullptr) << name;
            EXPECT_EQ(action->text().toStdString(), std::string(e.text));
            action->trigger();
            // The list must not be empty before its last element is read.
            ASSERT_FALSE(ran.empty());
            EXPECT_EQ(ran.back(), name);
        }
    }
    EXPECT_EQ(commands, 12);
    EXPECT_EQ(ran.size(), 12u);
    EXPECT_EQ(window.entry("FileLoadZR5Data")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(window.entry("FileSaveZR5Data")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST_F(LoaderWindowTest, LoadCancelledKeepsThePathAndSaveOffersUntitled) {
    ZR5_Loader& window = shown();
    // One answer is used up by each dialog, the first by the load and the second by the save; both
    // are cancels.
    files.answers = {std::nullopt, std::nullopt};
    window.entry("FileLoadZR5Data")->trigger();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].mode, platform::FileDialogMode::Open);
    EXPECT_EQ(window.PathL()->text(), ":");
    window.entry("FileSaveZR5Data")->trigger();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].mode, platform::FileDialogMode::Save);
    EXPECT_EQ(files.requests[1].suggestedName, "Untitled");
    // A cancel is silent: neither command follows it with a message.
    EXPECT_TRUE(dialogs.messages.empty());
}

// A send that finds nothing to queue opens no window and says so in a message.
TEST_F(LoaderWindowTest, SendsOfAnImageLikeTheStoreOpenNothingAndSaySo) {
    ZR5_Loader& window = shown();
    // The image of a new window holds nothing, so no object can differ from the store. The
    // messages below stand in the same order as these entries, and each names its own kind.
    for (const char* entry : {"MIDISendAllDatatoZR5", "ProgramsSendAllPrograms", "SetupsSendAllSetups",
                              "MIDISendAllFXChains", "MIDISendAllAlgorithms"}) {
        window.entry(entry)->trigger();
    }
    QApplication::processEvents();
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{
                                    "Nothing was sent: no object of the file differs from the editor's copy.",
                                    "Nothing was sent: no program of the file differs from the editor's copy.",
                                    "Nothing was sent: no Multi of the file differs from the editor's copy.",
                                    "Nothing was sent: no FX chain of the file differs from the editor's copy.",
                                    "Nothing was sent: no algorithm of the file differs from the editor's copy.",
                                }));
    // The notices window is shared by the run: an earlier case may have left it up.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The loader itself is meant to be visible, so it is left out along with the notices
        // window.
        if (w != &window && w->windowTitle() != QStringLiteral("Notices")) {
            EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
        }
    }
}

TEST_F(LoaderWindowTest, CloseDiscardsTheWindowAndItsImage) {
    ZR5_Loader& window = shown();
    // A marker object is put into the image so that the next window can be told apart from this
    // one by its absence.
    window.ZR5PrgC()->ZR5mOBJ().Program.write(test_seam::key, 1024).CopyFrom(named("Grand"));
    window.entry("FileQuit")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ZR5_Loader::existing(), nullptr);
    // Asking for the instance creates a window again, and its image has to start without program
    // 1024.
    EXPECT_FALSE(ZR5_Loader::instance().ZR5PrgC()->ZR5mOBJ().Program[1024].OK()) << "a new, empty image";
    ZR5_Loader::instance().CloseWindow();  // the load flow closes a window it never showed
    QApplication::processEvents();
    // A deletion put off until later is not sure to be carried out by processEvents when no event
    // loop is running, so those events are delivered explicitly before the window is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ZR5_Loader::existing(), nullptr);
}

TEST_F(LoaderWindowTest, TheKindChooserRelistsTheImage) {
    ZR5_Loader& window = shown();
    ZR5LoadCont& c = *window.ZR5PrgC();
    c.ZR5mOBJ().Program.write(test_seam::key, 1024).CopyFrom(named("Grand"));
    c.ZR5mOBJ().Program.write(test_seam::key, 1030).CopyFrom(named("Strings"));
    c.ZR5mOBJ().Setup.write(test_seam::key, 1100).CopyFrom(named("Multi A"));
    // The image was written to directly, which the window does not notice, so the list has to be
    // asked for.
    window.ListMultis();
    EXPECT_EQ(c.ListObj()->rowCount(), 1);
    // Changing the index is enough to relist, as it is when the user picks a kind; no refresh is
    // called.
    c.SelectObj()->setCurrentIndex(1);
    EXPECT_EQ(c.state().ModeP, 1);
    ASSERT_EQ(c.ListObj()->rowCount(), 2);
    EXPECT_EQ(c.ListObj()->item(1, 0)->text(), "1030");
    EXPECT_EQ(c.ListObj()->item(1, 1)->text(), "Strings");
    c.SelectObj()->setCurrentIndex(2);
    EXPECT_EQ(c.state().ModeP, 2);
    // The image holds no chains, so the two program rows have to go rather than stay under the new
    // kind.
    EXPECT_EQ(c.ListObj()->rowCount(), 0);
}

TEST_F(LoaderWindowTest, ChoosingARowOpensItsObjectAndTheSelectedRowTakesItsTextColour) {
    ZR5_Loader& window = shown();
    ZR5LoadCont& c = *window.ZR5PrgC();
    // Real zones are needed here, unlike in the listing tests, because choosing the row builds the
    // Multi's dependencies. Neither program 1025 nor 1026 is in the image.
    c.ZR5mOBJ().Setup.write(test_seam::key, 1100).CopyFrom(stored_setup_fixture::makeSetup("Split", {stored_setup_fixture::makeZone({.program = 1025})}));
    c.ZR5mOBJ().Setup.write(test_seam::key, 1200).CopyFrom(stored_setup_fixture::makeSetup("Layers", {stored_setup_fixture::makeZone({.program = 1026})}));
    window.ListMultis();
    ASSERT_EQ(c.ListObj()->rowCount(), 2);
    // Selecting the second row opens id 1200: the row is resolved through the listed id, not used
    // as one.
    c.ListObj()->selectRow(1);
    EXPECT_EQ(c.state().mSetID, 1200);
    ASSERT_TRUE(c.state().SAX);
    EXPECT_TRUE(c.DependList()->isVisible());
    EXPECT_EQ(c.DependList()->rowCount(), static_cast<int>(c.state().SAX->DepList.rows.size()));
    const auto text = Migration_Module::ListCellTextColour(Migration_Module::DarkAppearance(), 1, 1, 0);
    // The colour is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(c.ListObj()->item(1, 0)->foreground().color(), QColor::fromRgb(static_cast<QRgb>(*text)));
}

// A dependency list of three rows, the last a missing object.
void threeRows(ZR5LoadCont& c) {
    // This replaces the whole arrangement, so pointers to the earlier one or to its rows are no
    // longer valid afterwards.
    c.state().SAX = std::make_unique<SetupArrangeClass>();
    auto& list = c.state().SAX->DepList;
    for (const char* tag : {"PROG_", "INSRT", "Lr ALG "}) {
        auto& row = list.append();
        row.tag = tag;
        row.zone = 1;
        // The cells follow the list's six columns, with the current id third and the origin last.
        // Only the tag starting with L gets "!", the mark of a missing object; the other two are
        // user objects.
        row.cells = {"", "Kind", "1024", "", "Name", tag[0] == 'L' ? "!" : "USER"};
    }
    list.visible = true;
    c.state().ButtonO = true;
    // The flags set above are only state; the refresh carries them over to the widgets.
    c.refresh();
}

TEST_F(LoaderWindowTest, TheDependencyListShowsItsBoxesAndTintsAndATickReachesTheArrangement) {
    ZR5_Loader& window = shown();
    ZR5LoadCont& c = *window.ZR5PrgC();
    threeRows(c);
    QTableWidget& list = *c.DependList();
    EXPECT_TRUE(list.isVisible());
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.item(0, 1)->background().color(), QColor(0xF1, 0xF6, 0xFE));
    EXPECT_EQ(list.item(1, 1)->background().color(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(list.item(2, 4)->background().color(), QColor(0xF1, 0xF6, 0xFE));
    // The size hint is public in the general item view but protected in the table classes, hence
    // the reference to the base.
    const QAbstractItemView& view = list;
    for (int column = 0; column < list.columnCount(); ++column) {
        EXPECT_GE(list.columnWidth(column), view.sizeHintForColumn(column)) << "every entry whole, column " << column;
    }
    EXPECT_EQ(list.item(0, 0)->checkState(), Qt::Unchecked);

    c.ZR5mOBJ().Program.write(test_seam::key, 1024).CopyFrom(named("Grand"));
    c.ZR5mOBJ().Program.write(test_seam::key, 1030).CopyFrom(named("Strings"));
    c.SelectObj()->setCurrentIndex(1);
    // Choosing another kind hides the dependency list, so it is put up again for the picture, now
    // beside a filled object list.
    threeRows(c);
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("all_data_loader.png")));
    // A window that failed to paint would show only a few colours, so counting them tells a real
    // picture from a blank one.
    EXPECT_GT(widget_events::colourCount(shot), 5U);

    // The tick goes through the widget, as a user's would, and has to arrive at the insert of zone
    // 1 and not at the program of the same zone.
    list.item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(c.state().SAX->okIDP_Ins[1]);
    EXPECT_FALSE(c.state().SAX->okIDP_PN[1]);
    list.item(0, 4)->setText("Other");  // another column: no tick
    EXPECT_FALSE(c.state().SAX->okIDP_PN[1]);
}

TEST_F(LoaderWindowTest, TheOptionsButtonPopsItsMenuAndRunsTheChosenTag) {
    ZR5_Loader& window = shown();
    ZR5LoadCont& c = *window.ZR5PrgC();
    threeRows(c);
    ASSERT_TRUE(c.ButtonO()->isVisible());
    // The answer is a tag, not a position: 4 means Select All, while the entry at position 4 is
    // Deselect All, so mixing the two up would leave the boxes empty.
    dialogs.menuAnswers = {4};
    window_clicks::click(*c.ButtonO());
    ASSERT_EQ(dialogs.menus.size(), 1u);
    ASSERT_EQ(dialogs.menus[0].size(), 5u);
    EXPECT_EQ(dialogs.menus[0][1].text, "Assign IDs to Empty Locations");
    EXPECT_EQ(c.DependList()->item(0, 0)->checkState(), Qt::Checked);
    // Row 2 has the origin "!", so Select All passes over it.
    EXPECT_EQ(c.DependList()->item(2, 0)->checkState(), Qt::Unchecked) << "a missing object stays unticked";

    dialogs.menuAnswers = {std::nullopt};
    window_clicks::click(*c.ButtonO());
    EXPECT_EQ(c.DependList()->item(0, 0)->checkState(), Qt::Checked) << "dismissed: nothing changes";
    // Tag 5 unticks what tag 4 had ticked, and the list shows it without a refresh from the test.
    dialogs.menuAnswers = {5};
    window_clicks::click(*c.ButtonO());
    EXPECT_EQ(c.DependList()->item(0, 0)->checkState(), Qt::Unchecked);
}

TEST_F(LoaderWindowTest, SendSelectedWithoutTheWriteDialogsSendsNothingAndSaysSo) {
    ZR5_Loader& window = shown();
    ZR5LoadCont& c = *window.ZR5PrgC();
    threeRows(c);
    c.state().ButtonC = true;
    // The button's place is part of the state, so the refresh has to move it from where it stood
    // at the start, (610, 11), as well as show it.
    c.state().ButtonCAt = {552, 0};
    c.refresh();
    ASSERT_TRUE(c.ButtonC()->isVisible());
    EXPECT_EQ(c.ButtonC()->pos(), QPoint(552, 0));
    window_clicks::click(*c.ButtonC());
    // The click has to end in exactly one message, since a send that does nothing must still be
    // explained to the user.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("cannot send"), std::string::npos);
}

// Runs SelectMode while `act` works on the dialog once it is shown.
int answer(const std::string& caption, const std::function<void(SelectLoad&)>& act) {
    // SelectMode does not return until its dialog has ended, so the action is queued beforehand
    // and runs from the dialog's own event loop. The action has to end the dialog, or the call
    // never comes back. It is copied into the timer's function.
    QTimer::singleShot(0, [act] {
        if (SelectLoad* dialog = SelectLoad::shown()) act(*dialog);
    });
    return SelectLoad::SelectMode(0, caption);
}

void key(QWidget& w, int k) {
    // The event is sent straight to the widget and handled before the call returns, so it needs
    // neither keyboard focus nor an active window.
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

TEST(SelectLoadDialog, AnswersTheButtonPressedAndZeroOtherwise) {
    EXPECT_EQ(answer("Grand 1024", [](SelectLoad& d) { window_clicks::click(*d.PushB(3)); }), 3);
    EXPECT_EQ(answer("Grand 1024", [](SelectLoad& d) { window_clicks::click(*d.PushB(1)); }), 1);
    EXPECT_EQ(answer("Grand 1024", [](SelectLoad& d) { window_clicks::click(*d.PushB(0)); }), 0);
    // Button 1 is the default one, so Return gives the same answer as clicking it.
    EXPECT_EQ(answer("Grand 1024", [](SelectLoad& d) { key(d, Qt::Key_Return); }), 1) << "Return presses Custom";
    bool stayed = false;
    EXPECT_EQ(answer("Grand 1024",
                     [&stayed](SelectLoad& d) {
                         // Both ways of dismissing the dialog are tried in turn, and its
                         // visibility is noted before it is hidden by code, which does end it. The
                         // answer is then 0 and not the 1 of the run before, so no earlier choice
                         // carries over.
                         key(d, Qt::Key_Escape);
                         d.close();
                         stayed = d.isVisible();
                         d.hide();
                     }),
              0)
        << "a fresh dialog ended another way answers 0";
    EXPECT_TRUE(stayed) << "neither Escape nor a close request ends it";
}

TEST(SelectLoadDialog, ShowsTheCaptionOnOneLineAboveItsButtons) {
    // 200 wide letters cannot fit into 294 pixels, so a label that wrapped or grew with its text
    // would push into the first button at 29; it has to stay 14 high.
    answer(std::string(200, 'W'), [](SelectLoad& d) {
        EXPECT_EQ(d.size(), QSize(294, 193));
        EXPECT_EQ(d.windowTitle(), "Select Loading Mode");
        EXPECT_EQ(d.StatO()->geometry(), QRect(0, 7, 294, 14));
        EXPECT_FALSE(d.StatO()->wordWrap());
        EXPECT_EQ(d.PushB(3)->geometry(), QRect(41, 29, 209, 20));
        EXPECT_EQ(d.PushB(1)->geometry(), QRect(41, 70, 209, 20));
        EXPECT_EQ(d.PushB(0)->geometry(), QRect(166, 159, 84, 20));
        EXPECT_TRUE(d.PushB(1)->isDefault());
        // The overlong caption has done its work, so an ordinary one is put in for the screenshot.
        d.StatO()->setText("Grand Piano  ID# 1024");
        const QImage shot = d.grab().toImage();
        EXPECT_TRUE(shot.save(window_clicks::shotPath("select_load.png")));
        // No button is pressed in this test, so hiding the dialog is what lets SelectMode return.
        d.hide();
    });
}

}  // namespace
}  // namespace loader_window_test
