#include "widgets/algorithm/diagram_pass.h"

namespace Alg_Fun_Module {

AlgDiagramPass::AlgDiagramPass(const DiagramGeometry& geometry, AlgControl& model, DiagramCanvas& canvas)
    : g_(geometry), m_(model), c_(canvas) {}

void AlgDiagramPass::SetAlg() {}
void AlgDiagramPass::SetInputs(int) {}
void AlgDiagramPass::SetOutputMode() {}
void AlgDiagramPass::MakeBox(int, int) {}

}  // namespace Alg_Fun_Module
