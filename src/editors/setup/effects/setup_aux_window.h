#pragma once
// Setup_AFX, "Setup FX": the aux effect routing of the setup in edit. Along the top the 16 channel
// output buttons in their framed "Out n" boxes, then the effect allocation panel, then for AUX 1 and
// AUX 2 each its drawn Override, Chain and Mod Override controls, its override chain's output button
// and its send row of 16 knobs with a send-point button under each; "OK" at the lower right. The
// window is the shared aux effects window (widgets/paramcontrols/aux_window.h) over the setup's
// design (setup_aux_window_model.h), with the setup allocation panel and the channel outputs; it
// redraws what the setup in edit announces while it is open: a received effect block whole, an edit
// the control that shows it; the allocation panel follows the same announcements for its cells. An effect section asked for and not come in time is told in its status
// place at the lower left until it comes.
//
// The keys play in zone CUR_Zone.

#include <vector>

#include "editors/setup/effects/setup_aux_window_model.h"
#include "model/core/change_hub.h"
#include "widgets/paramcontrols/aux_window.h"

namespace SetupEffectPanels {
class CMN_STPfxallocCon;
}

class SetupAuxWindow final : public ParamControls::AuxEffectsWindow {
    Q_OBJECT

public:
    SetupAuxWindow();
    ~SetupAuxWindow() override;

    ButtonComClass* ParZO(int i) const { return button(SetupAux::Buttons::ChannelOutput, i); }
    QLabel* ST2() const { return aux1Label(); }
    QLabel* ST11() const { return st11_; }
    QLabel* ST21() const { return aux2Label(); }
    SetupEffectPanels::CMN_STPfxallocCon* CMN_STPfxalloc() const { return allocation_; }

    // The display (UpdateAFX, Par_SetValueS, Par_SetVisibleS).
    void UpdateAFX() { run(SetupAux::WindowModel::UpdateSteps()); }
    void Par_SetValueS(int n) { showValue(n); }
    void Par_SetVisibleS(int n, bool visible) { showVisible(n, visible); }

protected:
    void allocationSetValue(int n) override;
    void activated() override;
    int keyZone() const override;
    void paintFace(QPainter& g) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void listen();

    QLabel* st11_ = nullptr;
    SetupEffectPanels::CMN_STPfxallocCon* allocation_ = nullptr;
    std::vector<Subscription> listening_;
};

// The open window, or a new one made (not shown).
SetupAuxWindow& Setup_AFX();
// Setup_AFX_win: whether the window is open.
bool Setup_AFX_win();
// Destroys the window where it exists (tests start afresh).
void releaseSetupAuxWindow();
