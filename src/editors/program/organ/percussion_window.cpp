/*
 * Runs the percussion window from opening to deletion: it builds the panel and its button, listens
 * to the change hub while open, and sends keys on to the shared handler. Hub changes go to
 * PercussionWindowModel, whose Follow answer becomes a full redraw, a close or nothing. Redraws,
 * whole or single, pass through Par_SetValueK, which drops numbers outside the percussion group.
 * Closing stops the listening first, because the object itself is deleted later. The free
 * functions at the end reach the one window through SinglePercWin.
 */
#include "editors/program/organ/percussion_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/views/window_keys.h"
#include "editors/program/organ/percussion_panel.h"
#include "editors/program/organ/percussion_window_model.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

using PercussionWindowModel::Follow;

constexpr QRect kExitPlace{608, 313, 52, 18};

using SinglePercWin = Widgets::SingleWindow<PercWin>;

// A window that was closed but not yet deleted is hidden, so it does not count as open.
bool isOpen(const PercWin* window) { return window != nullptr && window->isVisible(); }

}  // namespace

PercWin::PercWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Percussion and Key Click"));
    // close() only schedules the deletion, so code already running in the window can still finish
    // after it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    qhcPerc_ = new OrganPanels::QHC_PercCon(this);
    // At the origin and, like the window, 710 by 351, so window and panel coordinates are the
    // same.
    qhcPerc_->move(0, 0);

    // This window's button keeps the close style's own caption.
    exitC_ = makeCloseButton(qhcPerc_, kExitPlace, QStringLiteral("Close"), [this] { ExitC_Click(); });
    exitC_->setToolTip(QStringLiteral("Esc Key"));

    listen();
}

PercWin::~PercWin() { stopListening(); }

// The callbacks capture this, so they must not outlive the window; stopListening is the
// counterpart of this method.
void PercWin::listen() {
    ChangeHub& hub = changeHub();
    WindowViews<PercWin>::opened(*this);
    viewsOpen_ = true;
    const auto follow = [this](Follow what) {
        if (what == Follow::Redraw) DisplayMe();
        if (what == Follow::Close) close();
    };
    listening_.push_back(hub.subscribe({Subject::ProgramShown}, [follow](const Change& c) {
        follow(PercussionWindowModel::OnProgramShown(c.channel));
    }));
    listening_.push_back(hub.subscribe({Subject::OrganLayerShown}, [follow](const Change& c) {
        follow(PercussionWindowModel::OnProgramShown(c.channel));
    }));
    // The hub names the new current channel here, so the model does not compare it with
    // CUR_CHANNEL as it does for a program shown.
    listening_.push_back(hub.subscribe({Subject::CurrentChannel}, [follow](const Change& c) {
        follow(PercussionWindowModel::OnCurrentChannel(c.channel));
    }));
}

// Runs at the close and again from the destructor, which also covers a window destroyed without
// being closed. viewsOpen_ keeps closed() from being reported twice.
void PercWin::stopListening() {
    if (viewsOpen_) WindowViews<PercWin>::closed(*this);
    viewsOpen_ = false;
    listening_.clear();
}

void PercWin::DisplayMe() {
    for (const int n : PercussionWindowModel::kDisplayOrder) Par_SetValueK(n);
}

void PercWin::Par_SetValueK(int n) {
    if (PercussionWindowModel::Shows(n)) qhcPerc_->Par_SetValue(n);
}

void PercWin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange arrives on losing activation too, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

// The next parameter change carries its full address; this is the editor window activated last.
void PercWin::Event_Activate() {
    setFocus();
    InstrumentSends::SendFullAddressNext();
    New_ProgramModule::Cur_Form() = this;
}

void PercWin::closeEvent(QCloseEvent* event) {
    stopListening();
    QWidget::closeEvent(event);
}

// Return, Enter and the arrows work the active control only while edits may go out; Escape and the
// close shortcut close the window whatever the program.
void PercWin::keyPressEvent(QKeyEvent* event) {
    const int code = Declaration_Module::Select_Key(WindowKeyEvents::keyText(*event));
    const bool stepsControl = code == 100 || code == -1 || code == 1;
    // Accepted, so the key ends here; the other keys reach the shared handler even without an
    // organ-mode program.
    if (stepsControl && !PercussionWindowModel::EditsAllowed()) return event->accept();
    const EditState& state = editState();
    WindowKeyEvents::keyDown(*this, state.CUR_CHANNEL, state.CUR_LAYER, *event);
}

void PercWin::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void PercWin::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

PercWin& PercWinWindow() {
    PercWin& window = SinglePercWin::get();
    window.show();
    return window;
}

bool PercWin_Win() { return isOpen(SinglePercWin::existing()); }

// The window may have been open behind others: its controls are drawn afresh, then it is raised.
// Activating it leads through changeEvent to Event_Activate, which makes it Cur_Form.
void ShowPercussionWindow() {
    PercWin& window = PercWinWindow();
    window.DisplayMe();
    window.show();
    window.raise();
    window.activateWindow();
}

// Goes through close(), so that closeEvent ends the listening and WA_DeleteOnClose disposes of the
// window.
void ClosePercussionWindow() {
    if (SinglePercWin::exists()) SinglePercWin::existing()->close();
}

void releasePercWin() { SinglePercWin::release(); }
