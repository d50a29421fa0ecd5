#include "widgets/algorithm/diagram_pass.h"

namespace Alg_Fun_Module {

void AlgDiagramPass::ConnectIN0() {}
void AlgDiagramPass::ConnectIN1S() {}
void AlgDiagramPass::ConnectIN1DA() {}
void AlgDiagramPass::ConnectIN1DB() {}
void AlgDiagramPass::ConnectIN2S() {}
void AlgDiagramPass::ConnectIN2DA() {}
void AlgDiagramPass::ConnectIN2DB() {}
void AlgDiagramPass::ConnectIN3S() {}
void AlgDiagramPass::ConnectIN3DA() {}
void AlgDiagramPass::ConnectIN3DB() {}

}  // namespace Alg_Fun_Module
