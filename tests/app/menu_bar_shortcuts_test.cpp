// The shortcuts of the edition's bar as a user presses them: an item hidden at start-up does not act
// on its shortcut, a shown one does.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

#include "app/main_window/qt_menu_bar.h"
#include "app_fixture.h"

namespace {

using app_test::AppTest;

TEST_F(AppTest, HiddenItemsDoNotActOnTheirShortcuts) {
    app::NewAppInstance(false);
    app::App().Event_Open();  // hides Undo, Redo, the spoken interface and the template kit (and Exit on the Mac)
    std::vector<std::string> chosen;
    QMainWindow window;
    new app::QtMenuBar(app::MenuBarAppZRN(), *window.menuBar(),
                       [&chosen](const std::string& name) { chosen.push_back(name); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } hidden[] = {
        {"ZR5forROZ", Qt::Key_V, Qt::ControlModifier | Qt::AltModifier},
        {"EditUndo", Qt::Key_Z, Qt::ControlModifier},
        {"EditRedo", Qt::Key_Y, Qt::ControlModifier},
    };
    for (const auto& item : hidden) {
        ASSERT_FALSE(app::MenuBarAppZRN().find(item.name)->visible) << item.name;
        QTest::keyClick(&window, item.key, item.modifiers);
    }
    EXPECT_TRUE(chosen.empty()) << chosen.front();

    // A shown item's shortcut acts: Exit's Ctrl+Q (shown off the Mac; shown here on the Mac too) and
    // MIDI Setup's.
    app::MenuBarAppZRN().setVisible("FileExit", true);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(chosen, (std::vector<std::string>{"FileExit", "MIDIMidiSetup"}));
}

}  // namespace
