#pragma once
// The program common page's controls set up as the program sets them up: their pictures, the
// common controls, the programs in edit whose values they show, their value texts and the dispatch
// that takes an edit to the program.

#include "editing/program/display/program_common_dispatch.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/labels/label_dispatchers.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/controls/qt_control_picture.h"

namespace app_test {

inline void setUpProgramCommonControls() {
    Widgets::installQtControlPictures();
    New_ProgramModule::Initialize_STSCOM_zr5();
    Program_Banks_Module::MakeEditPrograms();
    LabelDispatchers::installLabelDispatchers();
    New_ProgramModule::InstallProgramCommonDispatch();
}

}  // namespace app_test
