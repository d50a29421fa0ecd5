// A window file puts a new table in place of a whole table of the programs', the setup's or the
// master's values.
#include "editors/program/organ/organ_editor_window.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include <utility>

void windowWrites() {
    auto& tables = parameterState();
    (void)tables;
#if ZR5_ROUTE == 1
    tables.PRG_LAY = {};
#elif ZR5_ROUTE == 2
    tables.PRG_COM = {};
#elif ZR5_ROUTE == 3
    tables.PRG_QH7 = {};
#elif ZR5_ROUTE == 4
    tables.PRG_LAY = New_ProgramModule::LayerValues{};
#elif ZR5_ROUTE == 5
    const New_ProgramModule::CommonValues copy = tables.PRG_COM;
    tables.PRG_COM = copy;
#elif ZR5_ROUTE == 6
    tables.MST_PAR = New_MasterModule::MasterValueTable{};
#elif ZR5_ROUTE == 7
    tables.STP_PAR = New_SetupModule::SetupValueTable{};
#elif ZR5_ROUTE == 8
    New_SetupModule::SetupValueTable other;
    std::swap(tables.STP_PAR, other);
#elif ZR5_ROUTE == 9
    tables.MST_PAR = {};
#endif
}
