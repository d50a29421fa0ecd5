#pragma once
// The copy-layer dialog, as the change hub knows it: the dialog attaches itself under this kind
// while it is open, and the layer summary tiles ignore presses meanwhile.

namespace LayerTiles {

class CopyLayerDialog {
public:
    virtual ~CopyLayerDialog() = default;
};

}  // namespace LayerTiles
