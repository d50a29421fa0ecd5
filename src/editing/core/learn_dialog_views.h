#pragma once
// The views through which the MIDI router hands the learn dialogs what is played: the key of each
// incoming note-on to the key-range learn dialog, its velocity to the velocity-range learn dialog.
// A dialog attaches its view while it is open (its open flag is "a view is attached").

#include "model/views/played_input_views.h"

namespace LearnDialogViews {

using NoteCatchView = PlayedInput::NoteCatchView;
using VeloCatchView = PlayedInput::VeloCatchView;

}  // namespace LearnDialogViews
