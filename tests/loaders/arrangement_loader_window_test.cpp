// The Program and Multi loader windows on the offscreen screen, opened from the bank menus' entry
// points on a store of hand-made objects: the controls where each kind puts them, the Options
// button after a fill, clicks on Import, Options and a Send box reaching the loader's model, the
// panel following a resize, the keys, the menu bar, and the wait window's step reaching the open
// Program loader. One screenshot of each window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/banks/bank_menu_windows.h"
#include "app/commands/arrangement_loader_opener.h"
#include "app/composition/edit_command_windows.h"
#include "app/composition/run_doors.h"
#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/destination_chooser.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/core/views/window_keys.h"
#include "files/records/file_state.h"
#include "loaders/arrangement_loader_window.h"
#include "loaders/arrangement_panel.h"
#include "loaders/dependency_list_view.h"
#include "loaders/loader_fixture.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "ui/write/write_dialog_widgets.h"
#include "ui/write/write_program_dialog.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

namespace arrangement_loader_window_test {
namespace {

using ArrangementPanel::Kind;

QRect qr(int l, int t, int w, int h) { return {l, t, w, h}; }

// Each test gets its own store and scripted dialogs, hooked into the program's global state for
// its duration. The loader windows are single instances reached through instance() and existing(),
// so one left open would carry its panel into the next test; TearDown therefore deletes both
// kinds.
class ArrangementLoaderWindowTest : public ::testing::Test {
protected:
    // The global state has to be in place before a test opens a window, because the fill reads the
    // objects through editState().ZR5OBJ and the opening goes through the targets that
    // attachBankMenuWindows() registers. The factory store starts empty, so the objects written
    // below are the user's own.
    void SetUp() override {
        fileState().rom_OBJECT = std::make_unique<ZR5Class>();
        fileState().rom_OBJECT_intialized = true;
        editState().ZR5OBJ = store.get();
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&files);
        app::attachBankMenuWindows();
        // Program 1030 "Lead": insert chain 1100 and one layer with its own chain 1101 and
        // algorithm 1030; Multi 1024 "Split" plays it and program 1040.
        store->Program.write(test_seam::key, 1030).CopyFrom(arrangement_fixture::programBytes(
            {.name = "Lead", .insert = 1100, .layers = {{.fxMode = 1, .chain = 1101, .alg = 1030}}}));
        // Program 1040 has no chain and no layer of its own, so as a zone of the Multi it adds
        // just its program row.
        store->Program.write(test_seam::key, 1040).CopyFrom(arrangement_fixture::programBytes({.name = "Bass"}));
        store->FXXChain.write(test_seam::key, 1100).CopyFrom(arrangement_fixture::chainBytes("Hall", 'h'));
        store->FXXChain.write(test_seam::key, 1101).CopyFrom(arrangement_fixture::chainBytes("Room", 'r'));
        store->Alg.write(test_seam::key, 1030).DATA = arrangement_fixture::algBytes(5);
        store->Setup.write(test_seam::key, 1024).CopyFrom(loader_fixture::multiBytes("Split", {1030, 1040}));
    }
    // The windows go first, while the dialogs and the store they work with are still installed.
    // existing() gives null when no window is open, and deleting null does nothing, so tests that
    // closed their window need no special case.
    void TearDown() override {
        delete ProgramLoader::existing();
        delete SetupLoader::existing();
        QApplication::processEvents();
        platform::setDialogs(nullptr);
        platform::setFileDialogs(nullptr);
        // The store is a member and dies after TearDown; without this reset the global pointer
        // would keep pointing at freed objects.
        editState().ZR5OBJ = nullptr;
    }

