#pragma once
// Watches for modal boxes and pop-up menus in widget tests.
//
// While it exists, every QMessageBox or QMenu that is shown is counted and closed right away (a
// box ends as if its first button were pressed, a menu as dismissed), so that a test that must open
// none fails with a count instead of waiting for a user.

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace test_support {

class ModalWatch : public QObject {
public:
    ModalWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ModalWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    int opened = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            ++opened;
            QTimer::singleShot(0, box, [box] { box->done(0); });
        } else if (auto* menu = qobject_cast<QMenu*>(object)) {
            ++opened;
            QTimer::singleShot(0, menu, [menu] { menu->close(); });
        }
        return false;
    }
};

}  // namespace test_support
