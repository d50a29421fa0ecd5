#pragma once
// Deleting one layer from a channel's program in edit: the following layers move down one place,
// the layer-to-layer references are repaired, the layer count drops by one and the whole program
// goes again into the instrument's edit buffer of the channel.
//
// References repaired, in every layer of the program:
// - "Alg Alt Input" (layer parameter 301): the removed layer becomes 127 ("None"), a later layer
//   (up to 31) one lower; 127, earlier layers and 32..126 stay.
// - "Layer FX Mode" 2 with "Use FX From Layer" (280, 281): a layer that used the removed layer's
//   effects goes on with its own (mode 1, layer 0); one that used a later layer's points one lower.
//   A layer whose mode is not 2 keeps its value.
//
// The new program is built in a copy and sent through the send spool; the channel's program in
// edit takes each section when the instrument acknowledges it, so a transfer that fails leaves it
// as it was. Off line nothing is sent and it takes the new program at once.

#include "platform/dialogs/problem.h"

class ZR5ProgClass;

namespace Paste_Module_Layer {

// Deletes `layer` (0-based) of `program`, the program in edit of MIDI channel `channel`. An
// organ-mode program is left alone (success, nothing sent). Refused with nothing changed or sent:
// "Layer n does not exist!" (a layer outside 0..count - 1, negative included), "Layer n cannot be
// removed!" (the only layer), a channel outside 0..15, a program that is not the channel's program
// in edit or that counts more than 32 layers, and the send spool's refusal (a transfer runs).
[[nodiscard]] platform::Outcome DeleteLayer(ZR5ProgClass& program, int channel, int layer);

}  // namespace Paste_Module_Layer
