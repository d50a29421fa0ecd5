#pragma once
// Solo and mute of the layers of a channel's program on the instrument. They are commands of the
// instrument, sent as short SysEx messages, not layer parameters: the program is not changed. The
// editor records the state of every layer of every channel (SoloL_ON, MuteL_ON of editingState())
// so that the views can show it when they are built, and shows a change on the views that are open.
//
//   F0 07 model device 22h (solo) | 21h (mute) channel layer value F7
//
// The views are reached through the small interfaces below, which the windows implement and attach
// to the change hub while they are open (the program common page, the layer mixer, the layer table);
// with none attached nothing is shown.

#include "editing/core/layer_states.h"

namespace Layer_Module {

// The record of the states is editingState().SoloL_ON and MuteL_ON (editing/core/editing_state.h).

// The solo and mute LEDs of the layer summary tiles of the program common page. Each call sets and
// draws one tile's LED.
class LayerSoloMuteTiles {
public:
    virtual ~LayerSoloMuteTiles() = default;
    virtual void Set_Solo(int layer, int state) = 0;
    virtual void Set_Mute(int layer, int state) = 0;
};

// The solo LEDs of the rows of the layer mixer or the layer table. Each call sets and draws one
// LED without raising its click event.
class LayerSoloLeds {
public:
    virtual ~LayerSoloLeds() = default;
    virtual void SetSolo(int layer, int state) = 0;
};

// The solo LEDs of the layer mixer and of the layer table, each its own kind of view.
class MixerSoloLeds : public LayerSoloLeds {};
class TableSoloLeds : public LayerSoloLeds {};

// Every call below acts only for channel 0..15, layer 0..31 and a value 0..127 (the three are
// data bytes of the message); any other call changes nothing and sends nothing. Off line
// (MIDI_Module::OnLine() false) the states are recorded and shown, and no command is sent.

// Solo is exclusive: every solo of the channel is cleared, then the layer's solo is set to `on`
// (0 off, 1 on) on the record and the open views, and the solo message is sent with `on`.
void SoloLayer(int channel, int layer, int on);

// Mute by the instrument's code: 0 unmutes every layer of the channel, 1 unmutes the layer and 2
// mutes it, on the record (1 muted, 0 not) and on the summary tiles; any other code changes nothing.
// Then the mute message is sent with the code. The mute LEDs and tile areas pass their new state
// + 1 (a lit LED asks for 2, a dark one for 1). Solo and the mixer and table LEDs are not touched.
void MuteLayer(int channel, int layer, int value);

// Build the nine-byte solo or mute message and send it at once (with the copy to the virtual
// output asked for).
void COM_SoloLayer(int channel, int layer, int value);
void COM_MuteLayer(int channel, int layer, int value);

}  // namespace Layer_Module
