#include "widgets/algorithm/diagram_pass.h"

namespace Alg_Fun_Module {

void AlgDiagramPass::Str(PipeOut, PipeIn, int) {}
void AlgDiagramPass::Bridge(PipeOut, PipeIn, int, int) {}

}  // namespace Alg_Fun_Module
