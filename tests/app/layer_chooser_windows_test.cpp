// The chooser windows a parameter's menu request opens, as attached at start-up: the algorithm bank
// and the key map chooser for a layer (its choices for the channel current at opening), the
// pattern choosers from the arpeggiator's Shift Pattern and Velocity Pattern fields for the zone
// pressed, the intonation chooser from the master's Intonation, and the object librarian pane its
// MANAGER button shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "app/composition/layer_chooser_windows.h"
#include "app/shell/status_line.h"
#include "app_fixture.h"
#include "editing/setup/master/master_menu.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/program/common/key_map_chooser_window.h"
#include "library/object_librarian_pane.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/choosers.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "recording_status_line.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/widget_events.h"

namespace {

using app_test::AppTest;

// Attaches the real chooser windows as the program does, so a test asks through the hub or a menu
// handler and then inspects the window that appears. The recording status line shows whether a
// request was answered with a message instead.
class LayerChooserWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        changeHub().attach<app::StatusLine>(&status);
        app::attachLayerChooserWindows();
    }
    void TearDown() override {
        // The choosers outlive being closed, so they are deleted here to keep one test's window
        // from reaching the next. Deleting a null pointer does nothing, so a chooser that was not
        // opened needs no check.
        delete ProgramEditor::KeyMSel::existing();
        delete Patterns::PatShiftEdit::existing();
        delete Patterns::PatVelEdit::existing();
        delete Patterns::PatIntEdit::existing();
        AppTest::TearDown();
    }
    app_test::RecordingStatusLine status;
};

TEST_F(LayerChooserWindowsTest, TheAlgorithmBankAndTheKeyMapChooserOpenForTheLayer) {
    ASSERT_TRUE(changeHub().isOpen<Choosers>());
    editState().CUR_CHANNEL = 6;
    // Layers are counted from 0 in the call and from 1 in the title: 2 becomes "Layer: 3". The
    // channel is not passed; the window takes 6 from the edit state.
    callEach(&Choosers::KeyMSel_ShowMe, 2, 0, 1, 10, 20);
    ProgramEditor::KeyMSel* keyMaps = ProgramEditor::KeyMSel::existing();
    ASSERT_NE(keyMaps, nullptr);
    EXPECT_EQ(keyMaps->windowTitle(), "Layer: 3 Keymap: 1");
    EXPECT_EQ(keyMaps->model().channel, 6);
    keyMaps->close();

    std::string opened;
    // The algorithm bank is modal and holds up the call that opens it until it is closed. The
    // timer is therefore queued beforehand, runs inside the dialog's own event loop, notes the
    // title and closes it. Without it the test would hang.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->windowTitle().toStdString();
            modal->close();
        }
    });
    callEach(&Choosers::AlgBank_ShowMe, 2);
    EXPECT_EQ(opened, "Algorithm Bank (Layer 3)");
    EXPECT_TRUE(status.texts.empty());
}

TEST_F(LayerChooserWindowsTest, PatternFieldsAndTheMastersIntonationOpenTheirChoosers) {
    New_SetupModule::Initialize_STSSTP();
    struct Case {
        int parameter;
        const char* title;
    };
    for (const Case& c : {Case{setup_parameters::kArpShiftPattern, "Shift Pattern Select"},
                          Case{setup_parameters::kArpVelocityPattern, "Velocity Pattern Select"}}) {
        // Unlike the algorithm bank, this call returns with the chooser still open, so the window
        // can be looked up right after it.
        New_SetupModule::STP_ShowMenu(*New_SetupModule::setupControl(c.parameter), 5, c.parameter, 0, 0);
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr) << c.title;
        EXPECT_EQ(window->windowTitle(), c.title);
        window->close();
        // Lets the closing finish, so the next round does not find the previous chooser as the
        // active modal window.
        QApplication::processEvents();
    }
    EXPECT_TRUE(New_MasterModule::MST_ShowMenu(New_MasterModule::kIntonation));
    Patterns::PatternChooserWindow* intonation = Patterns::PatIntEdit::existing();
    ASSERT_NE(intonation, nullptr);
    EXPECT_EQ(intonation->windowTitle(), "Intonation Select");

    // The button switches the chooser from its grid to the librarian pane in the same window: its
    // caption turns to "Close", the pane appears and the grid is hidden.
    widget_events::press(intonation->ButLib(), {5, 5});
    widget_events::release(intonation->ButLib(), {5, 5});
    EXPECT_TRUE(status.texts.empty());
    EXPECT_EQ(intonation->ButLib().Caption, "Close");
    EXPECT_TRUE(intonation->LibC().isVisible());
    auto* pane = intonation->LibC().findChild<Librarian::LibControl*>();
    ASSERT_NE(pane, nullptr) << "the pane of intonation tables";
    EXPECT_EQ(pane->model().TypeObj, 103);
    EXPECT_FALSE(intonation->SnGrid().isVisible());
}

}  // namespace
