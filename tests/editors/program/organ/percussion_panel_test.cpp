// The percussion panel: its list and rectangles, presses between touching rows and inside the key
// click frame, the row labels placed by the knobs, an edit through the organ edit path, edits
// refused while the current channel holds no organ-mode program, hidden controls given neither glass
// nor picture, and the wheel over no control.

#include "editors/program/organ/percussion_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "editors/program/organ/organ_pages_fixture.h"
#include "widgets/widget_events.h"

namespace percussion_panel_test {

using namespace OrganPanels;

class PercussionPanelTest : public organ_pages_fixture::OrganPagesFixture {
protected:
    void open() {
        panel.show();
        (void)panel.grab();
    }
    QHC_PercCon panel;
};

TEST_F(PercussionPanelTest, ListsItsControlsAtTheirPlaces) {
    open();
    EXPECT_EQ(panel.CntP(), std::vector<int>(kPercList.begin(), kPercList.end()));
    EXPECT_EQ(panel.size(), QSize(710, 351));
    struct Place {
        int n;
        QRect rect;
        int type;
        int text;
    };
    constexpr int L = StSVirPRGCont::kLed;
    constexpr int V = StSVirPRGCont::kValueBox;
    constexpr int K = StSVirPRGCont::kKnob;
    constexpr int D = StSVirPRGCont::kDragField;
    std::vector<Place> places{
        {43, {28, 33, 129, 24}, L, 26},   {46, {28, 56, 152, 24}, V, 13},   {45, {28, 81, 152, 24}, V, 6},
        {44, {28, 106, 152, 24}, V, 14},  {51, {74, 142, 60, 80}, K, 15},   {48, {28, 233, 152, 24}, V, 18},
        {49, {28, 258, 152, 24}, V, 18},  {47, {28, 285, 152, 24}, V, 18},  {9, {537, 48, 120, 24}, L, 26},
        {41, {537, 71, 143, 24}, D, 24},  {42, {537, 94, 143, 24}, D, 20},  {50, {537, 117, 143, 24}, D, 15},
        {83, {537, 140, 143, 24}, D, 15}, {66, {537, 163, 143, 24}, D, 24}, {40, {537, 186, 143, 24}, D, 0},
        {81, {537, 215, 143, 24}, V, 21}, {82, {537, 238, 143, 24}, V, 21},
    };
    for (int row = 0; row < 4; ++row) {
        const int top = 14 + 79 * row;
        places.push_back({52 + row, {283, top, 60, 80}, K, 16});
        places.push_back({56 + row, {359, top, 64, 80}, K, 17});
        places.push_back({60 + row, {439, top, 60, 80}, K, 16});
    }
    ASSERT_EQ(places.size(), kPercList.size());
    for (const Place& p : places) {
        const StSVirPRGCont& d = organ(p.n);
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), p.rect) << p.n;
        EXPECT_EQ(d.CntType, p.type) << p.n;
        EXPECT_EQ(d.Param, p.text) << p.n;
        EXPECT_EQ(d.Group, 253) << p.n;
    }
}

TEST_F(PercussionPanelTest, PressesBetweenTouchingRowsHitOneControl) {
    open();
    struct Case {
        QPoint at;
        int hit;
    };
    for (const Case c : {Case{{600, 71}, 9}, Case{{600, 72}, 41}, Case{{530, 30}, -1}, Case{{300, 93}, 52},
                         Case{{300, 94}, 53}, Case{{2, 2}, -1}}) {
        EXPECT_EQ(panel.FindControl(c.at.x(), c.at.y()), c.hit) << c.at.x() << "," << c.at.y();
    }
    widget_events::press(panel, {530, 30});
    widget_events::release(panel, {530, 30});
    EXPECT_EQ(panel.Cur_Cnt(), -1);
    widget_events::hover(panel, {530, 30});
    EXPECT_FALSE(widget_events::wheel(panel, {600, 80}, 120));
}

TEST_F(PercussionPanelTest, RowLabelsFollowThePercussionLevelKnobs) {
    const std::vector<SkinText> labels = PercRowLabelTexts();
    ASSERT_EQ(labels.size(), 4U);
    const int baselines[] = {64, 143, 222, 301};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].x, 213);
        EXPECT_EQ(labels[i].y, baselines[i]);
        EXPECT_EQ(labels[i].text, std::string(kPercRowLabels[i].text));
    }
}

// A drag on "Volume" of the key click goes through the organ edit path; while the current channel
// holds no organ-mode program the same drag and a wheel turn change nothing.
TEST_F(PercussionPanelTest, EditsGoOutOnlyForAnOrganModeProgram) {
    open();
    setOrganValue(41, 96);
    panel.Par_SetValue(41);
    widget_events::press(panel, {670, 83});
    widget_events::drag(panel, {690, 83});
    widget_events::release(panel, {690, 83});
    EXPECT_EQ(panel.Cur_Cnt(), 41);
    EXPECT_EQ(organValue(41), 116);

    editState().QH7_MODE[kOrganChannel] = false;
    const int volume = organValue(41);
    widget_events::press(panel, {670, 83});
    widget_events::drag(panel, {600, 83});
    widget_events::release(panel, {600, 83});
    widget_events::hover(panel, {670, 83});
    widget_events::wheel(panel, {670, 83}, 120);
    EXPECT_EQ(organValue(41), volume);

    // A press let through before the program changed drags nothing afterwards.
    editState().QH7_MODE[kOrganChannel] = true;
    widget_events::press(panel, {670, 83});
    editState().QH7_MODE[kOrganChannel] = false;
    widget_events::drag(panel, {640, 83});
    widget_events::release(panel, {640, 83});
    EXPECT_EQ(organValue(41), volume);
}

// A control hidden when the panel opens gets no glass and no picture, and its redraw draws nothing.
TEST_F(PercussionPanelTest, HiddenControlsGetNeitherGlassNorPicture) {
    organ(51).Visible = false;
    open();
    const QRect area(74, 142, 60, 80);
    EXPECT_EQ(rgb(panel.buffer().copy(area)), rgb(panel.skin().copy(area)));
    setOrganValue(51, 100);
    panel.Par_SetValue(51);
    EXPECT_EQ(rgb(panel.buffer().copy(area)), rgb(panel.skin().copy(area)));
    organ(51).Visible = true;
    panel.Par_SetValue(51);
    EXPECT_NE(rgb(panel.buffer().copy(area)), rgb(panel.skin().copy(area)));
}

}  // namespace percussion_panel_test
