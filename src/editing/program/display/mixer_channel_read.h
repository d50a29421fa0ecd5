#pragma once
// The mixer's read of the program-common data of channels 0 to 15, one channel after the other:
// each reply of the channel asked for asks for the next one, up to channel 15.
//
// The read asks one channel at a time and waits for that channel's reply only: a reply for another
// channel (asked for by another editor) neither moves it on nor ends it. A reply that does not come
// within kReplyTimeoutMs ends the read with a notice, so that the flag never stays set.

namespace Mix_Module {

inline constexpr int kReplyTimeoutMs = 3000;

// Starts the read at channel 0 (again from channel 0 when one is running).
void Start_Request_Mixer();
// One step, called with n + 1 after the program-common reply of channel n has been applied: asks
// for channel `channel` when the read runs and waits for channel `channel` - 1; a channel above 15
// asks for nothing. The request for channel 15 ends the read.
void Request_Mixer(int channel);
// Mix_Rec_ON: whether the read runs.
bool Mix_Rec_ON();
// The channel whose reply the read waits for; -1 when it does not run.
int awaitedChannel();
// Ends a running read without a notice and drops its timer.
void resetMixerRead();

}  // namespace Mix_Module
