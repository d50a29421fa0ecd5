#pragma once
// The windows that take what is played on the instrument: the learn dialogs, the what-is-playing
// window, the on-screen keyboard, the shift-pattern editor's step control and the controller
// sliders. Each attaches itself to the change hub while it is open; with none attached nothing is
// shown.

namespace PlayedInput {

// A learn dialog (played key, or played velocity).
class LearnDialogView {
public:
    virtual ~LearnDialogView() = default;
    virtual void SetValue(int value) = 0;
};
// The two learn dialogs, each its own kind: NoteCatch takes the played key, VeloCatch its velocity.
class NoteCatchView : public LearnDialogView {};
class VeloCatchView : public LearnDialogView {};

// The what-is-playing window: while it is open every note-on is taken (Accept_NT).
class WhatPlayWindow {
public:
    virtual ~WhatPlayWindow() = default;
};

// The on-screen keyboard (VPiano).
class KeyboardView {
public:
    virtual ~KeyboardView() = default;
    virtual int MIDI_CH() const = 0;  // the keyboard's channel 0..15
    virtual void NoteON(int note) = 0;
    virtual void NoteOFF(int note) = 0;
    virtual void SetModWheel(int value) = 0;
    virtual void SetPitchWheel(int value) = 0;
};

// The shift-pattern editor's step control (PatShiftEdit).
class StepKeysView {
public:
    virtual ~StepKeysView() = default;
    virtual bool AcceptArpKey() const = 0;
    virtual void SetByKey(int note) = 0;
};

// The windows that show controller values. They attach to the change hub while open; with none
// attached nothing is shown.
class ControllerViews {
public:
    virtual ~ControllerViews() = default;
    // The controller-sliders window: whether it is open, the channel of its first slider, and the
    // slider step (the window moves the slider of the controller, if it has one).
    virtual bool SlidersOpen() const { return false; }
    virtual int SlidersChannel() const { return 0; }
    virtual void UpdateSliders(int /*controller*/, int /*value*/) {}
};

}  // namespace PlayedInput
