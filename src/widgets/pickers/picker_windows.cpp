/*
 * Opens, hides, closes and replaces the two shared picker windows. An opening first gives the
 * window its owner, then places it and has its combo build the list, and the combo holds the
 * target behind a function that answers null once the target is gone. The base class turns Qt
 * events into the hooks Event_Deactivate, Event_KeyDown and Timer1_Action, which the two windows
 * fill in differently. The doors at the end fetch the current shared window at each call, so a
 * window replaced after closing is picked up without attaching anything again.
 */
#include "widgets/pickers/picker_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>

#include "params/control/parameter_control.h"
#include "widgets/pickers/picker_list_builders.h"
#include "widgets/pickers/picker_placement.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_placement.h"

namespace {

constexpr int kDesignWidth = 292;

using CntCntSingle = Widgets::SingleWindow<CntCnt>;
using PopSingle = Widgets::SingleWindow<Cnt_POP>;

void bringBack(QWidget* window) {
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

// Gives 0 for the keys that the pickers do not handle themselves.
int keyCode(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return: return PickerComboBox::kKeyReturn;
        case Qt::Key_Enter: return PickerComboBox::kKeyEnter;
        case Qt::Key_Escape: return PickerComboBox::kKeyEscape;
        default: return 0;
    }
}

}  // namespace

// ---- shared

ValuePickerWindow::ValuePickerWindow() : timer_(platform::makeTimer()) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Closing destroys the window, which is why the closeEvent overrides must put a new one in the
    // shared place.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Value");
    setMinimumSize(10, 18);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kHeight);
    timer_->setPeriod(kTimerPeriodMs);
    // The timer is a member, so it goes with the window and the captured pointer stays valid while
    // it runs.
    timer_->setAction([this] { Timer1_Action(); });
}

void ValuePickerWindow::Event_Deactivate() {
    hide();
    // Setting the one-shot mode starts the wait that ends in Timer1_Action.
    timer_->setMode(platform::Timer::Mode::Single);
}

// At the corner asked where the box fits on the screen, else just inside it.
void ValuePickerWindow::place(int left, int top, int width, QWidget& combo) {
    // A width below the window's minimum is raised to it, so 0 becomes 10.
    Widgets::placeFramelessOnScreen(*this, QRect(left, top, std::max(width, minimumWidth()), kHeight));
    // Reads the width after the placing, so the combo matches the size the window really got.
    combo.resize(this->width(), kHeight);
}

// Moves the picker to the top-level window that contains the given widget. Nothing happens when
// that is the picker itself or the present owner; a null owner leaves the picker without a parent.
// The filter on the former owner is removed first, otherwise closing that window would still close
// the picker. Qt hides a widget when its parent changes, so this has to come before the window is
// shown.
void ValuePickerWindow::ownBy(QWidget* owner) {
    QWidget* window = owner != nullptr ? owner->window() : nullptr;
    if (window == this || window == owner_) return;
    if (owner_) owner_->removeEventFilter(this);
    owner_ = window;
    // The flags are passed again because setParent without them would turn the picker into an
    // ordinary child drawn inside the owner.
    setParent(window, windowFlags());  // a child window: destroyed with its editor window
    if (window != nullptr) window->installEventFilter(this);
}

bool ValuePickerWindow::event(QEvent* event) {
    // The visibility test keeps a deactivation that arrives after the window has been hidden from
    // starting the timer.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) Event_Deactivate();
    return QWidget::event(event);
}

bool ValuePickerWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool ownerGoes = event->type() == QEvent::Close || event->type() == QEvent::Hide;
    // A hidden picker is not closed; it stays a child of the owner and is ready for the next
    // opening. The event itself is passed on in either case.
    if (watched == owner_ && ownerGoes && isVisible()) close();
    return QWidget::eventFilter(watched, event);
}

void ValuePickerWindow::keyPressEvent(QKeyEvent* event) {
    // Return and Enter answer false, so they still reach QWidget after the value was applied;
    // Escape answers true and stops here.
    if (!Event_KeyDown(keyCode(*event))) QWidget::keyPressEvent(event);
}

// ---- for layer and setup controls

CntCnt::CntCnt() : Combo(new CntCombo(this)) {}

