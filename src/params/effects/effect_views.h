#pragma once
// The open effect chain windows, as the effect model reaches them. The chain editor with one rack
// panel per box, the further-parameters window, the function window, the LFO/ASR window and the
// modulation window only redraw: they subscribe to the change hub (Subject::EffectRackShown,
// EffectFunctionShown, EffectLfoAsrShown, EffectModulationShown, EffectModulationRowShown) while
// they are open and redraw from the effect value tables. The effect transfer status window asks the
// instrument itself: it attaches its view to the change hub while it is open; with none attached
// the core asks.

namespace EffectViews {

// The effect transfer status window. Mode 0 asks the instrument again for the base of the chain in
// edit while the window shows; the window ends the wait itself (answer, error or time-out).
class TransferWindow {
public:
    virtual ~TransferWindow() = default;
    virtual void ReceiveFX(int mode, int a, int b) = 0;
};

}  // namespace EffectViews
