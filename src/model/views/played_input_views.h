#pragma once
// The windows that take what is played on the instrument: the learn dialogs, the on-screen
// keyboard, the shift-pattern editor's step control and the controller sliders. Each listens
// (Listen) while it is open; with none listening nothing is shown.

#include "model/core/change_hub.h"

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

// Each learn dialog hears the key or velocity played while it listens.
[[nodiscard]] Subscription Listen(NoteCatchView& dialog);
[[nodiscard]] Subscription Listen(VeloCatchView& dialog);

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
// The keyboard hears what is received on its channel only.
struct KeyboardListening {
    Subscription notes, wheels;
};
[[nodiscard]] KeyboardListening Listen(KeyboardView& keyboard);

// The shift-pattern editor's step control (PatShiftEdit).
class StepKeysView {
public:
    virtual ~StepKeysView() = default;
    virtual bool AcceptArpKey() const = 0;
    virtual void SetByKey(int note) = 0;
};
// The step control takes a played key only while it accepts one.
[[nodiscard]] Subscription Listen(StepKeysView& steps);

// The windows that show controller values. They listen while open; with none listening nothing is
// shown.
class ControllerViews {
public:
    virtual ~ControllerViews() = default;
    // The controller-sliders window: whether it is open, the channel of its first slider, and the
    // slider step (the window moves the slider of the controller, if it has one).
    virtual bool SlidersOpen() const { return false; }
    virtual int SlidersChannel() const { return 0; }
    virtual void UpdateSliders(int /*controller*/, int /*value*/) {}
};
// A received controller is announced (Subject::ReceivedController); the windows listen while open.
[[nodiscard]] Subscription Listen(ControllerViews& views);

}  // namespace PlayedInput