CntCnt& CntCnt::instance() { return CntCntSingle::get(); }

CntCnt* CntCnt::existing() { return CntCntSingle::existing(); }

bool CntCnt::ShowMe(const QString& kind, int index, QWidget* host) {
    (void)Combo->SetMe(kind, index, host);  // the combo shows the window itself (it is not standalone)
    return isVisible();
}

bool CntCnt::Show_Me(const QString& kind, int index) {
    (void)Combo->Set_Me(kind, index);  // as ShowMe
    return isVisible();
}

bool CntCnt::PopCnt(QWidget* control, PickerTarget& target, PickerOpener opener, int cntType, int valueLabWidth,
                    int index, QWidget* host, int columnLeft) {
    if (!control || !host) return false;
    const QPoint hostAt = host->mapToGlobal(QPoint(0, 0));
    // Made relative to the host because layerControl adds the host corner again. With the host at
    // (100, 50) and the strip at (130, 90) on the screen this is (30, 40).
    const QPoint controlAt = control->mapToGlobal(QPoint(columnLeft, 0)) - hostAt;
    const auto placement =
        PickerPlacements::layerControl(cntType, valueLabWidth, hostAt.x(), hostAt.y(), controlAt.x(), controlAt.y());
    if (!placement) return false;
    // The shared window is fetched only now, so an LED or a missing widget does not create one.
    return instance().open(placement->left, placement->top, placement->width, control, target, opener, index, host);
}

void CntCnt::openForLayerControl(const ParamControls::PickerPlacement& placement, PickerTarget& target,
                                 ParamControls::PickerSlot slot, int paramType, QWidget* host) {
    // The slot decides which of the combo's two layer targets receives the control; the list kind
    // is "LMX" for both.
    const PickerOpener opener = slot == ParamControls::PickerSlot::Grouped ? PickerOpener::GroupedLayerControl
                                                                           : PickerOpener::LayerControl;
    (void)open(placement.left, placement.top, placement.width, dynamic_cast<QWidget*>(&target), target, opener,
               paramType, host);
}

bool CntCnt::open(int left, int top, int width, QWidget* control, PickerTarget& target, PickerOpener opener, int index,
                  QWidget* host) {
    if (!control || !host) return false;
    // The owner comes first, then the place, then the showing, because a change of owner hides the
    // window.
    ownBy(host);
    place(left, top, width, *Combo);
    // The target is part of the control widget, so the widget's life stands for the target's: once
    // it is destroyed the guard turns null and the function answers null instead of a dangling
    // reference.
    const QPointer<QWidget> guard(control);
    TargetRef ref = [guard, &target]() -> PickerTarget* { return guard ? &target : nullptr; };
    CntComboCore& core = Combo->core;
    // The target must be stored before ShowMe, since building the list reads it. The two layer
    // cases leave the switch and open "LMX" below, while the others return with their own kind.
    switch (opener) {
        case PickerOpener::LayerControl: core.setLayerControl(std::move(ref), false); break;
        case PickerOpener::GroupedLayerControl: core.setLayerControl(std::move(ref), true); break;
        case PickerOpener::SetupControl: core.PSTP = std::move(ref); return ShowMe("STP", index, host);
        case PickerOpener::EffectRowColumn: core.ParArr = std::move(ref); return ShowMe("MAFX", index, host);
    }
    return ShowMe("LMX", index, host);
}

bool CntCnt::Event_KeyDown(int key) {
    if (key == PickerComboBox::kKeyReturn || key == PickerComboBox::kKeyEnter) {
        Combo->ChangeValue();
        hide();
        return false;
    }
    if (key == PickerComboBox::kKeyEscape) {
        Combo->core.escape();  // nothing typed is applied: the value stays as it was at opening
        hide();
        return true;
    }
    return false;
}

void CntCnt::Timer1_Action() { bringBack(Combo->TheForm); }

void CntCnt::closeEvent(QCloseEvent* event) {
    ValuePickerWindow::closeEvent(event);
    // An ignored close leaves the window alive, and a window that is no longer the shared one has
    // no place to refill, so neither makes a replacement.
    if (event->isAccepted() && CntCntSingle::existing() == this) CntCntSingle::adopt(new CntCnt);
}

