// The windows' subscriptions to what the router announces of the notes and wheels played.

#include "midi/protocol/inbound/inbound_router.h"

namespace PlayedInput {

// The handler holds a reference to the dialog, so the subscription must end before the dialog is
// destroyed; the same holds for the other Listen functions here.
Subscription Listen(NoteCatchView& dialog) {
    return changeHub().subscribe({Subject::LearnNote}, [&dialog](const Change& c) { dialog.SetValue(c.value); });
}

Subscription Listen(VeloCatchView& dialog) {
    return changeHub().subscribe({Subject::LearnVelocity}, [&dialog](const Change& c) { dialog.SetValue(c.value); });
}

KeyboardListening Listen(KeyboardView& keyboard) {
    ChangeHub& hub = changeHub();
    return {hub.subscribe({Subject::PianoNote},
                          [&keyboard](const Change& c) {
                              // The channel is asked at each change, so a keyboard set to another
                              // channel needs no new subscription.
                              if (keyboard.MIDI_CH() != c.channel) return;
                              // The value is an on/off flag, not the velocity; the note number
                              // travels in the parameter.
                              if (c.value != 0) {
                                  keyboard.NoteON(c.parameter);
                              } else {
                                  keyboard.NoteOFF(c.parameter);
                              }
                          }),
            hub.subscribe({Subject::PianoWheel}, [&keyboard](const Change& c) {
                if (keyboard.MIDI_CH() != c.channel) return;
                if (c.parameter == ZR5_MIDI_Module::kModulationWheel) {
                    keyboard.SetModWheel(c.value);
                } else {
                    // The router announces just two wheels, so the rest is pitch bend: its high
                    // byte alone, 64 at centre.
                    keyboard.SetPitchWheel(c.value);
                }
            })};
}

Subscription Listen(StepKeysView& steps) {
    return changeHub().subscribe({Subject::StepKey}, [&steps](const Change& c) {
        if (steps.AcceptArpKey()) steps.SetByKey(c.value);
    });
}

}  // namespace PlayedInput
