// The developer bar's own menus as the user chooses them: the Debug items show their windows, the
// Model items and the expansion options do nothing.

#include <gtest/gtest.h>

#include <QWidget>

#include "app/main_window/menu_commands.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "devtools/developer_windows.h"

namespace {

// Each test chooses items by name through the application's own menu handling and then asks the
// developer tools which windows exist. That way an item whose handler is missing, or whose handler
// opens another window, fails with the name of its row.
class DeveloperMenuTest : public app_test::QtWindowsTest<true> {
protected:
    static bool choose(const char* name) { return app::App().HandleMenu(name); }
    // A window that was never built and one that is built but hidden both count as not shown, so
    // this can be asked before the first choice.
    static bool shown(const char* window) {
        const QWidget* made = Devtools::developerWindow(window);
        return made && made->isVisible();
    }
};

TEST_F(DeveloperMenuTest, EachDebugItemShowsItsWindowOnce) {
    const struct {
        const char* item;
        const char* window;
    } rows[] = {
        {"DebugDebugFX", "DebFX"},      {"DebugNRPNMonitor", "DebNRPN"},   {"DebugNRPNSliders", "NRPNSliders"},
        {"DebugNRPNORama", "NRPNORAMA"}, {"DebugSysExORama", "SOR"},       {"DebugSysExComORama", "SORC"},
        {"DebugToolsMaster", "Debug"},  {"DebugDebugMaster", "DebMst"},    {"DebugObjectIO", "DebugIO"},
        {"DebugQPNIOTest", "TestQPN"},
    };
    for (const auto& row : rows) {
        ASSERT_NE(app::MenuBarAppDeb().find(row.item), nullptr) << row.item;
        // Checked before the choice, so a window that an earlier row had already opened cannot
        // pass as the work of this row's item.
        EXPECT_FALSE(shown(row.window)) << row.window;
        EXPECT_TRUE(choose(row.item)) << row.item;
        EXPECT_TRUE(shown(row.window)) << row.item;
    }
    // The loop has already opened this window; its address is kept so that a rebuilt window would
    // show up as a different pointer.
    QWidget* debug = Devtools::developerWindow("Debug");
    EXPECT_TRUE(choose("DebugToolsMaster"));
    EXPECT_EQ(Devtools::developerWindow("Debug"), debug) << "the same window, not a second one";
    EXPECT_EQ(Devtools::NRPNSliders_SliderMode(), 2);
    EXPECT_EQ(Devtools::developerWindow("NRPNSliders")->windowTitle(), "NRPN Sliders");
    // None of the rows names this window, so it must still be unbuilt after all of them have run.
    EXPECT_EQ(Devtools::developerWindow("MasterTab"), nullptr);
}

TEST_F(DeveloperMenuTest, TheStatusSwitchModelItemsAndExpansionOptionsOpenNothing) {
    // Chosen twice because the item is a toggle: the first choice sets the flag and the second
    // clears it.
    EXPECT_TRUE(choose("DebugNRPNStaturONOFF"));
    EXPECT_TRUE(transport().DEBUGNRPN_WIN);
    EXPECT_TRUE(choose("DebugNRPNStaturONOFF"));
    EXPECT_FALSE(transport().DEBUGNRPN_WIN);
    for (const char* model : {"ModelZR5W", "ModelZR5V", "ModelZR5MS", "ModelQARC"}) {
        // False means that nothing took the item. The two options further down return true, so
        // they do have a handler, but it leaves the preferences and the tick as they were.
        EXPECT_FALSE(choose(model)) << model << " has no handler";
    }
    const auto preferences = editState().Pref_StartUp;
    EXPECT_TRUE(choose("ModelVESK32Installed"));
    EXPECT_TRUE(choose("OptionsOpalPakInstalled"));
    EXPECT_EQ(editState().Pref_StartUp, preferences);
    EXPECT_FALSE(app::MenuBarAppDeb().find("ModelVESK32Installed")->checked);
    for (const char* window : {"DebFX", "Debug", "DebugIO", "DebNRPN"}) EXPECT_FALSE(shown(window)) << window;
}

}  // namespace
