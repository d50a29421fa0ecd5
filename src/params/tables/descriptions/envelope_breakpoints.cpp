#include "params/tables/descriptions/envelope_breakpoints.h"

#include "model/parameters/layer_parameter_description.h"

namespace New_ProgramModule {

namespace {

// A run of rows that are points 1 to `count` of one axis of one graphic.
struct PointRun {
    int first;
    int count;
    LayerGraphic graphic;
    GraphicAxis axis;
    int offset;
};

using G = LayerGraphic;
using A = GraphicAxis;

// The amplitude envelope's seventh level (144) lies outside the run of the other six.
constexpr PointRun kRuns[] = {
    {28, 7, G::AmpEnvelope, A::Time, 0},  {35, 6, G::AmpEnvelope, A::Level, 0}, {layer_parameters::kAmpEnvLevel7, 1, G::AmpEnvelope, A::Level, 0},
    {44, 7, G::Envelope2, A::Time, 0},    {51, 7, G::Envelope2, A::Level, 100}, {60, 7, G::Envelope3, A::Time, 0},
    {67, 7, G::Envelope3, A::Level, 100}, {88, 3, G::Asr1, A::Time, 0},         {93, 3, G::Asr2, A::Time, 0},
};

constexpr int kAmpLevel7 = 7;  // the point 144 stands for

int firstPointOf(const PointRun& run) { return run.first == layer_parameters::kAmpEnvLevel7 ? kAmpLevel7 : 1; }

}  // namespace

std::optional<GraphicPoint> graphicPointOf(int element) {
    for (const PointRun& run : kRuns) {
        if (element >= run.first && element < run.first + run.count) {
            return GraphicPoint{run.graphic, run.axis, firstPointOf(run) + element - run.first, run.offset};
        }
    }
    return std::nullopt;
}

std::optional<int> elementOfGraphicPoint(LayerGraphic graphic, GraphicAxis axis, int point) {
    for (const PointRun& run : kRuns) {
        const int index = point - firstPointOf(run);
        if (run.graphic == graphic && run.axis == axis && index >= 0 && index < run.count) return run.first + index;
    }
    return std::nullopt;
}

}  // namespace New_ProgramModule
