// The drawing pass of the algorithm diagram at both sizes: what it draws before any wiring (the
// edge stubs, the stubs of every box and of the diagram output), the anchors it works out, the
// boxes it draws last, the NoOuts resets, the order of the wiring routines, and the index checks.
// The wiring routines' own pipes are tested with their files; nothing here counts on them.

#include "widgets/algorithm/diagram_pass.h"

#include <gtest/gtest.h>

#include <vector>

#include "recording_canvas.h"
#include "widgets/algorithm/diagram_wiring_order.h"

namespace {

using namespace Alg_Fun_Module;
using diagram_test::H;
using diagram_test::Piece;
using diagram_test::RecordingCanvas;

Piece passBox(int stage, int further, int x, int y, int width, int height, const std::string& caption = "") {
    return {'B', x, y, width, height, stage, further, caption};
}

// One pass of `model` at a size, with what it drew and worked out.
struct PassDrawn {
    RecordingCanvas canvas;
    DiagramAnchors anchors;
};

PassDrawn drawPass(const DiagramGeometry& geometry, AlgControl& model) {
    PassDrawn drawn;
    AlgDiagramPass pass(geometry, model, drawn.canvas);
    pass.SetAlg();
    drawn.anchors = pass.anchors();
    return drawn;
}

// The first `n` pieces drawn: everything before the wiring routines run.
std::vector<Piece> firstPassPieces(const RecordingCanvas& canvas, std::size_t n) {
    const auto end = static_cast<std::ptrdiff_t>(std::min(n, canvas.pieces.size()));
    return {canvas.pieces.begin(), canvas.pieces.begin() + end};
}

// A fresh model (grouping 0, single lines, sources 0): the edge stubs, an input and an output stub
// per stage, the stub of the diagram output, then (after the wiring) the four boxes, last.
TEST(DiagramPass, AFreshModelDrawsItsStubsFirstAndFourBoxesLast) {
    struct Size {
        const char* name;
        const DiagramGeometry& geometry;
        std::vector<Piece> stubs;
        std::vector<Piece> boxes;
        std::array<int, 4> outLeft;
        int middle;
    };
    const Size sizes[] = {
        {"full", kFullDiagram,
         {H(0, 22, 10), H(0, 40, 10), H(25, 40, 25), H(80, 40, 25), H(125, 40, 25), H(180, 40, 25), H(225, 40, 25),
          H(280, 40, 25), H(325, 40, 25), H(380, 40, 25), H(425, 40, 25)},
         {passBox(0, 0, 30, 31, 70, 22), passBox(1, 0, 130, 31, 70, 22), passBox(2, 0, 230, 31, 70, 22),
          passBox(3, 0, 330, 31, 70, 22)},
         {105, 205, 305, 405},
         40},
        {"compact", kCompactDiagram,
         {H(0, 7, 3), H(0, 12, 3), H(10, 12, 10), H(22, 12, 10), H(35, 12, 10), H(47, 12, 10), H(60, 12, 10),
          H(72, 12, 10), H(85, 12, 10), H(97, 12, 10), H(110, 12, 10)},
         {passBox(0, 0, 13, 9, 17, 7), passBox(1, 0, 38, 9, 17, 7), passBox(2, 0, 63, 9, 17, 7),
          passBox(3, 0, 88, 9, 17, 7)},
         {32, 57, 82, 107},
         12},
    };
    for (const Size& size : sizes) {
        AlgControl model;
        const PassDrawn drawn = drawPass(size.geometry, model);
        EXPECT_EQ(drawn.canvas.clears, 1) << size.name;
        EXPECT_EQ(firstPassPieces(drawn.canvas, size.stubs.size()), size.stubs) << size.name;
        EXPECT_EQ(drawn.canvas.boxes(), size.boxes) << size.name;
        const std::vector<Piece>& all = drawn.canvas.pieces;
        ASSERT_GE(all.size(), 4u);
        EXPECT_EQ(std::vector<Piece>(all.end() - 4, all.end()), size.boxes) << size.name << ": boxes come last";
        EXPECT_EQ(drawn.anchors.BOXE, (std::array<bool, 5>{true, true, true, true, false})) << size.name;
        EXPECT_EQ(drawn.anchors.PointOutLeft, size.outLeft) << size.name;
        for (const auto& rows : drawn.anchors.PointINTop) EXPECT_EQ(rows[0], size.middle) << size.name;
    }
}

// Each grouping's boxes (first stage, further stages, x, width), the stages that begin a box and
// where each box's pipes leave, at both sizes.
TEST(DiagramPass, BoxesAndAnchorsOfEveryGrouping) {
    struct Case {
        int grouping;
        std::array<bool, 4> begins;
        std::vector<std::array<int, 4>> fullBoxes, compactBoxes;  // stage, further, x, width
        std::array<int, 4> fullOut, compactOut;                    // PointOutLeft; 0 where no box begins
    };
    const Case cases[] = {
        {0, {true, true, true, true}, {{0, 0, 30, 70}, {1, 0, 130, 70}, {2, 0, 230, 70}, {3, 0, 330, 70}},
         {{0, 0, 13, 17}, {1, 0, 38, 17}, {2, 0, 63, 17}, {3, 0, 88, 17}}, {105, 205, 305, 405}, {32, 57, 82, 107}},
        {1, {true, false, true, true}, {{0, 1, 30, 170}, {2, 0, 230, 70}, {3, 0, 330, 70}},
         {{0, 1, 13, 42}, {2, 0, 63, 17}, {3, 0, 88, 17}}, {205, 0, 305, 405}, {57, 0, 82, 107}},
        {2, {true, true, false, true}, {{0, 0, 30, 70}, {1, 1, 130, 170}, {3, 0, 330, 70}},
         {{0, 0, 13, 17}, {1, 1, 38, 42}, {3, 0, 88, 17}}, {105, 305, 0, 405}, {32, 82, 0, 107}},
        {3, {true, false, false, true}, {{0, 2, 30, 270}, {3, 0, 330, 70}}, {{0, 2, 13, 67}, {3, 0, 88, 17}},
         {305, 0, 0, 405}, {82, 0, 0, 107}},
        {4, {true, true, true, false}, {{0, 0, 30, 70}, {1, 0, 130, 70}, {2, 1, 230, 170}},
         {{0, 0, 13, 17}, {1, 0, 38, 17}, {2, 1, 63, 42}}, {105, 205, 405, 0}, {32, 57, 107, 0}},
        {5, {true, false, true, false}, {{0, 1, 30, 170}, {2, 1, 230, 170}}, {{0, 1, 13, 42}, {2, 1, 63, 42}},
         {205, 0, 405, 0}, {57, 0, 107, 0}},
        {6, {true, true, false, false}, {{0, 0, 30, 70}, {1, 2, 130, 270}}, {{0, 0, 13, 17}, {1, 2, 38, 67}},
         {105, 405, 0, 0}, {32, 107, 0, 0}},
        {7, {true, false, false, false}, {{0, 3, 30, 370}}, {{0, 3, 13, 92}}, {405, 0, 0, 0}, {107, 0, 0, 0}},
        {9, {true, false, false, false}, {}, {}, {105, 0, 0, 0}, {32, 0, 0, 0}},  // no grouping: no box
    };
    for (const Case& c : cases) {
        for (const bool full : {true, false}) {
            AlgControl model;
            model.AlgTypeNo = c.grouping;
            model.Caption = {"A", "B", "C", "D"};
            const PassDrawn drawn = drawPass(full ? kFullDiagram : kCompactDiagram, model);
            std::vector<Piece> expected;
            for (const auto& [stage, further, x, width] : full ? c.fullBoxes : c.compactBoxes) {
                const std::string caption = full ? model.Caption[static_cast<std::size_t>(stage)] : "";
                expected.push_back(full ? passBox(stage, further, x, 31, width, 22, caption)
                                        : passBox(stage, further, x, 9, width, 7));
            }
            const char* size = full ? "full" : "compact";
            EXPECT_EQ(drawn.canvas.boxes(), expected) << c.grouping << " " << size;
            for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(drawn.anchors.BOXE[k], c.begins[k]) << c.grouping << " " << k;
            EXPECT_EQ(drawn.anchors.PointOutLeft, full ? c.fullOut : c.compactOut) << c.grouping << " " << size;
        }
    }
}

// Stages inside a box lose their outputs before the wiring; a stage that begins a box keeps its
// own, and without a grouping nothing changes.
TEST(DiagramPass, StagesInsideABoxAreSetToOneOutput) {
    struct Case {
        int grouping;
        std::array<int, 4> noOuts;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}}, {1, {1, 0, 1, 1}}, {2, {1, 1, 0, 1}}, {3, {1, 0, 0, 1}},  {4, {1, 1, 1, 0}},
        {5, {1, 0, 1, 0}}, {6, {1, 1, 0, 0}}, {7, {1, 0, 0, 0}}, {9, {1, 1, 1, 1}}, {-1, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        AlgControl model;
        model.AlgTypeNo = c.grouping;
        model.NoOuts = {1, 1, 1, 1};
        drawPass(kCompactDiagram, model);
        EXPECT_EQ(model.NoOuts, c.noOuts) << c.grouping;
    }
}