    // The loader with the instrument's requests recorded instead of made.
    template <class Window>
    Window& recording(Window& window) {
        // The four handlers are positional: stored program, stored Multi, edit buffer of a
        // channel, and reload by kind and id. They capture the fixture, so a window must not
        // outlive its test. Installing them again on the same window just replaces them.
        window.model().Panel().requests = {
            [this](int id) { return asked("program " + std::to_string(id)); },
            [this](int id) { return asked("multi " + std::to_string(id)); },
            [this](int channel) { return asked("edit " + std::to_string(channel)); },
            [this](int kind, int id) { return asked("reload " + std::to_string(kind) + " " + std::to_string(id)); },
        };
        // Stands in for the real pop-up: it notes where the menu would open and how many entries
        // it has, then returns popUpAnswer at once. A test must therefore set the answer before it
        // clicks Options.
        window.popUp = [this](const std::vector<platform::MenuItem>& entries, QPoint at) {
            popUps.push_back(at);
            popUpSizes.push_back(entries.size());
            return popUpAnswer;
        };
        return window;
    }
    // The default Outcome counts as success, so the loader goes on to fill from the store as if
    // the instrument had answered.
    platform::Outcome asked(const std::string& request) {
        requests.push_back(request);
        return {};
    }
    // The recorder goes on before the window is opened, because opening already fills the panel
    // and may ask the instrument. ShowMeX finds the same single instance, so the handlers are in
    // force by then. The event pass lets the show and the layout take effect before positions are
    // read.
    ProgramLoader& programLoader() {
        recording(ProgramLoader::instance());
        app::bankMenuWindows().ProgramLoader_ShowMeX(2, 1030);
        QApplication::processEvents();
        return ProgramLoader::instance();
    }
    // Works as programLoader() does, but a Multi is opened by its id alone, with no channel.
    SetupLoader& multiLoader() {
        recording(SetupLoader::instance());
        app::bankMenuWindows().SetupLoader_ShowMeX(1024);
        QApplication::processEvents();
        return SetupLoader::instance();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs files;
    std::vector<std::string> requests;
    std::vector<QPoint> popUps;
    std::vector<std::size_t> popUpSizes;
    // Empty stands for a menu dismissed without a choice; otherwise it holds the tag of the chosen
    // entry.
    std::optional<int> popUpAnswer;
};

// Where each kind's controls stand once shown at the design size.
struct Places {
    // Button index and rectangle in the coordinates of the window's content. The index is kept
    // with the rectangle so that a failure names the button, and so that the Multi loader can list
    // four buttons where the Program loader lists five.
    std::vector<std::pair<int, QRect>> buttons;
    QRect label;
    QRect options;
    QRect list;
    QRect lcd;
    int labels;
};

// Shared by both kinds, so what differs comes in through Places and what is checked against
// constants here holds for both: content size, panel rectangle, and the style, font size and focus
// policy of the buttons.
void expectPlaces(ArrangementLoaderWindow& window, const Places& p) {
    EXPECT_EQ(window.centralWidget()->size(), QSize(903, 379));
    // The panel starts at 28 and is 331 high, so it ends at 359, which is 20 short of the content
    // height of 379.
    EXPECT_EQ(window.panel()->geometry(), qr(7, 28, 890, 331)) << "shown: 20 pixels above the bottom";
    for (const auto& [index, at] : p.buttons) {
        SCOPED_TRACE(index);
        // A fatal assertion leaves this helper, not the calling test. It is needed because the
        // next lines dereference the button, and ButtF gives null for an index the window does not
        // have.
        ASSERT_NE(window.ButtF(index), nullptr);
        EXPECT_EQ(window.ButtF(index)->geometry(), at);
        EXPECT_EQ(window.ButtF(index)->Style, 0);
        EXPECT_EQ(window.ButtF(index)->FontSize, 10);
        // With no focus policy a button leaves the keyboard focus where it is when clicked, so the
        // window goes on receiving its keys.
        EXPECT_EQ(window.ButtF(index)->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(window.SetLab()->geometry(), p.label);
    EXPECT_EQ(window.ButtonO()->geometry(), p.options);
    EXPECT_EQ(window.panel()->DepList()->geometry(), p.list);
    EXPECT_EQ(window.panel()->LCD()->geometry(), p.lcd);
    EXPECT_EQ(window.panel()->LCD()->Count, p.labels);
}

TEST_F(ArrangementLoaderWindowTest, TheProgramLoaderOpensFromTheBankMenuOnTheStoredProgramWithItsControlsInPlace) {
    ProgramLoader& window = programLoader();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Program Loader");
    EXPECT_EQ(window.ArrPrgC()->objectName(), "ArrPrgC");
    EXPECT_EQ(window.model().Panel().mCHAN, 2);
    EXPECT_EQ(window.model().Panel().mPrgID, 1030);
    // The first three buttons touch: 9 + 65 = 74 and 74 + 65 = 139. The third ends at 204, and a
    // gap of 11 sets the last two apart at 215 and 280. The list ends flush with the panel, 354 +
    // 536 = 890, and its height of 325 is the panel's 331 less 6.
    expectPlaces(window, {{{0, qr(9, 4, 65, 18)},
                           {1, qr(74, 4, 65, 18)},
                           {2, qr(139, 4, 65, 18)},
                           {3, qr(215, 4, 65, 18)},
                           {4, qr(280, 4, 65, 18)}},
                          qr(373, 6, 245, 18),
                          qr(831, 4, 65, 18),
                          qr(354, 1, 536, 325),
                          qr(36, 0, 293, 38),
                          4});
    EXPECT_EQ(window.SetLab()->text(), "Program object dependencies:");
    EXPECT_EQ(window.ButtF(4)->Caption, "Audition");
    EXPECT_EQ(window.panel()->LCD()->CapWidth[0], 280);
    EXPECT_EQ(window.panel()->LCD()->FontSize[0], 14);

    // The fill: the program's insert chain, the layer's chain and its algorithm, each a row.
    DependencyListView& list = *window.ArrPrgC()->DepList();
    EXPECT_TRUE(list.isVisible());
    // Fatal because item() gives null for a row that is not there. In the lines below column 2 is
    // the current id and column 4 the name.
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.item(0, 2)->text(), "1100");
    EXPECT_EQ(list.item(1, 2)->text(), "1101");
    EXPECT_EQ(list.item(2, 2)->text(), "1030");
    EXPECT_NE(list.item(0, 4)->text().indexOf("Hall"), -1);
    EXPECT_TRUE(window.ButtonO()->isVisible()) << "the Options button shows once the panel is filled";
    EXPECT_NE(window.panel()->LCD()->Caption[0], "");

    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("program_loader.png")));
    // Saving would succeed for a blank picture too; counting the colours shows that the controls
    // were really painted.
    EXPECT_GT(widget_events::colourCount(shot), 5U);
}

TEST_F(ArrangementLoaderWindowTest, TheMultiLoaderOpensOnTheStoredMultiWithoutAudition) {
    SetupLoader& window = multiLoader();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Multi Loader");
    EXPECT_EQ(window.SetPrgC()->objectName(), "SetPrgC");
    EXPECT_EQ(window.model().Panel().mSetID, 1024);
    // ButtF answers null for the missing index instead of a hidden button, so code that handles
    // both kinds must test the pointer for index 4.
    EXPECT_EQ(window.ButtF(4), nullptr) << "no Audition";
    expectPlaces(window, {{{0, qr(7, 4, 65, 18)}, {1, qr(72, 4, 65, 18)}, {2, qr(137, 4, 65, 18)}, {3, qr(215, 4, 65, 18)}},
                          qr(363, 5, 245, 18),
                          qr(832, 4, 65, 18),
                          qr(353, 1, 538, 325),
                          qr(63, 0, 220, 20),
                          1});
    EXPECT_EQ(window.SetLab()->text(), "Object dependencies:");
    EXPECT_EQ(window.panel()->LCD()->CapWidth[0], 220) << "the label takes the display's size";
    EXPECT_EQ(window.panel()->LCD()->CapHeight[0], 20);
    EXPECT_TRUE(window.ButtonO()->isVisible());
    // Zones 1030 and 1040 give one row each and the dependencies of 1030 come on top. The exact
    // rows are a matter for the panel model's tests, so a lower bound is enough here.
    EXPECT_GE(window.SetPrgC()->DepList()->rowCount(), 2) << "a row per zone program at least";

    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("multi_loader.png")));
    EXPECT_GT(widget_events::colourCount(shot), 5U);
}

