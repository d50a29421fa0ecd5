#pragma once
// Master_AFX, "Master FX" (952 x 405, not resizable): how the 16 MIDI channels feed the master's two
// aux effect chains. Along the top "Allocate FX per Channel:" over the allocation panel, then for
// AUX 1 and AUX 2 each its drawn Override, Chain and Mod Override fields, its override chain's output
// button and its send row of 16 knobs with a send-point button under each; "Close" at the lower
// right. The window is the shared aux effects window (widgets/paramcontrols/aux_window.h) over the
// master's design (master_fx_window_model.h), with the master allocation panel.
// While it is open it listens as a MasterFxView: the master page handler redraws an
// edited value through it, and a received master effects section redraws every value (UpdateAFX).
//
// The effect strips follow the aux chains of the programs in edit: a program shown again on a
// channel, or its Aux 1 or Aux 2 chain edited, renames them. The chain names follow the store: its
// announcement of changed chains (a receive, a load, a rename, a delete) shows them again.

#include <memory>
#include <vector>

#include "editing/setup/master/master_views.h"
#include "editors/master/master_fx_window_model.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"
#include "widgets/paramcontrols/aux_window.h"

namespace MasterPanels {
class CMN_MSTfxallocCon;
}

class MasterFxWindow final : public ParamControls::AuxEffectsWindow, public New_MasterModule::MasterFxView {
    Q_OBJECT

public:
    MasterFxWindow();
    ~MasterFxWindow() override;

    QLabel* Aux1Cap() const { return aux1Label(); }
    QLabel* Aux2Cap() const { return aux2Label(); }
    MasterPanels::CMN_MSTfxallocCon* CMN_MSTfxalloc() const { return allocation_; }

    // MasterFxView.
    void Par_SetValueM(int n) override { showValue(n); }
    void Par_SetVisibleM(int n, bool visible) override;
    void AllocationSetValueM(int n) override;
    void UpdateAFX() override;

protected:
    void allocationSetValue(int n) override;
    void activated() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showProgramChains();

    MasterPanels::CMN_MSTfxallocCon* allocation_ = nullptr;
    Subscription attached_;
    std::vector<Subscription> programChains_;
    StoredObjectFollower storedChains_;
};

// The open window, or a new one made (not shown).
MasterFxWindow& Master_AFX();
// Master_AFX_win: whether the window is open (from its making to its close).
bool Master_AFX_win();
// ShowMe: shows the window (made on first use) and brings it to the front.
void ShowMasterFx();
// Destroys the window where it exists (tests start afresh).
void releaseMasterFx();
