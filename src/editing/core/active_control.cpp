#include "editing/core/active_control.h"

#include "params/parameter_state.h"

namespace ActiveControl {

void Take(StSVirPRGCont* control) {
    parameterState().STSACT = control;
    parameterState().ACT_READY = true;
}

void TakeAgain() { parameterState().ACT_READY = true; }

void Release() { parameterState().ACT_READY = false; }

}  // namespace ActiveControl
