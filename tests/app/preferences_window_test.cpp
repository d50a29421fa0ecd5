// The preferences window shows the preference entries as they are when it comes to the front,
// writes each choice straight into them, and the preferences file carries them to the next run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include <string>
#include <vector>

#include "app/main_window/menu_commands.h"
#include "app/main_window/qt_menu_bar.h"
#include "app/shell/preference_choices.h"
#include "app/shell/preferences_window.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"

namespace {

using app_test::AppTest;

// Each case puts raw numbers into the entries and compares what activation returns, with no window
// opened. In the case {-1, 0, 0, 0, 1}, the wheel's -1 selects index 1, the resolution's 0 and the
// knob's 0 select index 0, and both boxes are unchecked.
TEST_F(AppTest, ActivationShowsTheStoredEntries) {
    struct Case {
        int wheel, resolution, knob, usb, noPrompt;
        // The index expected in each list, in the order wheel, resolution, knob; -1 stands for no
        // selection.
        std::array<int, 3> lists;
        // The USB box is checked for any entry but 0, so 7 and -1 check it. The prompt box runs
        // the other way: its entry says "no prompt", so 1 and 2 uncheck it, while 0 and -3 check
        // it.
        bool usbChecked, promptChecked;
    };
    const Case cases[] = {
        {1, 4, 1, 1, 0, {0, 4, 1}, true, true},
        {-1, 0, 0, 0, 1, {1, 0, 0}, false, false},
        {0, 2, 0, 7, -3, {1, 2, 0}, true, true},  // any wheel but 1 reads "Scroll Up"; prompt below 1
        {5, 5, 2, -1, 2, {1, -1, -1}, true, false},  // indices past the lists select nothing
        {1, -1, -1, 0, 1, {0, -1, -1}, false, false},
    };
    for (const Case& c : cases) {
        editState().Pref_Control[0] = c.wheel;
        editState().Pref_Control[1] = c.resolution;
        editState().Pref_Control[2] = c.knob;
        editState().Pref_StartUp[1] = c.usb;
        editState().Pref_StartUp[2] = c.noPrompt;
        const PrefWin::Shown shown = PrefWin::Event_Activate();
        EXPECT_EQ(shown.ECcom, c.lists) << "wheel " << c.wheel;
        EXPECT_EQ(shown.SUBox[1], c.usbChecked) << "usb " << c.usb;
        EXPECT_EQ(shown.SUBox[2], c.promptChecked) << "no prompt " << c.noPrompt;
    }
}

// The handlers are called directly, without a window, and the entries are read through pointers
// after each call, so a store put off until the window closes would fail here.
TEST_F(AppTest, AChoiceIsStoredAtOnceAndNoSelectionStoresNothing) {
    int* const wheel = &editState().Pref_Control[0];
    int* const resolution = &editState().Pref_Control[1];
    int* const knob = &editState().Pref_Control[2];
    int* const usb = &editState().Pref_StartUp[1];
    int* const noPrompt = &editState().Pref_StartUp[2];
    PrefWin::ECcom_Change(0, 1);
    EXPECT_EQ(*wheel, -1) << "Scroll Up stores -1, never 0";
    PrefWin::ECcom_Change(0, 0);
    EXPECT_EQ(*wheel, 1);
    PrefWin::ECcom_Change(1, 4);
    EXPECT_EQ(*resolution, 4) << "\"5\" stores 4";
    PrefWin::ECcom_Change(2, 1);
    EXPECT_EQ(*knob, 1);
    // The entries hold 1, 4 and 1 by now. An index of -1, and the 5 just past the resolution
    // list's last index 4, must leave them so; storing the raw index would show up as -1 or 5.
    for (int list = 0; list < 3; ++list) PrefWin::ECcom_Change(list, -1);
    PrefWin::ECcom_Change(1, 5);
    EXPECT_EQ(std::vector<int>({*wheel, *resolution, *knob}), std::vector<int>({1, 4, 1}));

    // Both boxes are driven in both directions, since the second stores its state inverted:
    // checked gives 0 and unchecked gives 1, while the first stores 1 for checked.
    PrefWin::SUBox_Action(1, true);
    PrefWin::SUBox_Action(2, false);
    EXPECT_EQ(*usb, 1);
    EXPECT_EQ(*noPrompt, 1) << "an unchecked prompt is stored as 1";
    PrefWin::SUBox_Action(1, false);
    PrefWin::SUBox_Action(2, true);
    EXPECT_EQ(*usb, 0);
    EXPECT_EQ(*noPrompt, 0);
}

// The window through the menu command, with the Qt windows answering.
class PreferencesWindowTest : public app_test::QtWindowsTest<false> {
protected:
    // Sends the key straight to the widget, then carries out pending deletions, which plain event
    // processing may leave waiting outside a running event loop. A key that closes the window
    // therefore destroys it before this returns, and the caller must not use its old reference to
    // the target.
    static void press(QWidget& target, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &down);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(PreferencesWindowTest, TheMenuCommandOpensOneWindowWithItsControlsInPlace) {
    // Set before the window opens, so the texts checked below come from the entries: -1 reads as
    // the second wheel choice, and 3 is an index whose text is "4".
    editState().Pref_Control[0] = -1;
    editState().Pref_Control[1] = 3;
    app::chooseMenuItem("FilePreferences");
    ASSERT_TRUE(app::prefWinExists());
    app::PreferencesWindow& window = app::PrefWin();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Preferences");
    EXPECT_EQ(window.size(), QSize(492, 333));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_FALSE(window.isModal());

    EXPECT_EQ(window.PushButton1()->geometry(), QRect(369, 286, 80, 18));
    // The lists stand at their places, at least as wide as drawn (wider where a choice needs it).
    const struct {
        int index;
        QRect place;
    } lists[] = {{0, {239, 60, 202, 20}}, {1, {239, 100, 74, 20}}, {2, {239, 140, 202, 20}}};
    for (const auto& list : lists) {
        const QRect at = window.ECcom(list.index)->geometry();
        EXPECT_EQ(at.topLeft(), list.place.topLeft()) << list.index;
        EXPECT_EQ(at.height(), list.place.height()) << list.index;
        EXPECT_GE(at.width(), list.place.width()) << list.index;
    }
    EXPECT_EQ(window.SUBox(1)->geometry(), QRect(26, 220, 252, 20));
    EXPECT_EQ(window.SUBox(2)->geometry(), QRect(26, 260, 252, 20));
    EXPECT_EQ(window.SUBox(2)->text(), "Prompt on exit");
    EXPECT_TRUE(window.SUBox(2)->isVisible());
    // The saved ports are opened at every start whatever the box says, so it is not offered.
    EXPECT_FALSE(window.SUBox(1)->isVisible());
    EXPECT_EQ(window.ECcom(0)->currentText(), "Scroll Up to Increase values");
    EXPECT_EQ(window.ECcom(1)->currentText(), "4");
    EXPECT_EQ(window.findChildren<QLabel*>().size(), 5);

    // Another menu command runs in between; comparing addresses then shows that the same window
    // object still answers, not a new one that looks alike.
    app::chooseMenuItem("HelpVersion");
    EXPECT_EQ(&app::PrefWin(), &window) << "one window";

    // Grabbing renders the widget itself. The size check expects one image pixel for each window
    // unit, so it relies on a device pixel ratio of 1.
    const QImage shot = window.grab().toImage();
    shot.save("/tmp/preferences_window.png");
    EXPECT_EQ(shot.size(), QSize(492, 333));
    // Counts the pixels that differ from the top left one. A window painted in one flat colour
    // would give 0 out of 492 x 333.
    int unlikeCorner = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) unlikeCorner += shot.pixel(x, y) != shot.pixel(0, 0) ? 1 : 0;
    }
    EXPECT_GT(unlikeCorner, 1000) << "not blank";
}