TEST_F(ArrangementLoaderWindowTest, ANewWindowIsHiddenWithItsOptionsButtonHiddenAndTheAccessorKeepsIt) {
    // Taken from instance() rather than through the bank menu, so nothing has filled the panel
    // yet.
    ProgramLoader& window = recording(ProgramLoader::instance());
    EXPECT_EQ(&ProgramLoader::instance(), &window);
    EXPECT_FALSE(window.isVisible());
    // The window must be shown before the next checks: a child of a hidden window reports itself
    // invisible whatever its own state, and the checks would pass for the wrong reason.
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(window.ButtonO()->isVisible());
    EXPECT_FALSE(window.ArrPrgC()->DepList()->isVisible());
    EXPECT_FALSE(window.model().Panel().SA);

    // Import gathers the program the panel is set to, asking the instrument for it first.
    window.model().Panel().mPrgID = 1030;
    window_clicks::click(*window.ButtF(ArrangementPanel::kImport));
    // SA is null until the first fill, so this has to hold before anything reads the arrangement.
    ASSERT_TRUE(window.model().Panel().SA);
    EXPECT_EQ(requests, (std::vector<std::string>{"program 1030"}));
    EXPECT_EQ(window.ArrPrgC()->DepList()->rowCount(), 3);
    EXPECT_TRUE(window.ArrPrgC()->DepList()->isVisible());
    EXPECT_TRUE(window.ButtonO()->isVisible());
}

