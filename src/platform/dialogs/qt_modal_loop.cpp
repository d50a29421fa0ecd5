// Modal loops with their windows held: a held window's deferred deletion is taken back while a
// loop holds it and made once the last loop that holds it has ended.

#include "platform/dialogs/qt_modal_loop.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Qt takes no second deferred deletion of an object whose first one was held back: a held
// window's deletion is therefore made here, queued to run once control is back in an event loop.
class Holds final : public QObject {
public:
    void hold(QWidget* widget) {
        forgetDeleted();
        if (widget == nullptr) return;
        if (Held* held = find(widget)) {
            ++held->count;
            return;
        }
        held_.push_back({widget, 1, false});
        widget->installEventFilter(this);
    }

    void release(QWidget* widget) {
        forgetDeleted();
        Held* held = find(widget);
        if (held == nullptr || --held->count > 0) return;
        const Held last = *held;
        held_.erase(held_.begin() + (held - held_.data()));
        if (!watched(last.widget)) last.widget->removeEventFilter(this);
        if (last.deletionWaits) queueDeletion(last.widget);
    }

protected:
    bool eventFilter(QObject* watchedObject, QEvent* event) override {
        if (event->type() == QEvent::DeferredDelete) {
            Held* held = find(watchedObject);
            if (held == nullptr) return false;
            held->deletionWaits = true;
            return true;
        }
        if (event->type() == QEvent::Hide) {
            const auto shownAgain = std::find(shownAgain_.begin(), shownAgain_.end(), watchedObject);
            if (shownAgain != shownAgain_.end()) {
                const QPointer<QWidget> widget = *shownAgain;
                shownAgain_.erase(shownAgain);
                queueDeletion(widget);
            }
        }
        return false;
    }

private:
    struct Held {
        QPointer<QWidget> widget;
        int count = 0;
        bool deletionWaits = false;
    };

    void queueDeletion(const QPointer<QWidget>& widget) {
        QMetaObject::invokeMethod(this, [this, widget] { deleteUnheld(widget); }, Qt::QueuedConnection);
    }

    // Held again meanwhile, the window waits anew. Shown again, it lives on until it next hides
    // (its close).
    void deleteUnheld(const QPointer<QWidget>& widget) {
        if (widget.isNull()) return;
        if (Held* held = find(widget)) {
            held->deletionWaits = true;
        } else if (widget->isVisible()) {
            shownAgain_.push_back(widget);
            widget->installEventFilter(this);
        } else {
            delete widget.data();
        }
    }

    bool watched(const QObject* widget) const {
        return std::find(shownAgain_.begin(), shownAgain_.end(), widget) != shownAgain_.end();
    }

    // A window deleted outright (not through a deferred deletion) is let go of.
    void forgetDeleted() {
        std::erase_if(held_, [](const Held& h) { return h.widget.isNull(); });
        std::erase_if(shownAgain_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    }

    Held* find(const QObject* object) {
        const auto found =
            std::find_if(held_.begin(), held_.end(), [object](const Held& h) { return h.widget.data() == object; });
        return found == held_.end() ? nullptr : &*found;
    }

    std::vector<Held> held_;
    std::vector<QPointer<QWidget>> shownAgain_;
};

Holds& holds() {
    static Holds theHolds;
    return theHolds;
}

std::vector<QPointer<QWidget>>& runningLoops() {
    static std::vector<QPointer<QWidget>> loops;
    return loops;
}

// The windows a loop of `widget` holds: the widget with its parent chain, and every window of the
// program that exists when the loop begins. The code under the loop belongs to one of those windows,
// and which one cannot be told from the outside: the active window is not it when the window that
// opened the loop has not been activated yet (activation comes later, from the window system), or
// when a window's timer or an incoming answer opened the loop. A window made during the loop runs no
// code under it and goes as usual.
std::vector<QPointer<QWidget>> hostsOf(QWidget& widget) {
    std::vector<QPointer<QWidget>> hosts;
    for (QWidget* w = &widget; w != nullptr; w = w->parentWidget()) hosts.emplace_back(w);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (std::find(hosts.begin(), hosts.end(), window) == hosts.end()) hosts.emplace_back(window);
    }
    return hosts;
}

// Holds the hosts of one loop and marks it running for as long as it exists.
class LoopScope {
public:
    explicit LoopScope(QWidget& widget) : hosts_(hostsOf(widget)) {
        for (const QPointer<QWidget>& host : hosts_) holds().hold(host);
        runningLoops().emplace_back(&widget);
    }
    ~LoopScope() {
        runningLoops().pop_back();
        for (const QPointer<QWidget>& host : hosts_) {
            if (host) holds().release(host);
        }
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    std::vector<QPointer<QWidget>> hosts_;
};

}  // namespace

void runModalLoop(QWidget& widget, const std::function<void()>& loop) {
    const LoopScope scope(widget);
    loop();
}

int execModal(QDialog& dialog) {
    QPointer<QDialog> guarded = &dialog;
    int result = QDialog::Rejected;
    runModalLoop(dialog, [&] { result = guarded->exec(); });
    return guarded ? result : QDialog::Rejected;
}

QWidget* innermostModalLoop() {
    for (auto loop = runningLoops().rbegin(); loop != runningLoops().rend(); ++loop) {
        if (*loop) return loop->data();
    }
    return nullptr;
}

}  // namespace platform
