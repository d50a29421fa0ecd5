// The effect chain chooser's panels on the offscreen screen: the category selector's buttons at
// their places with their captions, each click raising its one event; the usage view listing the
// programs that use a chain (nothing while it is off or for chain 0), "Refresh" reading the store
// again, "Close" raising HideMe, and its layout by height. One screenshot of each.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTextEdit>

#include <string>
#include <vector>

#include "editors/effects/choosers/effect_category_selector.h"
#include "editors/effects/choosers/effect_chain_usage_model.h"
#include "editors/effects/choosers/effect_chain_usage_view.h"
#include "model/stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/widget_events.h"

namespace effect_chooser_panels_test {

// The press and the release use the same point, which lies inside even the 52 by 18 buttons of the
// usage view, so the pair counts as one whole click on every button tested here.
void clickButton(QWidget& button) {
    widget_events::press(button, QPoint(4, 4));
    widget_events::release(button, QPoint(4, 4));
}

TEST(EffectCategorySelector, ButtonsStandOnTheirGridWithTheirCaptions) {
    FX_Xat_selector panel;
    panel.resize(294, 252);
    // The captions compared below are filled in while the panel is drawn, so the grab has to come
    // before the loop.
    const QImage shot = panel.grab().toImage();  // the buttons open: the categories take their names
    const struct {
        int index;
        const char* caption;
        QPoint at;
    } cases[] = {{1, "Reverb", {91, 32}},      {2, "Chorus", {182, 32}},  {3, "Flanger", {0, 64}},
                 {9, "Echo", {0, 128}},        {10, "Distortion", {91, 128}}, {14, "Drums", {182, 160}},
                 {15, "Pitcher", {0, 192}},    {17, "EQ", {182, 192}}};
    // The expected places follow one rule: column index % 3 at x 0, 91 or 182, and row index / 3
    // at y 32 + 32 * row. Index 14 gives column 2 and row 4, so (182, 160). BFX takes the free
    // slot 0 at (0, 32), and BFXselnone stands in the row below index 17, at y 224.
    for (const auto& c : cases) {
        EXPECT_EQ(panel.BFXcat(c.index).Caption.toStdString(), c.caption) << c.index;
        EXPECT_EQ(panel.BFXcat(c.index).geometry(), QRect(c.at, QSize(84, 20))) << c.index;
    }
    EXPECT_EQ(panel.BFX().geometry(), QRect(0, 32, 84, 20));
    EXPECT_EQ(panel.BFX().Caption, "Found");
    EXPECT_EQ(panel.BFXselnone().geometry(), QRect(182, 224, 84, 20));
    EXPECT_EQ(panel.BFXselnone().Caption, "Select None");
    // 0 and 18 are the numbers just outside the lowest and highest category buttons used above.
    EXPECT_EQ(FX_Xat_selector::GetFXCatName(0), "");
    EXPECT_EQ(FX_Xat_selector::GetFXCatName(18), "");
    ASSERT_TRUE(shot.save(window_clicks::shotPath("effect_category_selector.png")));
    // A file that saves may still hold a blank picture; the colour count shows that something was
    // drawn.
    EXPECT_GT(widget_events::colourCount(shot), 10U);
}

TEST(EffectCategorySelector, EachButtonRaisesItsOneEvent) {
    FX_Xat_selector panel;
    (void)panel.grab();
    std::vector<std::string> heard;
    // Index and caption are joined into one entry, so a right index with a wrong caption still
    // fails the comparison.
    panel.events.Action = [&](int index, const std::string& caption) {
        heard.push_back(std::to_string(index) + " " + caption);
    };
    panel.events.ActionFound = [&] { heard.emplace_back("found"); };
    panel.events.ActionSelnone = [&] { heard.emplace_back("none"); };
    clickButton(panel.BFXcat(9));
    clickButton(panel.BFXcat(17));
    // The second click on the same button must raise the event again; a button that latched would
    // drop it.
    clickButton(panel.BFXcat(17));
    // The changed caption must not change which event is raised: the click still has to arrive as
    // "found".
    panel.BFX().Caption = "All FX";
    clickButton(panel.BFX());
    clickButton(panel.BFXselnone());
    // Comparing the whole list also checks the order and catches a click that raises two events.
    EXPECT_EQ(heard, (std::vector<std::string>{"9 Echo", "17 EQ", "17 EQ", "found", "none"}));
    EXPECT_FALSE(panel.BFXcat(17).mDown) << "no button stays pressed";
}

// Puts one program into the store, using chain 77 twice, and stands in for the chooser through the
// three events. A test steers the view by changing the flag or the edit state, because both are
// read at the moment the view asks.
class EffectChainUsageView : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        store_fixtures::StoreTest::SetUp();
        stored_program_fixtures::ProgramSpec spec;
        spec.name = "Warm Pad";
        spec.layers = 1;
        ObjProgramClass pad = stored_program_fixtures::programOf(stored_program_fixtures::wholeProgram(spec));
        pad.Change_Insert(77);
        pad.Change_AUX1(77);
        // Aux 2 stays off chain 77 so that the refresh test can add a third use later.
        pad.Change_AUX2(0);
        // Slot 5 is where the "0005" in the expected lines comes from.
        store->Program.write(test_seam::key, 5) = pad;
        panel.events.UsageOn = [this] { return on; };
        panel.events.CurrentChain = [] { return editState().Cur_FXChain; };
        panel.events.HideMe = [this] { ++hidden; };
        panel.show();
    }
    std::string shown() { return panel.EditF().toPlainText().toStdString(); }

    FX_UsageCont panel;
    bool on = true;
    int hidden = 0;
};

