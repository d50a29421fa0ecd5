#pragma once
// The request of one layer of a channel's program in edit together with the layer's algorithm.
// Several windows ask for them within moments of each other for one change (a change of the
// layer's algorithm asks, and the layer page asks again as it becomes active when the write dialog
// closes): while a request of a layer waits for its answer, asking for the same layer sends
// nothing. The wait ends when the layer arrives, or after the transfers' time-out, so that an answer
// that never comes holds no later request back.

namespace Layer_Module {

// Asks for layer `layer` of `channel`'s program in edit and for the layer's algorithm, unless they
// are asked for already and the layer has not arrived yet.
void AskLayerAndAlgorithm(int channel, int layer);

// Layer `layer` of `channel` has arrived: the next request of it goes out.
void LayerArrived(int channel, int layer);

}  // namespace Layer_Module
