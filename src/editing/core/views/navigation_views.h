#pragma once
// The windows the navigation commands hide or update while they are open, as the interfaces they
// attach to the change hub. "Only while the window is open" is "only while its view is attached".
// The windows they open are reached through the window openers (model/core/window_openers.h).

#include <string>

#include "model/core/window_openers.h"


namespace CommandModule {

// The editor windows a command shows when it is called to open one.
using EditorWindow = ::EditorWindowKind;

// The layer page's title for a layer counted from 0: "Layer " and the layer counted from 1.
inline std::string layerPageTitle(int layer) { return "Layer " + std::to_string(layer + 1); }

// What the open layer page shows of the layer that the command made current.
struct LayerPageSelection {
    std::string title;  // layerPageTitle()
    int lastLayer = 0;  // the layer switch's range is 0..lastLayer (the program's layer count - 1)
    int layer = 0;      // the layer switch's value
    int solo = 0;       // the solo and mute lights
    int mute = 0;
    bool operator==(const LayerPageSelection&) const = default;
};

// The layer page (LAYR), attached while it is open.
class LayerPageWindow {
public:
    virtual ~LayerPageWindow() = default;
    virtual void Hide() = 0;
    // Title, focus, layer switch and solo and mute lights for the current layer.
    virtual void ShowSelection(const LayerPageSelection& selection) = 0;
};

// The effect chain selector (FXSelect), attached while it is open, also while it is hidden.
class EffectChainSelector {
public:
    virtual ~EffectChainSelector() = default;
    virtual void Hide() = 0;
    // Makes it visible again and shows it modally.
    virtual void ShowModal() = 0;
    // Shows `id` as the current chain (its Cur_Obj).
    virtual void SetCur_Obj(int /*id*/) {}
};

}  // namespace CommandModule
