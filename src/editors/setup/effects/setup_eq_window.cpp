/*
 * Hosts the EQ, compressor and bar panels and carries out the window model's redraw steps on them.
 * Change announcements enter through listen, pass to the model and come back as setValue,
 * setVisible and placePanels calls. Subscriptions run from the first show to the close, so opening
 * the window also needs a full refresh to pick up earlier changes. Activation and closing are
 * passed to the model, which deals with the effect block request and the waiting send.
 */
#include "editors/setup/effects/setup_eq_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editing/setup/pages/setup_eq_menu.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_show.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using SetupEqWindowModel::Panel;

constexpr QRect kExitPlace{793, 409, 52, 18};
constexpr QRect kFunctionsPlace{17, 3, 65, 18};
constexpr QRect kAnswerStatusPlace{10, 430, 560, 16};  // under the EQ
constexpr int kFunctionsFont = 10;
constexpr QRgb kFunctionsText = 0xDDDDDD;
// The panels are 200 high: the compressor covers 24 to 223 and the EQ 229 to 428, which leaves the
// status line free to start at 430.
constexpr int kEqTop = 229;
constexpr int kCompressorTop = 24;

using SingleSetupEqCompWindow = Widgets::SingleWindow<SetupEqCompWindow>;

}  // namespace

SetupEqCompWindow::SetupEqCompWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("Setup EQ and Compressor"));
    // Closing destroys the window, so a later opening builds a new one with fresh panels and
    // subscriptions.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SetupEqWindowModel::kWidth, SetupEqWindowModel::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    BUFF = Skin::Painters::blank(width(), height(), devicePixelRatioF());
    {
        QPainter bgh(&BUFF);
        Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
    }

    // The button goes through close(), so it takes the same closeEvent path as the title bar and
    // sends a waiting send too.
    exitC_ = makeCloseButton(this, kExitPlace, QStringLiteral("OK"), [this] { close(); });
    exitC_->setToolTip(QStringLiteral("Esc Key"));

    butt_ = new Button_Class(this);
    butt_->setGeometry(kFunctionsPlace);
    butt_->Caption = QStringLiteral("Functions");
    butt_->FontSize = kFunctionsFont;
    butt_->TextColor = QColor::fromRgb(kFunctionsText);
    butt_->setFocusPolicy(Qt::NoFocus);
    butt_->handlers.Click = [this](Button_Class&) { Butt_Click(); };
    butt_->hide();

    eq_ = new SetupEffectPanels::CMN_STPeqCon(this);
    eq_->move(SetupEqWindowModel::kLayoutPanelLeft, kEqTop);
    comp_ = new SetupEffectPanels::CMN_STPcompCon(this);
    comp_->move(SetupEqWindowModel::kLayoutPanelLeft, kCompressorTop);
    bar_ = new SetupEffectPanels::CMN_STPeqBarCon(this);
    bar_->move(0, 0);
    // Siblings made later stack above earlier ones, so the button, made before the panels, is
    // raised over them.
    exitC_->raise();
    answerStatus_ = new AnswerStatusLabel(this, kAnswerStatusPlace);
}

SetupEqCompWindow::~SetupEqCompWindow() = default;

void SetupEqCompWindow::listen() {
    // A window can be shown again without having been closed; the guard keeps each announcement
    // from being handled twice.
    if (!listening_.empty()) return;
    ChangeHub& hub = changeHub();
    listening_.push_back(hub.subscribe({Subject::SetupInEditEffects}, [this](const Change&) {
        answerStatus_->wait().Arrived();
        UpdateSTPEQ();
    }));
    listening_.push_back(hub.subscribe({Subject::SetupInEditEffectValue}, [this](const Change& c) {
        // The announcement carries an effect position, which is translated to a control number
        // before the model sees it.
        SetupEqWindowModel::ControlEdited(New_SetupModule::EffectControlAt(c.parameter), *this);
    }));
}

void SetupEqCompWindow::UpdateSTPEQ() { SetupEqWindowModel::UpdateSTPEQ(*this); }

// Draws into the window's own buffer, not into a panel. A control without a description or picture
// leaves the buffer as it was.
void SetupEqCompWindow::Par_SetValueS(int n) {
    StSVirPRGCont* d = New_SetupModule::setupControl(n);
    if (!d) return;
    const QImage* image = Widgets::imageOf(d->ImageX(0, 0));
    if (!image) return;
    {
        QPainter bgh(&BUFF);
        bgh.drawImage(d->Left, d->Top, *image);
    }
    const QSize size = Skin::naturalSize(*image);
    update(d->Left, d->Top, size.width(), size.height());
}

void SetupEqCompWindow::setValue(Panel panel, int n) {
    switch (panel) {
        case Panel::Eq: eq_->Par_SetValueS(n); break;
        case Panel::Compressor: comp_->Par_SetValueS(n); break;
        case Panel::Bar: bar_->Par_SetValueS(n); break;
        case Panel::Window: Par_SetValueS(n); break;
    }
}

void SetupEqCompWindow::setVisible(int n, bool visible) { bar_->Par_SetVisibleS(n, visible); }

// Only the left edge changes with Mode; each panel keeps its own height in the window.
void SetupEqCompWindow::placePanels(int left) {
    eq_->move(left, eq_->y());
    comp_->move(left, comp_->y());
}

// The EQ menu's pop-up below the button; the button is hidden, so only a caller that shows it gets
// here.
void SetupEqCompWindow::Butt_Click() {
    // With the button at its set place this is the window's point (17, 21), its lower left corner,
    // turned into screen coordinates.
    const QPoint below = mapToGlobal(QPoint(butt_->x(), butt_->y() + butt_->height()));
    platform::show(Setup_Menu_Module::PopUpEQ("sfx", below.x(), below.y()));
}

void SetupEqCompWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event comes on losing activation as well, and only gaining it may ask for the block.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // A waiting send's echo brings the block instead; the block shown ends the wait.
    if (SetupEqWindowModel::Activated()) answerStatus_->wait().Expect();
    New_ProgramModule::Cur_Form() = this;
    // Takes the focus to the window itself, so that keys reach its keyPressEvent.
    setFocus();
}

void SetupEqCompWindow::showEvent(QShowEvent* event) {
    listen();
    QWidget::showEvent(event);
}

void SetupEqCompWindow::closeEvent(QCloseEvent* event) {
    // Subscriptions end before the flush, so nothing announced from here on redraws a closing
    // window.
    listening_.clear();
    SetupEqWindowModel::Closed();
    QWidget::closeEvent(event);
}

void SetupEqCompWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void SetupEqCompWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void SetupEqCompWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.translate(-Widgets::scrolledBy(*this));  // the picture moves with the controls over it
    g.drawImage(0, 0, BUFF);
}

SetupEqCompWindow& SetupEQCOMP() { return SingleSetupEqCompWindow::get(); }

// Existence is tested first, so that asking does not create the window.
bool SetupEQCOMP_Win() { return SingleSetupEqCompWindow::exists() && SingleSetupEqCompWindow::existing()->isVisible(); }

void ShowSetupEqComp() {
    SetupEqCompWindow& window = SetupEQCOMP();
    window.show();
    // show() has already subscribed the window, so this refresh catches up with earlier changes
    // and later ones arrive as announcements.
    window.UpdateSTPEQ();
    window.raise();
    window.activateWindow();
}

void releaseSetupEqComp() { SingleSetupEqCompWindow::release(); }
