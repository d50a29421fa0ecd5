#pragma once
// The MIDI set-up window's speech timer, registered while the window exists: Speech_Module::Talk
// then starts it (one-shot) instead of its own timer, and the window's tick speaks the stored text.

namespace platform {
class Timer;
}

namespace Speech_Module {

void setSpeakTimer(platform::Timer* timer);

}  // namespace Speech_Module
