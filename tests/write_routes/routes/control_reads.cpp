// A window file reads the values of the program in edit: this compiles.
#include "editors/program/organ/organ_editor_window.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

int windowReads() {
    const auto& tables = parameterState();
    return tables.PRG_LAY[0][0][7] + tables.PRG_COM[0][100] + tables.PRG_QH7[0][8];
}
