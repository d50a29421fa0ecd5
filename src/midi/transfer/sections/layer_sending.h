#pragma once
// Sending one edited layer parameter of a channel's program in edit as a parameter-change message
// (object 2, sub-object = layer index, the address from the layer address table).
//
// Several layer parameters share one byte of the layer block. For those the whole combined value
// is sent under the address of the group: the group's other fields are taken from the edit
// buffer's values (DAT_L, written by the editor before the send) and the bits no field of the group
// uses are kept from the layer's stored bytes (MLbL). Each field is held to its own bits, and the
// stored bits that a field fills are cleared first, so a field never spills into another.

#include <optional>

class LayerIntClass;

namespace NRPN_Module {

// The value a layer parameter edit sends and the number whose address it goes under.
struct LayerFold {
    int value;
    int addressOf;
};

// Folds an edit of layer parameter n to value v of this layer into what is sent (see above);
// parameters that share no byte give v under n, with the wraps to negative values of the envelope
// control sources and DSP block parameters 4, 6 and 9. Stored bytes the layer does not hold read
// as 0.
LayerFold FoldLayerValue(const LayerIntClass& layer, int n, int v);

// Whether the standard fold sends values of n above 127 as value - 256.
bool WrapsToNegative(int n);

// Sends layer parameter n of layer `layer` of the program in edit on `channel` with value v.
// True when a message was sent (off line, when it would have been: nothing leaves then, see
// Send_NRPN); false (nothing sent) when n has no address or lies outside
// 0..512, the channel lies outside 0..15, the layer outside 0..32, or the channel has no program in
// edit.
[[nodiscard]] bool Send_NRPN_Layer(int channel, int layer, int n, int v);

}  // namespace NRPN_Module
