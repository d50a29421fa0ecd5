// The Qt menu bar built from a bar model: menus, hidden items, shortcuts, dispatch and live changes.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window/menu_commands.h"
#include "app/main_window/qt_menu_bar.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "model/objects/edit_state.h"

namespace {

using app_test::AppTest;

// Checks the path from the bar model to Qt's menus and back: the model's items become actions,
// later changes to the model reach those actions, and a triggered action hands its item name to a
// callback. In the application that callback is chooseMenuItem, which runs the handler registered
// under the name. In shortcut texts "Cmd" becomes Qt::CTRL and "Control" becomes Qt::META, since
// on macOS Qt uses CTRL for the Command key and META for the Control key.
TEST(QtMenuBarShortcuts, TheBarsShortcutTextsBecomeKeySequences) {
    const struct {
        const char* text;
        QKeySequence keys;
    } cases[] = {
        {"Cmd+Option+V", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)},
        {"Cmd+,", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"Cmd+[", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
        {"Cmd+Control+F4", QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F4)},
        {"F5", QKeySequence(Qt::Key_F5)},
        {"", QKeySequence()},
    };
    for (const auto& c : cases) EXPECT_EQ(app::shortcutSequence(c.text), c.keys) << c.text;
}

TEST_F(AppTest, TheQtBarShowsTheModelsMenusAndFollowsItsChanges) {
    app::MenuBarModel& model = app::MenuBarAppZRN();
    // Hidden before the bar is built, so this covers the starting state; the changes further down
    // cover a bar that already exists.
    model.setVisible("EditUndo", false);
    std::vector<std::string> chosen;
    QMenuBar bar;
    auto* built = new app::QtMenuBar(model, bar, [&chosen](const std::string& name) { chosen.push_back(name); });

    QStringList titles;
    for (QAction* top : bar.actions()) titles << top->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Mode", "M&IDI", "Effec&ts", "&Options", "&View", "&Help"}));
    // The lookup ignores case, while the action's object name keeps the model's spelling.
    QAction* keyMaps = built->action("receivedatakeymaps");
    ASSERT_NE(keyMaps, nullptr);
    EXPECT_EQ(keyMaps->objectName(), "ReceiveDataKeyMaps");
    ASSERT_NE(built->action("MIDIReceive")->menu(), nullptr);
    EXPECT_TRUE(built->action("MIDIReceive")->menu()->actions().contains(keyMaps));
    EXPECT_FALSE(built->action("EditUndo")->isVisible());
    // This role lets Qt move the item into the application menu on macOS.
    EXPECT_EQ(built->action("FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(built->action("ZR5forROZ")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));

    keyMaps->trigger();
    EXPECT_EQ(chosen, std::vector<std::string>{"ReceiveDataKeyMaps"});

    model.setChecked("OptionsSpeachEnable", true);
    model.setText("HelpVersion", "Version Velmarin");
    model.setEnabled("EditCopy", false);
    EXPECT_TRUE(built->action("OptionsSpeachEnable")->isChecked());
    EXPECT_EQ(built->action("HelpVersion")->text(), "Version Velmarin");
    EXPECT_FALSE(built->action("EditCopy")->isEnabled());
}

TEST_F(AppTest, ATickableItemShowsTheModelsTickAfterItsAction) {
    app::NewAppInstance(false);
    // The handlers must be registered before an item is triggered, because chooseMenuItem finds
    // them by item name.
    app::ApplicationAddMenuHandlers();
    app::App().setMenuBar(app::MenuBarAppZRN());
    QMenuBar bar;
    auto* built = new app::QtMenuBar(app::MenuBarAppZRN(), bar, &app::chooseMenuItem);
    QAction* speechItem = built->action("OptionsSpeachEnable");
    // Qt flips a checkable action by itself when it is triggered, and the handler changes the
    // setting too. The tick must end up as the model has it, so a double flip would fail here.
    speechItem->trigger();
    EXPECT_TRUE(speechItem->isChecked());
    speechItem->trigger();
    EXPECT_FALSE(speechItem->isChecked());
    EXPECT_FALSE(editState().SpeachON);
    built->action("ModeSETUP")->trigger();
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Change_Mode 1"});
}

TEST_F(AppTest, AnErrorOfAChosenActionIsShown) {
    app::NewAppInstance(false);
    app::App().AddMenuHandler("EditCopy", []() -> bool { throw std::runtime_error("nothing to copy"); });
    // The handler's exception ends inside chooseMenuItem and becomes a message, so it does not
    // pass through the caller, which in use is Qt's signal code.
    app::chooseMenuItem("EditCopy");
    EXPECT_TRUE(told("nothing to copy"));
}

TEST_F(AppTest, TheMainWindowOpensWithTheApplicationsBar) {
    app::NewAppInstance(false);
    app::App().setMenuBar(app::MenuBarAppZRN());
    app::QtAppWindows qtWindows;
    qtWindows.Show("AboutWin");
    // Showing another window must not bring up the main one.
    EXPECT_FALSE(app::VMAIN().isVisible());
    qtWindows.Show("VMAIN");
    EXPECT_TRUE(app::VMAIN().isVisible());
    EXPECT_EQ(app::VMAIN().menuBar()->actions().size(), 8);
    // A second Show meets a window that already has its bar; building it again would add to the
    // eight menus.
    qtWindows.Show("VMAIN");
    EXPECT_EQ(app::VMAIN().menuBar()->actions().size(), 8) << "the bar is built once";
}

}  // namespace
