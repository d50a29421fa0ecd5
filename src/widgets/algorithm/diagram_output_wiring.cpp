#include "widgets/algorithm/diagram_pass.h"

namespace Alg_Fun_Module {

void AlgDiagramPass::ConnectIN4S() {}
void AlgDiagramPass::ConnectIN4DA() {}
void AlgDiagramPass::ConnectIN4DB() {}

int ConnectIN4Z(int, const std::array<int, 4>&, int) { return 0; }

}  // namespace Alg_Fun_Module
