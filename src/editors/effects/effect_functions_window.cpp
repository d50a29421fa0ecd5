/*
 * Hosts the shared function panel in a fixed-size dialog. OpenMe subscribes to announced changes,
 * brings the cells up to date and shows the window; ShowFun adds the modal loop. Hiding drops the
 * subscription, and the instance stays for the next opening. On activation the window registers
 * itself as the current form.
 */
#include "editors/effects/effect_functions_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editing/core/instrument_sends.h"
#include "editors/effects/effect_functions_model.h"
#include "editors/program/layer_panels.h"
#include "model/edit_state.h"
#include "widgets/current_editor_window.h"
#include "widgets/drawn_button.h"
#include "widgets/panel_painting.h"
#include "widgets/window_key_events.h"

namespace {

QPointer<FXFUNWindow>& instance() {
    static QPointer<FXFUNWindow> window;
    return window;
}

QRect rectOf(const FXFUNModel::Place& p) { return {p.x, p.y, p.width, p.height}; }

}  // namespace

FXFUNWindow::FXFUNWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("FX Functions"));
    setModal(true);
    setFixedSize(FXFUNModel::kWidth, FXFUNModel::kHeight);
    panel_ = new LayerPanels::FunWinCon(this);
    // Keep this ahead of Initialize, which then runs with the effect mode already on.
    panel_->FX_ON = true;
    panel_->setGeometry(rectOf(FXFUNModel::kPanel));
    panel_->Initialize();
    // Closing only hides this dialog, since delete-on-close is not set; the panel and its cells
    // survive.
    exit_ = makeCloseButton(panel_, rectOf(FXFUNModel::kExit), QStringLiteral("OK"), [this] { close(); });
}

FXFUNWindow::~FXFUNWindow() = default;

FXFUNWindow& FXFUNWin() {
    if (instance().isNull()) instance() = new FXFUNWindow();
    return *instance();
}

// Unlike FXFUNWin, this creates nothing and gives null when there is no window.
FXFUNWindow* openFXFUNWin() { return instance().data(); }

void releaseFXFUNWin() { delete instance().data(); }

void FXFUNWindow::refreshAll() {
    for (int cell = FXFUNModel::kFirstCell; cell <= FXFUNModel::kLastCell; ++cell) panel_->Par_SetValueF(cell);
}

void FXFUNWindow::OpenMe() {
    // An edit announced while the window is open redraws its cell and slider.
    heard_.clear();
    // Emptying heard_ beforehand keeps a second OpenMe without a hide in between from redrawing a
    // cell twice per change.
    heard_.push_back(changeHub().subscribe({Subject::EffectFunctionShown},
                                           [this](const Change& c) { panel_->Par_SetValueF(c.parameter); }));
    // Changes announced while the window was hidden were not heard, so the whole range of cells is
    // refreshed at each opening.
    refreshAll();
    show();
    raise();
    activateWindow();
}

void FXFUNWindow::ShowFun() {
    OpenMe();
    exec();
}

void FXFUNWindow::hideEvent(QHideEvent* event) {
    heard_.clear();
    QDialog::hideEvent(event);
}

bool FXFUNWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        setFocus();
        InstrumentSends::SendFullAddressNext();
        New_ProgramModule::Cur_Form() = this;
    }
    return QDialog::event(event);
}

// QDialog's own handler is not called, so its built-in Escape and Enter handling does not apply;
// WindowKeyEvents decides what a key does.
void FXFUNWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void FXFUNWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void FXFUNWindow::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}
