// A window file writes a program value with the static writers of a restored or test state.
#include "editors/program/organ/organ_editor_window.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

using namespace New_ProgramModule;

// Makes at most one call to a static writer of ProgramValueWrites, chosen at compile time by
// ZR5_ROUTE. The calls cover layer, common and organ values, and the put and fill forms.
void windowWrites() {
#if ZR5_ROUTE == 1
    ProgramValueWrites::putLayer(0, 0, 7, 1);
#elif ZR5_ROUTE == 2
    ProgramValueWrites::putLayer({}, 0, 0, 7, 1);
#elif ZR5_ROUTE == 3
    // Names the target table in the call, while routes 1 and 2 leave it out.
    ProgramValueWrites::putLayer({}, parameterState().PRG_LAY, 0, 0, 7, 1);
#elif ZR5_ROUTE == 4
    ProgramValueWrites::fillLayer({}, 0, 0, 1);
#elif ZR5_ROUTE == 5
    ProgramValueWrites::putCommon(0, 100, 1);
#elif ZR5_ROUTE == 6
    ProgramValueWrites::putCommon({}, 0, 100, 1);
#elif ZR5_ROUTE == 7
    ProgramValueWrites::fillCommon({}, 0, 1);
#elif ZR5_ROUTE == 8
    ProgramValueWrites::putOrgan(0, 8, 1);
#elif ZR5_ROUTE == 9
    ProgramValueWrites::putOrgan({}, 0, 8, 1);
#elif ZR5_ROUTE == 10
    ProgramValueWrites::fillOrgan({}, 0, 1);
#endif
}