TEST_F(EffectChainUsageView, ListsTheProgramsThatUseTheChain) {
    panel.DisplayUsage(77);
    EXPECT_EQ(shown(), "0005  Warm Pad:  FX Insert\n0005  Warm Pad:  Aux 1\n");
    EXPECT_EQ(panel.pbAR().VAlue(), 5120 / 16) << "the bar moves with the search";
    const QImage shot = panel.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("effect_chain_usage.png")));
    panel.DisplayUsage(0);
    EXPECT_EQ(shown(), "0005  Warm Pad:  FX Insert\n0005  Warm Pad:  Aux 1\n") << "chain 0: nothing changes";
    // Chain 78 has no users, so a search that ignored the flag would empty the text. The same call
    // with the flag on does empty it, which shows that the flag alone held it back.
    on = false;
    panel.DisplayUsage(78);
    EXPECT_EQ(shown(), "0005  Warm Pad:  FX Insert\n0005  Warm Pad:  Aux 1\n") << "view off: nothing changes";
    on = true;
    panel.DisplayUsage(78);
    EXPECT_EQ(shown(), "") << "a chain no program uses";
}

// "Refresh" searches the store as it is now for the chain chosen last; "Close" asks the chooser to
// switch the view off.
TEST_F(EffectChainUsageView, RefreshReadsTheStoreAgainAndCloseHidesTheView) {
    // DisplayUsage gets its chain as an argument, but "Refresh" asks CurrentChain, so the edit
    // state must name 77 as well.
    editState().Cur_FXChain = 77;
    panel.DisplayUsage(77);
    // This changes the store without telling the view; the third line can appear only through a
    // new search.
    store->Program.write(test_seam::key, 5).Change_AUX2(77);
    clickButton(panel.RefreshB());
    EXPECT_EQ(shown(), "0005  Warm Pad:  FX Insert\n0005  Warm Pad:  Aux 1\n0005  Warm Pad:  Aux 2\n");
    // With chain 0 current, "Refresh" must leave the three lines standing.
    editState().Cur_FXChain = 0;
    clickButton(panel.RefreshB());
    EXPECT_EQ(shown(), "0005  Warm Pad:  FX Insert\n0005  Warm Pad:  Aux 1\n0005  Warm Pad:  Aux 2\n");
    clickButton(panel.ButClose());
    EXPECT_EQ(hidden, 1);
}

TEST_F(EffectChainUsageView, ButtonsBarAndTextFollowTheHeight) {
    // Each value is the height less a fixed amount: 470 - 36 = 434 for the buttons, 470 - 54 = 416
    // for the bar and 470 - 89 = 381 for the text's height. At height 300 the same amounts give
    // the 264, 246 and 211 expected below.
    EXPECT_EQ(FXUsage::layoutFor(470), (FXUsage::Layout{434, 416, 381}));
    panel.resize(260, 300);
    EXPECT_EQ(panel.RefreshB().geometry(), QRect(74, 264, 52, 18));
    EXPECT_EQ(panel.ButClose().geometry(), QRect(136, 264, 52, 18));
    EXPECT_EQ(panel.pbAR().geometry(), QRect(0, 246, 273, 6));
    // The text starts at 26 and ends at 237, which leaves 9 pixels above the bar.
    EXPECT_EQ(panel.EditF().geometry(), QRect(0, 26, 256, 211));
    EXPECT_EQ(panel.StatCap().text(), "FX Chain usage in Programs:");
}

}  // namespace effect_chooser_panels_test
