// The setup browser's zone strips show the zones of a setup summary: one strip per zone with its
// program's name, the rest hidden; with the main window gone no strip is reached.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/banks/setup_bank_panel.h"
#include "app/main_window/main_window.h"
#include "app_fixture.h"
#include "editors/setup/zone/zone_summary_strip.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_summary_values.h"
#include "model/stored_program_fixtures.h"
#include "support/write_seam.h"

namespace {

using app_test::AppTest;

TEST_F(AppTest, TheSetupBrowsersZoneStripsShowTheSummarysZones) {
    const auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    store->Program.write(test_seam::key, 300).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Strip Brass"}));
    auto& setups = *static_cast<SetupBankCon*>(app::VMAIN().SetupBank());
    const auto zones = [](int zone) {
        return zone == 0 ? std::array<int, 5>{1, 44, 0, 59, 1} : std::array<int, 5>{0, 7, 60, 127, 2};
    };

    SetupSummaryViews::ShowZones("Multi", 2, zones);
    EXPECT_EQ(setups.ZoneSum(0)->mProgName.toStdString(), "Strip Brass");
    EXPECT_EQ(setups.ZoneSum(0)->KeyR, 59);
    EXPECT_EQ(setups.ZoneSum(1)->KeyL, 60);
    EXPECT_FALSE(setups.ZoneSum(0)->isHidden());
    EXPECT_FALSE(setups.ZoneSum(1)->isHidden());
    EXPECT_TRUE(setups.ZoneSum(2)->isHidden());

    SetupSummaryViews::ShowZones("Multi", 1, zones);
    EXPECT_TRUE(setups.ZoneSum(1)->isHidden()) << "a zone the setup no longer has";

    app::releaseVMAIN();
    EXPECT_EQ(changeHub().view<SetupSummaryViews::ZoneStrips>(), nullptr);
    SetupSummaryViews::ShowZones("Multi", 2, zones);  // reaches no strip of the window gone
    editState().ZR5OBJ = nullptr;
}

}  // namespace