// Each list is wide enough for its longest choice and stays inside the window.
TEST_F(PreferencesWindowTest, EachListShowsItsLongestChoiceWhole) {
    app::chooseMenuItem("FilePreferences");
    app::PreferencesWindow& window = app::PrefWin();
    for (int index = 0; index < 3; ++index) {
        QComboBox* list = window.ECcom(index);
        // A scratch box in the same font holds one choice at a time, so its size hint is the width
        // that choice needs, arrow and frame included.
        QComboBox longest;
        longest.setFont(list->font());
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) {
            longest.clear();
            longest.addItem(list->itemText(i));
            widest = std::max(widest, longest.sizeHint().width());
        }
        EXPECT_GE(list->width(), widest) << index;
        EXPECT_LE(list->geometry().right(), window.width()) << index;
    }
}

TEST_F(PreferencesWindowTest, UserChoicesReachTheEntriesAndActivationShowsThemAnew) {
    app::PrefWin().showMe();
    app::PreferencesWindow& window = app::PrefWin();
    // Setting the index from code must reach the entries as a user's choice does. Showing the
    // entries sets the same controls, which is why the refresh further down has to be kept apart
    // from a choice.
    window.ECcom(0)->setCurrentIndex(1);
    window.ECcom(1)->setCurrentIndex(4);
    window.SUBox(2)->click();
    EXPECT_EQ(editState().Pref_Control[0], -1);
    EXPECT_EQ(editState().Pref_Control[1], 4);
    EXPECT_EQ(editState().Pref_StartUp[2], 1);

    // Changed elsewhere while the window is open: the next time it comes to the front shows them,
    // and showing is not a choice of the user.
    editState().Pref_Control[0] = 7;
    editState().Pref_Control[2] = 1;
    editState().Pref_StartUp[1] = 3;
    // Choosing the command again activates the window that is already open, so the reference taken
    // above stays valid.
    app::chooseMenuItem("FilePreferences");
    EXPECT_EQ(window.ECcom(0)->currentIndex(), 1);
    EXPECT_EQ(window.ECcom(2)->currentText(), "Circular");
    EXPECT_TRUE(window.SUBox(1)->isChecked());
    // The odd values 7 and 3 reveal a write-back: passing the shown state through the choice
    // handlers would turn them into -1 and 1.
    EXPECT_EQ(editState().Pref_Control[0], 7);
    EXPECT_EQ(editState().Pref_StartUp[1], 3);
}

