// Switching General MIDI on closes the editors it does not apply to and leaves setup mode, through
// the steps the application attaches when it is made; nothing that is closed is made.

#include <gtest/gtest.h>

#include <QApplication>

#include "app_fixture.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/setup/setup_editor_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace general_midi_steps_test {

class GeneralMidiStepsTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
    }
    static void generalMidi(int on) {
        New_MasterModule::MasterValueWrites::put(test_seam::key, 18, on);
        New_MasterModule::GM_Change();
        QApplication::processEvents();
    }
};

TEST_F(GeneralMidiStepsTest, SwitchedOnItClosesTheOpenEditorsAndLeavesSetupMode) {
    ASSERT_NE(New_MasterModule::installedGeneralMidiSteps(), nullptr);
    editState().ZR5_Mode = 1;
    SetupWin().show();
    PrgCOMM().show();
    generalMidi(1);
    EXPECT_EQ(editState().ZR5_Mode, 0);
    EXPECT_FALSE(SetupWinExists() && SetupWin().isVisible());
    EXPECT_FALSE(PrgCOMMExists() && PrgCOMM().isVisible());
    EXPECT_FALSE(LAYRExists()) << "a closed editor is not made to be closed";
}

TEST_F(GeneralMidiStepsTest, SwitchedOffItClosesNothing) {
    PrgCOMM().show();
    generalMidi(0);
    EXPECT_TRUE(PrgCOMM().isVisible());
}

}  // namespace general_midi_steps_test
