#pragma once
// The windows the navigation commands open, hide or update, as the interfaces the app implements
// and attaches to the change hub. "Only while the window is open" is "only while its view is
// attached".

#include <string>

namespace CommandModule {

// The editor windows a command shows when it is called to open one.
enum class EditorWindow {
    ProgramCommon,  // the program common page (PrgCOMM)
    OrganMode,      // the organ-mode editor (QH7Win)
    LayerPage,      // the layer page (LAYR)
    SetupEditor,    // the setup editor (SetupWin)
    // The organ-mode editor for a program whose common block has just been shown: it asks for
    // nothing when it next becomes active, since the rest of the program is already asked for.
    OrganModeShown,
};

// Attached by the app for the whole run; with none attached nothing opens.
class EditorWindows {
public:
    virtual ~EditorWindows() = default;
    // Shows the window; the window asks the instrument for its data when it becomes active.
    virtual void ShowEditor(EditorWindow window, int channel, int layer) = 0;
    // FXWin.ShowMe(layer): records the layer, arms the editor's request of its chain and shows the
    // effect chain editor modally; returns once it is closed.
    virtual void FXWin_ShowMe(int layer) = 0;
};

// What the open layer page shows of the layer that the command made current.
struct LayerPageSelection {
    std::string title;  // "Layer " and the layer counted from 1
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
