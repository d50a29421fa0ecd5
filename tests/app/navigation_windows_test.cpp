// The editors the navigation commands open, as the app reaches them: through the windows
// interface, and, while an editor is not built, a status line that says so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

#include "app/composition/algorithm_views_app.h"
#include "app/composition/navigation_windows.h"
#include "app/main_window/menu_commands.h"
#include "app/shell/status_line.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/program/common/controller_slider_window.h"
#include "editors/program/common/key_zones_window.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "library/program_librarian_window.h"
#include "midi/protocol/views/algorithm_views.h"
#include "model/core/change_hub.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "platform/notices/notices.h"
#include "recording_status_line.h"
#include "ui/play/layer_monitor_window.h"
#include "ui/received_note_views.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/note_indicator.h"
#include "support/write_seam.h"

namespace {

using app_test::AppTest;
using Calls = std::vector<std::string>;

// These tests drive the navigation commands, menu items, short window names and page buttons, and
// check which window each one reaches. A command goes through the windows interface in the change
// hub. There the base fixture's recorder logs each call as text, and a test that wants real
// windows swaps in the Qt implementation. Windows, status lines and pages made inside a test are
// locals attached to the shared hub, so each is detached again before its test ends.
class NavigationWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        // Added after the new app instance is made, since the tests send menu names such as
        // "PROGRAMEDITCommon" through app::App().
        app::ApplicationAddMenuHandlers();
    }
};

// Runs against the recorder, so no real window opens and the log must match in order as well as
// content. Arguments are logged as numbers: channel 3 with true becomes "Edit_Program 3 1".
TEST_F(NavigationWindowsTest, EachEditorTheCommandsOpenReachesItsWindow) {
    editState().CUR_CHANNEL = 3;
    EXPECT_TRUE(CommandModule::Edit_Program(3, true));
    CommandModule::Edit_Layer(3, 12, true);
    CommandModule::Edit_Setup(true);
    CommandModule::Edit_FXChain(CommandModule::kKindInsert, 0, true);
    // Set between two identical calls: the first Edit_Program(3, true) logs "Edit_Program 3 1",
    // the second logs "Show QH7Win" because channel 3 now has the flag.
    editState().QH7_MODE[3] = true;
    EXPECT_TRUE(CommandModule::Edit_Program(3, true));
    EXPECT_EQ(windows.calls,
              (Calls{"Edit_Program 3 1", "Edit_Layer 3 12 1", "Edit_Setup 1", "Show FXWin", "Show QH7Win"}));
}

TEST_F(NavigationWindowsTest, TheProgramEditItemRefusesUnderGeneralMidiInAMessageBox) {
    New_MasterModule::MasterValueWrites::put(test_seam::key, master_parameters::kGeneralMidi, 1);
    // True here means the menu item was handled, not that an editor opened. The refusal comes
    // before the windows interface is reached, so the call log stays empty.
    EXPECT_TRUE(app::App().HandleMenu("PROGRAMEDITCommon"));
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_EQ(dialogs.messages, Calls{"Editing of programs General MIDI mode is not supported."});
}

