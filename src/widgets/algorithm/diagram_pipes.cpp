// The eighteen pipe drawers of the algorithm diagram: one table of segment rows over the measures
// of the geometry, read by Str and Bridge at either size.

#include <array>
#include <cstddef>
#include <string_view>

#include "widgets/algorithm/diagram_pass.h"
#include "widgets/algorithm/diagram_segments.h"

namespace Alg_Fun_Module {

namespace {

// The measures a pipe row is written in.
enum Measure : int {
    Xout = 1,  // output point of the source box (PointOutLeft)
    Xin,       // input point of the destination (PointINLeft); bridges only
    Xdrop,     // drop column of an input B reached by a bridge, R left of Xin
    Lane,      // the bridge lane of the source stage, above or below the boxes by the row
    A,         // upper port level
    M,         // middle port level
    B,         // lower port level
    W,         // LineWidth: lengthens a vertical over the row it meets
    G,         // the gap from an output point to the next input point
    G2,        // the half gap, where a straight pipe into an input B turns down
    R,         // the rest of the gap after the turn, and the tail into an input B
    kMeasureCount
};

using Measures = std::array<int, kMeasureCount>;

enum class Route { Straight, Over, Under };

struct PipeRow {
    std::string_view name;
    PipeOut out;
    PipeIn in;
    Route route;
    std::array<Segment, 4> segments;
};

using enum PipeOut;
using enum PipeIn;
using enum Route;

// Every drawer, its segments in drawing order (later ones are drawn over earlier ones).
constexpr std::array<PipeRow, 18> kPipes{{
    {"Con_OUT_IN_Str", OUT, IN, Straight, {{{'H', {Xout}, {M}, {G}}}}},
    {"Con_OUTA_INA_Str", OUTA, INA, Straight, {{{'H', {Xout}, {A}, {G}}}}},
    {"Con_OUTB_INB_Str", OUTB, INB, Straight, {{{'H', {Xout}, {B}, {G}}}}},
    {"Con_OUT_INA_Str", OUT, INA, Straight,
     {{{'H', {Xout}, {M}, {G}}, {'V', {Xout, G}, {A}, {M, -A, W}}}}},
    {"Con_OUTA_IN_Str", OUTA, IN, Straight,
     {{{'H', {Xout}, {A}, {G}}, {'V', {Xout, G}, {A}, {M, -A}}}}},
    {"Con_OUT_INB_Str", OUT, INB, Straight,
     {{{'H', {Xout}, {M}, {G2}}, {'V', {Xout, G2}, {M}, {M, -A, W}}, {'H', {Xout, G2}, {B}, {R}}}}},
    {"Con_OUTA_INB_Str", OUTA, INB, Straight,
     {{{'H', {Xout}, {A}, {G2}}, {'V', {Xout, G2}, {A}, {B, -A, W}}, {'H', {Xout, G2}, {B}, {R}}}}},
    {"Con_OUTB_INA_Str", OUTB, INA, Straight,
     {{{'V', {Xout}, {M}, {B, -M, W}}, {'H', {Xout}, {M}, {G}}, {'V', {Xout, G}, {A}, {M, -A, W}}}}},
    {"Con_OUTB_IN_Str", OUTB, IN, Straight,
     {{{'V', {Xout}, {M}, {B, -M, W}}, {'H', {Xout}, {M}, {G}}}}},

    {"Con_OUTA_INA_Bridge", OUTA, INA, Over,
     {{{'V', {Xout}, {Lane}, {A, -Lane, W}}, {'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {Lane}, {A, -Lane}}}}},
    {"Con_OUT_IN_Bridge", OUT, IN, Over,
     {{{'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {Lane}, {M, -Lane}}, {'V', {Xout}, {Lane}, {M, -Lane, W}}}}},
    {"Con_OUTA_IN_Bridge", OUTA, IN, Over,
     {{{'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {Lane}, {M, -Lane}}, {'V', {Xout}, {Lane}, {A, -Lane, W}}}}},
    {"Con_OUT_INA_Bridge", OUT, INA, Over,
     {{{'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {Lane}, {A, -Lane}}, {'V', {Xout}, {Lane}, {M, -Lane, W}}}}},
    {"Con_OUTA_INB_Bridge", OUTA, INB, Over,
     {{{'V', {Xout}, {Lane}, {A, -Lane, W}},
       {'H', {Xout}, {Lane}, {Xin, -Xout, -G2}},
       {'V', {Xdrop}, {Lane}, {B, -Lane, W}},
       {'H', {Xdrop}, {B}, {R}}}}},
    {"Con_OUTB_INA_Bridge", OUTB, INA, Under,
     {{{'V', {Xout}, {B}, {Lane, -B}}, {'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {A}, {Lane, -A, W}}}}},
    {"Con_OUTB_INB_Bridge", OUTB, INB, Under,
     {{{'V', {Xout}, {B}, {Lane, -B}}, {'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {B}, {Lane, -B, W}}}}},
    {"Con_OUT_INB_Bridge", OUT, INB, Under,
     {{{'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xout}, {M}, {Lane, -M, W}}, {'V', {Xin}, {B}, {Lane, -B, W}}}}},
    {"Con_OUTB_IN_Bridge", OUTB, IN, Under,
     {{{'H', {Xout}, {Lane}, {Xin, -Xout}}, {'V', {Xin}, {M}, {Lane, -M, W}}, {'V', {Xout}, {B}, {Lane, -B}}}}},
}};

// The lanes of bridges from source stage 0, 1, 2, as LineTop cells: a later stage lies further
// from the boxes. Other stages have no lane, and their bridges are not drawn.
constexpr std::array<int, 3> kUpperLaneRow{1, 7, 8};
constexpr std::array<int, 3> kLowerLaneRow{5, 9, 10};
constexpr int kLastBridgeSource = 2;
constexpr int kFirstBridgeTarget = 2;
constexpr int kLastStage = 3;
constexpr int kDiagramOutput = 4;

const PipeRow* FindPipe(PipeOut out, PipeIn in, bool bridge) {
    for (const PipeRow& row : kPipes) {
        if (row.out == out && row.in == in && (row.route != Straight) == bridge) return &row;
    }
    return nullptr;
}

Measures CommonMeasures(const DiagramGeometry& g, int outLeft) {
    Measures m{};
    m[Xout] = outLeft;
    m[A] = g.LineTop[2];
    m[M] = g.LineTop[3];
    m[B] = g.LineTop[4];
    m[W] = g.LineWidth;
    m[G] = g.LineLeft[7] - g.LineLeft[5];
    m[G2] = g.LineLeft[6] - g.LineLeft[5];
    m[R] = g.LineLeft[7] - g.LineLeft[6];
    return m;
}

}  // namespace

void AlgDiagramPass::Str(PipeOut out, PipeIn in, int a) {
    if (a < 0 || a > kLastStage) return;
    const PipeRow* row = FindPipe(out, in, false);
    if (row == nullptr) return;
    const Measures m = CommonMeasures(g_, anchors_.PointOutLeft[static_cast<std::size_t>(a)]);
    DrawSegments(row->segments, m, c_);
}

void AlgDiagramPass::Bridge(PipeOut out, PipeIn in, int a, int b) {
    if (a < 0 || a > kLastBridgeSource || b < kFirstBridgeTarget || b > kDiagramOutput) return;
    const PipeRow* row = FindPipe(out, in, true);
    if (row == nullptr) return;
    const std::size_t source = static_cast<std::size_t>(a);
    Measures m = CommonMeasures(g_, anchors_.PointOutLeft[source]);
    m[Xin] = g_.PointINLeft(b);
    m[Xdrop] = g_.LineLeft[6] + g_.Spacer * (b - 1);
    const std::array<int, 3>& lanes = row->route == Over ? kUpperLaneRow : kLowerLaneRow;
    m[Lane] = g_.LineTop[static_cast<std::size_t>(lanes[source])];
    DrawSegments(row->segments, m, c_);
}

}  // namespace Alg_Fun_Module
