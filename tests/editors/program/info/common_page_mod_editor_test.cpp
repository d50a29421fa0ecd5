// The modulation editor on the program common page: "Edit Mod Sources" lays it over the page and
// puts the page's panels out of sight, a resize lays it out again, and closing it brings the
// panels back where they were.

#include <gtest/gtest.h>

#include "app/composition/program_common_commands.h"
#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/info/modulation_editor_overlay.h"
#include "model/core/change_hub.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/punched_panel.h"
#include "widgets/widget_events.h"

namespace common_page_mod_editor_test {
namespace {

void pressButton(QWidget& b) {
    widget_events::press(b, {5, 5});
    widget_events::release(b, {5, 5});
}

TEST(CommonPageModEditor, EditModSourcesShowsTheOverlayAndCloseBringsThePanelsBack) {
    app::ProgramCommonCommandsApp commands;
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    ModEditCont* overlay = page.ModEdit();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(-177, 9, 153, 40));
    const QRect band = page.MoonC()->geometry(), common = page.CMN_Com()->geometry();

    Button_Class* editMods = page.button(ProgramCommonPage::kButModIndex);
    ASSERT_NE(editMods, nullptr);
    EXPECT_EQ(editMods->Caption, "Edit Mod Sources");
    pressButton(*editMods);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), page.rect());
    EXPECT_EQ(overlay->BarCan4()->x(), (page.width() - 618) / 2);
    EXPECT_FALSE(page.MoonC()->isVisible());
    EXPECT_FALSE(page.LSUM()->isVisible());
    EXPECT_EQ(page.CMN_Com()->x(), -2000);

    page.resize(1100, 700);  // shown again at the new size; the places to come back to stay
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 1100, 700));
    EXPECT_EQ(overlay->BarCan4()->x(), 241);
    EXPECT_EQ(page.CMN_Com()->x(), -2000);

    pressButton(*overlay->ExitOK());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(-1000, -1000, 100, 100));
    EXPECT_TRUE(page.MoonC()->isVisible());
    EXPECT_TRUE(page.LSUM()->isVisible());
    EXPECT_EQ(page.MoonC()->geometry(), band);
    EXPECT_EQ(page.CMN_Com()->geometry(), common);
    changeHub().detach<ProgramCommonPage::ProgramCommonCommands>(&commands);
}

}  // namespace
}  // namespace common_page_mod_editor_test