// ---- for the virtual parameter control

Cnt_POP::Cnt_POP() : Combo(new Cnt_Combo(this)) {}

Cnt_POP& Cnt_POP::instance() { return PopSingle::get(); }

Cnt_POP* Cnt_POP::existing() { return PopSingle::existing(); }

bool Cnt_POP::Show_Me(DescriptorRef descriptor, int channel, int layer, int value, int left, int top, int width) {
    // The list is built before the window is moved; without one the window keeps its place.
    if (!Combo->Set_Me(std::move(descriptor), channel, layer, value)) return false;
    place(left, top, width, *Combo);
    return true;
}

void Cnt_POP::openAtPointer(StSVirPRGCont& descriptor, int channel, int layer, int value, int width) {
    const QPoint pointer = QCursor::pos();
    QWidget* active = QApplication::activeWindow();
    // Another picker may be the active window, and it must not become the owner, as this one would
    // then close along with it. In that case the editor window activated last is used.
    ownBy(active != nullptr && !dynamic_cast<ValuePickerWindow*>(active) ? active
                                                                          : New_ProgramModule::Cur_Form().data());
    // Holds only a token of the descriptor's life, so the picker does not keep it alive; after its
    // destruction the reference is no longer handed out.
    DescriptorRef ref = [alive = descriptor.lifetime(), &descriptor]() -> StSVirPRGCont* {
        return alive.expired() ? nullptr : &descriptor;
    };
    (void)Show_Me(std::move(ref), channel, layer, value, pointer.x(), pointer.y(), width);
}

bool Cnt_POP::Event_KeyDown(int key) {
    if (key == PickerComboBox::kKeyReturn || key == PickerComboBox::kKeyEnter) {
        Combo->ChangeValue(Combo->currentText());
        hide();
        return false;
    }
    if (key == PickerComboBox::kKeyEscape) {
        Combo->core.escape();  // as in CntCnt
        hide();
        return true;
    }
    return false;
}

// The editor window is read when the timer fires, not at the opening, so a change in between
// counts.
void Cnt_POP::Timer1_Action() { bringBack(New_ProgramModule::Cur_Form()); }

void Cnt_POP::closeEvent(QCloseEvent* event) {
    ValuePickerWindow::closeEvent(event);
    if (event->isAccepted() && PopSingle::existing() == this) PopSingle::adopt(new Cnt_POP);
}

namespace PickerWindows {

namespace {

// Stand in for the shared windows until a control first opens one: the window is made then, and
// once made it is the latest view of its kind, so the controls reach it directly.
class LayerPickerDoor : public ParamControls::LayerValuePicker {
public:
    void openForLayerControl(const ParamControls::PickerPlacement& placement, PickerTarget& target,
                             ParamControls::PickerSlot slot, int paramType, QWidget* host) override {
        CntCnt::instance().openForLayerControl(placement, target, slot, paramType, host);
    }
};

// The descriptor picker is reached through this door alone: it hands each opening to the current
// shared window.
class DescriptorPickerDoor : public Choosers {
public:
    void openAtPointer(StSVirPRGCont& descriptor, int channel, int layer, int value, int width) override {
        Cnt_POP::instance().openAtPointer(descriptor, channel, layer, value, width);
    }
};

// The same object is returned at each call, so the address detached in detachDoors is the one that
// was given out for attaching.
LayerPickerDoor& layerDoor() {
    static LayerPickerDoor door;
    return door;
}

DescriptorPickerDoor& descriptorDoor() {
    static DescriptorPickerDoor door;
    return door;
}

void detachDoors() {
    changeHub().detach<ParamControls::LayerValuePicker>(&layerDoor());
    changeHub().detach<Choosers>(&descriptorDoor());
}

}  // namespace

ParamControls::LayerValuePicker& layerPicker() { return layerDoor(); }

Choosers& descriptorPicker() { return descriptorDoor(); }

void reset() {
    // The doors go first: an opening that came through one after the release would make a new
    // shared window.
    detachDoors();
    CntCntSingle::release();
    PopSingle::release();
    New_ProgramModule::Cur_Form() = nullptr;
    PickerLists::reset();
}

}  // namespace PickerWindows
