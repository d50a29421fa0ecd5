#pragma once
// The spoken list interface's single engine for the run, and the commands it runs. The interface's
// windows reach the engine here; the commands object is given to it when it is made. The value
// choosers (roz_value_choosers.h) lie below the engine, so the engine's own choosers are reached here.

class RozClass;
class StSVirPRGCont;

namespace VIMS_Module {

// The engine, made on first use and kept for the run; while it lives it is the views the composition
// root installs for it (WindowViews<RozClass>).
RozClass& VIMC();
// Back to a fresh engine (tests): every list empty, nothing bound, its views gone.
void reset();

}  // namespace VIMS_Module

namespace ROZValueChoosers {

// Shows a descriptor in the value chooser of the single engine (VIMS_Module::VIMC): its value
// combo when `combo`, else its value list. The descriptor's CEXE_ROZ reaches it through the
// application's Choosers view.
void ShowMe(StSVirPRGCont& descriptor, bool combo, int channel, int layerOrZone, int value);

}  // namespace ROZValueChoosers
