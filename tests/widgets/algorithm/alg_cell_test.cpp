// The algorithm diagram cell: its frame, the press on a box, DisplayAlg's report of the boxes, and
// the hit test and boxes of each grouping.

#include "widgets/algorithm/alg_cell.h"

#include <gtest/gtest.h>

#include "model/objects/edit_state.h"
#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::AlgClass;

// A diagram with a plain picture, a box per 100 pixels and chosen box flags.
class FakeDiagram final : public Alg_Fun_Module::AlgDiagram {
public:
    FakeDiagram() {
        picture.fill(QColor(0x204060));
    }
    const QImage& GG() override { return picture; }
    bool BOXE(int stage) const override { return boxe[static_cast<std::size_t>(stage)]; }
    int GetBox(int x, int y) const override {
        asked.emplace_back(x, y);
        return x < 100 ? -1 : x / 100 - 1;
    }
    QImage picture{440, 82, QImage::Format_ARGB32};
    std::array<bool, 5> boxe{true, false, true, false, false};
    mutable std::vector<std::pair<int, int>> asked;
};

TEST(AlgorithmBoxes, GetBoxHoldsXStrictlyInsideTheBoxesOfTheGrouping) {
    struct Case {
        int grouping, x, y, box;
    };
    const Case cases[] = {
        {0, 31, 40, 0},  {0, 30, 40, -1}, {0, 99, 40, 0},  {0, 100, 40, -1}, {0, 131, 40, 1},
        {0, 399, 33, 3}, {0, 50, 65, 0},  {0, 50, 32, -1}, {0, 50, 66, -1},
        {7, 250, 50, 0}, {7, 399, 50, 0}, {7, 400, 50, -1},  // one box of four stages
        {5, 199, 50, 0}, {5, 231, 50, 2},                    // 2+2
        {6, 131, 50, 1}, {6, 120, 50, -1},                   // 1+3: the gap between the boxes
        {9, 50, 40, -1}, {-1, 50, 40, -1},                   // no grouping: no box anywhere
    };
    for (const Case& c : cases) {
        Alg_Fun_Module::AlgControl model;
        model.AlgTypeNo = c.grouping;
        EXPECT_EQ(Alg_Fun_Module::GetBox(model, c.x, c.y), c.box) << c.grouping << " at " << c.x << "," << c.y;
    }
    const std::vector<Alg_Fun_Module::DiagramBox> three = Alg_Fun_Module::DiagramBoxes(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].width, 270);
    EXPECT_EQ(three[1].left, 330);
}

