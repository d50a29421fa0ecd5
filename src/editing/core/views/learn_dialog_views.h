#pragma once
// The views through which the MIDI router hands the learn dialogs what is played: the key of each
// incoming note-on to the key-range learn dialog, its velocity to the velocity-range learn dialog.
// A dialog listens while it is open (Listen; its open flag is "it listens").

#include "model/views/played_input_views.h"

namespace LearnDialogViews {

using NoteCatchView = PlayedInput::NoteCatchView;
using VeloCatchView = PlayedInput::VeloCatchView;
using PlayedInput::Listen;

}  // namespace LearnDialogViews
