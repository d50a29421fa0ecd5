/*
 * Each constructor passes its form and control list to the shared canvas and then calls Initialize
 * itself. By that point the class's own captions() override is in force, so Punch writes the right
 * captions into the background.
 */
#include "editors/master/master_panels.h"

#include "params/tables/value_tables/master/master_parameter_table.h"

namespace MasterPanels {

CMN_MSTmidiCon::CMN_MSTmidiCon(QWidget* parent) : MasterPanelCanvas(kMidiForm, kMidiList, parent) { Initialize(); }

CMN_MSTtabCon::CMN_MSTtabCon(QWidget* parent) : MasterPanelCanvas(kTableForm, kTableList, parent) { Initialize(); }

void CMN_MSTtabCon::Par_SetValueMT(int n) {
    const StSVirPRGCont* d = New_MasterModule::masterControl(n);
    // Visibility is read at each call, and a number without a control is ignored.
    if (d && d->Visible) Par_SetValueM(n);
}

CMN_MSTeqCon::CMN_MSTeqCon(QWidget* parent) : MasterPanelCanvas(kEqForm, kEqList, parent) { Initialize(); }

CMN_MSTcompCon::CMN_MSTcompCon(QWidget* parent) : MasterPanelCanvas(kCompressorForm, kCompressorList, parent) {
    Initialize();
}

CMN_MSTeqBarCon::CMN_MSTeqBarCon(QWidget* parent) : MasterPanelCanvas(kEqBarForm, kEqBarList, parent) { Initialize(); }

CMN_MSTfxallocCon::CMN_MSTfxallocCon(QWidget* parent) : MasterPanelCanvas(kAllocationForm, kAllocationList, parent) {
    Initialize();
}

}  // namespace MasterPanels
