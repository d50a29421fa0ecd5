#pragma once
// The view through which the MIDI router hands the on-screen keyboard window the notes, the
// modulation and the pitch bend received on its channel. The window listens (Listen) while it is shown.

#include "midi/protocol/inbound_router.h"

namespace VirtualPiano {

using KeyboardView = ZR5_MIDI_Module::KeyboardView;
using KeyboardListening = ZR5_MIDI_Module::KeyboardListening;
using ZR5_MIDI_Module::Listen;

}  // namespace VirtualPiano