TEST_F(ArrangementLoaderWindowTest, OptionsOpensUnderItsButtonAndASendBoxClickReachesTheArrangement) {
    ProgramLoader& window = programLoader();
    // Moving the window off the origin makes content and screen coordinates differ, so a pop-up
    // placed with unmapped coordinates would not match below.
    window.move(120, 90);
    QApplication::processEvents();
    popUpAnswer = ArrangementPanel::kSelectAll;
    window_clicks::click(*window.ButtonO());
    ASSERT_EQ(popUps.size(), 1U);
    // The button stands at 831, 4 and is 18 high, so the menu opens at its lower left corner, 22
    // down in the content, mapped to the screen.
    EXPECT_EQ(popUps[0], window.centralWidget()->mapToGlobal(QPoint(831, 4 + 18)));
    EXPECT_EQ(popUpSizes[0], ArrangementPanel::OptionsEntries().size());
    // The reference stays good because ticking rows changes the arrangement in place. An import or
    // a reload gathers a new one, after which it would dangle.
    SetupArrangeClass& record = *window.model().Panel().SA;
    DependencyListView& list = *window.ArrPrgC()->DepList();
    // Select All has to reach two places, the arrangement's rows and the boxes drawn from them.
    // Checking both catches a list that was not refreshed after the change.
    for (int r = 0; r < list.rowCount(); ++r) {
        EXPECT_TRUE(record.DepList.rows[static_cast<std::size_t>(r)].checked) << r;
        EXPECT_EQ(list.item(r, 0)->checkState(), Qt::Checked) << "the list is shown again";
    }

    // A click on the insert chain's box clears it in the arrangement, and only it.
    ASSERT_TRUE(record.okIDP_Ins[2]);
    // visualItemRect() answers in the viewport's coordinates, so the mouse events go to the
    // viewport and not to the list itself.
    const QPoint box = list.visualItemRect(list.item(0, 0)).center();
    widget_events::press(*list.viewport(), box);
    widget_events::release(*list.viewport(), box);
    // The index is the loader's channel, 2, since a program loader keeps its program in the slot
    // of its channel.
    EXPECT_FALSE(record.okIDP_Ins[2]);
    EXPECT_FALSE(record.DepList.rows[0].checked);
    EXPECT_TRUE(record.DepList.rows[1].checked);
}

TEST_F(ArrangementLoaderWindowTest, AReloadClickAsksForTheRowsObjectAndGathersAgain) {
    ProgramLoader& window = programLoader();
    // Drops what the opening asked for, so the list below holds the requests of the click alone.
    requests.clear();
    DependencyListView& list = *window.ArrPrgC()->DepList();
    const QPoint reload = list.visualItemRect(list.item(0, 5)).center();
    widget_events::press(*list.viewport(), reload);
    widget_events::release(*list.viewport(), reload);
    ASSERT_FALSE(requests.empty());
    // Finding the text at position 0 is a test for a prefix. The blank in front of 1100 below
    // makes sure the id starts there and is not the tail of a longer number.
    EXPECT_EQ(requests.front().rfind("reload ", 0), 0U) << requests.front();
    EXPECT_NE(requests.front().find(" 1100"), std::string::npos) << requests.front();
    EXPECT_EQ(requests.size(), 1U) << "the program itself is not asked for again";
    EXPECT_EQ(window.ArrPrgC()->DepList()->rowCount(), 3) << "gathered again";
}

