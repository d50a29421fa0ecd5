/*
 * Writes the play values straight into the shared edit state without a range check, so callers
 * must check them first.
 */
#include "editing/core/play_settings.h"

#include "model/objects/edit_state.h"

namespace PlaySettings {

void SetChannel(int channel) { editState().MIDI_CH = channel; }
void SetVelocity(int velocity) { editState().MIDIVolume = velocity; }
void SetOctave(int note) { editState().Octave = note; }

}  // namespace PlaySettings
