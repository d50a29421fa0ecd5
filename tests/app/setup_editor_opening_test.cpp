// The setup editor as the application opens it: the Multi editor command shows the window, and its
// "Setup FX" and "EQ + Comp" buttons ask the program's windows for the effect windows by name; a
// zone strip of the setup browser opens it on that zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>

#include "app/banks/setup_bank_panel.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editing/core/views/navigation_views.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/zone_summary_strip.h"
#include "midi/ports/midi_send.h"
#include "model/core/window_openers.h"
#include "support/sent_midi.h"
#include "widgets/buttons/drawn_button.h"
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

// A zone strip of the setup browser opens the editor on its zone: the editor asks for the setup's
// base and its current zone as it becomes active, and nothing else asks for that zone again.
TEST_F(SetupEditorOpeningTest, AZoneStripOpensTheEditorOnItsZoneAskingForTheZoneOnce) {
    struct Opener : WindowOpeners {
        void ShowEditor(CommandModule::EditorWindow window, int, int) override {
            if (window == CommandModule::EditorWindow::SetupEditor) app::QtAppWindows().Edit_Setup(true);
        }
        void FXWin_ShowMe(int) override {}
    } opener;
    changeHub().attach<WindowOpeners>(&opener);
    MIDI_Module::Set_OnOffLine(true);
    test_support::SentMidi sent;
    SetupBankCon panel;  // its own actions: the navigation commands
    panel.show();

    panel.ZoneSum(2)->handlers.Click(*panel.ZoneSum(2));
    QElapsedTimer waited;
    waited.start();
    while (!(SetupWinExists() && SetupWin().isActiveWindow()) && waited.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(SetupWinExists() && SetupWin().isActiveWindow());
    EXPECT_EQ(editState().CUR_Zone, 2);
    int zoneRequests = 0;
    int baseRequests = 0;
    for (const platform::ByteBuffer& m : sent.messages) {
        const bool setupRequest = m.size() == 12 && m.u8(4) == 11 && m.u8(10) == 0;
        baseRequests += setupRequest && m.u8(8) == 0 ? 1 : 0;
        zoneRequests += setupRequest && m.u8(8) == 2 ? 1 : 0;
        if (setupRequest && m.u8(8) == 2) {
            EXPECT_EQ(m.u8(9), 2) << "the clicked zone";
        }
    }
    EXPECT_EQ(baseRequests, 1);
    EXPECT_EQ(zoneRequests, 1);
    changeHub().detach<WindowOpeners>(&opener);
    releaseSetupWin();
}

}  // namespace setup_editor_opening_test