TEST_F(ArrangementLoaderWindowTest, TheWindowsPanelEndsTwentyPixelsAboveTheBottomWhateverTheSize) {
    // Both loaders are open at once, which works because each kind has its own single instance.
    for (ArrangementLoaderWindow* window : std::vector<ArrangementLoaderWindow*>{&programLoader(), &multiLoader()}) {
        const QRect buttonAt = window->ButtF(3)->geometry();
        for (const QSize size : {QSize(903, 500), QSize(1200, 379), QSize(903, 200)}) {
            // The resize applies to the whole window, menu bar included. Adding the bar's height
            // leaves the wanted height for the content.
            window->resize(size.width(), size.height() + window->menuBar()->height());
            QApplication::processEvents();
            const int content = window->centralWidget()->height();
            // The 48 is the 28 above the panel plus the 20 below it. A content height of 500 gives
            // a panel of 452 and a list of 446; 200 gives 152 and 146.
            EXPECT_EQ(window->panel()->geometry(), qr(7, 28, 890, content - 48)) << content;
            EXPECT_EQ(window->panel()->DepList()->height(), content - 48 - 6);
            // The width belongs to the kind and does not follow the window, not even at 1200
            // pixels.
            EXPECT_EQ(window->panel()->DepList()->width(), window->model().kind() == Kind::Program ? 536 : 538);
            EXPECT_EQ(window->ButtF(3)->geometry(), buttonAt);
        }
    }
}

// Hands the key press straight to the given widget, whichever widget holds the focus, and returns
// once it has been handled.
void key(QWidget& w, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
    QApplication::sendEvent(&w, &press);
}

TEST_F(ArrangementLoaderWindowTest, ActivatedTheProgramLoaderTakesTheFocusFromItsList) {
    ProgramLoader& window = programLoader();
    window.activateWindow();
    QApplication::processEvents();
    // The list can take the keyboard focus only in an active window, so without this the setup of
    // the test would fail in a way that is hard to read.
    ASSERT_TRUE(window.isActiveWindow());
    window.ArrPrgC()->DepList()->setFocus();
    ASSERT_TRUE(window.ArrPrgC()->DepList()->hasFocus());
    // The window is already active and activating it again would bring no new event, so the change
    // is sent by hand. Its handler must move the focus from the list to the window, where the keys
    // are handled.
    QEvent activated(QEvent::ActivationChange);
    QApplication::sendEvent(&window, &activated);
    EXPECT_EQ(QApplication::focusWidget(), &window);
}

