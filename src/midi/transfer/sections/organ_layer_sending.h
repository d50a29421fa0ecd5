#pragma once
// Sending one edited layer parameter of an organ-mode program in edit: as the standard layer
// sender (same addresses, object 2 with the layer as sub-object, same grouped fields), except that
// Pitch Coarse goes out as its sum with Timbre Shift, Enable Min and Enable Max go out in the
// shifted encodings their stored bytes use, and no value is wrapped to negative.

namespace NRPN_Module {

// The value an organ-mode edit of layer parameter n to v sends, given the layer's entries
// D(7), D(19), D(20), D(218) and the standard fold of the other parameters.
int OrganLayerValue(int n, int v, int timbreShift, int enableMin, int enableMax, int pitchCoarse, int standardFold);

// True when a message was sent (off line: when it would have been); false, nothing sent, when n
// has no address or lies outside 0..512, the channel outside 0..15, the layer outside its slots,
// or the channel has no program in edit.
[[nodiscard]] bool Send_NRPN_LayerSTQH7(int channel, int layer, int n, int v);

}  // namespace NRPN_Module
