// The bank views' panels in the main window: the channel bar disables the bank, category and view
// panels of the program view but never its function bar; the grids are the rows a search box of
// another window selects in, while the window exists.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "app/banks/bank_button_panel.h"
#include "app/banks/category_button_panel.h"
#include "app/banks/function_bars.h"
#include "app/banks/program_bank_panel.h"
#include "app/banks/setup_bank_panel.h"
#include "app/banks/view_panels.h"
#include "app/bars/channel_bar.h"
#include "app/main_window/main_window.h"
#include "app_fixture.h"
#include "editing/banks/bank_grid_rows.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/widget_events.h"

namespace {

using app_test::AppTest;

TEST_F(AppTest, TheChannelBarDisablesTheProgramViewsPanelsButNotItsFunctionBar) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    auto& programs = *static_cast<app::ProgBankCon*>(window.BANKSPRG());
    const QImage shot = window.grab().toImage();
    shot.save("/tmp/main_window_program_panels.png");
    EXPECT_GT(widget_events::colourCount(shot), 10u);

    for (const bool shown : {true, false}) {
        if (shown) {
            window.SETCH()->ShowMe();
        } else {
            window.SETCH()->HideMe();
        }
        EXPECT_EQ(programs.FrameBanks().BBank(4)->isEnabled(), !shown);
        EXPECT_EQ(programs.FrameBanks().GrandBUT()->isEnabled(), !shown);
        EXPECT_EQ(programs.FrameCats().BCat(0)->isEnabled(), !shown);
        EXPECT_EQ(programs.FrameView().BLib()->isEnabled(), !shown);
        EXPECT_TRUE(programs.FunctionBar().ButFun(1)->isEnabled()) << "the function bar stays enabled";
        EXPECT_TRUE(programs.FunctionBar().isEnabled());
    }

    auto& setups = *static_cast<SetupBankCon*>(window.SetupBank());
    setups.resize(1009, 600);
    setups.show();
    EXPECT_EQ(setups.FunctionBar()->geometry(), QRect(16, 94, 282, 18));
    const QImage setupShot = setups.grab().toImage();
    setupShot.save("/tmp/main_window_setup_panels.png");
    EXPECT_GT(widget_events::colourCount(setupShot), 10u);
}

TEST_F(AppTest, TheMainWindowsGridsAreTheRowsSearchBoxesElsewhereSelect) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    auto* rows = changeHub().view<BankSearch::BankGridRows>();
    ASSERT_NE(rows, nullptr);
    auto& programs = *static_cast<app::ProgBankCon*>(window.BANKSPRG());
    auto& setups = *static_cast<SetupBankCon*>(window.SetupBank());
    programs.model().BBankClick(0);  // the program grid lists the ids 1 to 128
    rows->SelectProgramRow(5, false);
    EXPECT_EQ(programs.PRGGrid().GetValue(), 5);
    rows->SelectSetupRow(3, true);
    EXPECT_EQ(setups.SpGrid()->GetValue(), 3);
}

}  // namespace
