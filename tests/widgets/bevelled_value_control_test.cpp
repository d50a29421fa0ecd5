// The bevelled value control: labels by command type, value bounds, events of presses, pop-ups,
// wheel and drag-field releases, and one offscreen picture of the layer selector.

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/skin/skin.h"
#include "support/write_seam.h"

namespace {

using Widgets::JustCont;

class JustContTest : public ::testing::Test {
protected:
    JustContTest() {
        resetEditState();
        Program_Banks_Module::MakeEditPrograms();
        platform::setDialogs(&dialogs);
    }
    ~JustContTest() override {
        platform::setDialogs(nullptr);
        resetEditState();
    }

    // The program editor's layer selector: 106 x 20, value box 100 wide at the right, bounds 0..count-1.
    void makeLayerSelector(JustCont& c, int count) {
        c.resize(106, 20);
        c.ValueLabWidth = 100;
        c.Align = 1;
        c.CommandType = 1;
        c.Init();
        c.SetMinMax(0, count - 1);
        c.ValueChanged = [this](JustCont&, int v) { changes.push_back(v); };
    }

    platform::ScriptedDialogs dialogs;
    std::vector<int> changes;
};

TEST_F(JustContTest, LabelsByCommandType) {
    const struct {
        int commandType;
        const char* label;
    } cases[] = {{0, "2"}, {1, "Layer 3"}, {2, "Zone 3"}};
    for (const auto& k : cases) {
        JustCont c;
        c.CommandType = k.commandType;
        c.Init();
        c.SetMinMax(0, 7);
        c.SetValue(2);
        EXPECT_EQ(c.ValueLabel, QString(k.label));
    }
    JustCont other;
    other.CommandType = 9;
    other.ValueLabel = "kept";
    other.Init();
    other.SetMinMax(0, 7);
    other.SetValue(4);
    EXPECT_EQ(other.ValueLabel, QString("kept"));
}

TEST_F(JustContTest, SetValueBelowMinStoresWithoutRelabelAndAboveMaxIsHeld) {
    JustCont c;
    makeLayerSelector(c, 4);
    c.SetValue(1);
    c.SetMinMax(1, 3);
    c.SetValue(0);
    EXPECT_EQ(c.Value(), 0);
    EXPECT_EQ(c.ValueLabel, QString("Layer 2"));
    // A stale value beyond the layers of the program never names a layer that is not there.
    c.SetValue(8);
    EXPECT_EQ(c.Value(), 3);
    EXPECT_EQ(c.ValueLabel, QString("Layer 4"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(JustContTest, IncrementAndValueQRaiseOnlyAsTheyShould) {
    JustCont c;
    makeLayerSelector(c, 4);
    c.SetValue(3);
    c.Increment(1);  // beyond Max
    c.Increment(0);  // no change
    c.Increment(-1);
    EXPECT_EQ(c.Value(), 2);
    c.setValueQ(2);  // the current value still raises
    EXPECT_EQ(changes, (std::vector<int>{2, 2}));

    editState().Pref_Control[0] = -1;
    c.Event_MouseWheel(120);
    EXPECT_EQ(c.Value(), 1);
    c.Index = -1;
    c.Event_MouseWheel(120);
    EXPECT_EQ(c.Value(), 1);
}

// A vertical slider too short for travel has no scale: the value under the pointer is the top of
// the range, never a value outside it.
TEST_F(JustContTest, ASliderWithoutTravelFindsNoValueOutsideItsRange) {
    for (const int height : {73, 60, 30}) {  // 73: strip top 14 + the 59 pixels that are no travel
        SCOPED_TRACE(height);
        JustCont c;
        c.resize(40, height);
        c.CntType = JustCont::VerticalSlider;
        c.Min = 0;
        c.Max = 127;
        c.Init();
        EXPECT_EQ(c.Range, 0.0F);
        for (const int y : {0, 20, 50, 200}) EXPECT_EQ(c.GetValueV(y), 127);
    }
}

TEST_F(JustContTest, PressOnTheValueBoxOpensTheLayerPopup) {
    editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 4);
    JustCont c;
    makeLayerSelector(c, 4);
    c.SetValue(0);
    int menus = 0;
    bool suppress = false;
    c.ShowMenu = [&](JustCont&) { ++menus; return suppress; };

    EXPECT_FALSE(c.Event_MouseDown(5, 10, false));  // left of the value box
    EXPECT_EQ(menus, 0);
    dialogs.menuAnswers.push_back(1);
    c.Event_MouseDown(50, 10, false);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    ASSERT_EQ(dialogs.menus[0].size(), 4u);
    EXPECT_EQ(dialogs.menus[0][1].text, "Layer 2");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(c.Value(), 0);  // the window sets it

    dialogs.menuAnswers.push_back(std::nullopt);  // dismissed
    c.Event_MouseDown(50, 10, false);
    suppress = true;
    c.Event_MouseDown(50, 10, false);
    EXPECT_EQ(dialogs.menus.size(), 2u);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(menus, 3);
}

TEST_F(JustContTest, ZonePopupOfCaptionAboveFieldIgnoresTheCaptionStrip) {
    editState().ZR5SET.SetZoneCount(test_seam::key, 3);
    JustCont c;
    c.resize(70, 34);
    c.ValueLabWidth = 70;
    c.CommandType = 2;
    c.Init();
    c.SetMinMax(0, 2);
    c.Event_MouseDown(20, 13, false);
    EXPECT_TRUE(dialogs.menus.empty());
    c.Event_MouseDown(20, 14, false);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    EXPECT_EQ(dialogs.menus[0].back().text, "Zone 3");
}

TEST_F(JustContTest, ContextualClickRaisesOnlyRightClick) {
    JustCont c;
    makeLayerSelector(c, 4);
    int rightClicks = 0;
    bool menuAsked = false;
    c.Right_Click = [&](JustCont&) { ++rightClicks; };
    c.ShowMenu = [&](JustCont&) { menuAsked = true; return false; };
    c.Event_MouseDown(2, 2, false);
    EXPECT_FALSE(c.Event_MouseDown(60, 9, true));
    EXPECT_EQ(rightClicks, 1);
    EXPECT_FALSE(menuAsked);
    EXPECT_EQ(c.Cur_X, 2);
    EXPECT_EQ(c.Cur_Y, 2);
}

TEST_F(JustContTest, DragFieldReportsReleases) {
    JustCont c;
    c.resize(60, 30);
    c.CntType = JustCont::DragField;
    c.ValueLabWidth = 40;
    c.Init();
    c.SetMinMax(0, 10);
    c.SetValue(4);
    int pops = 0;
    std::vector<int> ups;
    c.Pop_Cnt = [&](JustCont&) { ++pops; };
    c.Mouse_UP = [&](JustCont&, int v) { ups.push_back(v); };
    EXPECT_FALSE(c.Event_MouseDown(10, 13, false));  // on the caption, KnTop 13
    EXPECT_TRUE(c.Event_MouseDown(10, 20, false));
    EXPECT_EQ(c.KnobIndex, 10);
    c.Event_MouseUp(10, 20);
    EXPECT_TRUE(c.Event_MouseDown(10, 20, false));
    c.Event_MouseUp(11, 20);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(ups, (std::vector<int>{4}));
}

TEST_F(JustContTest, PopupWithoutProgramOrZonesShowsNothing) {
    editState().ZR5EDIT[0].reset();
    JustCont c;
    makeLayerSelector(c, 4);
    c.Event_MouseDown(50, 10, false);
    editState().CUR_CHANNEL = 16;
    c.Event_MouseDown(50, 10, false);
    JustCont z;
    z.resize(70, 20);
    z.ValueLabWidth = 70;
    z.Align = 1;
    z.CommandType = 2;
    z.Init();
    z.Event_MouseDown(30, 10, false);
    EXPECT_TRUE(dialogs.menus.empty());

    // A layer count read from a damaged program offers no more layers than a program can hold.
    editState().CUR_CHANNEL = 1;
    editState().ZR5EDIT[1]->SetLayerCount(test_seam::key, 40);
    c.Event_MouseDown(50, 10, false);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    EXPECT_EQ(dialogs.menus[0].size(), 32u);
}

TEST_F(JustContTest, Screenshot) {
    JustCont c;
    makeLayerSelector(c, 4);
    c.SetValue(2);
    const QImage shot = c.grab().toImage();
    shot.save("/tmp/zr5_value_control.png");
    EXPECT_EQ(shot.size(), QSize(106, 20));
    EXPECT_EQ(c.LabP.width(), 100);
    EXPECT_NE(shot.pixelColor(40, 10), shot.pixelColor(2, 10));
}

// The value box stands at the right whatever the screen's scale: the strip left of it holds nothing.
TEST_F(JustContTest, TheValueBoxStandsAtTheRightAtAnyScale) {
    JustCont c;
    makeLayerSelector(c, 4);
    c.SetValue(2);
    EXPECT_EQ(Skin::naturalSize(c.LabP), QSize(100, 18));
    const QImage shot = c.grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRgb background = shot.pixel(0, 0);
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < static_cast<int>(6 * scale); ++x) marked += shot.pixel(x, y) != background ? 1 : 0;
    }
    EXPECT_EQ(marked, 0);
    EXPECT_NE(shot.pixelColor(static_cast<int>(40 * scale), static_cast<int>(10 * scale)), QColor(background));
}

}  // namespace
