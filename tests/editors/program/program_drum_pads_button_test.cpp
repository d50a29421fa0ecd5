// The program common page's "Pads" button: made hidden where the INFO button stands, its click asks
// the app for the drum pad window.

#include <gtest/gtest.h>

#include "editors/program/common/program_common_page_targets.h"
#include "editors/program/common/program_common_window.h"
#include "model/core/change_hub.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

namespace program_drum_pads_button_test {

// Only the drum pad command counts; the others do nothing, so a click that reached a different
// command would leave shown at 0 and fail the test.
struct DrumPadsOpener : ProgramCommonPage::ProgramCommonCommands {
    int shown = 0;
    void PopProgComFile(int, int, int) override {}
    void PopProgComEdit(int, int, int) override {}
    void ShowControls() override {}
    void ShowKeyZones() override {}
    void ShowLayerMixer(int) override {}
    void ShowLayerMonitor() override {}
    void CloseLayerTools() override {}
    void ShowModEdit(int, int) override {}
    void HandlerPopUpOne(int, int, int) override {}
    void ShowDrumPads() override { ++shown; }
};

TEST(ProgramDrumPadsButton, IsHiddenAndItsClickShowsTheDrumPads) {
    DrumPadsOpener opener;
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&opener);
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    Button_Class* pads = page.ButDP();
    ASSERT_NE(pads, nullptr);
    // isHidden reads the button's own hidden state, so it holds even though the page around it is
    // shown.
    EXPECT_TRUE(pads->isHidden());
    EXPECT_EQ(pads->Caption, "Pads");
    // mapTo gives the place in page coordinates, whichever widget the button sits in.
    EXPECT_EQ(QRect(pads->mapTo(&page, QPoint(0, 0)), pads->size()), QRect(680, 31, 56, 18));
    // The events go straight to the hidden button, at a point inside its 56 x 18 area; press and
    // release together must ask once, not twice.
    widget_events::press(*pads, {5, 5});
    widget_events::release(*pads, {5, 5});
    EXPECT_EQ(opener.shown, 1);
    // The opener is local to this test, so it leaves the hub before it is destroyed.
    changeHub().detach<ProgramCommonPage::ProgramCommonCommands>(&opener);
}

}  // namespace program_drum_pads_button_test
