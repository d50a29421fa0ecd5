// A window file writes a master value with the writers of the decoders and a restored state.
#include "editors/program/organ/organ_editor_window.h"
#include "params/tables/value_tables/master/master_value_table.h"

using namespace New_MasterModule;

void windowWrites() {
#if ZR5_ROUTE == 1
    MasterValueWrites::put(10, 1);
#elif ZR5_ROUTE == 2
    MasterValueWrites::put({}, 10, 1);
#elif ZR5_ROUTE == 3
    MasterValueWrites::keep({}, 10, 1);
#elif ZR5_ROUTE == 4
    MasterValueWrites::fill({}, 1);
#endif
}
