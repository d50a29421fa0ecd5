// The wiring of the diagram output (input point 4): the pipes from the algorithm inputs are drawn
// here, a box output goes through the pipe code of its source number to one pipe drawer.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/algorithm/algorithm_connections.h"
#include "params/dsp/dsp_function_captions.h"
#include "platform/data/array_index.h"
#include "widgets/algorithm/diagram_feed_lanes.h"
#include "widgets/algorithm/diagram_pass.h"

namespace Alg_Fun_Module {

namespace {

using algorithm_connections::kOutputPoint;
using algorithm_connections::kStages;
constexpr int kStraightCodes = 9;  // codes 0..8 are bridges, 9..20 straight pipes
constexpr std::array<PipeOut, 3> kOutputKinds{PipeOut::OUT, PipeOut::OUTA, PipeOut::OUTB};

using platform::at;

// The first stages of the grouping's boxes, left to right; none for a grouping outside 0..7.
std::vector<int> boxStarts(int grouping) {
    std::vector<int> starts;
    for (int stage = 0; stage < kStages; ++stage) {
        if (StageCount(grouping, stage)) starts.push_back(stage);
    }
    return starts;
}

// The pipe code of the output that `source` names, or nothing when it names no output. The
// outputs are counted from 2, box by box: the boxes before the last give bridge codes (3 s + t),
// one for a single output, two (A, B) for two; the rightmost box gives straight codes (9 + 3 s + t),
// its single or A output and then its B output. The row of the boxes before the last is chosen by
// their output flags weighted 1, 2, 4; a sum outside the rows names nothing.
std::optional<int> outputPipeCode(int grouping, const std::array<int, 4>& noOuts, int source) {
    const std::vector<int> starts = boxStarts(grouping);
    if (starts.empty()) return std::nullopt;
    const std::size_t before = starts.size() - 1;
    int row = 0;
    for (std::size_t i = 0; i < before; ++i) row += noOuts[at(starts[i])] * (1 << i);
    if (row < 0 || row >= (1 << before)) return std::nullopt;

    int next = 2;
    for (std::size_t i = 0; i < before; ++i) {
        const int bridge = 3 * starts[i];
        if ((row >> i & 1) == 0) {
            if (source == next) return bridge;
            next += 1;
        } else {
            if (source == next) return bridge + 1;
            if (source == next + 1) return bridge + 2;
            next += 2;
        }
    }
    const int last = starts.back();
    const int straight = kStraightCodes + 3 * last;
    if (source == next) return straight + (noOuts[at(last)] == 0 ? 0 : 1);
    if (source == next + 1) return straight + 2;
    return std::nullopt;
}

FeedLine feedLine(PipeIn in) {
    switch (in) {
        case PipeIn::INA: return FeedLine::A;
        case PipeIn::INB: return FeedLine::B;
        case PipeIn::IN: break;
    }
    return FeedLine::Single;
}

// The pipe of code 0..20 into input `in` of the diagram output.
void drawCode(AlgDiagramPass& pass, PipeIn in, int code) {
    const PipeOut out = kOutputKinds[at(code % 3)];
    if (code < kStraightCodes) {
        pass.Bridge(out, in, code / 3, kOutputPoint);
    } else {
        pass.Str(out, in, (code - kStraightCodes) / 3);
    }
}

}  // namespace

// One line of the diagram output: the algorithm inputs by their feed lanes, a box output by its
// pipe. A source that names no output of the grouping (or any source under a grouping outside
// 0..7) draws nothing, so a damaged algorithm never shows a wire that is not there.
void AlgDiagramPass::ConnectOutputLine(PipeIn in, int line) {
    const int source = m_.ConnectIN[at(kOutputPoint)][at(line)];
    if (source == 0 || source == 1) {
        DrawFeedLane(g_, c_, source, g_.PointINLeft(kOutputPoint), anchors_.PointINTop[at(kOutputPoint)][at(line)],
                     feedLine(in));
        return;
    }
    if (const std::optional<int> code = outputPipeCode(m_.AlgTypeNo, m_.NoOuts, source)) drawCode(*this, in, *code);
}

void AlgDiagramPass::ConnectIN4S() { ConnectOutputLine(PipeIn::IN, 0); }
void AlgDiagramPass::ConnectIN4DA() { ConnectOutputLine(PipeIn::INA, 0); }
void AlgDiagramPass::ConnectIN4DB() { ConnectOutputLine(PipeIn::INB, 1); }

int ConnectIN4Z(int grouping, const std::array<int, 4>& noOuts, int source) {
    return outputPipeCode(grouping, noOuts, source).value_or(0);
}

}  // namespace Alg_Fun_Module