// Keeps the keys whose notes were started and ignores the note ends, so a test can tell a played
// key from one the window left alone.
class RecordingPiano : public Key_Piano_Module::KeyPiano {
public:
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

TEST_F(ArrangementLoaderWindowTest, EscapeClosesTheProgramLoaderANoteKeyPlaysAndTheMultiLoaderLeavesItsKeys) {
    RecordingPiano piano;
    // The piano is a local object behind a global pointer, so it has to be uninstalled before the
    // test ends.
    Key_Piano_Module::installKeyPiano(&piano);
    SetupLoader& multi = multiLoader();
    key(multi, Qt::Key_Z, Qt::NoModifier, "z");
    key(multi, Qt::Key_Escape);
    // A closing window is deleted through a posted event. Delivering such events here makes the
    // check that the Multi loader still exists mean something; without it a window about to go
    // would still be found.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(SetupLoader::existing(), nullptr);
    EXPECT_TRUE(multi.isVisible());
    EXPECT_TRUE(piano.played.empty());

    ProgramLoader& program = programLoader();
    key(program, Qt::Key_Z, Qt::NoModifier, "z");
    EXPECT_EQ(piano.played, (std::vector<std::string>{"z"}));
    // From the next line on the reference may point at a deleted window, so the test asks
    // existing() instead of using it.
    key(program, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProgramLoader::existing(), nullptr) << "closed and gone";
    ProgramLoader& again = recording(ProgramLoader::instance());
    EXPECT_FALSE(again.model().Panel().SA) << "a new window with an empty panel";
    Key_Piano_Module::installKeyPiano(nullptr);
}

// The destination chooser as the user answers it.
class CancellingChooser : public Arrangement::DestinationChooser {
public:
    std::vector<std::string> shown;
    // Records the row's tag and the id offered, then cancels, so the row keeps its empty New ID.
    int ShowMe(const SetupArrangeClass&, std::string_view tag, int currentId, const std::string&) override {
        shown.push_back(std::string(tag) + " " + std::to_string(currentId));
        return kCancelled;
    }
};

// Saved, then loaded back: in the arrangement read from the file a New ID click opens the
// destination chooser for that row, and a reload click asks for nothing.
TEST_F(ArrangementLoaderWindowTest, InAnArrangementFromAFileANewIdClickOpensTheChooserAndAReloadClickDoesNothing) {
    CancellingChooser chooser;
    changeHub().attach<Arrangement::DestinationChooser>(&chooser);
    ProgramLoader& window = programLoader();
    // The process id in the name keeps test runs at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zr5n-loader-window-" + std::to_string(::getpid()) + ".5prg")).string();
    // One answer for each dialog in the order they open: Save takes the first, Load the second.
    files.answers = {path, path};
    window_clicks::click(*window.ButtF(ArrangementPanel::kSave));
    window_clicks::click(*window.ButtF(ArrangementPanel::kLoad));
    // The file can go at once, since the arrangement has been read into memory by now.
    std::filesystem::remove(path);
    // ImpType marks an arrangement that came from a file and decides what the clicks below do. If
    // the load failed, the first message told to the user is printed as the reason.
    ASSERT_TRUE(window.model().Panel().ImpType) << (dialogs.messages.empty() ? "" : dialogs.messages[0]);
    DependencyListView& list = *window.ArrPrgC()->DepList();
    ASSERT_GE(list.rowCount(), 1);
    requests.clear();
    // Column 5 is the reload cell and column 3 the New ID cell. The position is worked out anew
    // for each, as a click may rebuild the list.
    for (int column : {5, 3}) {
        const QPoint at = list.visualItemRect(list.item(0, column)).center();
        widget_events::press(*list.viewport(), at);
        widget_events::release(*list.viewport(), at);
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(chooser.shown, (std::vector<std::string>{"INSRT 1100"}));
    // The chooser is local to the test, so the hub has to let go of it before it is destroyed.
    changeHub().detach<Arrangement::DestinationChooser>(&chooser);
}

TEST_F(ArrangementLoaderWindowTest, TheMenuBarsCarryTheirShortcutsAndCloseCloses) {
    struct Row {
        std::string_view name;
        const char* program;
        const char* multi;
        const char* shortcut;
    };
    // Both windows know an entry by the same name and give it the same shortcut; just the wording
    // differs. The empty shortcut of Close makes an empty key sequence, so the row also checks
    // that Close has none.
    const Row rows[] = {
        {"EditImportCurrentSetup", "Import Current Program", "Import Current Multi", "Ctrl+I"},
        {"FileLoadSetup", "Load Program Arrangement", "Load Multi Arrangement", "Ctrl+L"},
        {"FileSaveSetup", "Save Program Arrangement", "Save Multi Arrangement", "Ctrl+S"},
        {"FileQuit", "Close", "Close", ""},
        {"MIDIReloadAllSetupObjects", "Reload All Program Objects", "Reload All Setup Objects", "Ctrl+O"},
    };
    ProgramLoader& program = programLoader();
    SetupLoader& multi = multiLoader();
    ASSERT_EQ(program.menuBar()->actions().size(), 2);
    EXPECT_EQ(program.menuBar()->actions()[0]->text(), "&File");
    EXPECT_EQ(multi.menuBar()->actions()[1]->text(), "MIDI");
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name));
        ASSERT_NE(program.entry(r.name), nullptr);
        ASSERT_NE(multi.entry(r.name), nullptr);
        EXPECT_EQ(program.entry(r.name)->text(), r.program);
        EXPECT_EQ(multi.entry(r.name)->text(), r.multi);
        EXPECT_EQ(program.entry(r.name)->shortcut(), QKeySequence(r.shortcut));
        EXPECT_EQ(multi.entry(r.name)->shortcut(), QKeySequence(r.shortcut));
    }
    requests.clear();
    multi.entry("MIDIReloadAllSetupObjects")->trigger();
    EXPECT_FALSE(requests.empty()) << "the reload asks the instrument";
    multi.entry("FileQuit")->trigger();
    // Close deletes the window through a posted event, so it has to be delivered before existing()
    // can show the result.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SetupLoader::existing(), nullptr);
}

