// The wiring of the stage inputs 0 to 3: the pipes from the two algorithm inputs, drawn piece by
// piece, and for a source on a box output the one pipe drawer that the case tables name.

#include <array>
#include <cstddef>
#include <span>

#include "widgets/algorithm/diagram_feed_lanes.h"
#include "widgets/algorithm/diagram_pass.h"
#include "widgets/algorithm/diagram_segments.h"

namespace Alg_Fun_Module {

namespace {

using enum PipeOut;

// ---------------------------------------------------------------------------------------------
// Stage 0: only the algorithm inputs can feed it.

// The measures the stage-0 rows are written in.
enum FirstStageMeasure : int {
    InLeft = 1,  // PointINLeft(0)
    InRow,       // PointINTop(0, line): the row of the line being fed
    FeedColumn,  // LineLeft(1), where algorithm input 1 turns up or down to a line of two
    StubEnd,     // LineLeft(2)
    UpperFeed,   // LineTop(0), the row of algorithm input 0
    MiddleRow,   // LineTop(3), the row of algorithm input 1
    Width,       // LineWidth
    kFirstStageMeasureCount
};

// The pipes into the single input, line A and line B of stage 0 (by PipeIn), from algorithm
// input 0 and from algorithm input 1.
struct FirstStageFeed {
    std::array<Segment, 2> fromInput0;
    std::array<Segment, 2> fromInput1;
};

constexpr std::array<FirstStageFeed, 3> kFirstStageFeed{{
    // Single input: input 0 comes down at the input point, input 1 runs straight in.
    {{{{'H', {}, {UpperFeed}, {InLeft}}, {'V', {InLeft}, {UpperFeed}, {InRow, -UpperFeed}}}},
     {{{'H', {}, {InRow}, {InLeft}}}}},
    // Line A: input 1 leaves the middle row at the feed column and rises to line A.
    {{{{'H', {}, {UpperFeed}, {StubEnd}}, {'V', {StubEnd}, {UpperFeed}, {InRow, -UpperFeed}}}},
     {{{'H', {FeedColumn}, {InRow}, {StubEnd, -FeedColumn}},
       {'V', {FeedColumn}, {InRow}, {MiddleRow, -InRow, Width}}}}},
    // Line B: input 1 drops from the middle row at the feed column to line B.
    {{{{'H', {}, {UpperFeed}, {StubEnd}}, {'V', {StubEnd}, {UpperFeed}, {InRow, -UpperFeed}}}},
     {{{'H', {FeedColumn}, {InRow}, {StubEnd, -FeedColumn}},
       {'V', {FeedColumn}, {MiddleRow}, {InRow, -MiddleRow}}}}},
}};

void DrawFirstStageFeed(const DiagramGeometry& g, DiagramCanvas& c, PipeIn in, int source, int inRow) {
    if (source != 0 && source != 1) return;
    std::array<int, kFirstStageMeasureCount> m{};
    m[InLeft] = g.PointINLeft(0);
    m[InRow] = inRow;
    m[FeedColumn] = g.LineLeft[1];
    m[StubEnd] = g.LineLeft[2];
    m[UpperFeed] = g.LineTop[0];
    m[MiddleRow] = g.LineTop[3];
    m[Width] = g.LineWidth;
    const FirstStageFeed& row = kFirstStageFeed[static_cast<std::size_t>(in)];
    DrawSegments(source == 0 ? row.fromInput0 : row.fromInput1, m, c);
}

// ---------------------------------------------------------------------------------------------
// Stages 1 to 3: sources 2 and up are box outputs, counted box by box from stage 0 (one number
// for a box with one output, two, A then B, for a box with two). A cell names the pipe drawer
// for each of the three routines of a stage (single input, line A, line B).

enum class DrawerRoute { None, Straight, Bridge };

struct Drawer {
    DrawerRoute route = DrawerRoute::None;
    PipeOut out = OUT;
    int stage = 0;              // the stage where the source box begins
    bool onlyOneOutput = false; // drawn only when that box's output count is exactly 1
};

constexpr Drawer straight(PipeOut out, int stage) { return {DrawerRoute::Straight, out, stage, false}; }
constexpr Drawer bridge(PipeOut out, int stage) { return {DrawerRoute::Bridge, out, stage, false}; }
constexpr Drawer straightIfOne(PipeOut out, int stage) { return {DrawerRoute::Straight, out, stage, true}; }
constexpr Drawer nothing{};

// The drawers of the single-input, line-A and line-B routines, indexed by PipeIn.
using Cell = std::array<Drawer, 3>;
constexpr Cell all(Drawer d) { return {d, d, d}; }
constexpr Cell each(Drawer single, Drawer lineA, Drawer lineB) { return {single, lineA, lineB}; }
constexpr Cell none = all(nothing);

constexpr int kFirstBoxSource = 2;

// One case table: a row per combination of the output counts of the boxes to the left (zero or
// not, the first listed stage the highest bit), a column per source value from 2 up.
struct CaseTable {
    std::span<const int> rowStages;
    std::size_t columns;
    std::span<const Cell> cells;
};

// Cells past a stage's list of sources (a value beyond the last output of the boxes to its left)
// are kept as the wiring has always drawn them; the instrument's data never holds such a value.

// Stage 1, whatever the grouping: value 3 names OUTB of stage 0 even for a box with one output
// (past the list).
constexpr int kStage1Rows[] = {0};
constexpr Cell kStage1Cells[] = {
    all(straight(OUT, 0)), all(straight(OUTB, 0)),
    all(straight(OUTA, 0)), all(straight(OUTB, 0)),
};
constexpr CaseTable kStage1{kStage1Rows, 2, kStage1Cells};

// Stage 2 under groupings 0 and 4 (boxes at stages 0 and 1), values 2 to 5. The single input
// takes a bridge from box 1 where the stage's own box has two outputs; line A does so once.
// Past the list: value 4 in the rows 0, 0, x and value 5 in the rows 0, 1, x and 1, 0, x; value 5
// while boxes 0 and 1 give only sources 2 and 3 names no output at all, and nothing is drawn.
constexpr int kStage2SplitRows[] = {0, 1, 2};
constexpr Cell kStage2SplitCells[] = {
    // NoOuts 0, 0, 0
    all(bridge(OUT, 0)), all(straight(OUT, 1)), all(straight(OUT, 1)), none,
    // 0, 0, 1
    all(bridge(OUT, 0)), all(straight(OUT, 1)), each(straight(OUTA, 1), straight(OUTA, 1), straight(OUT, 1)), none,
    // 0, 1, 0
    all(bridge(OUT, 0)), all(straight(OUTA, 1)), all(straight(OUTB, 1)), all(straight(OUT, 1)),
    // 0, 1, 1
    all(bridge(OUT, 0)), all(straight(OUTA, 1)), each(bridge(OUTB, 1), straight(OUTB, 1), straight(OUTB, 1)),
    each(straight(OUTA, 1), straight(OUT, 1), straight(OUT, 1)),
    // 1, 0, 0
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(straight(OUT, 1)), all(straight(OUT, 1)),
    // 1, 0, 1
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), each(bridge(OUT, 1), bridge(OUT, 1), straight(OUT, 1)),
    each(straight(OUTA, 1), straight(OUT, 1), straight(OUT, 1)),
    // 1, 1, 0
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(straight(OUTA, 1)), all(straight(OUTB, 1)),
    // 1, 1, 1
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), each(bridge(OUTA, 1), straight(OUTA, 1), straight(OUTA, 1)),
    each(bridge(OUTB, 1), straight(OUTB, 1), straight(OUTB, 1)),
};
constexpr CaseTable kStage2Split{kStage2SplitRows, 4, kStage2SplitCells};

