#pragma once
// The view through which the MIDI router hands the shift-pattern editor's step panel the note of
// each incoming note-on while its key entry is on. The panel listens (Listen) while it edits shift
// patterns; the velocity-pattern panel never does.

#include "model/views/played_input_views.h"

namespace PatternEditors {

using StepKeysView = PlayedInput::StepKeysView;
using PlayedInput::Listen;

}  // namespace PatternEditors
