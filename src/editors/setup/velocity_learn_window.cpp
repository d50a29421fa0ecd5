/*
 * Builds the dialog's widgets and turns window events into calls on model_, which holds the
 * learning logic. The model answers through the Show overrides, which change only the bar and the
 * two labels. One guarded static pointer holds the dialog, so the functions at the end can make
 * it, test for it and delete it.
 */
#include "editors/setup/velocity_learn_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include "editors/setup/learn_dialog_parts.h"
#include "widgets/drawn_button.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/window_key_events.h"
#include "widgets/window_placement.h"

namespace {

// QPointer turns null by itself when the widget is destroyed, whichever way that happens, so a
// stale dialog is never returned.
QPointer<VeloCatchWindow>& instance() {
    static QPointer<VeloCatchWindow> window;
    return window;
}

}  // namespace

VeloCatchWindow::VeloCatchWindow() : QWidget(nullptr) {
    LearnDialogParts::makeDialog(*this, kWidth, kHeight);
    velZone_ = new ZoneVelClass(this);
    velZone_->setGeometry(5, 2, 55, 163);
    velZone_->Caption = "Vel Zone";
    statUse_ = LearnDialogParts::label(this, QStringLiteral("Use keyboard keys to set the note velocity zone range"),
                                       0xFFFFFF, 67, 14, 124, 71);
    cancel_ = LearnDialogParts::pushButton(this, QStringLiteral("Cancel"), 128, 112, 63, 20);
    cancel_->handlers.Click = [this](Button_Class&) { close(); };
    statV_ = LearnDialogParts::label(this, QStringLiteral("-"), 0x00FF00, 67, 127, 56, 20);
    statV_->setAlignment(Qt::AlignCenter);
    ok_ = LearnDialogParts::pushButton(this, QStringLiteral("OK"), 128, 137, 63, 20);
    // The model must finish before close(), because closing leads to closeEvent and so to
    // Event_Close. The result is ignored: the window closes either way.
    ok_->handlers.Click = [this](Button_Class&) {
        (void)model_.CloseMe();
        close();
    };
}

VeloCatchWindow::~VeloCatchWindow() = default;

// An open dialog keeps its place, as only a hidden one is centred. Event_Activate is called
// directly because a window that is already active gets no ActivationChange.
void VeloCatchWindow::ShowMe(const std::string& tag, int channel, int index, int low, int high) {
    model_.ShowMe(tag, channel, index, low, high);
    if (!isVisible()) Widgets::centreOnScreen(*this);
    show();
    raise();
    activateWindow();
    model_.Event_Activate();
}

void VeloCatchWindow::ShowRange(int low, int high) { velZone_->Set_Zone(low, high); }

void VeloCatchWindow::ShowUse(bool shown) { statUse_->setVisible(shown); }

void VeloCatchWindow::ShowPlayed(const std::string& text) { statV_->setText(QString::fromStdString(text)); }

void VeloCatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            model_.Event_Activate();
        } else if (isVisible()) {
            // Losing activation by being hidden is not reported, only losing it while still on
            // screen.
            model_.Event_Deactivate();
        }
    }
    QWidget::changeEvent(event);
}

void VeloCatchWindow::closeEvent(QCloseEvent* event) {
    model_.Event_Close();
    QWidget::closeEvent(event);
}

void VeloCatchWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void VeloCatchWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void VeloCatchWindow::paintEvent(QPaintEvent* /*event*/) { LearnDialogParts::paintFace(*this); }

VeloCatchWindow& VeloCatch() {
    QPointer<VeloCatchWindow>& window = instance();
    if (window.isNull()) window = new VeloCatchWindow();
    return *window;
}

bool VeloCatchExists() { return !instance().isNull(); }

// With no dialog this deletes null, which does nothing.
void releaseVeloCatch() { delete instance().data(); }