TEST_F(NavigationWindowsTest, AnEditorNotBuiltYetSaysSoInTheStatusLineOrTheNotices) {
    // The recorder leaves before the Qt windows take its place under the same interface type, so
    // the commands below open real windows.
    changeHub().detach<app::AppWindows>(&windows);
    app::QtAppWindows qtWindows;
    changeHub().attach<app::AppWindows>(&qtWindows);
    app_test::RecordingStatusLine status;
    changeHub().attach<app::StatusLine>(&status);
    EXPECT_TRUE(app::App().HandleMenu("PROGRAMEDITCommon"));
    EXPECT_TRUE(app::App().HandleMenu("PROGRAMEDITLayer"));
    EXPECT_TRUE(app::App().HandleMenu("SETUPEDITZones"));
    // The effect chain editor opens modally for the layer given; closed from inside its loop.
    int editorValue = -1;
    // Queued before the call because Edit_FXChain does not return until the editor closes. The
    // timer fires inside the modal loop, reads the layer while the window still exists, then
    // closes it; without that close the test would hang. The starting -1 remains if no editor is
    // found, and the check for 5 then fails.
    QTimer::singleShot(0, [&editorValue] {
        if (FXWinWindow* editor = openFXWin()) {
            editorValue = editor->model().C_Layer;
            editor->close();
        }
    });
    CommandModule::Edit_FXChain(CommandModule::kKindLayerInsert, 5, true);
    EXPECT_EQ(editorValue, 5) << "the effect chain editor is built and opens for the layer";
    // Set after the menu items have run, because with the flag on, Edit_Program opens the
    // organ-mode editor instead of the common page checked below.
    editState().QH7_MODE[0] = true;
    EXPECT_TRUE(CommandModule::Edit_Program(0, true));
    // Asked before PrgCOMM() is called, since that call makes the page when there is none and
    // would hide a failure to open.
    EXPECT_TRUE(PrgCOMMExists()) << "the program common page is built and opens";
    EXPECT_TRUE(PrgCOMM().isVisible());
    EXPECT_TRUE(LAYRExists()) << "the layer page is built and opens";
    EXPECT_TRUE(QH7Win_win() && QH7Win().isVisible()) << "the organ-mode editor is built and opens";
    EXPECT_TRUE(SetupWinExists() && SetupWin().isVisible()) << "the setup editor is built and opens";
    EXPECT_TRUE(status.texts.empty());

    // With no status line attached, showStatus falls back to the notices, which the next lines
    // record.
    changeHub().detach<app::StatusLine>(&status);
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    app::showStatus("The layer page is not there yet.");
    // The recorder is a local, so the global pointer to it is cleared before it goes out of scope.
    platform::setNotices(nullptr);
    EXPECT_TRUE(notices.log.countOf("The layer page is not there yet."));
    changeHub().detach<app::AppWindows>(&qtWindows);
    releaseLAYR();
}

// The bank panels' Info and Librarian buttons ask for windows by their short names: the program
// librarian opens ("Program Manager", one window), the info window is named in the user's words.
TEST_F(NavigationWindowsTest, TheWindowsTheBankPanelsAskForOpenOrAreNamedInTheUsersWords) {
    // Called directly and not attached to the hub, as this test goes through no command.
    app::QtAppWindows qtWindows;
    app_test::RecordingStatusLine status;
    changeHub().attach<app::StatusLine>(&status);
    qtWindows.Show("VinfoP");
    qtWindows.Show("Prg_LIB");
    // Exactly one text for two requests: "VinfoP" produced the sentence, "Prg_LIB" opened its
    // window silently.
    EXPECT_EQ(status.texts, (Calls{"The program info window is not there yet."}));
    Librarian::Prg_LIB* librarian = Librarian::Prg_LIB_Existing();
    ASSERT_NE(librarian, nullptr);
    EXPECT_TRUE(librarian->isVisible());
    qtWindows.Show("Prg_LIB");
    EXPECT_EQ(Librarian::Prg_LIB_Existing(), librarian) << "one window";
    // The test deletes the librarian itself, after the last use of the pointer.
    delete librarian;
    changeHub().detach<app::StatusLine>(&status);
}

// A received algorithm reaches the layer page's DSP panel and diagram only while the page is open.
TEST_F(NavigationWindowsTest, AReceivedAlgorithmRefillsTheOpenLayerPage) {
    // The page listens while it is open, as the window does.
    struct RecordingPage : CommandModule::LayerPageWindow {
        void Hide() override {}
        void ShowSelection(const CommandModule::LayerPageSelection&) override {}
        // Neither this nor DisplayFunction overrides the interface; they run solely from the
        // subscription made in listen().
        void reDrawDiagram() { calls.push_back("diagram"); }
        void DisplayFunction(int channel, int layer) {
            calls.push_back("functions " + std::to_string(channel) + " " + std::to_string(layer));
        }
        void listen() {
            // The lambda captures this page, so the subscription is held as a member of the page.
            // Functions are refilled before the diagram is redrawn, and the expected call list
            // fixes that order.
            diagram = changeHub().subscribe({Subject::DspDiagramShown}, [this](const Change& c) {
                DisplayFunction(c.channel, c.layer);
                reDrawDiagram();
            });
        }
        Calls calls;
        Subscription diagram;
    } page;
    AlgorithmViews::View& views = AlgorithmViews::view();
    EXPECT_FALSE(views.LayerPageOpen());
    views.LayerPageShowAlgorithm(2, 5);
    // Attached under the interface type, which is what turns LayerPageOpen() from false to true.
    changeHub().attach<CommandModule::LayerPageWindow>(&page);
    page.listen();
    EXPECT_TRUE(views.LayerPageOpen());
    views.LayerPageShowAlgorithm(2, 5);
    // One received algorithm for channel 2, layer 5 gives one pair of calls, with both numbers
    // carried through the change.
    EXPECT_EQ(page.calls, (Calls{"functions 2 5", "diagram"}));
    changeHub().detach<CommandModule::LayerPageWindow>(&page);
}

