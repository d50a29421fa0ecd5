#pragma once
// The master windows as the master page handler's redraw (MST_Update) and the receive of a master
// section reach them. Each window attaches its view to the change hub while it is open and detaches
// it when it closes: "the window is open" is "its view is attached", and a redraw never opens a
// window. Every redraw reads the value from MST_PAR; none stores or sends anything.

namespace New_MasterModule {

// The master MIDI settings window (MasterMid).
class MasterMidiView {
public:
    virtual ~MasterMidiView() = default;
    // Redraws MIDI control n (group 30) on the window's panel CMN_MSTmidi.
    virtual void Par_SetValueM(int n) = 0;
    // Redraws every control of the window after a master MIDI-mode section was decoded.
    virtual void DisplayMTR() = 0;
};

// The master settings window (MasterTab).
class MasterTableView {
public:
    virtual ~MasterTableView() = default;
    // Redraws master table control n (group 31) on the window's panel CMN_MSTtab.
    virtual void Par_SetValueMT(int n) = 0;
    // Redraws every control of the window after a master MIDI-mode section was decoded.
    virtual void DisplayTAB() = 0;
};

// The master EQ and compressor window (MasterEQCOMP).
class MasterEqCompView {
public:
    virtual ~MasterEqCompView() = default;
    // Redraws control n on the panel that shows it: an EQ control (group 3) on CMN_MSTeq, a
    // compressor control (group 1) on CMN_MSTcomp, an EQ bar control (group 5) on CMN_MSTeqBar.
    virtual void PanelSetValueM(int n) = 0;
    // Redraws every EQ, compressor and bar control after a master effects section was decoded.
    virtual void UpdateMe() = 0;
};

// The master effects window (Master_AFX).
class MasterFxView {
public:
    virtual ~MasterFxView() = default;
    // Redraws the control or own field bound to n (groups 11, 13, 19, 21, 23, 25, 27, 29).
    virtual void Par_SetValueM(int n) = 0;
    // Shows or hides own field n (the override chains 3162 and 3164).
    virtual void Par_SetVisibleM(int n, bool visible) = 0;
    // Redraws allocation cell n (3000..3015, group 7) on the window's panel CMN_MSTfxalloc.
    virtual void AllocationSetValueM(int n) = 0;
    // Redraws every value of the window after a master effects section was decoded.
    virtual void UpdateAFX() = 0;
};

}  // namespace New_MasterModule
