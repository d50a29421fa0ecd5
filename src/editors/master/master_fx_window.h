#pragma once
// Master_AFX, "Master FX" (952 x 405, not resizable): how the 16 MIDI channels feed the master's two
// aux effect chains. Along the top "Allocate FX per Channel:" over the allocation panel, then for
// AUX 1 and AUX 2 each its drawn Override, Chain and Mod Override fields, its override chain's output
// button and its send row of 16 knobs with a send-point button under each; "Close" at the lower
// right. The logic lives in MasterFx::WindowModel (master_fx_window_model.h); this window builds the
// controls, hands their events to it and draws its own fields on the shared drawn panel canvas.
// While it is open it is the MasterFxView of the change hub: the master page handler redraws an
// edited value through it, and a received master effects section redraws every value (UpdateAFX).
//
// The effect strips follow the aux chains of the programs in edit: a program shown again on a
// channel, or its Aux 1 or Aux 2 chain edited, renames them.
//
// Keys go to the shared window key handler: Escape and the close shortcut close it, Return, Enter
// and the arrows work the active control, other keys play notes.

#include <QImage>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "editing/setup/master_views.h"
#include "editors/master/master_fx_window_model.h"
#include "model/change_hub.h"
#include "widgets/drawn_panel_canvas.h"

class Button_Class;
class ButtonComClass;
class QLabel;

namespace ParamControls {
class ParControlRow;
}

namespace MasterPanels {
class CMN_MSTfxallocCon;
}

class MasterFxWindow final : public ProgramCommonPanels::CommonPanelCanvas, public New_MasterModule::MasterFxView {
    Q_OBJECT

public:
    MasterFxWindow();
    ~MasterFxWindow() override;

    MasterFx::WindowModel& windowModel() { return windowModel_; }

    // Controls by name; a group member by its index (nullptr for an index the group lacks).
    ParamControls::ParControlRow* ParAux1() const { return parAux1_; }
    ParamControls::ParControlRow* ParAux2() const { return parAux2_; }
    ButtonComClass* ParPA1(int i) const { return button(MasterFx::Buttons::Aux1Point, i); }
    ButtonComClass* ParPA2(int i) const { return button(MasterFx::Buttons::Aux2Point, i); }
    ButtonComClass* ParO(int i) const { return button(MasterFx::Buttons::OverrideOutput, i); }
    Button_Class* ExitC() const { return exitC_; }
    QLabel* ST1() const { return st1_; }
    QLabel* Aux1Cap() const { return aux1Cap_; }
    QLabel* Aux2Cap() const { return aux2Cap_; }
    MasterPanels::CMN_MSTfxallocCon* CMN_MSTfxalloc() const { return allocation_; }

    // MasterFxView.
    void Par_SetValueM(int n) override;
    void Par_SetVisibleM(int n, bool visible) override;
    void AllocationSetValueM(int n) override;
    void UpdateAFX() override;

protected:
    void paintBuffer() override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonComClass* button(MasterFx::Buttons family, int index) const;
    ParamControls::ParControlRow* makeRow(MasterFx::SendRow row);
    void makeButtons(MasterFx::Buttons family, QWidget* parent, QPoint origin);
    QLabel* makeLabel(const MasterFx::Rect& place, const char* text, int size, bool bold);
    void showProgramChains();
    void PaintBack();
    void run(const std::vector<MasterFx::Step>& steps);

    MasterFx::WindowModel windowModel_;
    ParamControls::ParControlRow* parAux1_ = nullptr;
    ParamControls::ParControlRow* parAux2_ = nullptr;
    std::map<std::pair<MasterFx::Buttons, int>, ButtonComClass*> buttons_;
    std::map<QObject*, std::pair<MasterFx::Buttons, int>> hovered_;
    Button_Class* exitC_ = nullptr;
    QLabel* st1_ = nullptr;
    QLabel* aux1Cap_ = nullptr;
    QLabel* aux2Cap_ = nullptr;
    MasterPanels::CMN_MSTfxallocCon* allocation_ = nullptr;
    std::unique_ptr<ScopedView<New_MasterModule::MasterFxView>> attached_;
    std::vector<Subscription> programChains_;
};

// The open window, or a new one made (not shown).
MasterFxWindow& Master_AFX();
// Master_AFX_win: whether the window is open (from its making to its close).
bool Master_AFX_win();
// ShowMe: shows the window (made on first use) and brings it to the front.
void ShowMasterFx();
// Destroys the window where it exists (tests start afresh).
void releaseMasterFx();
