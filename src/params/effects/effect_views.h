#pragma once
// The open effect chain windows, as the effect model reaches them: the chain editor with one rack
// panel per box, the further-parameters window, the function window, the LFO/ASR window, the
// modulation window and the effect transfer status window. Each window registers itself while it is
// open and unregisters (nullptr) when it closes; a window that is not registered is not open and is
// never touched. Each window exists once, so each has one registration.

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

namespace detail {
struct Registered {
    ChainEditor* chainEditor = nullptr;
    ControlPanel* moreParameters = nullptr;
    ControlPanel* functionWindow = nullptr;
    ControlPanel* lfoAsrWindow = nullptr;
    ModulationPanel* modulationWindow = nullptr;
    TransferWindow* transferWindow = nullptr;
};
inline Registered registered;
}  // namespace detail

// nullptr: the window is closed. A registered window must outlive its registration.
inline void setChainEditor(ChainEditor* view) { detail::registered.chainEditor = view; }
inline void setMoreParameters(ControlPanel* view) { detail::registered.moreParameters = view; }
inline void setFunctionWindow(ControlPanel* view) { detail::registered.functionWindow = view; }
inline void setLfoAsrWindow(ControlPanel* view) { detail::registered.lfoAsrWindow = view; }
inline void setModulationWindow(ModulationPanel* view) { detail::registered.modulationWindow = view; }
inline void setTransferWindow(TransferWindow* view) { detail::registered.transferWindow = view; }

inline ChainEditor* chainEditor() { return detail::registered.chainEditor; }
inline ControlPanel* moreParameters() { return detail::registered.moreParameters; }
inline ControlPanel* functionWindow() { return detail::registered.functionWindow; }
inline ControlPanel* lfoAsrWindow() { return detail::registered.lfoAsrWindow; }
inline ModulationPanel* modulationWindow() { return detail::registered.modulationWindow; }
inline TransferWindow* transferWindow() { return detail::registered.transferWindow; }

// Every window closed (for tests).
inline void reset() { detail::registered = {}; }

}  // namespace EffectViews
