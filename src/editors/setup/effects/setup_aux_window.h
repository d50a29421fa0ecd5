#pragma once
// Setup_AFX, "Setup FX": the aux effect routing of the setup in edit. Along the top the 16 channel
// output buttons in their framed "Out n" boxes, then the effect allocation panel, then for AUX 1 and
// AUX 2 each its drawn Override, Chain and Mod Override controls, its override chain's output button
// and its send row of 16 knobs with a send-point button under each; "OK" at the lower right. The
// logic lives in SetupAux::WindowModel (setup_aux_window_model.h); this window builds the controls,
// hands their events to it, draws its face on the shared drawn panel canvas and redraws what the
// setup in edit announces while it is open: a received effect block whole, an edit the control that
// shows it.
//
// Keys go to the shared window key handler with zone CUR_Zone: Escape and the close shortcut close
// it, Return, Enter and the arrows work the active control, other keys play notes.

#include <QImage>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "editors/setup/effects/setup_aux_window_model.h"
#include "model/change_hub.h"
#include "widgets/drawn_panel_canvas.h"

class Button_Class;
class ButtonComClass;
class QLabel;

namespace ParamControls {
class ParControlRow;
}

namespace SetupEffectPanels {
class CMN_STPfxallocCon;
}

class SetupAuxWindow final : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    SetupAuxWindow();
    ~SetupAuxWindow() override;

    SetupAux::WindowModel& windowModel() { return windowModel_; }

    // Controls by name; an array member by its index (nullptr for an index the array lacks).
    ParamControls::ParControlRow* ParAux1() const { return parAux1_; }
    ParamControls::ParControlRow* ParAux2() const { return parAux2_; }
    ButtonComClass* ParPA1(int i) const { return button(SetupAux::Buttons::Aux1Point, i); }
    ButtonComClass* ParPA2(int i) const { return button(SetupAux::Buttons::Aux2Point, i); }
    ButtonComClass* ParO(int i) const { return button(SetupAux::Buttons::OverrideOutput, i); }
    ButtonComClass* ParZO(int i) const { return button(SetupAux::Buttons::ChannelOutput, i); }
    Button_Class* ExitC() const { return exitC_; }
    QLabel* ST1() const { return st1_; }
    QLabel* ST2() const { return st2_; }
    QLabel* ST11() const { return st11_; }
    QLabel* ST21() const { return st21_; }
    SetupEffectPanels::CMN_STPfxallocCon* CMN_STPfxalloc() const { return allocation_; }

    // The display (UpdateAFX, Par_SetValueS, Par_SetVisibleS).
    void UpdateAFX();
    void Par_SetValueS(int n);
    void Par_SetVisibleS(int n, bool visible);

protected:
    void paintBuffer() override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonComClass* button(SetupAux::Buttons family, int index) const;
    ParamControls::ParControlRow* makeRow(SetupAux::SendRow row);
    void makeButtons(SetupAux::Buttons family, QWidget* parent, QPoint origin);
    QLabel* makeLabel(const SetupAux::Rect& place, const char* text, int size, bool bold);
    void makeExit();
    void PaintBack();
    void run(const std::vector<SetupAux::Step>& steps);
    void listen();

    SetupAux::WindowModel windowModel_;
    ParamControls::ParControlRow* parAux1_ = nullptr;
    ParamControls::ParControlRow* parAux2_ = nullptr;
    std::map<std::pair<SetupAux::Buttons, int>, ButtonComClass*> buttons_;
    std::map<QObject*, std::pair<SetupAux::Buttons, int>> hovered_;
    Button_Class* exitC_ = nullptr;
    QLabel* st1_ = nullptr;
    QLabel* st2_ = nullptr;
    QLabel* st11_ = nullptr;
    QLabel* st21_ = nullptr;
    SetupEffectPanels::CMN_STPfxallocCon* allocation_ = nullptr;
    std::vector<Subscription> listening_;
};

// The open window, or a new one made (not shown).
SetupAuxWindow& Setup_AFX();
// Setup_AFX_win: whether the window is open.
bool Setup_AFX_win();
// Destroys the window where it exists (tests start afresh).
void releaseSetupAuxWindow();