// Stage 2 under groupings 1 and 5 (box 0 spans stages 0 and 1, so it is the box right before).
// Past the list: values 3 to 5 after one output, values 4 and 5 after two; value 5 after one
// output draws nothing, as under groupings 0 and 4.
constexpr int kStage2JoinedRows[] = {0, 2};
constexpr Cell kStage2JoinedCells[] = {
    // NoOuts(0), NoOuts(2): 0, 0
    all(straight(OUT, 0)), all(straight(OUT, 1)), all(straight(OUT, 1)), none,
    // 0, 1
    all(straight(OUT, 0)), all(straight(OUT, 1)), each(straight(OUTA, 1), straight(OUTA, 1), straight(OUT, 1)), none,
    // 1, 0
    all(straight(OUTA, 0)), all(straight(OUTB, 0)), all(straight(OUT, 1)), all(straight(OUT, 1)),
    // 1, 1
    all(straight(OUTA, 0)), all(straight(OUTB, 0)), each(bridge(OUT, 1), bridge(OUT, 1), straight(OUT, 1)),
    each(straight(OUTA, 1), straight(OUT, 1), straight(OUT, 1)),
};
constexpr CaseTable kStage2Joined{kStage2JoinedRows, 4, kStage2JoinedCells};

// Stage 3 under grouping 0 (boxes at stages 0, 1, 2), values 2 to 7.
constexpr int kStage3Rows0[] = {0, 1, 2};
constexpr Cell kStage3Cells0[] = {
    // NoOuts 0, 0, 0
    all(bridge(OUT, 0)), all(bridge(OUT, 1)), all(straight(OUT, 2)), none, none, none,
    // 0, 0, 1
    all(bridge(OUT, 0)), all(bridge(OUT, 1)), all(straight(OUTA, 2)), all(straight(OUTB, 2)), none, none,
    // 0, 1, 0
    all(bridge(OUT, 0)), all(bridge(OUTA, 1)), all(bridge(OUTB, 1)), all(straight(OUT, 2)), none, none,
    // 0, 1, 1
    all(bridge(OUT, 0)), all(bridge(OUTA, 1)), all(bridge(OUTB, 1)), all(straight(OUTA, 2)), all(straight(OUTB, 2)),
    none,
    // 1, 0, 0
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(bridge(OUT, 1)), all(straight(OUT, 2)), none, none,
    // 1, 0, 1
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(bridge(OUT, 1)), all(straight(OUTA, 2)), all(straight(OUTB, 2)),
    none,
    // 1, 1, 0
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(bridge(OUTA, 1)), all(bridge(OUTB, 1)), all(straight(OUT, 2)),
    none,
    // 1, 1, 1
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(bridge(OUTA, 1)), all(bridge(OUTB, 1)), all(straight(OUTA, 2)),
    all(straight(OUTB, 2)),
};
constexpr CaseTable kStage3Grouping0{kStage3Rows0, 6, kStage3Cells0};

