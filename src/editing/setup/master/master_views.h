#pragma once
// The master windows the master edit and receive paths redraw. A window is open while the
// subscription Listen gives it lives: it then hears the store's change of the master values it shows
// (Subject::MasterValue for the two settings windows, Subject::MasterEffectValue for the effects
// windows) and runs MST_Update (master_page_handlers.h) for each, which redraws the value on the open
// window that shows it. Nothing here opens a window.
//
// - MasterMidView: "MIDI Settings" (MasterMid), the master MIDI parameters (group 30).
// - MasterTabView: "Master Settings" (MasterTab), the master table parameters (group 31).
// - MasterEqCompView: "Master  EQ and Compressor" (MasterEQCOMP), the EQ (group 3), compressor (1)
//   and EQ bar (5) parameters.
// - MasterFxView: "Master FX" (Master_AFX), the per-channel allocation (7), send levels (11, 19),
//   send points (13, 21) and the aux override settings (23, 25, 27, 29).

#include <vector>

#include "model/core/change_hub.h"

namespace New_MasterModule {

// The master windows, by what they show.
enum class MasterWindow { Midi, Table, EqComp, Fx };

class MasterMidView {
public:
    virtual ~MasterMidView() = default;
    // Redraws master control n on the window's panel from its value in MST_PAR.
    virtual void Par_SetValueM(int n) = 0;
    // Redraws every control of the panel, one by one (a master MIDI section was decoded).
    virtual void DisplayMTR() = 0;
};

class MasterTabView {
public:
    virtual ~MasterTabView() = default;
    // Redraws master control n on the window's panel from its value in MST_PAR; a control that
    // is not visible is left as it is.
    virtual void Par_SetValueMT(int n) = 0;
    // Redraws every visible control of the panel, one by one (a master MIDI section was decoded).
    virtual void DisplayTAB() = 0;
    // Arms the window's one-shot timer: 500 ms later it asks for the master MIDI section again
    // (after "General MIDI" was switched).
    virtual void ArmTimerR() = 0;
};

class MasterEqCompView {
public:
    virtual ~MasterEqCompView() = default;
    // Redraws master control n on the panel that shows it from its value in MST_PAR: an EQ control
    // on CMN_MSTeq, a compressor control on CMN_MSTcomp, a bar control on CMN_MSTeqBar.
    virtual void PanelSetValueM(int n) = 0;
    // Redraws every EQ, compressor and bar control (a master effects section was decoded).
    virtual void UpdateMe() = 0;
};

class MasterFxView {
public:
    virtual ~MasterFxView() = default;
    // Redraws the control or own field bound to master control n from its value in MST_PAR;
    // numbers the window does not show (groups 7, 9, 15 and others) are left alone.
    virtual void Par_SetValueM(int n) = 0;
    // Shows or hides own field n (the override chains 3162 and 3164).
    virtual void Par_SetVisibleM(int n, bool visible) = 0;
    // Redraws allocation cell n (3000..3015) on the window's panel CMN_MSTfxalloc.
    virtual void AllocationSetValueM(int n) = 0;
    // Redraws every value of the window (a master effects section was decoded).
    virtual void UpdateAFX() = 0;
};

// The window is open, and hears the store's change of the values it shows, while the subscription
// lives.
[[nodiscard]] Subscription Listen(MasterMidView& view);
[[nodiscard]] Subscription Listen(MasterTabView& view);
[[nodiscard]] Subscription Listen(MasterEqCompView& view);
[[nodiscard]] Subscription Listen(MasterFxView& view);

// The open views of a kind (MasterMidView, MasterTabView, MasterEqCompView or MasterFxView), in the
// order they opened; empty while the window is closed.
template <class View>
std::vector<View*> openViews();
template <class View>
bool isOpen() {
    return !openViews<View>().empty();
}

// A master MIDI-mode section was decoded: the open MIDI Settings and Master Settings windows redraw
// every control (DisplayMTR, DisplayTAB).
void RedrawMasterMidiSection();
// A master effects section was decoded: the open Master FX and EQ and compressor windows redraw
// every value (UpdateAFX, UpdateMe).
void RedrawMasterEffectsSection();
// "General MIDI" was switched from its menu: the open Master Settings window arms its timer.
void ArmGeneralMidiTimer();

}  // namespace New_MasterModule
