#pragma once
// The view through which the MIDI router hands the on-screen keyboard window the notes, the
// modulation and the pitch bend received on its channel. The window listens (Listen) while it is shown.

#include "model/views/played_input_views.h"

namespace VirtualPiano {

using KeyboardView = PlayedInput::KeyboardView;
using KeyboardListening = PlayedInput::KeyboardListening;
using PlayedInput::Listen;

}  // namespace VirtualPiano
