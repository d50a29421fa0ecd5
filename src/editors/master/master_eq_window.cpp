/*
 * Shows the master's EQ and compressor on three child panels over a background buffer, and routes
 * each redraw to whoever draws the control. An edited control arrives through PanelSetValueM and a
 * received section through UpdateMe; both go to MasterEqWindowModel, which calls back setValue
 * with the panel it chose. Becoming active asks for the section again and starts a wait that
 * UpdateMe ends. Closing detaches the window at once, while its deletion follows later.
 */
#include "editors/master/master_eq_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editors/master/master_panels.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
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

using MasterEqWindowModel::Panel;
using MasterEqWindowModel::Place;

using SingleMasterEqCompWindow = Widgets::SingleWindow<MasterEqCompWindow>;

QRect qrect(const Place& p) { return {p.left, p.top, p.width, p.height}; }

}  // namespace

MasterEqCompWindow::MasterEqCompWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QString::fromLatin1(MasterEqWindowModel::kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(MasterEqWindowModel::kWidth, MasterEqWindowModel::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Until the first paint builds the window's buffer, a redraw into it draws into a blank one.
    BUFF = Skin::Painters::blank(width(), height(), devicePixelRatioF());

    bar_ = new MasterPanels::CMN_MSTeqBarCon(this);
    bar_->setGeometry(qrect(MasterEqWindowModel::kBarPlace));
    exitC_ = makeCloseButton(this, qrect(MasterEqWindowModel::kExitPlace), QStringLiteral("Close"),
                             [this] { close(); });
    exitC_->setToolTip(QStringLiteral("Esc Key"));
    eq_ = new MasterPanels::CMN_MSTeqCon(this);
    eq_->setGeometry(qrect(MasterEqWindowModel::kEqPlace));
    comp_ = new MasterPanels::CMN_MSTcompCon(this);
    comp_->setGeometry(qrect(MasterEqWindowModel::kCompressorPlace));
    answerStatus_ = new AnswerStatusLabel(this, qrect(MasterEqWindowModel::kAnswerStatusPlace));
    // Listening starts last, because an update uses the panels and the status label without
    // checking them.
    attached_ = New_MasterModule::Listen(static_cast<New_MasterModule::MasterEqCompView&>(*this));
}

MasterEqCompWindow::~MasterEqCompWindow() = default;

void MasterEqCompWindow::PanelSetValueM(int n) { MasterEqWindowModel::ControlEdited(n, *this); }

void MasterEqCompWindow::UpdateMe() {
    answerStatus_->wait().Arrived();
    MasterEqWindowModel::UpdateMe(*this);
}

void MasterEqCompWindow::setValue(Panel panel, int n) {
    switch (panel) {
        case Panel::Eq: eq_->Par_SetValueM(n); break;
        case Panel::Compressor: comp_->Par_SetValueM(n); break;
        case Panel::Bar: bar_->Par_SetValueM(n); break;
        // A full refresh sends 282 and 283 here and not to the bar; Par_SetValueM then has the bar
        // repaint the same places.
        case Panel::Window: Par_SetValueM(n); break;
    }
}

void MasterEqCompWindow::Par_SetValueM(int n) {
    StSVirPRGCont* d = New_MasterModule::masterControl(n);
    // A number without a master control, or a control without a picture, draws nothing.
    if (d == nullptr) return;
    const QImage* image = Widgets::imageOf(d->ImageX(0, 0));
    if (image == nullptr) return;
    {
        // The inner block ends the painter before the buffer is used again.
        QPainter bgh(&BUFF);
        bgh.drawImage(d->Left, d->Top, *image);
    }
    const QRect place(QPoint(d->Left, d->Top), Skin::naturalSize(*image));
    // This only queues a repaint; paintEvent later copies the changed buffer to the screen.
    update(place);
    // The EQ bar lies over these places and shows the same controls: it paints them again too, from
    // their values now.
    bar_->update(place.translated(-bar_->pos()));
}

// Made once, at the first paint: the window is not resizable.
void MasterEqCompWindow::init_BUFF() {
    // gWidth and gHeight start at 0, so the first call builds the buffer. Later calls return here
    // and keep what Par_SetValueM has drawn since.
    if (width() == gWidth && height() == gHeight) return;
    BUFF = Skin::Painters::blank(width(), height(), devicePixelRatioF());
    {
        QPainter bgh(&BUFF);
        Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
    }
    gWidth = width();
    gHeight = height();
}

void MasterEqCompWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange for losing activation as well as gaining it, and only gaining it
    // counts here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // The answer redraws the window through UpdateMe, which ends the wait.
    if (MasterEqWindowModel::Activated()) answerStatus_->wait().Expect();
    New_ProgramModule::Cur_Form() = this;
    // The window itself takes the focus, so that keys arrive in its own key handlers.
    setFocus();
}

void MasterEqCompWindow::closeEvent(QCloseEvent* event) {
    // Deletion comes later, so the subscription is dropped now to keep edits and received sections
    // from reaching a closed window.
    attached_.reset();
    // The window goes once the event loop deletes it: an opener called before then makes a new one.
    SingleMasterEqCompWindow::forget(this);
    QWidget::closeEvent(event);
}

void MasterEqCompWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void MasterEqCompWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void MasterEqCompWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    // Filled before the translation, so the whole window is covered, including any strip that the
    // scrolled picture leaves bare.
    g.fillRect(rect(), QColor(20, 22, 24));
    init_BUFF();
    g.translate(-Widgets::scrolledBy(*this));  // the picture moves with the controls over it
    g.drawImage(0, 0, BUFF);
}

MasterEqCompWindow& MasterEQCOMP() { return SingleMasterEqCompWindow::get(); }

bool MasterEQCOMP_Win() { return New_MasterModule::isOpen<New_MasterModule::MasterEqCompView>(); }

void ShowMasterEqComp() {
    MasterEqCompWindow& window = MasterEQCOMP();
    window.show();
    window.raise();
    // Gaining activation leads to changeEvent, which asks for the section, so nothing is requested
    // here. A window that is already active gets no such event.
    window.activateWindow();
}

void releaseMasterEqComp() { SingleMasterEqCompWindow::release(); }