TEST(AlgorithmBoxes, GetBoxOfEveryGroupingAtThePointsAcrossTheDiagram) {
    struct Case {
        int x, y;
        std::array<int, 9> box;  // groupings 0 to 7, then 8
    };
    const Case cases[] = {
        {50, 40, {0, 0, 0, 0, 0, 0, 0, 0, -1}},
        {150, 40, {1, 0, 1, 0, 1, 0, 1, 0, -1}},
        {350, 40, {3, 3, 3, 3, 2, 2, 1, 0, -1}},
        {115, 40, {-1, 0, -1, 0, -1, 0, -1, 0, -1}},  // the gap after stage 0, inside a wider box
        {150, 32, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {150, 66, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {150, 33, {1, 0, 1, 0, 1, 0, 1, 0, -1}},
        {150, 65, {1, 0, 1, 0, 1, 0, 1, 0, -1}},
        {400, 40, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        for (int grouping = 0; grouping <= 8; ++grouping) {
            Alg_Fun_Module::AlgControl model;
            model.AlgTypeNo = grouping;
            EXPECT_EQ(Alg_Fun_Module::GetBox(model, c.x, c.y), c.box[static_cast<std::size_t>(grouping)])
                << grouping << " at " << c.x << "," << c.y;
        }
    }
}

TEST(AlgCell, APressOnABoxAsksForItsMenuWithTheUnchangedX) {
    FakeDiagram diagram;
    AlgClass cell(nullptr, &diagram);
    cell.resize(440, 90);
    std::vector<std::pair<int, int>> menus;
    cell.ShowMenu = [&](AlgClass&, int x, int box) { menus.emplace_back(x, box); };

    widget_events::press(cell, {50, 40});  // on no box
    EXPECT_TRUE(menus.empty());
    widget_events::press(cell, {321, 44});
    EXPECT_EQ(menus, (std::vector<std::pair<int, int>>{{321, 2}}));
    EXPECT_EQ(diagram.asked.back(), std::make_pair(317, 41));  // in the picture, which lies at (4, 3)
}

// The boxes are hit where they are painted: the picture lies at (4, 3) in the cell.
TEST(AlgCell, APressIsTestedWhereThePictureIsPainted) {
    editState().AlgCnt = Alg_Fun_Module::AlgControl{};  // four boxes, the first from x 30 to 100
    AlgClass cell;
    cell.resize(464, 90);
    std::vector<std::pair<QPoint, int>> menus;
    for (const QPoint at : {QPoint(103, 43), QPoint(32, 43), QPoint(51, 68), QPoint(52, 35)}) {
        cell.ShowMenu = [&menus, at](AlgClass&, int, int box) { menus.emplace_back(at, box); };
        widget_events::press(cell, at);
    }
    // The right end of box 0 and the band's last row hit it; left of the box and above the band do not.
    EXPECT_EQ(menus, (std::vector<std::pair<QPoint, int>>{{QPoint(103, 43), 0}, {QPoint(51, 68), 0}}));
}

TEST(AlgCell, DisplayAlgReportsWhichStagesBeginABox) {
    AlgClass cell;
    cell.DisplayAlg();  // no handler: only repaints

    std::vector<std::array<bool, 3>> reports;
    cell.SetEvent = [&](AlgClass&, bool b1, bool b2, bool b3) { reports.push_back({b1, b2, b3}); };
    for (const int grouping : {7, 0, 2}) {
        editState().AlgCnt.AlgTypeNo = grouping;
        cell.DisplayAlg();
    }
    EXPECT_EQ(reports, (std::vector<std::array<bool, 3>>{{false, false, false}, {true, true, true}, {true, false, true}}));
}

TEST(AlgCell, TheFrameShowsWholeBesideAWideCellAndUnderThePictureInANarrowOne) {
    FakeDiagram diagram;
    const auto pixelAt = [&](int w, QPoint at) {
        AlgClass cell(nullptr, &diagram);
        cell.resize(w, 90);
        return cell.grab().toImage().pixel(at) & 0xFFFFFF;
    };
    EXPECT_EQ(pixelAt(464, {463, 50}), 0x303133u);
    EXPECT_EQ(pixelAt(464, {462, 50}), 0x414244u);
    EXPECT_EQ(pixelAt(464, {461, 50}), 0x383936u);
    EXPECT_EQ(pixelAt(464, {200, 0}), 0x131415u);
    EXPECT_EQ(pixelAt(464, {1, 40}), 0x000000u);
    EXPECT_EQ(pixelAt(464, {4, 3}), 0x204060u);
    EXPECT_EQ(pixelAt(440, {439, 50}), 0x204060u);  // the picture covers the right-hand lines
    EXPECT_EQ(pixelAt(440, {439, 86}), 0x303133u);
}

TEST(AlgCell, Screenshot) {
    editState().AlgCnt.AlgTypeNo = 2;
    editState().AlgCnt.Caption = {"Filter", "Chorus", "", "Amp"};
    AlgClass cell;
    cell.resize(464, 90);
    const QImage shot = cell.grab().toImage();
    shot.save("/tmp/alg_cell.png");
    EXPECT_EQ(shot.size(), QSize(464, 90) * cell.devicePixelRatioF());
    EXPECT_GT(widget_events::colourCount(shot), 5u);
}

}  // namespace
