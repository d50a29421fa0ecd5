/*
 * Release clears only ACT_READY and leaves STSACT as it is, so TakeAgain can reactivate that
 * control.
 */
#include "editing/core/active_control.h"

#include "params/parameter_state.h"

namespace ActiveControl {

void Take(StSVirPRGCont* control) { makeActive(control); }

void TakeAgain() { makeActive(parameterState().STSACT); }

void Release() { parameterState().ACT_READY = false; }

}  // namespace ActiveControl
