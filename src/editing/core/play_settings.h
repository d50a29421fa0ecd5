#pragma once
// What the play tools (the on-screen keyboard, the key piano, the MIDI set-up window) play with: the
// MIDI channel and the velocity of the notes they send.

namespace PlaySettings {

// Channel 0..15 and velocity 0..127, as the window has checked them.
void SetChannel(int channel);
void SetVelocity(int velocity);

}  // namespace PlaySettings
