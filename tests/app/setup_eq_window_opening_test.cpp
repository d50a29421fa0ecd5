// The setup EQ and compressor window opens by its name in the app's window registry, the way the
// setup editor's "EQ + Comp" page button asks for it.
#include <gtest/gtest.h>

#include "app/start/qt_app_windows.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace {

TEST(SetupEqWindowOpening, TheRegistryOpensTheWindowByName) {
    New_SetupModule::Initialize_STSSTP();
    app::QtAppWindows windows;
    windows.Show("SetupEQCOMP");
    EXPECT_TRUE(SetupEQCOMP_Win());
    EXPECT_EQ(SetupEQCOMP().windowTitle(), "Setup EQ and Compressor");
}

}  // namespace
