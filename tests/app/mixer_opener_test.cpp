// The mixer opened through the application's windows: one window, and its EFFECT button opens the
// master effects window with LoadON set, so that coming back to the mixer asks the instrument for
// nothing.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editors/master/master_fx_window.h"
#include "editors/mixer/mixer_panel.h"
#include "editors/mixer/mixer_window.h"
#include "model/setup_fields/master_object.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"

namespace {

class MixerOpenerTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        New_MasterModule::Initialize_MSTPAR();
        master.Constructor();
        editState().ZR5MASTER = &master;
    }
    void TearDown() override {
        editState().ZR5MASTER = nullptr;
        AppTest::TearDown();
    }
    MasterClass master;
    app::QtAppWindows qtWindows;
};

TEST_F(MixerOpenerTest, OpensOneMixerWhoseEffectButtonOpensTheMasterEffects) {
    qtWindows.Show("MixerP");
    QApplication::processEvents();
    ASSERT_TRUE(MixerP_Win());
    MixerWindow* first = &MixerP();
    qtWindows.Show("MixerP");
    EXPECT_EQ(&MixerP(), first) << "one window";
    EXPECT_TRUE(first->isVisible());

    window_clicks::click(*first->Mix()->ButFX());
    EXPECT_TRUE(Master_AFX_win());
    EXPECT_TRUE(first->flags().LoadON) << "coming back asks for nothing";
}

}  // namespace
