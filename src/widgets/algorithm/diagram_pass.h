#pragma once
// One drawing pass of the algorithm diagram (AlgControl's SetAlg, at either size): from the routing
// of the shared algorithm model (grouping, input and output counts, sources) it draws the
// background, the stubs, the pipes and the boxes onto a canvas, in the diagram's fixed order, and
// keeps the anchors it worked out (which stage begins a box, the rows of every input and output,
// where each box's pipes leave). The same rules serve both sizes; the geometry gives the numbers.
// No Qt.
//
// The anchors start from zero at every pass, so a picture never depends on the algorithm drawn
// before it on the same object. Stage and input indexes are checked before any array is read.

#include <array>
#include <string>

#include "model/algorithm/algorithm_model.h"
#include "widgets/algorithm/diagram_canvas.h"
#include "widgets/algorithm/diagram_geometry.h"

namespace Alg_Fun_Module {

// What a pass worked out, per stage (0..3) and input point (0..4; 4 is the diagram output).
struct DiagramAnchors {
    std::array<bool, 5> BOXE{};                         // stage k begins a box
    std::array<std::array<int, 2>, 5> PointINTop{};     // y of line j (0 = single or A, 1 = B) of input point k
    std::array<int, 4> PointOutLeft{};                  // x where the pipes of the box of stage k leave
    std::array<std::array<int, 2>, 4> PointOutTop{};    // y of output line j of the box of stage k
};

// The output a pipe leaves from and the input it enters.
enum class PipeOut { OUT, OUTA, OUTB };
enum class PipeIn { IN, INA, INB };

class AlgDiagramPass {
public:
    // `model` is read, and its NoOuts cells of stages inside a box are set to 0 by SetAlg.
    AlgDiagramPass(const DiagramGeometry& geometry, AlgControl& model, DiagramCanvas& canvas);

    // The whole pass: clear, edge stubs, SetInputs(0..3), SetOutputMode, ConnectIN0, the NoOuts
    // resets and stage wiring of the grouping, the output wiring, the boxes.
    void SetAlg();
    const DiagramAnchors& anchors() const { return anchors_; }

    // The steps of the pass, each as its rules say; public so that tests can run one alone.
    void SetInputs(int stage);
    void SetOutputMode();
    void MakeBox(int stage, int further);

    // Wiring of the stage inputs (0 to 3): S the single input, DA line A, DB line B.
    void ConnectIN0();
    void ConnectIN1S();
    void ConnectIN1DA();
    void ConnectIN1DB();
    void ConnectIN2S();
    void ConnectIN2DA();
    void ConnectIN2DB();
    void ConnectIN3S();
    void ConnectIN3DA();
    void ConnectIN3DB();
    // Wiring of the diagram output.
    void ConnectIN4S();
    void ConnectIN4DA();
    void ConnectIN4DB();

    // The pipe drawers (Con_<out>_<in>_Str and Con_<out>_<in>_Bridge): a straight pipe from the box
    // of stage `a` to the input point right after it, and a bridge from the box of stage `a` (0..2)
    // over or under the boxes to input point `b` (2..4). Indexes outside those ranges draw nothing.
    void Str(PipeOut out, PipeIn in, int a);
    void Bridge(PipeOut out, PipeIn in, int a, int b);

private:
    const DiagramGeometry& g_;
    AlgControl& m_;
    DiagramCanvas& c_;
    DiagramAnchors anchors_;

    // --- diagram output wiring (diagram_output_wiring.cpp) ---
    // Line `line` (0 single or A, 1 B) of the diagram output, entered at input `in`.
    void ConnectOutputLine(PipeIn in, int line);
    // --- end of diagram output wiring ---

    // --- stage input wiring (diagram_stage_wiring.cpp) ---
    // Input `in` (IN single, INA line A, INB line B) of the box that begins at stage 1, 2 or 3.
    void ConnectStageInput(int stage, PipeIn in);
    // --- end of stage input wiring ---
};

// ConnectIN4Z0 .. ConnectIN4Z7: the code of the output that `source` names for the diagram output
// under grouping `grouping` with the output counts `noOuts`: 3 s + t for a bridge from the box of
// stage s, 9 + 3 s + t for a straight pipe from the rightmost box (t: 0 single, 1 line A, 2 line B);
// 0 for a grouping outside 0..7.
int ConnectIN4Z(int grouping, const std::array<int, 4>& noOuts, int source);

}  // namespace Alg_Fun_Module
