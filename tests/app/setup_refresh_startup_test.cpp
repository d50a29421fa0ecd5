// The setup refresh's view follows the change hub once the application is made: the EQ and
// compressor window, opened by its registry name without the setup editor, follows an edit's
// refresh, and nothing makes the setup editor.

#include <gtest/gtest.h>

#include <cstddef>

#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editing/setup/base/setup_page_refresh.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/setup_page_refresh_view.h"
#include "model/core/change_hub.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_value_seed.h"

namespace setup_refresh_startup_test {

class SetupRefreshStartupTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
    }
};

TEST_F(SetupRefreshStartupTest, TheEqWindowOpenedByNameFollowsARefreshWithTheSetupEditorClosed) {
    constexpr int kMode = 2284;
    ASSERT_TRUE(changeHub().isSubscribed(Subject::SetupInEditZoneValue));
    ASSERT_TRUE(changeHub().isSubscribed(Subject::SetupInEditBaseValue));
    New_SetupModule::Initialize_STSSTP();
    app::QtAppWindows().Show("SetupEQCOMP");
    ASSERT_TRUE(SetupEQCOMP_Win());
    test_support::setupSeed(0, kMode) = 1;  // SETUP, without any notice
    SetupPageRefresh::STP_Update(SetupPages::pageRefreshView(), New_SetupModule::controlAt(kMode), 0, kMode);
    EXPECT_EQ(SetupEQCOMP().CMN_STPeq()->x(), 6);
    EXPECT_FALSE(SetupWinExists());
}

}  // namespace setup_refresh_startup_test