// Stage 3 under grouping 1 (boxes at stages 0 and 2). Lines A and B take OUTA of stage 2 for
// value 3 only when that box's output count is exactly 1. Past the list: the last value that
// names a pipe in each row.
constexpr int kStage3Rows1[] = {0, 2};
constexpr Cell kStage3Cells1[] = {
    // NoOuts(0), NoOuts(2): 0, 0
    all(bridge(OUT, 0)), all(straight(OUT, 2)), all(straight(OUT, 2)), none, none, none,
    // 0, 1
    all(bridge(OUT, 0)), each(straight(OUTA, 2), straightIfOne(OUTA, 2), straightIfOne(OUTA, 2)),
    all(straight(OUTB, 2)), all(straight(OUTB, 2)), none, none,
    // 1, 0
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(straight(OUT, 2)), all(straight(OUT, 2)), none, none,
    // 1, 1
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(straight(OUTA, 2)), all(straight(OUTB, 2)),
    all(straight(OUTB, 2)), none,
};
constexpr CaseTable kStage3Grouping1{kStage3Rows1, 6, kStage3Cells1};

// Stage 3 under grouping 2 (boxes at stage 0 and at stages 1 to 2). Past the list: OUT 2, the
// last pipe of each row.
constexpr int kStage3Rows2[] = {0, 1};
constexpr Cell kStage3Cells2[] = {
    // NoOuts(0), NoOuts(1): 0, 0
    all(bridge(OUT, 0)), all(straight(OUT, 1)), all(straight(OUT, 2)), none, none, none,
    // 0, 1
    all(bridge(OUT, 0)), all(straight(OUTA, 1)), all(straight(OUTB, 1)), all(straight(OUT, 2)), none, none,
    // 1, 0
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(straight(OUT, 1)), all(straight(OUT, 2)), none, none,
    // 1, 1
    all(bridge(OUTA, 0)), all(bridge(OUTB, 0)), all(straight(OUTA, 1)), all(straight(OUTB, 1)),
    all(straight(OUT, 2)), none,
};
constexpr CaseTable kStage3Grouping2{kStage3Rows2, 6, kStage3Cells2};

// Stage 3 under grouping 3 (one box over stages 0 to 2). Past the list: the bridge from stage 1
// of lines A and B and OUT 2.
constexpr int kStage3Rows3[] = {0};
constexpr Cell kStage3Cells3[] = {
    // NoOuts(0) 0
    all(straight(OUT, 0)), each(nothing, bridge(OUT, 1), bridge(OUT, 1)), all(straight(OUT, 2)), none, none, none,
    // 1
    all(straight(OUTA, 0)), all(straight(OUTB, 0)), each(nothing, bridge(OUT, 1), bridge(OUT, 1)),
    all(straight(OUT, 2)), none, none,
};
constexpr CaseTable kStage3Grouping3{kStage3Rows3, 6, kStage3Cells3};

