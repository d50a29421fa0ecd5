#pragma once
// The receive object that every complete SysEx message reaches, and the resets used before a new
// transfer.

#include <memory>

class FIFOClass;

namespace ZR5_MIDI_Declarations_Module {

// A fresh receive object in its initial state replaces the current one; whatever request it was
// running, and its hold on the caller's label, bar and timer, are dropped. A message being
// assembled continues into the new object.
void Reset_FIFO();
// The object-message receiver starts afresh.
void Reset_IOI();

}  // namespace ZR5_MIDI_Declarations_Module