TEST_F(PreferencesWindowTest, ReturnDoesNotPressOkAndEscapeClosesKeepingTheChanges) {
    app::PrefWin().showMe();
    app::PrefWin().ECcom(2)->setCurrentIndex(1);
    EXPECT_FALSE(app::PrefWin().PushButton1()->isDefault());
    press(app::PrefWin(), Qt::Key_Return);
    // Existence is asked first because PrefWin() makes a window when there is none, as the call
    // after the Escape check does, and would hide that the old one had closed.
    ASSERT_TRUE(app::prefWinExists());
    EXPECT_TRUE(app::PrefWin().isVisible());
    press(app::PrefWin(), Qt::Key_Escape);
    EXPECT_FALSE(app::prefWinExists()) << "a closed window is gone";
    EXPECT_EQ(editState().Pref_Control[2], 1);

    app::PrefWin().showMe();
    app::PrefWin().PushButton1()->click();
    // The click does not go through press(), so the closed window's deletion has to be carried out
    // here before its absence is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app::prefWinExists());
}

TEST_F(PreferencesWindowTest, ChoicesAreSavedWithThePreferencesFileAndReadAtTheNextStart) {
    app::PrefWin().showMe();
    app::PrefWin().ECcom(0)->setCurrentIndex(1);
    app::PrefWin().ECcom(1)->setCurrentIndex(2);
    // This box is hidden in the window, but a click from code still toggles it, so its entry can
    // be followed through the file too.
    app::PrefWin().SUBox(1)->click();
    app::PrefWin().SUBox(2)->click();
    ASSERT_EQ(MacModule::ReadWriteIni("W"), "");

    // Clears the entries in memory, so that the values checked after the read can only come from
    // the file; each of them differs from 0.
    editState().Pref_Control = {};
    editState().Pref_StartUp = {};
    ASSERT_EQ(MacModule::ReadWriteIni("R"), "");
    EXPECT_EQ(editState().Pref_Control[0], -1);
    EXPECT_EQ(editState().Pref_Control[1], 2);
    EXPECT_EQ(editState().Pref_StartUp[1], 1);
    EXPECT_EQ(editState().Pref_StartUp[2], 1);
    app::PrefWin().showMe();
    EXPECT_EQ(app::PrefWin().ECcom(1)->currentText(), "3");
    EXPECT_FALSE(app::PrefWin().SUBox(2)->isChecked());
}

}  // namespace
