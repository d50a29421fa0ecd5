#pragma once
// The views through which the MIDI router hands the learn dialogs what is played: the key of each
// incoming note-on to the key-range learn dialog, its velocity to the velocity-range learn dialog.
// A dialog listens while it is open (Listen; its open flag is "it listens").

#include "midi/protocol/inbound_router.h"

namespace LearnDialogViews {

using NoteCatchView = ZR5_MIDI_Module::NoteCatchView;
using VeloCatchView = ZR5_MIDI_Module::VeloCatchView;
using ZR5_MIDI_Module::Listen;

}  // namespace LearnDialogViews
