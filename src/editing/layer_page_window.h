#pragma once
// The layer page as a view kind: the page attaches it while it is open, so that the core can ask
// whether the layer page is open (the Edit menu's Rename item depends on it).

#include "model/change_hub.h"

namespace Declaration_Module {

class LayerPageWindow {
public:
    virtual ~LayerPageWindow() = default;
};

// LAYR_Win: true while the layer page is open.
inline bool LAYR_Win() { return changeHub().isOpen<LayerPageWindow>(); }

}  // namespace Declaration_Module
