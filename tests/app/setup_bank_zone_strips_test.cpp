// The setup bank panel's zone summary strips reached as the core reaches them: a setup's summary
// draws and shows one strip per zone and hides the rest, the note timers find a strip by its
// zone's channel and mark and clear its notes; and the layer page's learn button opens the
// key-range learn dialog for the layer.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "app/banks/setup_bank_panel.h"
#include "app/composition/layer_page_commands.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/zone/zone_summary_strip.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_summary_values.h"
#include "ui/received_note_views.h"

namespace setup_bank_zone_strips_test {
namespace {

class SetupBankZoneStripsTest : public ::testing::Test {
protected:
    SetupBankZoneStripsTest() { editState().ZR5OBJ = store.get(); }
    ~SetupBankZoneStripsTest() override { editState().ZR5OBJ = nullptr; }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(SetupBankZoneStripsTest, ASummaryShowsOneStripPerZoneAndTheNotesOfItsChannel) {
    SetupBankCon panel;
    SetupSummaryViews::ShowZones("Split", 2, [](int zone) { return std::array<int, 5>{0, 5, 36 + zone, 96, zone + 3}; });
    EXPECT_FALSE(panel.ZoneSum(0)->isHidden());
    EXPECT_FALSE(panel.ZoneSum(1)->isHidden());
    EXPECT_TRUE(panel.ZoneSum(2)->isHidden());
    EXPECT_EQ(panel.ZoneSum(1)->KeyL, 37);

    auto* notes = changeHub().view<ReceivedNoteViews::ZoneSummaryNotes>();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Chan(0), 2);
    EXPECT_EQ(notes->Chan(1), 3);
    EXPECT_EQ(notes->Chan(2), -1);  // a hidden strip plays on no channel
    notes->SetKeyNoteSm(1, 60, true);
    EXPECT_TRUE(panel.ZoneSum(1)->KeysOn(60));
    notes->ResetKeys(1);
    EXPECT_FALSE(panel.ZoneSum(1)->KeysOn(60));
}

TEST_F(SetupBankZoneStripsTest, TheStripsAreReachedOnlyWhileThePanelExists) {
    {
        SetupBankCon panel;
        EXPECT_NE(changeHub().view<SetupSummaryViews::ZoneStrips>(), nullptr);
    }
    EXPECT_EQ(changeHub().view<SetupSummaryViews::ZoneStrips>(), nullptr);
    EXPECT_EQ(changeHub().view<ReceivedNoteViews::ZoneSummaryNotes>(), nullptr);
}

TEST(LayerPageLearn, TheLearnButtonOpensTheKeyRangeDialogForTheLayer) {
    app::LayerPageCommandsApp commands;
    commands.ShowZoneLearn(3, 1, 20, 90);
    ASSERT_TRUE(NoteCatchExists());
    const LearnDialogs::KeyRangeLearn& learn = NoteCatch().model();
    EXPECT_EQ(learn.TypeX, "Lzone");
    EXPECT_EQ(learn.CIndex, 3);
    EXPECT_EQ(learn.Lindex, 1);
    EXPECT_EQ(std::make_pair(learn.ValueL, learn.ValueH), std::make_pair(20, 90));
    EXPECT_TRUE(NoteCatch().isVisible());
    releaseNoteCatch();
}

}  // namespace
}  // namespace setup_bank_zone_strips_test
