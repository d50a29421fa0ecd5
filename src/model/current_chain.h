#pragma once
// The number of the effect chain in edit that the effect editors work on.

namespace ObjectModule {

extern int Cur_Chain;

void resetCurChain();

}  // namespace ObjectModule