// The table of stage s (1..3) under each grouping 0..7; none where no box begins at the stage.
constexpr std::array<std::array<const CaseTable*, 8>, 4> kTables{{
    {},
    {&kStage1, &kStage1, &kStage1, &kStage1, &kStage1, &kStage1, &kStage1, &kStage1},
    {&kStage2Split, &kStage2Joined, nullptr, nullptr, &kStage2Split, &kStage2Joined, nullptr, nullptr},
    {&kStage3Grouping0, &kStage3Grouping1, &kStage3Grouping2, &kStage3Grouping3, nullptr, nullptr, nullptr, nullptr},
}};

const CaseTable* TableFor(int stage, int grouping) {
    if (stage < 1 || stage > 3 || grouping < 0 || grouping > 7) return nullptr;
    return kTables[static_cast<std::size_t>(stage)][static_cast<std::size_t>(grouping)];
}

// The drawer that `value` names for input `in` of `stage`; DrawerRoute::None for a value without a cell.
Drawer CellFor(int stage, int grouping, const std::array<int, 4>& noOuts, int value, PipeIn in) {
    const CaseTable* table = TableFor(stage, grouping);
    if (table == nullptr || value < kFirstBoxSource) return nothing;
    const std::size_t column = static_cast<std::size_t>(value - kFirstBoxSource);
    if (column >= table->columns) return nothing;
    std::size_t row = 0;
    for (int s : table->rowStages) row = row * 2 + (noOuts[static_cast<std::size_t>(s)] != 0 ? 1 : 0);
    const Drawer d = table->cells[row * table->columns + column][static_cast<std::size_t>(in)];
    if (d.onlyOneOutput && noOuts[static_cast<std::size_t>(d.stage)] != 1) return nothing;
    return d;
}

FeedLine FeedLineOf(PipeIn in) {
    switch (in) {
        case PipeIn::INA: return FeedLine::A;
        case PipeIn::INB: return FeedLine::B;
        case PipeIn::IN: break;
    }
    return FeedLine::Single;
}

}  // namespace

void AlgDiagramPass::ConnectIN0() {
    if (!anchors_.BOXE[0]) return;
    const std::array<int, 2>& rows = anchors_.PointINTop[0];
    switch (m_.NoIns[0]) {
        case 0:
            DrawFirstStageFeed(g_, c_, PipeIn::IN, m_.ConnectIN[0][0], rows[0]);
            break;
        case 1:
            DrawFirstStageFeed(g_, c_, PipeIn::INA, m_.ConnectIN[0][0], rows[0]);
            DrawFirstStageFeed(g_, c_, PipeIn::INB, m_.ConnectIN[0][1], rows[1]);
            break;
        default:
            break;
    }
}

void AlgDiagramPass::ConnectStageInput(int stage, PipeIn in) {
    if (stage < 1 || stage > 3) return;
    const std::size_t s = static_cast<std::size_t>(stage);
    if (!anchors_.BOXE[s]) return;
    const std::size_t line = in == PipeIn::INB ? 1 : 0;
    const int value = m_.ConnectIN[s][line];
    if (value == 0 || value == 1) {
        DrawFeedLane(g_, c_, value, g_.PointINLeft(stage), anchors_.PointINTop[s][line], FeedLineOf(in));
        return;
    }
    const Drawer d = CellFor(stage, m_.AlgTypeNo, m_.NoOuts, value, in);
    if (d.route == DrawerRoute::Straight) Str(d.out, in, d.stage);
    if (d.route == DrawerRoute::Bridge) Bridge(d.out, in, d.stage, stage);
}

void AlgDiagramPass::ConnectIN1S() { ConnectStageInput(1, PipeIn::IN); }
void AlgDiagramPass::ConnectIN1DA() { ConnectStageInput(1, PipeIn::INA); }
void AlgDiagramPass::ConnectIN1DB() { ConnectStageInput(1, PipeIn::INB); }
void AlgDiagramPass::ConnectIN2S() { ConnectStageInput(2, PipeIn::IN); }
void AlgDiagramPass::ConnectIN2DA() { ConnectStageInput(2, PipeIn::INA); }
void AlgDiagramPass::ConnectIN2DB() { ConnectStageInput(2, PipeIn::INB); }
void AlgDiagramPass::ConnectIN3S() { ConnectStageInput(3, PipeIn::IN); }
void AlgDiagramPass::ConnectIN3DA() { ConnectStageInput(3, PipeIn::INA); }
void AlgDiagramPass::ConnectIN3DB() { ConnectStageInput(3, PipeIn::INB); }

}  // namespace Alg_Fun_Module
