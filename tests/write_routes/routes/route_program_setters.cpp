// A window file stores a program value with the setters beside the parameter store.
#include "editors/program/organ/organ_editor_window.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

using namespace New_ProgramModule;

void windowWrites() {
#if ZR5_ROUTE == 1
    PRG_LAY_SET(0, 0, 7, 1);
#elif ZR5_ROUTE == 2
    PRG_LAY_SET({}, 0, 0, 7, 1);
#elif ZR5_ROUTE == 3
    PRG_LAY_SET(ProgramValueKey{}, 0, 0, 7, 1, 1);
#elif ZR5_ROUTE == 4
    PRG_LAY_SHOW({}, 0, 0, 7, 1);
#elif ZR5_ROUTE == 5
    PRG_COM_SET(0, 100, 1);
#elif ZR5_ROUTE == 6
    PRG_COM_SET({}, 0, 100, 1);
#elif ZR5_ROUTE == 7
    PRG_QH7_SET(0, 8, 1);
#elif ZR5_ROUTE == 8
    PRG_QH7_SET({}, 0, 8, 1);
#endif
}
