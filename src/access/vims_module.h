#pragma once
// The spoken list interface's single engine for the run, and the commands it runs. The interface's
// windows reach the engine here; the commands object is given to it when it is made.

class RozClass;

namespace VIMS_Module {

// The engine, made on first use and kept for the run; while it lives it is the views the composition
// root installs for it (WindowViews<RozClass>).
RozClass& VIMC();
// Back to a fresh engine (tests): every list empty, nothing bound, its views gone.
void reset();

}  // namespace VIMS_Module
