// The wiring of the diagram output: the pipe codes of every grouping's sources, the pipes drawn from
// the algorithm inputs at both sizes, the one drawer a box output goes to, and that a source which
// names no output draws nothing.

#include "widgets/algorithm/diagram_pass.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "recording_canvas.h"

namespace {

using Alg_Fun_Module::AlgControl;
using Alg_Fun_Module::AlgDiagramPass;
using Alg_Fun_Module::ConnectIN4Z;
using Alg_Fun_Module::DiagramGeometry;
using Alg_Fun_Module::kCompactDiagram;
using Alg_Fun_Module::kFullDiagram;
using Alg_Fun_Module::PipeIn;
using Alg_Fun_Module::PipeOut;
using diagram_test::H;
using diagram_test::Piece;
using diagram_test::RecordingCanvas;
using diagram_test::V;
using Flags = std::array<int, 4>;

// The boxes before the last one of each grouping, by first stage: their flags pick the row.
const std::vector<int> kBoxesBeforeLast[8] = {{0, 1, 2}, {0, 2}, {0, 1}, {0}, {0, 1}, {0}, {0}, {}};
// The first stage of each grouping's last box.
constexpr int kLastBox[8] = {3, 3, 3, 3, 2, 2, 1, 0};

// One row of a grouping's code table: the codes of sources 2 to 9 when the last box has one output
// (with two, its straight OUT code becomes its OUTA code, one more).
struct CodeRow {
    int grouping;
    int row;  // the flags of the boxes before the last, weighted 1, 2, 4
    std::array<int, 8> codes;
};

const CodeRow kCodeRows[] = {
    {0, 0, {0, 3, 6, 18, 20, 0, 0, 0}}, {0, 1, {1, 2, 3, 6, 18, 20, 0, 0}},
    {0, 2, {0, 4, 5, 6, 18, 20, 0, 0}}, {0, 3, {1, 2, 4, 5, 6, 18, 20, 0}},
    {0, 4, {0, 3, 7, 8, 18, 20, 0, 0}}, {0, 5, {1, 2, 3, 7, 8, 18, 20, 0}},
    {0, 6, {0, 4, 5, 7, 8, 18, 20, 0}}, {0, 7, {1, 2, 4, 5, 7, 8, 18, 20}},
    {1, 0, {0, 6, 18, 20, 0, 0, 0, 0}}, {1, 1, {1, 2, 6, 18, 20, 0, 0, 0}},
    {1, 2, {0, 7, 8, 18, 20, 0, 0, 0}}, {1, 3, {1, 2, 7, 8, 18, 20, 0, 0}},
    {2, 0, {0, 3, 18, 20, 0, 0, 0, 0}}, {2, 1, {1, 2, 3, 18, 20, 0, 0, 0}},
    {2, 2, {0, 4, 5, 18, 20, 0, 0, 0}}, {2, 3, {1, 2, 4, 5, 18, 20, 0, 0}},
    {3, 0, {0, 18, 20, 0, 0, 0, 0, 0}}, {3, 1, {1, 2, 18, 20, 0, 0, 0, 0}},
    {4, 0, {0, 3, 15, 17, 0, 0, 0, 0}}, {4, 1, {1, 2, 3, 15, 17, 0, 0, 0}},
    {4, 2, {0, 4, 5, 15, 17, 0, 0, 0}}, {4, 3, {1, 2, 4, 5, 15, 17, 0, 0}},
    {5, 0, {0, 15, 17, 0, 0, 0, 0, 0}}, {5, 1, {1, 2, 15, 17, 0, 0, 0, 0}},
    {6, 0, {0, 12, 14, 0, 0, 0, 0, 0}}, {6, 1, {1, 2, 12, 14, 0, 0, 0, 0}},
    {7, 0, {9, 11, 0, 0, 0, 0, 0, 0}},
};

TEST(DiagramOutputWiring, EachGroupingsSourcesGiveTheCodesOfItsTable) {
    for (const CodeRow& r : kCodeRows) {
        for (int lastFlag : {0, 1}) {
            Flags flags{};
            const std::vector<int>& before = kBoxesBeforeLast[r.grouping];
            for (std::size_t i = 0; i < before.size(); ++i) flags[static_cast<std::size_t>(before[i])] = (r.row >> i) & 1;
            const int last = kLastBox[r.grouping];
            flags[static_cast<std::size_t>(last)] = lastFlag;
            const int straightOut = 9 + 3 * last;
            for (int source = 2; source <= 9; ++source) {
                const int code = r.codes[static_cast<std::size_t>(source - 2)];
                const int expected = code == straightOut ? code + lastFlag : code;
                EXPECT_EQ(ConnectIN4Z(r.grouping, flags, source), expected)
                    << "grouping " << r.grouping << " row " << r.row << " last flag " << lastFlag << " source "
                    << source;
            }
            for (int source : {-1, 0, 1, 10}) EXPECT_EQ(ConnectIN4Z(r.grouping, flags, source), 0);
        }
    }
}

TEST(DiagramOutputWiring, CodesReadOnlyTheFlagsOfTheGroupingsBoxesAndTheirRowNumber) {
    struct Case {
        int grouping;
        Flags flags;
        int source;
        int code;
    };
    const Case cases[] = {
        {1, {0, 1, 0, 0}, 3, 6},   // 2+1+1: the flag of stage 1 lies inside the first box
        {2, {0, 0, 1, 0}, 3, 3},   // 1+2+1: the flag of stage 2 likewise
        {7, {0, 1, 1, 1}, 2, 9},   // 4: only the one box's flag
        {7, {1, 0, 0, 0}, 2, 10},
        {3, {2, 0, 0, 0}, 2, 0},   // a flag of 2 gives row 2, which 3+1 has not
        {3, {2, 0, 0, 0}, 3, 0},
        {0, {2, 0, 0, 0}, 3, 4},   // ... and row 2 (stage 1 with two outputs) of 1+1+1+1
        {0, {-1, 0, 0, 0}, 2, 0},
        {8, {}, 2, 0},             // no grouping
        {-1, {}, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConnectIN4Z(c.grouping, c.flags, c.source), c.code) << "grouping " << c.grouping << " source " << c.source;
    }
}

enum class Line { S, DA, DB };

// A pass whose diagram output is prepared (its rows set); the pieces of that are dropped, so that
// `pieces` holds what the wiring alone draws.
struct OutputPass {
    OutputPass(const DiagramGeometry& g, int grouping, const Flags& flags, int noIns) : pass(g, model, canvas) {
        model.AlgTypeNo = grouping;
        model.NoOuts = flags;
        model.NoIns[4] = noIns;
        for (int stage = 0; stage < 4; ++stage) pass.SetInputs(stage);
        pass.SetOutputMode();
        canvas.pieces.clear();
    }
    std::vector<Piece> wire(Line line, int source) {
        model.ConnectIN[4][line == Line::DB ? 1 : 0] = source;
        if (line == Line::S) pass.ConnectIN4S();
        if (line == Line::DA) pass.ConnectIN4DA();
        if (line == Line::DB) pass.ConnectIN4DB();
        return canvas.pieces;
    }
    AlgControl model;
    RecordingCanvas canvas;
    AlgDiagramPass pass;
};

TEST(DiagramOutputWiring, AlgorithmInputsRunAlongTheirFeedLanesToEachLineAtBothSizes) {
    struct Case {
        const DiagramGeometry* g;
        Line line;
        int source;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {&kFullDiagram, Line::S, 0, {H(25, 22, 400), V(425, 22, 18), H(10, 22, 15)}},
        {&kFullDiagram, Line::S, 1, {H(10, 58, 415), V(425, 40, 21), V(10, 40, 18)}},
        {&kFullDiagram, Line::DA, 0, {H(25, 22, 400), V(425, 22, 11), H(10, 22, 15)}},
        {&kFullDiagram, Line::DA, 1, {H(10, 58, 415), V(425, 33, 28), V(10, 40, 18)}},
        {&kFullDiagram, Line::DB, 0, {H(25, 22, 390), V(415, 22, 25), H(415, 47, 10), H(10, 22, 15)}},
        {&kFullDiagram, Line::DB, 1, {H(10, 58, 405), V(415, 47, 14), V(10, 40, 18), H(415, 47, 10)}},
        {&kCompactDiagram, Line::S, 0, {H(10, 7, 100), V(110, 7, 5), H(3, 7, 7)}},
        {&kCompactDiagram, Line::S, 1, {H(3, 17, 107), V(110, 12, 6), V(3, 12, 5)}},
        {&kCompactDiagram, Line::DA, 0, {H(10, 7, 100), V(110, 7, 3), H(3, 7, 7)}},
        {&kCompactDiagram, Line::DA, 1, {H(3, 17, 107), V(110, 10, 8), V(3, 12, 5)}},
        {&kCompactDiagram, Line::DB, 0, {H(10, 7, 97), V(107, 7, 7), H(107, 14, 3), H(3, 7, 7)}},
        {&kCompactDiagram, Line::DB, 1, {H(3, 17, 104), V(107, 14, 4), V(3, 12, 5), H(107, 14, 3)}},
    };
    for (const Case& c : cases) {
        // The grouping plays no part, not even one outside 0..7.
        for (int grouping : {0, 7, 9}) {
            OutputPass p(*c.g, grouping, {}, c.line == Line::S ? 0 : 1);
            EXPECT_EQ(p.wire(c.line, c.source), c.pieces)
                << (c.g == &kFullDiagram ? "full" : "compact") << " line " << static_cast<int>(c.line) << " source "
                << c.source << " grouping " << grouping;
        }
    }
}

TEST(DiagramOutputWiring, BothLinesFromInputZeroShareTheUpperLaneInTwoColumns) {
    OutputPass p(kFullDiagram, 0, {}, 1);
    p.wire(Line::DA, 0);
    const std::vector<Piece> both = p.wire(Line::DB, 0);
    const std::vector<Piece> expected = {H(25, 22, 400), V(425, 22, 11), H(10, 22, 15),
                                         H(25, 22, 390), V(415, 22, 25), H(415, 47, 10), H(10, 22, 15)};
    EXPECT_EQ(both, expected);
}

TEST(DiagramOutputWiring, WithoutRowsForTheOutputTheFeedLanesEndOnRowZeroAsComputed) {
    // A line count other than 0 and 1 sets no rows; the sizes go to the canvas as they come.
    OutputPass p(kFullDiagram, 0, {}, 2);
    EXPECT_EQ(p.wire(Line::DA, 0), (std::vector<Piece>{H(25, 22, 400), V(425, 22, -22), H(10, 22, 15)}));
}

// The drawer a pipe code stands for, called on a pass prepared like the wired one.
struct Drawer {
    bool bridge;
    PipeOut out;
    int from;
};

TEST(DiagramOutputWiring, ABoxOutputIsDrawnByTheOneDrawerOfItsCodeIntoTheLinesInput) {
    struct Case {
        int grouping;
        Flags flags;
        Line line;
        int source;
        Drawer drawer;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}, Line::S, 2, {true, PipeOut::OUT, 0}},     // code 0, genuinely stage 0's output
        {0, {0, 0, 1, 0}, Line::DB, 4, {true, PipeOut::OUTA, 2}},   // code 7
        {0, {0, 0, 0, 1}, Line::S, 5, {false, PipeOut::OUTA, 3}},   // code 19
        {0, {0, 0, 0, 0}, Line::DA, 6, {false, PipeOut::OUTB, 3}},  // code 20 from a one-output box
        {2, {1, 1, 0, 0}, Line::DA, 4, {true, PipeOut::OUTA, 1}},   // code 4
        {2, {1, 1, 0, 0}, Line::DB, 5, {true, PipeOut::OUTB, 1}},   // code 5
        {4, {1, 0, 0, 0}, Line::DB, 3, {true, PipeOut::OUTB, 0}},   // code 2
        {5, {0, 0, 1, 0}, Line::S, 3, {false, PipeOut::OUTA, 2}},   // code 16
        {6, {0, 0, 0, 0}, Line::DB, 4, {false, PipeOut::OUTB, 1}},  // code 14
        {7, {0, 0, 0, 0}, Line::S, 2, {false, PipeOut::OUT, 0}},    // code 9
    };
    for (const Case& c : cases) {
        const int noIns = c.line == Line::S ? 0 : 1;
        OutputPass wired(kFullDiagram, c.grouping, c.flags, noIns);
        const std::vector<Piece> pieces = wired.wire(c.line, c.source);

        OutputPass direct(kFullDiagram, c.grouping, c.flags, noIns);
        const PipeIn in = c.line == Line::S ? PipeIn::IN : c.line == Line::DA ? PipeIn::INA : PipeIn::INB;
        if (c.drawer.bridge) {
            direct.pass.Bridge(c.drawer.out, in, c.drawer.from, 4);
        } else {
            direct.pass.Str(c.drawer.out, in, c.drawer.from);
        }
        EXPECT_FALSE(pieces.empty()) << "grouping " << c.grouping << " source " << c.source;
        EXPECT_EQ(pieces, direct.canvas.pieces) << "grouping " << c.grouping << " source " << c.source;
    }
}

TEST(DiagramOutputWiring, ASourceThatNamesNoOutputDrawsNoWire) {
    struct Case {
        int grouping;
        Flags flags;
        int source;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}, 7},   // past the last output
        {0, {0, 0, 0, 0}, -3},  // negative
        {7, {0, 0, 0, 0}, 4},
        {3, {2, 0, 0, 0}, 2},   // flags that give the grouping no row
        {8, {0, 0, 0, 0}, 2},   // no grouping: even source 2 names nothing
        {-1, {0, 0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        for (Line line : {Line::S, Line::DA, Line::DB}) {
            OutputPass p(kFullDiagram, c.grouping, c.flags, line == Line::S ? 0 : 1);
            EXPECT_EQ(ConnectIN4Z(c.grouping, c.flags, c.source), 0) << "the code is the fallback";
            EXPECT_TRUE(p.wire(line, c.source).empty()) << "grouping " << c.grouping << " source " << c.source;
        }
    }
}

}  // namespace
