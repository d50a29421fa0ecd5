#pragma once
// The open effect chain windows, as the effect model reaches them: the chain editor with one rack
// panel per box, the further-parameters window, the function window, the LFO/ASR window, the
// modulation window and the effect transfer status window. Each window attaches its view to the change
// hub while it is open and detaches it when it closes; a window with no view attached is not open and
// is never touched.

namespace EffectViews {

// The chain editor: the rack panel of `box` repaints the rack control of parameter `index`.
class ChainEditor {
public:
    virtual ~ChainEditor() = default;
    virtual void Par_SetValueF(int box, int index) = 0;
};

// A panel that repaints one of its controls by index from the effect value tables: the single box
// panel of the further-parameters window (rack index), the function panel and the LFO/ASR panel
// (index of the function or LFO/ASR control).
class ControlPanel {
public:
    virtual ~ControlPanel() = default;
    virtual void Par_SetValueF(int index) = 0;
};

// The three windows that are control panels, each its own kind.
class MoreParametersPanel : public ControlPanel {};
class FunctionPanel : public ControlPanel {};
class LfoAsrPanel : public ControlPanel {};

// The modulation panel: it repaints a modulation cell, and shows or hides one.
class ModulationPanel : public ControlPanel {
public:
    virtual void Par_SetVisibleF(int cell, bool shown) = 0;
};

// The effect transfer status window. Mode 0 asks the instrument again for the base of the chain in
// edit while the window shows; the window ends the wait itself (answer, error or time-out).
class TransferWindow {
public:
    virtual ~TransferWindow() = default;
    virtual void ReceiveFX(int mode, int a, int b) = 0;
};

}  // namespace EffectViews
