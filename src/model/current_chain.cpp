/*
 * Keeps one process-wide chain number, 0 at start and after resetCurChain.
 */
#include "model/current_chain.h"

namespace ObjectModule {

int Cur_Chain = 0;

void resetCurChain() { Cur_Chain = 0; }

}  // namespace ObjectModule