TEST_F(NavigationWindowsTest, TheCommonPagesLayerToolButtonsOpenTheirWindowsAndThePagesCloseClosesThem) {
    ProgCommonWindow& page = PrgCOMM();
    // "LM" opens the layer monitor.
    page.button(11)->handlers.Click(*page.button(11));
    EXPECT_TRUE(LayerMonitor::WhatPlayOpen());

    // "Layer Mixer" opens the layer mixer; the page's close closes it.
    page.button(8)->handlers.Click(*page.button(8));
    EXPECT_TRUE(LayMix_Win());

    // "K-Zones" opens the key zones window on the summary's layers; the page's close closes it.
    page.show();
    // The key zones window counts one more than the value set here: 3 gives a CCount of 4.
    page.LSUM()->Set_BLayers(3);
    page.button(7)->handlers.Click(*page.button(7));
    ASSERT_TRUE(keyZonesOpen());
    EXPECT_EQ(keyZonesWindow().CCount, 4);
    page.close();
    // Lets the events queued by the close run before the three tool windows are looked for.
    QApplication::processEvents();
    EXPECT_FALSE(keyZonesOpen());
    EXPECT_FALSE(LayMix_Win());
    EXPECT_FALSE(LayerMonitor::WhatPlayOpen());
}

TEST_F(NavigationWindowsTest, ReceivedNotesReachTheLayerSummaryStripWhileThePageIsOpen) {
    // Fetched once, before any page exists, and used again after one opens, so the view has to
    // find the page at each call.
    auto* notes = changeHub().view<ReceivedNoteViews::LayerSummaryNotes>();
    ASSERT_NE(notes, nullptr);
    notes->set_Left(60);  // no page: nothing to show, nothing made
    // Must come before PrgCOMM(), which would create the page. It proves that a note received with
    // no page open does not make one.
    EXPECT_FALSE(PrgCOMMExists());
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    // A different note from the earlier 60, so the 64 read back can come from this call alone.
    notes->set_Left(64);
    EXPECT_EQ(page.LSUM()->NoteInd()->Key_Left, 64);
}

TEST_F(NavigationWindowsTest, ReceivedNotesReachTheZonePanelStripWhileTheSetupEditorIsOpen) {
    auto* notes = changeHub().view<ReceivedNoteViews::ZonePanelNotes>();
    ASSERT_NE(notes, nullptr);
    notes->set_Left(60);  // no setup editor: nothing to show, nothing made
    EXPECT_FALSE(SetupWinExists());
    SetupEditorWin& editor = SetupWin();
    editor.show();
    notes->set_Left(64);
    // ZonePanel() returns a more general type; a null result means the panel is not the zone page,
    // and the test stops before using it.
    auto* zone = dynamic_cast<SetupEditor::SetupZoneCon*>(editor.ZonePanel());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->NoteInd()->Key_Left, 64);
}

TEST_F(NavigationWindowsTest, TheCommonPageControlsButtonOpensTheOneControlsWindow) {
    app_test::RecordingStatusLine status;
    changeHub().attach<app::StatusLine>(&status);
    ProgCommonWindow& page = PrgCOMM();
    page.button(4)->handlers.Click(*page.button(4));
    ASSERT_TRUE(SlidWinExists());
    ControllerSliderWindow* first = &SlidWin();
    EXPECT_TRUE(first->isVisible());
    // The second press must reuse the window, so the address kept from the first press is compared
    // with the current one.
    page.button(4)->handlers.Click(*page.button(4));
    EXPECT_EQ(&SlidWin(), first) << "one instance";
    EXPECT_TRUE(status.texts.empty());
    // Released by hand so that the controls window does not outlive this test.
    releaseSlidWin();
    changeHub().detach<app::StatusLine>(&status);
}

}  // namespace
