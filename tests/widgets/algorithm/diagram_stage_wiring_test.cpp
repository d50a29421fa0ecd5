// The wiring of the stage inputs 0 to 3 at both sizes: the pipes from the two algorithm inputs
// piece by piece, and for a box output the drawer each routine calls: every source a stage's list
// holds against the list itself (with the single input's and line A's bridges from box 1), then
// the cells past the list, the values without a cell and the stages where no box begins.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "recording_canvas.h"
#include "widgets/algorithm/diagram_pass.h"

namespace diagram_stage_wiring_test {

using namespace Alg_Fun_Module;
using diagram_test::H;
using diagram_test::Piece;
using diagram_test::RecordingCanvas;
using diagram_test::V;

const DiagramGeometry* const kFull = &kFullDiagram;
const DiagramGeometry* const kCompact = &kCompactDiagram;

int LineOf(PipeIn in) { return in == PipeIn::INB ? 1 : 0; }

const char* NameOf(PipeIn in) {
    switch (in) {
        case PipeIn::IN: return "S";
        case PipeIn::INA: return "DA";
        case PipeIn::INB: return "DB";
    }
    return "?";
}

// The routine that wires input `in` of `stage` (1..3).
void RunRoutine(AlgDiagramPass& pass, int stage, PipeIn in) {
    const int line = static_cast<int>(in);
    switch (stage * 3 + line) {
        case 3: pass.ConnectIN1S(); break;
        case 4: pass.ConnectIN1DA(); break;
        case 5: pass.ConnectIN1DB(); break;
        case 6: pass.ConnectIN2S(); break;
        case 7: pass.ConnectIN2DA(); break;
        case 8: pass.ConnectIN2DB(); break;
        case 9: pass.ConnectIN3S(); break;
        case 10: pass.ConnectIN3DA(); break;
        case 11: pass.ConnectIN3DB(); break;
        default: break;
    }
}

// A routing with a source on input `in` of `stage`, the line counts of its input as `in` says.
AlgControl Routing(int grouping, std::array<int, 3> noOuts, int stage, PipeIn in, int value) {
    AlgControl model;
    model.AlgTypeNo = grouping;
    model.NoOuts = {noOuts[0], noOuts[1], noOuts[2], 0};
    model.NoIns[static_cast<std::size_t>(stage)] = in == PipeIn::IN ? 0 : 1;
    model.ConnectIN[static_cast<std::size_t>(stage)][static_cast<std::size_t>(LineOf(in))] = value;
    return model;
}

// What one step draws on a pass whose anchors SetInputs(0..3) has set.
template <typename Step>
std::vector<Piece> Drawn(const DiagramGeometry& size, AlgControl model, Step step) {
    RecordingCanvas canvas;
    AlgDiagramPass pass(size, model, canvas);
    for (int stage = 0; stage < 4; ++stage) pass.SetInputs(stage);
    canvas.pieces.clear();
    step(pass);
    return canvas.pipes();
}

std::vector<Piece> Wired(const DiagramGeometry& size, const AlgControl& model, int stage, PipeIn in) {
    return Drawn(size, model, [&](AlgDiagramPass& pass) { RunRoutine(pass, stage, in); });
}

// A drawer as the cases name it: straight or bridge, the output, the source box's stage.
struct Named {
    char route = '-';  // 'S' straight, 'B' bridge, '-' nothing
    PipeOut out = PipeOut::OUT;
    int stage = 0;
};
constexpr Named Straight(PipeOut out, int stage) { return {'S', out, stage}; }
constexpr Named Bridged(PipeOut out, int stage) { return {'B', out, stage}; }
constexpr Named kNothing{};

std::vector<Piece> DrawerPieces(const DiagramGeometry& size, const AlgControl& model, Named d, PipeIn in, int stage) {
    return Drawn(size, model, [&](AlgDiagramPass& pass) {
        if (d.route == 'S') pass.Str(d.out, in, d.stage);
        if (d.route == 'B') pass.Bridge(d.out, in, d.stage, stage);
    });
}

// ---------------------------------------------------------------------------------------------
// The pipes from the algorithm inputs.

struct FeedCase {
    const char* what;
    const DiagramGeometry* size;
    int grouping;
    int stage;
    PipeIn in;
    int value;
    std::vector<Piece> pieces;
};

TEST(DiagramStageWiring, AlgorithmInputsReachTheStagesByTheFeedLanes) {
    using enum PipeIn;
    const std::vector<FeedCase> cases = {
        {"input B of stage 2 from the upper feed lane", kFull, 0, 2, INB, 0,
         {H(25, 22, 190), V(215, 22, 25), H(215, 47, 10), H(10, 22, 15)}},
        {"input A of stage 1 from the second input", kFull, 0, 1, INA, 1,
         {H(10, 58, 115), V(125, 33, 28), V(10, 40, 18)}},
        {"single input of stage 1 from the first input", kFull, 0, 1, IN, 0,
         {H(25, 22, 100), V(125, 22, 18), H(10, 22, 15)}},
        {"input A of stage 3 from the first input", kFull, 0, 3, INA, 0,
         {H(25, 22, 300), V(325, 22, 11), H(10, 22, 15)}},
        {"input A of stage 3 from the second input", kFull, 0, 3, INA, 1,
         {H(10, 58, 315), V(325, 33, 28), V(10, 40, 18)}},
        {"input B of stage 3 from the second input", kFull, 0, 3, INB, 1,
         {H(10, 58, 305), V(315, 47, 14), V(10, 40, 18), H(315, 47, 10)}},
        {"compact single input of stage 1 from the first input", kCompact, 0, 1, IN, 0,
         {H(10, 7, 25), V(35, 7, 5), H(3, 7, 7)}},
        {"compact single input of stage 1 from the second input", kCompact, 0, 1, IN, 1,
         {H(3, 17, 32), V(35, 12, 6), V(3, 12, 5)}},
        {"compact input B of stage 1 from the first input", kCompact, 0, 1, INB, 0,
         {H(10, 7, 22), V(32, 7, 7), H(32, 14, 3), H(3, 7, 7)}},
        {"compact input B of stage 1 from the second input", kCompact, 0, 1, INB, 1,
         {H(3, 17, 29), V(32, 14, 4), V(3, 12, 5), H(32, 14, 3)}},
        {"compact input A of stage 2 from the second input", kCompact, 0, 2, INA, 1,
         {H(3, 17, 57), V(60, 10, 8), V(3, 12, 5)}},
        {"compact input B of stage 3 stands left of the input point", kCompact, 0, 3, INB, 0,
         {H(10, 7, 72), V(82, 7, 7), H(82, 14, 3), H(3, 7, 7)}},
        {"no box at stage 1 under grouping 1", kFull, 1, 1, IN, 0, {}},
        {"no box at stage 3 under grouping 4", kCompact, 4, 3, INA, 1, {}},
    };
    for (const FeedCase& c : cases) {
        const AlgControl model = Routing(c.grouping, {0, 0, 0}, c.stage, c.in, c.value);
        EXPECT_EQ(Wired(*c.size, model, c.stage, c.in), c.pieces) << c.what;
    }
}

struct FirstStageCase {
    const char* what;
    const DiagramGeometry* size;
    int noIns;
    int sourceA;  // the single input or line A
    int sourceB;
    std::vector<Piece> pieces;
};

TEST(DiagramStageWiring, StageZeroTakesTheAlgorithmInputsOnly) {
    const std::vector<FirstStageCase> cases = {
        {"single input from the first input", kFull, 0, 0, 0, {H(0, 22, 25), V(25, 22, 18)}},
        {"single input from the second input goes straight in", kFull, 0, 1, 0, {H(0, 40, 25)}},
        {"single input from a box output", kFull, 0, 2, 0, {}},
        {"A from the second input, B from the first", kFull, 1, 1, 0,
         {H(10, 33, 15), V(10, 33, 10), H(0, 22, 25), V(25, 22, 25)}},
        {"A from the first input, B from the second", kFull, 1, 0, 1,
         {H(0, 22, 25), V(25, 22, 11), H(10, 47, 15), V(10, 40, 7)}},
        {"an input count of 2", kFull, 2, 0, 0, {}},
        {"compact single input from the first input", kCompact, 0, 0, 0, {H(0, 7, 10), V(10, 7, 5)}},
        {"compact single input from the second input", kCompact, 0, 1, 0, {H(0, 12, 10)}},
        {"compact A from 5 draws B alone", kCompact, 1, 5, 0, {H(0, 7, 10), V(10, 7, 7)}},
        {"compact both from the first input", kCompact, 1, 0, 0, {H(0, 7, 10), V(10, 7, 3), H(0, 7, 10), V(10, 7, 7)}},
        {"compact both from the second input", kCompact, 1, 1, 1, {H(3, 10, 7), V(3, 10, 3), H(3, 14, 7), V(3, 12, 2)}},
        {"compact an input count of 2", kCompact, 2, 1, 1, {}},
    };
    for (const FirstStageCase& c : cases) {
        AlgControl model;
        model.NoIns[0] = c.noIns;
        model.ConnectIN[0] = {c.sourceA, c.sourceB};
        EXPECT_EQ(Drawn(*c.size, model, [](AlgDiagramPass& pass) { pass.ConnectIN0(); }), c.pieces) << c.what;
    }
}

// A drawer called by a routine starts at its box's output point as SetInputs sets it: the wide
// box of grouping 3 sends its output straight into input A of stage 3.
TEST(DiagramStageWiring, AStraightPipeFromAWideBoxReachesTheInputPoint) {
    const AlgControl model = Routing(3, {0, 0, 0}, 3, PipeIn::INA, 2);
    EXPECT_EQ(Wired(kFullDiagram, model, 3, PipeIn::INA), (std::vector<Piece>{H(305, 40, 20), V(325, 33, 10)}));
    EXPECT_EQ(Wired(kCompactDiagram, model, 3, PipeIn::INA), (std::vector<Piece>{H(82, 12, 4), V(86, 10, 3)}));
}

// ---------------------------------------------------------------------------------------------
// Sources on box outputs.

// The stages where a box begins under each grouping.
const std::array<std::vector<int>, 8> kBoxStarts = {{
    {0, 1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 3}, {0, 1, 2}, {0, 2}, {0, 1}, {0},
}};

bool StartsBox(int grouping, int stage) {
    for (int s : kBoxStarts[static_cast<std::size_t>(grouping)])
        if (s == stage) return true;
    return false;
}

struct Source {
    PipeOut out;
    int stage;
};

// The source list of `stage` from 2 up: the outputs of the boxes to its left, box by box.
std::vector<Source> SourceList(int grouping, const std::array<int, 3>& noOuts, int stage) {
    std::vector<Source> list;
    for (int s : kBoxStarts[static_cast<std::size_t>(grouping)]) {
        if (s >= stage) break;
        if (noOuts[static_cast<std::size_t>(s)] == 0) {
            list.push_back({PipeOut::OUT, s});
        } else {
            list.push_back({PipeOut::OUTA, s});
            list.push_back({PipeOut::OUTB, s});
        }
    }
    return list;
}

// What the list says for a value of it: straight from the box right before the stage, a bridge
// from a box further left; except that into stage 2 the single input takes a bridge from box 1
// while its own box has two outputs (for value 4, and value 5 when boxes 0 and 1 have two
// outputs each), and so does line A for value 4 when box 0 alone has two outputs.
Named FromList(int grouping, const std::array<int, 3>& n, int stage, PipeIn in, int value) {
    const std::vector<Source> list = SourceList(grouping, n, stage);
    const Source source = list[static_cast<std::size_t>(value - 2)];
    const bool nearest = source.stage == list.back().stage;
    Named named = nearest ? Straight(source.out, source.stage) : Bridged(source.out, source.stage);
    if (stage == 2 && source.stage == 1 && n[2] != 0) {
        const bool single = in == PipeIn::IN && (value == 4 || (value == 5 && n[0] != 0 && n[1] != 0));
        const bool lineA = in == PipeIn::INA && value == 4 && n[0] != 0 && n[1] == 0;
        if (single || lineA) named.route = 'B';
    }
    return named;
}

TEST(DiagramStageWiring, EverySourceOfAStagesListIsDrawnFromItsOutput) {
    for (const DiagramGeometry* size : {kFull, kCompact}) {
        for (int grouping = 0; grouping < 8; ++grouping) {
            for (int stage = 1; stage <= 3; ++stage) {
                if (!StartsBox(grouping, stage)) continue;
                for (int bits = 0; bits < 8; ++bits) {
                    // Output counts of the stages that begin a box, as the pass leaves them.
                    std::array<int, 3> n{};
                    for (int s = 0; s < 3; ++s)
                        n[static_cast<std::size_t>(s)] = StartsBox(grouping, s) ? (bits >> s) & 1 : 0;
                    const int listed = static_cast<int>(SourceList(grouping, n, stage).size());
                    for (PipeIn in : {PipeIn::IN, PipeIn::INA, PipeIn::INB}) {
                        for (int value = 2; value < 2 + listed; ++value) {
                            const AlgControl model = Routing(grouping, n, stage, in, value);
                            const Named expected = FromList(grouping, n, stage, in, value);
                            EXPECT_EQ(Wired(*size, model, stage, in), DrawerPieces(*size, model, expected, in, stage))
                                << "grouping " << grouping << " stage " << stage << " " << NameOf(in) << " NoOuts "
                                << n[0] << n[1] << n[2] << " value " << value;
                        }
                    }
                }
            }
        }
    }
}

struct CellCase {
    const char* what;
    int grouping;
    std::array<int, 3> noOuts;
    int stage;
    int value;
    Named single;
    Named lineA;
    Named lineB;
};

// Cells past the list, values without a cell, stages without a box, and output counts above 1.
TEST(DiagramStageWiring, CellsPastTheListAndValuesWithoutACell) {
    using enum PipeOut;
    const std::vector<CellCase> cases = {
        {"stage 1: value 3 names OUTB of a one-output box", 0, {0, 0, 0}, 1, 3, Straight(OUTB, 0), Straight(OUTB, 0),
         Straight(OUTB, 0)},
        {"stage 1: value 4", 0, {1, 0, 0}, 1, 4, kNothing, kNothing, kNothing},
        {"stage 1: a negative value", 0, {1, 0, 0}, 1, -1, kNothing, kNothing, kNothing},
        {"stage 2: value 4 with one-output boxes", 0, {0, 0, 0}, 2, 4, Straight(OUT, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2: value 4, own box with two outputs", 4, {0, 0, 1}, 2, 4, Straight(OUTA, 1), Straight(OUTA, 1),
         Straight(OUT, 1)},
        {"stage 2: value 5 where boxes 0 and 1 give sources 2 and 3 only", 0, {0, 0, 0}, 2, 5, kNothing, kNothing,
         kNothing},
        {"stage 2: value 5, own box with two outputs", 0, {0, 0, 1}, 2, 5, kNothing, kNothing, kNothing},
        {"stage 2: value 5, box 1 with two outputs", 0, {0, 1, 0}, 2, 5, Straight(OUT, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2: value 5, boxes 1 and 2 with two outputs", 4, {0, 1, 1}, 2, 5, Straight(OUTA, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2: value 5, box 0 with two outputs", 0, {1, 0, 0}, 2, 5, Straight(OUT, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2: value 5, boxes 0 and 2 with two outputs", 0, {1, 0, 1}, 2, 5, Straight(OUTA, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2: value 6", 0, {1, 1, 1}, 2, 6, kNothing, kNothing, kNothing},
        {"stage 2 of grouping 1: value 3 past one output", 1, {0, 0, 0}, 2, 3, Straight(OUT, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2 of grouping 1: value 4", 1, {0, 0, 0}, 2, 4, Straight(OUT, 1), Straight(OUT, 1), Straight(OUT, 1)},
        {"stage 2 of grouping 5: value 4, own box with two outputs", 5, {0, 0, 1}, 2, 4, Straight(OUTA, 1),
         Straight(OUTA, 1), Straight(OUT, 1)},
        {"stage 2 of grouping 1: value 5 past one output", 1, {0, 0, 1}, 2, 5, kNothing, kNothing, kNothing},
        {"stage 2 of grouping 5: value 4 past two outputs", 5, {1, 0, 0}, 2, 4, Straight(OUT, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2 of grouping 1: value 5 past two outputs", 1, {1, 0, 0}, 2, 5, Straight(OUT, 1), Straight(OUT, 1),
         Straight(OUT, 1)},
        {"stage 2 of grouping 5: value 4, both boxes with two outputs", 5, {1, 0, 1}, 2, 4, Bridged(OUT, 1),
         Bridged(OUT, 1), Straight(OUT, 1)},
        {"stage 2 of grouping 1: value 5, both boxes with two outputs", 1, {1, 0, 1}, 2, 5, Straight(OUTA, 1),
         Straight(OUT, 1), Straight(OUT, 1)},
        // Box 0 spans stage 1, so it is the box right before stage 2 whatever NoOuts(1) holds.
        {"stage 2 of grouping 1: OUTB of box 0 with NoOuts(1) left at 1", 1, {1, 1, 0}, 2, 3, Straight(OUTB, 0),
         Straight(OUTB, 0), Straight(OUTB, 0)},
        {"stage 2 under grouping 2: no box", 2, {0, 0, 0}, 2, 2, kNothing, kNothing, kNothing},
        {"stage 3 of grouping 1: value 4 past two sources", 1, {0, 0, 0}, 3, 4, Straight(OUT, 2), Straight(OUT, 2),
         Straight(OUT, 2)},
        {"stage 3 of grouping 1: value 5, box 2 with two outputs", 1, {0, 0, 1}, 3, 5, Straight(OUTB, 2),
         Straight(OUTB, 2), Straight(OUTB, 2)},
        {"stage 3 of grouping 1: value 5, box 0 with two outputs", 1, {1, 0, 0}, 3, 5, Straight(OUT, 2),
         Straight(OUT, 2), Straight(OUT, 2)},
        {"stage 3 of grouping 1: value 6", 1, {1, 0, 1}, 3, 6, Straight(OUTB, 2), Straight(OUTB, 2), Straight(OUTB, 2)},
        {"stage 3 of grouping 1: value 3 with NoOuts(2) of 2", 1, {0, 0, 2}, 3, 3, Straight(OUTA, 2), kNothing,
         kNothing},
        {"stage 3 of grouping 2: value 4 past two sources", 2, {0, 0, 0}, 3, 4, Straight(OUT, 2), Straight(OUT, 2),
         Straight(OUT, 2)},
        {"stage 3 of grouping 2: value 5, box 1 with two outputs", 2, {0, 1, 0}, 3, 5, Straight(OUT, 2),
         Straight(OUT, 2), Straight(OUT, 2)},
        {"stage 3 of grouping 2: value 5, box 0 with two outputs", 2, {1, 0, 0}, 3, 5, Straight(OUT, 2),
         Straight(OUT, 2), Straight(OUT, 2)},
        {"stage 3 of grouping 2: value 6", 2, {1, 1, 0}, 3, 6, Straight(OUT, 2), Straight(OUT, 2), Straight(OUT, 2)},
        {"stage 3 of grouping 3: value 3 past one output", 3, {0, 0, 0}, 3, 3, kNothing, Bridged(OUT, 1),
         Bridged(OUT, 1)},
        {"stage 3 of grouping 3: value 4 past one output", 3, {0, 0, 0}, 3, 4, Straight(OUT, 2), Straight(OUT, 2),
         Straight(OUT, 2)},
        {"stage 3 of grouping 3: value 4 past two outputs", 3, {1, 0, 0}, 3, 4, kNothing, Bridged(OUT, 1),
         Bridged(OUT, 1)},
        {"stage 3 of grouping 3: value 5 past two outputs", 3, {1, 0, 0}, 3, 5, Straight(OUT, 2), Straight(OUT, 2),
         Straight(OUT, 2)},
        {"stage 3: value 5 past three outputs", 0, {0, 0, 0}, 3, 5, kNothing, kNothing, kNothing},
        {"stage 3: value 8", 0, {1, 1, 1}, 3, 8, kNothing, kNothing, kNothing},
        {"stage 3 under grouping 4: no box", 4, {0, 0, 0}, 3, 2, kNothing, kNothing, kNothing},
        {"an output count of 2 counts as two outputs", 0, {2, 0, 0}, 3, 3, Bridged(OUTB, 0), Bridged(OUTB, 0),
         Bridged(OUTB, 0)},
        {"an output count of 2 into stage 2", 0, {2, 2, 0}, 2, 5, Straight(OUTB, 1), Straight(OUTB, 1),
         Straight(OUTB, 1)},
    };
    for (const DiagramGeometry* size : {kFull, kCompact}) {
        for (const CellCase& c : cases) {
            const std::array<PipeIn, 3> inputs = {PipeIn::IN, PipeIn::INA, PipeIn::INB};
            const std::array<Named, 3> expected = {c.single, c.lineA, c.lineB};
            for (std::size_t k = 0; k < 3; ++k) {
                const AlgControl model = Routing(c.grouping, c.noOuts, c.stage, inputs[k], c.value);
                EXPECT_EQ(Wired(*size, model, c.stage, inputs[k]),
                          DrawerPieces(*size, model, expected[k], inputs[k], c.stage))
                    << c.what << " (" << NameOf(inputs[k]) << ")";
            }
        }
    }
}

// In pixels: the single input of stage 2 takes its bridge from box 1 over the lane of stage 1.
TEST(DiagramStageWiring, TheSingleInputOfStageTwoBridgesFromBoxOne) {
    const AlgControl model = Routing(0, {1, 0, 1}, 2, PipeIn::IN, 4);
    EXPECT_EQ(Wired(kFullDiagram, model, 2, PipeIn::IN),
              (std::vector<Piece>{H(205, 10, 20), V(225, 10, 30), V(205, 10, 33)}));
}

}  // namespace diagram_stage_wiring_test