// The frame of one stage by its line counts: two lines use the A and B rows, any other count than
// 0 or 1 draws no stub and leaves the rows alone; a stage that begins no box draws nothing.
TEST(DiagramPass, SetInputsDrawsTheStubsOfTheLineCounts) {
    struct Case {
        const char* what;
        bool full;
        int grouping, stage, noIns, noOuts;
        std::vector<Piece> pieces;
        std::array<int, 2> inTop, outTop;
        int outLeft;
    };
    const Case cases[] = {
        {"3+1, two outputs", true, 3, 0, 0, 1, {H(25, 40, 25), H(280, 33, 25), H(280, 47, 25)}, {40, 0}, {33, 47}, 305},
        {"3+1, two outputs", false, 3, 0, 0, 1, {H(10, 12, 10), H(72, 10, 10), H(72, 14, 10)}, {12, 0}, {10, 14}, 82},
        {"two inputs", true, 2, 1, 1, 0, {H(125, 33, 25), H(125, 47, 25), H(280, 40, 25)}, {33, 47}, {40, 0}, 305},
        {"two inputs", false, 2, 1, 1, 0, {H(35, 10, 10), H(35, 14, 10), H(72, 12, 10)}, {10, 14}, {12, 0}, 82},
        {"bad counts", true, 0, 2, 2, -1, {}, {0, 0}, {0, 0}, 305},
        {"bad counts", false, 0, 2, 2, -1, {}, {0, 0}, {0, 0}, 82},
        {"inside a box", true, 7, 2, 0, 0, {}, {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        AlgControl model;
        model.AlgTypeNo = c.grouping;
        model.NoIns[static_cast<std::size_t>(c.stage)] = c.noIns;
        model.NoOuts[static_cast<std::size_t>(c.stage)] = c.noOuts;
        RecordingCanvas canvas;
        AlgDiagramPass pass(c.full ? kFullDiagram : kCompactDiagram, model, canvas);
        pass.SetInputs(c.stage);
        const auto s = static_cast<std::size_t>(c.stage);
        EXPECT_EQ(canvas.pieces, c.pieces) << c.what << (c.full ? " full" : " compact");
        EXPECT_EQ(pass.anchors().PointINTop[s], c.inTop) << c.what;
        EXPECT_EQ(pass.anchors().PointOutTop[s], c.outTop) << c.what;
        EXPECT_EQ(pass.anchors().PointOutLeft[s], c.outLeft) << c.what;
    }
}

// The diagram output's rows and stubs follow NoIns(4) alone; the full stubs run past the picture's
// right edge (x 440) and the compact ones lie wholly beyond it (x 110), as the canvases clip them.
TEST(DiagramPass, SetOutputModeByTheOutputsLineCount) {
    struct Case {
        bool full;
        int noIns;
        std::vector<Piece> pieces;
        std::array<int, 2> rows;
    };
    const Case cases[] = {
        {true, 0, {H(425, 40, 25)}, {40, 0}},
        {true, 1, {H(425, 33, 25), H(425, 47, 25)}, {33, 47}},
        {true, 2, {}, {0, 0}},
        {false, 0, {H(110, 12, 10)}, {12, 0}},
        {false, 1, {H(110, 10, 10), H(110, 14, 10)}, {10, 14}},
        {false, -1, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (const int grouping : {0, 7, 12}) {
            AlgControl model;
            model.AlgTypeNo = grouping;
            model.NoOuts = {1, 1, 1, 1};
            model.NoIns[4] = c.noIns;
            RecordingCanvas canvas;
            AlgDiagramPass pass(c.full ? kFullDiagram : kCompactDiagram, model, canvas);
            pass.SetOutputMode();
            EXPECT_EQ(canvas.pieces, c.pieces) << c.full << " " << c.noIns << " " << grouping;
            EXPECT_EQ(pass.anchors().PointINTop[4], c.rows) << c.full << " " << c.noIns;
        }
    }
}

// Which wiring routines run after ConnectIN0: the points that begin a box, single or A then B,
// then the diagram output; any count other than 0 counts as two lines.
TEST(DiagramPass, WiringOrderFollowsTheGroupingAndTheLineCounts) {
    using W = WiringStep;
    struct Case {
        int grouping;
        std::array<int, 5> noIns;
        std::vector<W> order;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, {W::IN1S, W::IN2S, W::IN3S, W::IN4S}},
        {2, {0, 1, 0, 0, 0}, {W::IN1DA, W::IN1DB, W::IN3S, W::IN4S}},
        {1, {0, 1, 1, 1, 1}, {W::IN2DA, W::IN2DB, W::IN3DA, W::IN3DB, W::IN4DA, W::IN4DB}},
        {6, {0, 2, 0, 0, 0}, {W::IN1DA, W::IN1DB, W::IN4S}},
        {5, {0, 0, 0, 1, 0}, {W::IN2S, W::IN4S}},
        {7, {1, 1, 1, 1, 0}, {W::IN4S}},
        {9, {0, 0, 0, 0, 1}, {W::IN4DA, W::IN4DB}},
        {-3, {0, 1, 1, 1, 0}, {W::IN4S}},
    };
    for (const Case& c : cases) EXPECT_EQ(WiringOrder(c.grouping, c.noIns), c.order) << c.grouping;
}

// Every pass starts its anchors from nothing: a stage that begins a box only in the algorithm
// drawn before keeps none of its rows or output column.
TEST(DiagramPass, AnchorsStartFromNothingAtEveryPass) {
    AlgControl model;
    model.NoIns = {1, 1, 1, 1, 1};
    const PassDrawn first = drawPass(kFullDiagram, model);
    EXPECT_EQ(first.anchors.PointOutLeft[1], 205);
    model.AlgTypeNo = 7;
    const PassDrawn second = drawPass(kFullDiagram, model);
    EXPECT_FALSE(second.anchors.BOXE[1]);
    EXPECT_EQ(second.anchors.PointOutLeft[1], 0);
    EXPECT_EQ(second.anchors.PointINTop[1], (std::array<int, 2>{0, 0}));
}

// Indexes outside the stages draw nothing and write nothing.
TEST(DiagramPass, StagesOutsideZeroToThreeDrawNothing) {
    AlgControl model;
    model.Caption = {"A", "B", "C", "D"};
    RecordingCanvas canvas;
    AlgDiagramPass pass(kFullDiagram, model, canvas);
    for (const int stage : {-1, 4, 1000}) pass.SetInputs(stage);
    for (const auto& [stage, further] : {std::pair{-1, 0}, {4, 0}, {3, 1}, {0, 4}, {1, -1}}) {
        pass.MakeBox(stage, further);
    }
    EXPECT_TRUE(canvas.pieces.empty());
    const DiagramAnchors none;
    EXPECT_EQ(pass.anchors().BOXE, none.BOXE);
    EXPECT_EQ(pass.anchors().PointOutLeft, none.PointOutLeft);

    pass.MakeBox(2, 1);
    EXPECT_EQ(canvas.pieces, (std::vector<Piece>{passBox(2, 1, 230, 31, 170, 22, "C")}));
}

}  // namespace
