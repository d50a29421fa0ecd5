#include "editors/setup/key_range_learn_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include "editors/setup/learn_dialog_parts.h"
#include "widgets/drawn_button.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/window_key_events.h"
#include "widgets/window_placement.h"

namespace {

QPointer<NoteCatchWindow>& instance() {
    static QPointer<NoteCatchWindow> window;
    return window;
}

}  // namespace

NoteCatchWindow::NoteCatchWindow() : QWidget(nullptr) {
    LearnDialogParts::makeDialog(*this, kWidth, kHeight);
    statUse_ = LearnDialogParts::label(this, QStringLiteral("Use keyboard keys to set the zone range"), 0xFFFFFF, 10, 1,
                                       274, 16);
    keyZone_ = new Widgets::KeyZoneClass(this, 1);
    keyZone_->setGeometry(10, 23, 602, 59);
    keyZone_->setChannelCount(1);
    keyZone_->Initialize();
    keyZone_->ValueChangedL = [this](Widgets::KeyZoneClass&, int) { widgetMoved(); };
    keyZone_->ValueChangedR = [this](Widgets::KeyZoneClass&, int) { widgetMoved(); };
    cancel_ = LearnDialogParts::pushButton(this, QStringLiteral("Cancel"), 624, 35, 57, 20);
    cancel_->handlers.Click = [this](Button_Class&) { close(); };
    ok_ = LearnDialogParts::pushButton(this, QStringLiteral("OK"), 624, 60, 57, 20);
    ok_->handlers.Click = [this](Button_Class&) {
        (void)model_.CloseMe();
        close();
    };
}

NoteCatchWindow::~NoteCatchWindow() = default;

void NoteCatchWindow::ShowMe(const std::string& tag, int channel, int index, int low, int high) {
    model_.ShowMe(tag, channel, index, low, high);
    if (!isVisible()) Widgets::centreOnScreen(*this);
    show();
    raise();
    activateWindow();
    model_.Event_Activate();
}

void NoteCatchWindow::ShowRange(int low, int high) {
    keyZone_->SetValueLR(0, high, low);
    keyZone_->reDraw(false);
}

void NoteCatchWindow::ShowUse(bool shown) { statUse_->setVisible(shown); }

void NoteCatchWindow::widgetMoved() {
    model_.KeyZone_ValueChanged(static_cast<int>(keyZone_->ValueL(0)), static_cast<int>(keyZone_->ValueR(0)));
}

void NoteCatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            model_.Event_Activate();
        } else if (isVisible()) {
            model_.Event_Deactivate();
        }
    }
    QWidget::changeEvent(event);
}

void NoteCatchWindow::closeEvent(QCloseEvent* event) {
    model_.Event_Close();
    QWidget::closeEvent(event);
}

void NoteCatchWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void NoteCatchWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void NoteCatchWindow::paintEvent(QPaintEvent* /*event*/) { LearnDialogParts::paintFace(*this); }

NoteCatchWindow& NoteCatch() {
    QPointer<NoteCatchWindow>& window = instance();
    if (window.isNull()) window = new NoteCatchWindow();
    return *window;
}

bool NoteCatchExists() { return !instance().isNull(); }

void releaseNoteCatch() { delete instance().data(); }
