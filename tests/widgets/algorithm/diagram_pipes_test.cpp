// The eighteen pipe drawers of the algorithm diagram at both sizes: every drawer's pieces from the
// output point of its source box (as SetInputs places it) to its input, the bridge lanes of the
// three source stages above and below the boxes, and the indexes that draw nothing.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "recording_canvas.h"
#include "widgets/algorithm/diagram_pass.h"

namespace diagram_pipes_test {

using namespace Alg_Fun_Module;
using diagram_test::H;
using diagram_test::Piece;
using diagram_test::RecordingCanvas;
using diagram_test::V;

constexpr int kStraight = -1;  // no destination: a straight pipe

struct PipeCase {
    const char* what;
    const DiagramGeometry* size;
    int grouping;
    PipeOut out;
    PipeIn in;
    int a;
    int b;  // kStraight, or the input point a bridge ends at
    std::vector<Piece> pieces;
};

// The pieces one drawer draws on a pass whose anchors SetInputs(0..3) has set for `grouping`.
std::vector<Piece> PipePieces(const DiagramGeometry& size, int grouping, PipeOut out, PipeIn in, int a, int b) {
    AlgControl model;
    model.AlgTypeNo = grouping;
    RecordingCanvas canvas;
    AlgDiagramPass pass(size, model, canvas);
    for (int stage = 0; stage < 4; ++stage) pass.SetInputs(stage);
    canvas.pieces.clear();
    if (b == kStraight) {
        pass.Str(out, in, a);
    } else {
        pass.Bridge(out, in, a, b);
    }
    return canvas.pipes();
}

const DiagramGeometry* const kFull = &kFullDiagram;
const DiagramGeometry* const kCompact = &kCompactDiagram;

TEST(DiagramPipes, EveryDrawerRunsFromTheOutputPointToItsInputAtBothSizes) {
    using enum PipeOut;
    using enum PipeIn;
    const std::vector<PipeCase> cases = {
        // Straight pipes, full size, one-column boxes (output points 105, 205, 305, 405).
        {"Con_OUT_IN_Str(3) ends at the diagram output", kFull, 0, OUT, IN, 3, kStraight, {H(405, 40, 20)}},
        {"Con_OUT_IN_Str(0) from a two-column box", kFull, 1, OUT, IN, 0, kStraight, {H(205, 40, 20)}},
        {"Con_OUTA_INA_Str(1)", kFull, 0, OUTA, INA, 1, kStraight, {H(205, 33, 20)}},
        {"Con_OUTB_INB_Str(2)", kFull, 0, OUTB, INB, 2, kStraight, {H(305, 47, 20)}},
        {"Con_OUT_INA_Str(0): its rise covers the middle row", kFull, 0, OUT, INA, 0, kStraight,
         {H(105, 40, 20), V(125, 33, 10)}},
        {"Con_OUTA_IN_Str(0): its drop stops above the middle row", kFull, 0, OUTA, IN, 0, kStraight,
         {H(105, 33, 20), V(125, 33, 7)}},
        {"Con_OUT_INB_Str(1)", kFull, 0, OUT, INB, 1, kStraight, {H(205, 40, 10), V(215, 40, 10), H(215, 47, 10)}},
        {"Con_OUTA_INB_Str(0)", kFull, 0, OUTA, INB, 0, kStraight,
         {H(105, 33, 10), V(115, 33, 17), H(115, 47, 10)}},
        {"Con_OUTB_INA_Str(1)", kFull, 0, OUTB, INA, 1, kStraight,
         {V(205, 40, 10), H(205, 40, 20), V(225, 33, 10)}},
        {"Con_OUTB_IN_Str(2)", kFull, 0, OUTB, IN, 2, kStraight, {V(305, 40, 10), H(305, 40, 20)}},
        // Bridges, full size: upper lanes 15, 10, 5 and lower lanes 65, 70, 75 for stages 0, 1, 2.
        {"Con_OUTA_INA_Bridge(0, 2)", kFull, 0, OUTA, INA, 0, 2, {V(105, 15, 21), H(105, 15, 120), V(225, 15, 18)}},
        {"Con_OUT_IN_Bridge(1, 2) between neighbours still takes the lane", kFull, 0, OUT, IN, 1, 2,
         {H(205, 10, 20), V(225, 10, 30), V(205, 10, 33)}},
        {"Con_OUTA_IN_Bridge(0, 3)", kFull, 0, OUTA, IN, 0, 3, {H(105, 15, 220), V(325, 15, 25), V(105, 15, 21)}},
        {"Con_OUT_INA_Bridge(1, 3)", kFull, 0, OUT, INA, 1, 3, {H(205, 10, 120), V(325, 10, 23), V(205, 10, 33)}},
        {"Con_OUTA_INB_Bridge(0, 3) turns down the drop column", kFull, 0, OUTA, INB, 0, 3,
         {V(105, 15, 21), H(105, 15, 210), V(315, 15, 35), H(315, 47, 10)}},
        {"Con_OUTB_INA_Bridge(2, 4)", kFull, 0, OUTB, INA, 2, 4, {V(305, 47, 28), H(305, 75, 120), V(425, 33, 45)}},
        {"Con_OUTB_INB_Bridge(0, 2)", kFull, 0, OUTB, INB, 0, 2, {V(105, 47, 18), H(105, 65, 120), V(225, 47, 21)}},
        {"Con_OUT_INB_Bridge(1, 4) runs under the boxes", kFull, 0, OUT, INB, 1, 4,
         {H(205, 70, 220), V(205, 40, 33), V(425, 47, 26)}},
        {"Con_OUTB_IN_Bridge(1, 3)", kFull, 0, OUTB, IN, 1, 3, {H(205, 70, 120), V(325, 40, 33), V(205, 47, 23)}},
        // Compact size: output points 32, 57, 82, 107; upper lanes 5, 3, 1; lower 19, 21, 23.
        {"compact Con_OUTA_INB_Bridge(2, 4)", kCompact, 0, OUTA, INB, 2, 4,
         {V(82, 1, 10), H(82, 1, 27), V(108, 1, 14), H(108, 14, 3)}},
        {"compact Con_OUT_INB_Str(1)", kCompact, 0, OUT, INB, 1, kStraight, {H(57, 12, 1), V(58, 12, 3), H(58, 14, 3)}},
        {"compact Con_OUTB_INA_Str(0)", kCompact, 0, OUTB, INA, 0, kStraight,
         {V(32, 12, 3), H(32, 12, 4), V(36, 10, 3)}},
        {"compact Con_OUT_IN_Str(0) from the wide box of grouping 3", kCompact, 3, OUT, IN, 0, kStraight,
         {H(82, 12, 4)}},
        {"compact Con_OUT_IN_Bridge(0, 2) on the lowest upper lane", kCompact, 0, OUT, IN, 0, 2,
         {H(32, 5, 28), V(60, 5, 7), V(32, 5, 8)}},
        {"compact Con_OUTA_INA_Bridge(1, 3) on the middle upper lane", kCompact, 0, OUTA, INA, 1, 3,
         {V(57, 3, 8), H(57, 3, 28), V(85, 3, 7)}},
        {"compact Con_OUTB_IN_Bridge(1, 3)", kCompact, 0, OUTB, IN, 1, 3, {H(57, 21, 28), V(85, 12, 10), V(57, 14, 7)}},
        {"compact Con_OUTB_INB_Bridge(0, 4)", kCompact, 0, OUTB, INB, 0, 4,
         {V(32, 14, 5), H(32, 19, 78), V(110, 14, 6)}},
    };
    for (const PipeCase& c : cases) {
        EXPECT_EQ(PipePieces(*c.size, c.grouping, c.out, c.in, c.a, c.b), c.pieces) << c.what;
    }
}

// Stages and input points outside the drawers' ranges, a bridge from stage 3 among them (it has no
// lane), draw nothing and read no array past its end.
TEST(DiagramPipes, IndexesOutsideTheirRangesDrawNothing) {
    struct Bad {
        int a;
        int b;
    };
    const Bad bad[] = {{-1, kStraight}, {4, kStraight}, {-1, 2}, {3, 4}, {0, 1}, {0, 5}, {1, -7}};
    for (const DiagramGeometry* size : {kFull, kCompact}) {
        for (const Bad& c : bad) {
            for (PipeIn in : {PipeIn::IN, PipeIn::INA, PipeIn::INB}) {
                EXPECT_TRUE(PipePieces(*size, 0, PipeOut::OUTA, in, c.a, c.b).empty()) << c.a << " " << c.b;
            }
        }
    }
}

}  // namespace diagram_pipes_test
