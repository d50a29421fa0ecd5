// The chain map (FXChainPanel): where slots, captions and the white line stand for 1 to 16 boxes,
// the hit test with its strict and inclusive borders, the picture drawn for a box count (a shorter
// chain leaves no trace of the longer one), a caption redrawn in its slot, clicks and contextual
// clicks reaching the host. One screenshot of a 16-box map on the editor's 513 x 60 control.

#include "editors/effects/chain/effect_chain_map.h"

#include <gtest/gtest.h>

#include <QDir>

#include <vector>

#include "editors/effects/chain/effect_chain_map_model.h"
#include "model/objects/edit_state.h"
#include "support/window_clicks.h"
#include "widgets/widget_events.h"

namespace effect_chain_map_test {

using ChainMapModel::Point;
using ChainMapModel::Rect;

constexpr QRgb kMapBackground = 0xFF141618;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Slots stand eight to a row, 60 pixels apart, with 30 between the rows, so slot 8 wraps back to x
// 20 at y 38. A caption starts 10 right of and 12 below its slot's corner: for slot 3 that is 20 +
// 3 * 60 + 10 = 210 and 8 + 12 = 20.
TEST(ChainMapGeometry, SlotsCaptionsAndLinesByBoxCount) {
    EXPECT_EQ(ChainMapModel::slotAt(0), (Point{20, 8}));
    EXPECT_EQ(ChainMapModel::slotAt(7), (Point{440, 8}));
    EXPECT_EQ(ChainMapModel::slotAt(8), (Point{20, 38}));
    EXPECT_EQ(ChainMapModel::slotAt(15), (Point{440, 38}));
    EXPECT_EQ(ChainMapModel::captionAt(3), (Point{210, 20}));
    EXPECT_EQ(ChainMapModel::captionAt(8), (Point{30, 50}));
    EXPECT_EQ(ChainMapModel::captionArea(2), (Rect{150, 10, 50, 20}));
    EXPECT_EQ(ChainMapModel::captionArea(9), (Rect{90, 40, 50, 20}));

    EXPECT_TRUE(ChainMapModel::signalLine(0).empty());
    EXPECT_EQ(ChainMapModel::signalLine(8), (std::vector<Rect>{{0, 16, 500, 2}}));
    // Past eight boxes the line runs on beyond the first row, down at x 578, back to x 0 at y 31
    // and down the left side to the second row. These four pieces do not depend on the count; only
    // the last bar does, 20 plus 60 for each box in its row: 80 for nine boxes, 500 for sixteen.
    const std::vector<Rect> back{{0, 16, 580, 2}, {578, 16, 2, 15}, {0, 31, 580, 2}, {0, 31, 2, 16}};
    std::vector<Rect> nine = back;
    nine.push_back({0, 47, 80, 2});
    EXPECT_EQ(ChainMapModel::signalLine(9), nine);
    std::vector<Rect> sixteen = back;
    sixteen.push_back({0, 47, 500, 2});
    EXPECT_EQ(ChainMapModel::signalLine(16), sixteen);
}

// Slot 0 takes x 21 to 79 and y 9 to 25; the border x 80 belongs to neither neighbour. The point
// 90,45 lies well inside slot 9 (80 to 140) and gives -1 only because nine boxes end at index 8.
TEST(ChainMapGeometry, HitTestTakesOnlyPointsInsideASlot) {
    const struct {
        int boxes, x, y, box;
    } cases[] = {
        {4, 21, 9, 0},   {4, 79, 25, 0},  {4, 20, 15, -1}, {4, 80, 15, -1},  // between slots: none
        {4, 81, 15, 1},  {4, 50, 8, -1},  {4, 50, 26, -1}, {4, 260, 15, -1}, // beyond the chain
        {9, 30, 39, 8},  {9, 30, 55, 8},  {9, 90, 45, -1}, {16, 470, 50, 15},
        {0, 30, 15, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChainMapModel::FindBev(c.boxes, c.x, c.y), c.box) << c.boxes << " boxes at " << c.x << "," << c.y;
    }
}

// The captions reach the panel through editState() and not through a call argument, so all sixteen
// are written again for each test and a caption changed by one test does not carry over to the
// next.
class ChainMapPanel : public ::testing::Test {
protected:
    ChainMapPanel() {
        for (std::size_t i = 0; i < 16; ++i) editState().ChainMapCaption[i] = "B" + std::to_string(i + 1);
        map.resize(513, 60);
        map.show();
    }
    QImage picture() {
        (void)map.grab();  // paints: the first paint makes the picture
        // One fixed pixel format lets two pictures be compared as whole images as well as pixel by
        // pixel.
        return map.picture().convertToFormat(QImage::Format_ARGB32);
    }
    FXChainPanel map;
};

TEST_F(ChainMapPanel, PictureFollowsTheBoxCount) {
    map.setChain(6);
    EXPECT_EQ(map.NoOfFX(), 6) << "before the first paint the count is kept";
    QImage six = picture();
    EXPECT_NE(six.pixel(320 + 30, 20), kMapBackground) << "slot 5 drawn";
    // Six boxes give a line of 20 + 6 * 60 = 380 pixels, so 379 is its last column and 17 the
    // lower of its two rows.
    EXPECT_EQ(six.pixel(379, 17), kWhite) << "the line reaches the sixth slot's end";

    map.setChain(4);
    const QImage four = picture();
    EXPECT_EQ(four.pixel(320 + 30, 20), kMapBackground) << "no trace of slot 5";
    // With four boxes the line ends at 260. Column 270 lay under slot 4 of the longer chain, while
    // column 10 below is left of the first slot, where the line shows for any chain that has
    // boxes.
    EXPECT_EQ(four.pixel(270, 17), kMapBackground) << "nor of its line";
    EXPECT_EQ(four.pixel(10, 17), kWhite);

    map.setChain(16);
    const QImage sixteen = picture();
    EXPECT_EQ(sixteen.pixel(1, 40), kWhite) << "the line down on the left";
    EXPECT_NE(sixteen.pixel(450, 45), kMapBackground) << "the last slot at (440, 38)";
    ASSERT_TRUE(sixteen.save(window_clicks::shotPath("effect_chain_map.png")));
}

TEST_F(ChainMapPanel, CaptionOfOneSlotIsRedrawnInItsSlot) {
    map.setChain(9);
    const QImage before = picture();
    editState().ChainMapCaption[8] = "WWWW";
    map.SetCaption(8);
    const QImage after = picture();
    int changed = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 513; ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            // The allowed area is the corner of slot 8 at (20, 38) plus 59 by 18 pixels. Column
            // 79, where the line shows between two slots, is already outside it.
            EXPECT_TRUE(x >= 20 && x < 79 && y >= 38 && y < 56) << "outside the first slot of the second row: " << x << "," << y;
        }
    }
    EXPECT_GT(changed, 0);
    editState().ChainMapCaption[9] = "XXXX";
    map.SetCaption(9);
    EXPECT_EQ(picture(), after) << "a box beyond the chain draws nothing";
}

TEST(ChainMapClicks, ClicksOnSlotsReachTheHost) {
    QWidget host;
    host.resize(1026, 620);
    // Declared after its parent, the map is destroyed first and takes itself off the host; in the
    // other order the host would delete an object that lives on the stack.
    FXChainPanel map(&host);
    map.resize(513, 60);
    std::vector<std::vector<int>> heard;
    map.handlers.Click = [&](int box) { heard.push_back({box}); };
    map.handlers.PopUp = [&](int box, int x, int y) { heard.push_back({box, x, y}); };
    map.move(490, 8);
    map.setChain(9);
    widget_events::press(map, QPoint(100, 15));
    widget_events::release(map, QPoint(100, 15));
    widget_events::press(map, QPoint(80, 15));  // between two slots: not taken
    widget_events::release(map, QPoint(80, 15));
    // Both handlers write to one list and are told apart by the entry's length. The pop-up point
    // arrives in the host's coordinates: 30 + 490 = 520 and 45 + 8 = 53.
    widget_events::press(map, QPoint(30, 45), Qt::RightButton);
    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{1}, {8, 520, 53}}));
}

}  // namespace effect_chain_map_test
