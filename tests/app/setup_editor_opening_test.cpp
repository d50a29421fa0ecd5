// The setup editor as the application opens it: the Multi editor command shows the window, and its
// "Setup FX" and "EQ + Comp" buttons ask the program's windows for the effect windows by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/qt_app_windows.h"
#include "app_fixture.h"
#include "editors/setup/setup_editor_window.h"
#include "widgets/drawn_button.h"
#include "widgets/widget_events.h"

namespace setup_editor_opening_test {

class SetupEditorOpeningTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
    }
};

TEST_F(SetupEditorOpeningTest, TheEditCommandShowsTheEditorAndItsEffectButtonsAskForTheirWindows) {
    app::QtAppWindows().Edit_Setup(true);
    ASSERT_TRUE(SetupWinExists());
    SetupEditorWin& editor = SetupWin();
    EXPECT_TRUE(editor.isVisible());

    for (int page : {8, 10}) {
        Button_Class& button = *editor.Butt(page);
        widget_events::press(button, {5, 5});
        widget_events::release(button, {5, 5});
    }
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Show Setup_AFX", "Show SetupEQCOMP"}));
}

}  // namespace setup_editor_opening_test
