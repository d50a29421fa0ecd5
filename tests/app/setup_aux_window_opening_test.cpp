// The Setup FX window opens by its name in the app's window registry, the way the setup editor's
// "Setup FX" page button asks for it.
#include <gtest/gtest.h>

#include "app/start/qt_app_windows.h"
#include "editors/setup/effects/setup_aux_window.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace {

TEST(SetupAuxWindowOpening, TheRegistryOpensTheWindowByName) {
    New_SetupModule::Initialize_STSSTP();
    app::QtAppWindows windows;
    windows.Show("Setup_AFX");
    EXPECT_TRUE(Setup_AFX_win());
    EXPECT_EQ(Setup_AFX().windowTitle(), "Setup FX");
}

}  // namespace
