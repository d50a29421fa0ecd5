// A window file writes a setup value into STP_PAR's cell beside the parameter store.
#include "editors/program/organ/organ_editor_window.h"
#include "params/parameter_state.h"

void windowWrites() {
    auto& values = parameterState().STP_PAR;
    (void)values;
#if ZR5_ROUTE == 1
    values.keep(0, 1003, 1);
#elif ZR5_ROUTE == 2
    values.keep({}, 0, 1003, 1);
#elif ZR5_ROUTE == 3
    values.decoded(0, 1003, 1);
#elif ZR5_ROUTE == 4
    values.decoded({}, 0, 1003, 1);
#endif
}
