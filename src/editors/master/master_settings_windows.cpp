/*
 * Puts the two settings windows on a common base that owns the frame, the close button and the
 * answer status, while each derived window adds its panel and listens for its view. Activation
 * starts the wait and requests the section; the view's full refresh ends the wait and redraws the
 * panel. Closing runs the model's closing step and then cuts the view off, before Qt deletes the
 * window.
 */
#include "editors/master/master_settings_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editors/master/master_panels.h"
#include "editors/master/master_settings_show.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

using MasterSettings::Page;

using MidSingle = Widgets::SingleWindow<MasterMidWindow>;
using TabSingle = Widgets::SingleWindow<MasterTabWindow>;

// Activating the window leads to changeEvent, so opening it is also what requests the section.
void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so only those named here appear; there
// is no maximise button to work against the fixed size.
MasterPageWindow::MasterPageWindow(Page page)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      model_(page) {
    const MasterSettings::Frame& frame = model_.frame();
    setWindowTitle(QString::fromLatin1(frame.title));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(frame.width, frame.height);
    setFocusPolicy(Qt::StrongFocus);
    const QRect place(frame.closeLeft, frame.closeTop, MasterSettings::kCloseWidth, MasterSettings::kCloseHeight);
    exitC_ = makeCloseButton(this, place, QStringLiteral("Close"), [this] { close(); });
    exitC_->setToolTip(QStringLiteral("Esc Key"));
    answerStatus_ = new AnswerStatusLabel(
        this, QRect(frame.statusLeft, frame.statusTop, frame.statusWidth, MasterSettings::kCloseHeight));
}

// The panel is created after the button and the status label, so as a younger sibling it would
// cover both; raising them keeps them visible and clickable.
void MasterPageWindow::hostPanel(QWidget* panel) {
    panel->move(0, 0);
    exitC_->raise();
    answerStatus_->raise();
}

void MasterPageWindow::sectionShown() { answerStatus_->wait().Arrived(); }

void MasterPageWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange on losing activation too; only gaining it may start a request.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // The wait is opened before the request goes out, so it is in place for whatever answer
    // follows.
    answerStatus_->wait().Expect();  // on line; the section shown ends the wait
    model_.Activated();
    setFocus();
    New_ProgramModule::Cur_Form() = this;
}

void MasterPageWindow::closeEvent(QCloseEvent* event) {
    model_.Closed();
    // Called here and not from the base destructor, where the derived override could no longer be
    // reached.
    detachView();
    QWidget::closeEvent(event);
}

void MasterPageWindow::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void MasterPageWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void MasterPageWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(MasterSettings::kWindowColour));
}

MasterMidWindow::MasterMidWindow() : MasterPageWindow(Page::Midi) {
    panel_ = new MasterPanels::CMN_MSTmidiCon(this);
    hostPanel(panel_);
    // Listening starts after panel_ is set, because the view's calls use it without a null test.
    // The cast to the private base is possible only inside the class.
    view_ = New_MasterModule::Listen(static_cast<New_MasterModule::MasterMidView&>(*this));
    warning_.emplace(New_MasterModule::Listen(static_cast<New_MasterModule::CommunicationWarningView&>(*this)));
}

void MasterMidWindow::ShowWarning(const char* text) { platform::dialogs().message(text); }

void MasterMidWindow::detachView() {
    // Both subscriptions end before the window is forgotten, so a replacement made by MasterMid()
    // does not share the hub with this one.
    view_.reset();
    warning_.reset();
    MidSingle::forget(this);
}

void MasterMidWindow::Par_SetValueM(int n) { panel_->Par_SetValueM(n); }

void MasterMidWindow::DisplayMTR() {
    sectionShown();
    model().Display([this](int n) { panel_->Par_SetValueM(n); });
}

MasterTabWindow::MasterTabWindow() : MasterPageWindow(Page::Table) {
    panel_ = new MasterPanels::CMN_MSTtabCon(this);
    hostPanel(panel_);
    view_ = New_MasterModule::Listen(static_cast<New_MasterModule::MasterTabView&>(*this));
}

void MasterTabWindow::detachView() {
    view_.reset();
    TabSingle::forget(this);
}

void MasterTabWindow::Par_SetValueMT(int n) { panel_->Par_SetValueMT(n); }

void MasterTabWindow::DisplayTAB() {
    sectionShown();
    // Goes through Par_SetValueMT, not Par_SetValueM: control 18 is in the refresh order but built
    // hidden, and would otherwise be drawn onto the panel.
    model().Display([this](int n) { panel_->Par_SetValueMT(n); });
}

MasterMidWindow& MasterMid() { return MidSingle::get(); }

MasterTabWindow& MasterTab() { return TabSingle::get(); }

// Asks for the view instead of calling MasterMid(), which would make the window just to answer.
bool MasterMid_Win() { return New_MasterModule::isOpen<New_MasterModule::MasterMidView>(); }
bool MasterTab_Win() { return New_MasterModule::isOpen<New_MasterModule::MasterTabView>(); }

void releaseMasterSettingsWindows() {
    MidSingle::release();
    TabSingle::release();
}

void ShowMasterMid() { bringToFront(MasterMid()); }
void ShowMasterTab() { bringToFront(MasterTab()); }
