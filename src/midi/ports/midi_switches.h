#pragma once
// The on/off switches of the MIDI settings file. Each starts the run off; only the settings file
// sets them. Switches marked "kept" are read and written back, and nothing else uses them.

namespace MIDI_Module {

extern bool MI_ClockOn;    // pass system messages from the instrument input to the router (other platform's path)
extern bool MI_Update;     // kept
extern bool VF_SysexOn;    // SysEx from the virtual input to the instrument, and copies of sent SysEx to the virtual output
extern bool VF_CCOn;       // controllers from the virtual input to the instrument
extern bool VF_ClockOn;    // system messages F1..FF from the virtual input to the instrument
extern bool VF_NoteOn;     // notes from the virtual input to the instrument
extern bool VF_PRGOn;      // program changes from the virtual input to the instrument
extern bool VFO_CCOn;      // copies of sent controllers and program changes to the virtual output
extern bool VFO_ClockOn;   // copies of sent system messages to the virtual output
extern bool VFO_NoteOn;    // copies of sent notes to the virtual output
extern bool VFO_SysexOn;   // kept
extern bool MC_CCOn;       // kept
extern bool MC_PrgOn;      // kept
extern bool MC_ClockOn;    // kept
extern bool MC_NoteOn;     // kept
extern bool MC_SysexOn;    // SysEx from the controller keyboard to the instrument
extern bool VFO_MIDIINOn;  // kept
extern bool VF_Update;     // kept

void resetSwitches();

}  // namespace MIDI_Module
