/*
 * Hosts the sliders panel in a fixed-size window and keeps it in step with the store through
 * change-hub subscriptions. Event_Open takes the subscriptions and Event_Close drops them, both
 * guarded by open_, so the constructor, show, close and destructor can call them in any
 * combination. A single edit redraws one control; a program or channel change repaints the whole
 * panel. Keys go to the shared window key handling, and activation makes this the current editor
 * window.
 */
#include "editors/program/common/controller_slider_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editing/core/instrument/instrument_sends.h"
#include "editors/program/common/common_sliders_panel.h"
#include "model/objects/edit_state.h"
#include "params/control/program_page_controls.h"
#include "params/parameter_state.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/window_colours.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {
// In the panel's coordinates, which match the window's because the panel sits at (0, 0).
constexpr QRect kExitPlace{634, 193, 52, 18};
constexpr int kExitFont = 10;

using SingleControllerSliderWindow = Widgets::SingleWindow<ControllerSliderWindow>;

bool isControllerParameter(int id) {
    // The range test must come first, as id indexes the STSCOM array directly; a negative id would
    // turn into a huge index.
    if (id < 0 || id >= New_ProgramModule::kProgramCommonControls) return false;
    return parameterState().STSCOM[static_cast<std::size_t>(id)].Group == ControllerSliderWindow::kControllerGroup;
}

}  // namespace

ControllerSliderWindow::ControllerSliderWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Controls");
    setAttribute(Qt::WA_DeleteOnClose);
    // The panel makes its buffer once, at the size it has when first shown, so the window must not
    // be resizable.
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    slid_ = new CMN_Sliders(this);
    slid_->setObjectName("CMN_Slid");
    slid_->setGeometry(0, 0, kWidth, kHeight);

    // A child of the panel, not of the window: the panel covers the whole window and would hide a
    // sibling beneath it.
    exit_ = new Button_Class(slid_);
    exit_->setObjectName("ExitC");
    exit_->setGeometry(kExitPlace);
    exit_->Caption = QStringLiteral("OK");
    exit_->FontSize = kExitFont;
    exit_->handlers.OpenMe = [](Button_Class& b) { b.Bold = true; };
    exit_->handlers.Click = [this](Button_Class&) { ExitC_Click(); };

    Event_Open();
}

ControllerSliderWindow::~ControllerSliderWindow() { Event_Close(); }

void ControllerSliderWindow::Par_SetValueC(int id) {
    if (isControllerParameter(id)) slid_->Par_SetValueC(id);
}

// The panel composes its whole picture at each paint, every control drawn with the value the store
// holds: a paint of the whole panel shows them all.
void ControllerSliderWindow::showProgram() { slid_->update(); }

// The constructor already subscribes, so the call from showEvent normally finds open_ set and
// returns; without the guard the handlers would be subscribed a second time.
void ControllerSliderWindow::Event_Open() {
    if (open_) return;
    ChangeHub& hub = changeHub();
    commonEdits_ = hub.subscribe({Subject::ProgramCommon}, [this](const Change& change) {
        // The current channel is read when the change arrives, not when subscribing, so the filter
        // follows a channel switch.
        if (change.channel == editState().CUR_CHANNEL) Par_SetValueC(change.parameter);
    });
    programs_ = hub.subscribe({Subject::ProgramShown}, [this](const Change& change) {
        if (change.channel == editState().CUR_CHANNEL) showProgram();
    });
    // No channel test here: the change itself says that another channel is current, and the
    // sliders must show its values.
    channels_ = hub.subscribe({Subject::CurrentChannel}, [this](const Change&) { showProgram(); });
    // The handler is empty because only the subscription's presence counts: it marks the window as
    // open.
    openMarker_ = hub.subscribe({Subject::ControllerSlidersOpen}, [](const Change&) {});
    open_ = true;
}

void ControllerSliderWindow::Event_Close() {
    if (!open_) return;
    // Assigning an empty Subscription releases the old one, so the hub no longer calls handlers
    // that hold this window's pointer.
    commonEdits_ = Subscription();
    programs_ = Subscription();
    channels_ = Subscription();
    openMarker_ = Subscription();
    open_ = false;
}

void ControllerSliderWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Event_Open();
}

void ControllerSliderWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    QWidget::closeEvent(event);
}

void ControllerSliderWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange on losing activation too; the second test lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

// The next parameter change carries its full address; this is the editor window activated last.
void ControllerSliderWindow::Event_Activate() {
    // Takes the keyboard focus to the window itself, where keyPressEvent routes the keys.
    setFocus();
    InstrumentSends::SendFullAddressNext();
    New_ProgramModule::Cur_Form() = this;
}

// Return, Enter and the arrows go to the active control with the current channel and layer, Escape
// closes, any other key plays a note. There is no close shortcut here.
void ControllerSliderWindow::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    // A key without a text form is left unaccepted, so Qt can offer it to a parent.
    if (key.empty()) return event->ignore();
    const EditState& state = editState();
    // The handler's answer decides whether the event counts as used.
    event->setAccepted(Win_Manage_Module::Win_Key_Down(*this, state.CUR_CHANNEL, state.CUR_LAYER, key, false));
}

void ControllerSliderWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void ControllerSliderWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(WindowColours::kEditorBackground));
}

// Asking for the window also shows it; use SlidWinExists to test for it without creating one.
ControllerSliderWindow& SlidWin() {
    ControllerSliderWindow& window = SingleControllerSliderWindow::get();
    window.show();
    return window;
}

bool SlidWinExists() { return SingleControllerSliderWindow::exists(); }

void releaseSlidWin() { SingleControllerSliderWindow::release(); }
