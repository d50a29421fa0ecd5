#pragma once
// The view through which the MIDI router hands the shift-pattern editor's step panel the note of
// each incoming note-on while its key entry is on. The panel listens (Listen) while it edits shift
// patterns; the velocity-pattern panel never does.

#include "midi/protocol/inbound_router.h"

namespace PatternEditors {

using StepKeysView = ZR5_MIDI_Module::StepKeysView;
using ZR5_MIDI_Module::Listen;

}  // namespace PatternEditors
