// A window file reaches the tests' seam through a relative include and writes with its key.
#include "editors/program/organ/organ_editor_window.h"
#include "params/parameter_state.h"

#if ZR5_ROUTE == 1
#include "../../../../tests/support/write_seam.h"
void windowWrites() { parameterState().STP_PAR.keep(test_seam::key, 0, 1003, 1); }
#endif