// The File pop-ups of the program page and the Multi editor reach the loaders through the same
// bank menu targets: a cancelled load leaves no window and says nothing; a save writes the file and
// closes the window.
TEST_F(ArrangementLoaderWindowTest, TheFilePopUpsTargetsLoadAndSaveThroughTheLoaders) {
    auto* targets = changeHub().view<WindowOpeners>();
    ASSERT_NE(targets, nullptr);
    // No path stands for a file dialog the user cancelled.
    files.answers = {std::nullopt};
    targets->ProgramLoader_LoadProgram(1030, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProgramLoader::existing(), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    // One request proves that the load got as far as the file dialog. Without this check a target
    // that did nothing at all would pass too.
    ASSERT_EQ(files.requests.size(), 1U);

    const std::string path = (std::filesystem::temp_directory_path() / ("zr5n-loader-window-" + std::to_string(::getpid()) + ".5stp")).string();
    files.answers = {path};
    // The target works on the same single instance, so the recorder is put on it beforehand.
    // Nothing has been loaded into the panel; the save itself has to gather Multi 1024.
    recording(SetupLoader::instance());
    targets->SetupLoader_SaveSetup(1024);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SetupLoader::existing(), nullptr) << "saved: the window closes";
    std::ifstream written(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // The file has to start with the record's start tag followed directly by the Multi's id.
    EXPECT_EQ(text.rfind("Set**Dat*>1024", 0), 0U) << "the Multi's arrangement, under its own id";
    std::filesystem::remove(path);
}

// Send opens the editor's Write Program dialog in the loaders' mode; the id written there becomes
// the arrangement's destination, and off line nothing is sent or stored and the user is told.
TEST_F(ArrangementLoaderWindowTest, SendGoesThroughTheWriteProgramDialogAndOffLineSendsNothingAndSaysSo) {
    app::attachEditCommandWindows();
    ProgramLoader& window = programLoader();
    int proposed = 0;
    // The click on Send does not return until the write dialog has closed, so the answer must be
    // queued first. A zero timer fires as soon as the dialog's own event loop runs.
    QTimer::singleShot(0, [&proposed] {
        WritePRG::Dialog* dialog = WritePRG::openDialog();
        // If no dialog is open, proposed stays 0 and the check for 1030 after the click fails,
        // instead of a crash inside the callback.
        if (dialog == nullptr) return;
        proposed = dialog->model().Destination();
        dialog->EFT->setText("1100");
        // setText() does not emit textEdited, which Qt keeps for the user's typing, so the signal
        // is emitted by hand to make the dialog take the new id.
        emit dialog->EFT->textEdited("1100");
        dialog->WriteB->click();
    });
    // Clears earlier messages so that the count of one below belongs to this Send.
    dialogs.messages.clear();
    window_clicks::click(*window.ButtF(ArrangementPanel::kSend));
    EXPECT_EQ(proposed, 1030) << "the program's own id is proposed";
    EXPECT_EQ(WritePRG::openDialog(), nullptr);
    const SetupArrangeClass& record = *window.model().Panel().SA;
    EXPECT_TRUE(record.WriteON);
    EXPECT_EQ(record.SetNo, 1100);
    // The store has a chain under 1100 but no program, so a program found there could have come
    // only from this Send.
    EXPECT_FALSE(store->Program(1100).OK()) << "nothing reached the instrument, nothing stored";
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find("off line"), std::string::npos) << dialogs.messages[0];
}

TEST_F(ArrangementLoaderWindowTest, TheWaitWindowsStepReachesTheProgramLoaderAndNeedsNoWindow) {
    app::attachProgramLoaderImport();
    auto* step = changeHub().view<DeferredSteps::ProgramLoaderImport>();
    ASSERT_NE(step, nullptr);
    // A default program is enough, since the test asks whether the step finds its way and reports
    // success, not what it shows.
    ZR5ProgClass edit;
    EXPECT_TRUE(step->ReceivePrgEdit(edit).ok()) << "no loader open: nothing to take it, no failure";
    programLoader();
    EXPECT_TRUE(step->ReceivePrgEdit(edit).ok());
}

}  // namespace
}  // namespace arrangement_loader_window_test
