#pragma once
// Solo and mute of the layers of a channel's program on the instrument. They are commands of the
// instrument, sent as short SysEx messages, not layer parameters: the program is not changed. The
// editor records the state of every layer of every channel (SoloL_ON, MuteL_ON of editingState())
// so that the windows can show it when they are built, and announces each state it records as a
// Subject::LayerSolo or Subject::LayerMute change (channel, layer, value = the state): the program
// common page's tiles hear both, the layer mixer's and layer table's solo LEDs hear solo.
//
//   F0 07 model device 22h (solo) | 21h (mute) channel layer value F7

#include "editing/core/state/layer_states.h"

namespace Layer_Module {

// The record of the states is editingState().SoloL_ON and MuteL_ON (editing/core/state/editing_state.h).

// Every call below acts only for channel 0..15, layer 0..31 and a value 0..127 (the three are
// data bytes of the message); any other call changes nothing and sends nothing. Off line
// (MIDI_Module::OnLine() false) the states are recorded and shown, and no command is sent.

// Solo is exclusive: every solo of the channel is cleared, then the layer's solo is set to `on`
// (0 off, 1 on), each state announced as it is recorded, and the solo message is sent with `on`.
void SoloLayer(int channel, int layer, int on);

// Mute by the instrument's code: 0 unmutes every layer of the channel, 1 unmutes the layer and 2
// mutes it, on the record (1 muted, 0 not), each state announced; any other code changes nothing.
// Then the mute message is sent with the code. The mute LEDs and tile areas pass their new state
// + 1 (a lit LED asks for 2, a dark one for 1). Solo and the mixer and table LEDs are not touched.
void MuteLayer(int channel, int layer, int value);

// Build the nine-byte solo or mute message and send it at once (with the copy to the virtual
// output asked for).
void COM_SoloLayer(int channel, int layer, int value);
void COM_MuteLayer(int channel, int layer, int value);

}  // namespace Layer_Module
