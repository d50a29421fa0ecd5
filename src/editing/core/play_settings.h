#pragma once
// What the play tools (the on-screen keyboard, the key piano, the MIDI set-up window) play with: the
// MIDI channel and the velocity of the notes they send, and the octave the computer keyboard plays.

namespace PlaySettings {

// Channel 0..15 and velocity 0..127, as the window has checked them.
void SetChannel(int channel);
void SetVelocity(int velocity);
// The note the computer keyboard's z key plays: 0, 12, ..., 120, as the window has checked it.
void SetOctave(int note);

}  // namespace PlaySettings
