/*
 * Gives the MIDI switches their storage as namespace globals that start off, and turns them all
 * off again on request.
 */
#include "midi/ports/midi_switches.h"

#include <initializer_list>

namespace MIDI_Module {

bool MI_ClockOn = false;
bool MI_Update = false;
bool VF_SysexOn = false;
bool VF_CCOn = false;
bool VF_ClockOn = false;
bool VF_NoteOn = false;
bool VF_PRGOn = false;
bool VFO_CCOn = false;
bool VFO_ClockOn = false;
bool VFO_NoteOn = false;
bool VFO_SysexOn = false;
bool MC_CCOn = false;
bool MC_PrgOn = false;
bool MC_ClockOn = false;
bool MC_NoteOn = false;
bool MC_SysexOn = false;
bool VFO_MIDIINOn = false;
bool VF_Update = false;

void resetSwitches() {
    // The list is kept by hand: a switch defined above but left out here would keep its value
    // through a reset.
    for (bool* flag : {&MI_ClockOn, &MI_Update, &VF_SysexOn, &VF_CCOn, &VF_ClockOn, &VF_NoteOn, &VF_PRGOn, &VFO_CCOn,
                       &VFO_ClockOn, &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn, &MC_PrgOn, &MC_ClockOn, &MC_NoteOn,
                       &MC_SysexOn, &VFO_MIDIINOn, &VF_Update}) {
        *flag = false;
    }
}

}  // namespace MIDI_Module
