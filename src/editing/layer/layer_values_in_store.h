#pragma once
// The layer values of the programs in edit, bound to the parameter store under
// ParameterDomains::kLayer: a key is (domain, channel 0..15, layer 0..32, layer parameter 0..500).
//
// The range is the edit range (EditRange), checked once by the store. A value taken goes once into
// the program in edit (StoreLayerValue), and the hub announces it as a Subject::Layer change, which
// the views that show it hear; a channel without a program in edit holds no layer value (NoPlace,
// nothing changed). The sender is the store's one listener of the domain:
// it sends the edit through the parameter's address (organ mode through the organ-mode sender),
// unless GONOT holds sends back, arms the algorithm request of an edit without address on line,
// and off line rebuilds the layer's bytes from its values instead of sending.

#include "model/parameters/parameter_store.h"

namespace Layer_Module {

// The store's key of layer parameter `parameter` of layer `layer` of the program in edit on `channel`;
// the output panel's second view of Level (layer_parameters::kOutputLevelView) names Level's key.
parameter_store::Key LayerKey(int channel, int layer, int parameter);

// Binds the layer values to the run's store with their sender as the domain's one listener; the
// composition root binds them once, at the run's start.
void BindLayerValues();

}  // namespace Layer_Module
