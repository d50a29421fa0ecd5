// A window file writes a DSP block value into its layer's row of the DSP tables.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"

int windowWrites() {
    int read = ModToVP_module::Row(0, 0).Box[0][1];
#if ZR5_ROUTE == 1
    ModToVP_module::Row(0, 0).Box[0][1] = 1;
#elif ZR5_ROUTE == 2
    ModToVP_module::Row({}, 0, 0).Box[0][1] = 1;
#elif ZR5_ROUTE == 3
    ModToVP_module::Row(0, 0).Sources[0] = 1;
#elif ZR5_ROUTE == 4
    editState().DspTables[0][0].Box[0][1] = 1;
#elif ZR5_ROUTE == 5
    editState().DspTables = {};
#elif ZR5_ROUTE == 6
    read = editState().DspTables[0][0].Box[0][1];
#endif
    return read;
}
