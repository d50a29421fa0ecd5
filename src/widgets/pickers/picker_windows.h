#pragma once
// The two value picker windows: small boxes with no frame, titled "Value", 20 pixels high, holding
// one value combo at their top left. `CntCnt` serves the layer and setup controls, `Cnt_POP` the
// virtual parameter control. Each has one shared instance, made hidden on first use; closing it ends
// it, and a new hidden one takes its place at once.
//
// The controls reach them through the change hub: while it exists, `CntCnt` is attached as the
// layer controls' `ParamControls::LayerValuePicker`; until a control first opens one, the start-up
// attaches a stand-in that makes the window then (PickerWindows::install), and a replacement made
// at closing keeps a picker attached. The virtual parameter control reaches `Cnt_POP` through the
// start-up's chooser (`Choosers::openAtPointer`), which hands each opening to the current window.
//
// When the window stops being the active one it hides, and 100 ms later (`Timer1`, one shot) it gives
// the activation back: `CntCnt` to the host window of its opening, `Cnt_POP` to the editor window
// activated last. A host that has closed meanwhile is skipped. Hiding applies nothing more.
//
// The editor window a picker opens for owns it: the picker closes when that window closes or hides,
// and goes with it when it is destroyed; the next opening makes a new one.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "params/control/choosers.h"
#include "platform/events/timer.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/pickers/value_combos.h"

class ValuePickerWindow : public QWidget {
public:
    static constexpr int kHeight = 20;
    static constexpr int kTimerPeriodMs = 100;

    ValuePickerWindow();

    platform::Timer& Timer1() { return *timer_; }

    void Event_Deactivate();
    // Keys that reach the window itself (the combo consumes Return, Enter and Escape while it has
    // the focus): Return and Enter apply the typed text and hide the window (false); Escape applies
    // nothing more and hides it (true): what `Cnt_POP` applied while the user typed stays, and the
    // value from before the opening is not sent back.
    virtual bool Event_KeyDown(int key) = 0;

protected:
    virtual void Timer1_Action() = 0;
    // Places the window (its corner at (left, top) where it fits on the screen, else just inside
    // it) and sizes its combo; the height stays 20.
    void place(int left, int top, int width, QWidget& combo);
    // The editor window the picker opens for (the window of `owner`) owns it from now on.
    void ownBy(QWidget* owner);
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<platform::Timer> timer_;
    QPointer<QWidget> owner_;
};

// How a control that opens `CntCnt` stores itself in the combo.
// A column of a row of effect controls opens kind "MAFX" and stores itself in `ParArr`.
enum class PickerOpener { LayerControl, GroupedLayerControl, SetupControl, EffectRowColumn };

class CntCnt : public ValuePickerWindow, public ParamControls::LayerValuePicker {
public:
    CntCnt();

    CntCombo* Combo = nullptr;

    // The shared instance, made hidden on first use.
    static CntCnt& instance();
    // The shared instance if it exists.
    static CntCnt* existing();

    // Opens the list of `kind` for parameter `index` at the place the opener set; true when the
    // window is shown. `host` is the window to give the activation back to.
    bool ShowMe(const QString& kind, int index, QWidget* host);
    bool Show_Me(const QString& kind, int index);

    // The opening of a layer or setup control: places the window over `control` (of type `cntType`,
    // inside `host`), stores the control as the combo's target, guarded by the control widget, and
    // opens kind "LMX" (layer controls), "STP" (setup controls) or "MAFX" (a column of an effect row)
    // for `index`. `columnLeft` is the x of the opener's own strip within the control. False for an
    // LED, a missing control or host, or a kind without a list.
    static bool PopCnt(QWidget* control, PickerTarget& target, PickerOpener opener, int cntType, int valueLabWidth,
                       int index, QWidget* host, int columnLeft = 0);

    // The opening of a layer control (kind "LMX" with its parameter number) at the place it
    // computed. The control is guarded by its widget; a target that is no widget opens nothing.
    void openForLayerControl(const ParamControls::PickerPlacement& placement, PickerTarget& target,
                             ParamControls::PickerSlot slot, int paramType, QWidget* host) override;

    bool Event_KeyDown(int key) override;

protected:
    void Timer1_Action() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Places the window, stores the guarded control in the opener's slot and opens the list.
    bool open(int left, int top, int width, QWidget* control, PickerTarget& target, PickerOpener opener, int index,
              QWidget* host);

    OpenViews<CntCnt> attached_{*this};
};

class Cnt_POP : public ValuePickerWindow {
public:
    Cnt_POP();

    Cnt_Combo* Combo = nullptr;

    static Cnt_POP& instance();
    static Cnt_POP* existing();

    // Opens the list of the descriptor's parameter with the window's top-left corner at (left, top)
    // where it fits on the screen, else just inside the screen;
    // true when a list was built and the window is shown.
    bool Show_Me(DescriptorRef descriptor, int channel, int layer, int value, int left, int top, int width);

    // The opening of a virtual parameter control, at the pointer; once the descriptor is destroyed,
    // no value reaches it. The active window, the control's, owns the picker.
    void openAtPointer(StSVirPRGCont& descriptor, int channel, int layer, int value, int width);

    bool Event_KeyDown(int key) override;

protected:
    void Timer1_Action() override;
    void closeEvent(QCloseEvent* event) override;
};

namespace PickerWindows {
// A stand-in for each shared window, which makes the window (hidden) when a control first opens it;
// the composition root attaches both for the run, so that the controls always find a picker.
ParamControls::LayerValuePicker& layerPicker();
Choosers& descriptorPicker();
// Detaches the stand-ins, closes both shared windows, forgets the last editor window and puts the
// program's list builders back.
void reset();
}  // namespace PickerWindows
