#pragma once
// The master windows the master edit and receive paths redraw. The core only notifies (one subject
// per window, its layer a MasterRedraw); a window listens while it is open (Listen), so "the window
// is open" is "its subject is heard" (changeHub().isSubscribed(Subject::MasterMidiShown)); nothing
// here opens a window.
//
// - MasterMidView: "MIDI Settings" (MasterMid), the master MIDI parameters (group 30).
// - MasterTabView: "Master Settings" (MasterTab), the master table parameters (group 31).
// - MasterEqCompView: "Master  EQ and Compressor" (MasterEQCOMP), the EQ (group 3), compressor (1)
//   and EQ bar (5) parameters.
// - MasterFxView: "Master FX" (Master_AFX), the per-channel allocation (7), send levels (11, 19),
//   send points (13, 21) and the aux override settings (23, 25, 27, 29).

#include "model/core/change_hub.h"

namespace New_MasterModule {

// What a change of the master windows' subjects asks (its layer): the parameter is the control.
enum MasterRedraw {
    kRedrawControl = 0,   // redraw control `parameter` from MST_PAR
    kRedrawSection,       // a section was decoded: redraw every control
    kRedrawAllocation,    // the FX window: redraw allocation cell `parameter`
    kShowField,           // the FX window: show own field `parameter` when value is 1, hide it at 0
    kArmGeneralMidiTimer, // the table window: arm the timer that asks for the MIDI section again
};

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

// The view hears its window's subject while the subscription lives.
[[nodiscard]] Subscription Listen(MasterMidView& view);
[[nodiscard]] Subscription Listen(MasterTabView& view);
[[nodiscard]] Subscription Listen(MasterEqCompView& view);
[[nodiscard]] Subscription Listen(MasterFxView& view);

// What the core tells the master windows.
void TellMaster(Subject window, MasterRedraw what, int parameter = kAny, int value = 0);

}  // namespace New_MasterModule
