#pragma once
// The master windows the master edit and receive paths redraw, as views of the change hub. A
// window attaches its view while it is open, so "the window is open" is "its view is attached"
// (changeHub().isOpen<MasterMidView>()); nothing here opens a window.
//
// - MasterMidView: "MIDI Settings" (MasterMid), the master MIDI parameters (group 30).
// - MasterTabView: "Master Settings" (MasterTab), the master table parameters (group 31).

namespace New_MasterModule {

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

}  // namespace New_MasterModule
