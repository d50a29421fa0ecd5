#include "widgets/windows/transfer_owner.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Widgets {

namespace {

// One named window: its close is noted from the first scope that names it to the end of the last.
struct Named {
    QPointer<QWidget> window;
    int scopes = 0;
    bool closed = false;
};

class Watcher final : public QObject {
public:
    std::vector<Named> named;   // every window a scope names, once
    std::vector<const QWidget*> stack;  // the windows the scopes name, innermost last

    Named* find(const QObject* window) {
        const auto found = std::find_if(named.begin(), named.end(), [window](const Named& n) { return n.window.data() == window; });
        return found == named.end() ? nullptr : &*found;
    }

protected:
    // A hide the program makes (a close, a dialog's end) closes the window; the window system's own
    // (a minimised window) does not.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            if (Named* n = find(watched)) n->closed = true;
        }
        return false;
    }
};

Watcher& watcher() {
    static Watcher theWatcher;
    return theWatcher;
}

}  // namespace

TransferOwner::TransferOwner(QWidget& window) {
    Watcher& w = watcher();
    w.stack.push_back(&window);
    if (Named* n = w.find(&window)) {
        ++n->scopes;
        return;
    }
    w.named.push_back({&window, 1, false});
    window.installEventFilter(&w);
}

TransferOwner::~TransferOwner() {
    Watcher& w = watcher();
    const QWidget* window = w.stack.back();
    w.stack.pop_back();
    std::erase_if(w.named, [&w, window](Named& n) {
        if (n.window.isNull()) return true;
        if (n.window.data() != window || --n.scopes > 0) return false;
        n.window->removeEventFilter(&w);
        return true;
    });
}

QWidget* namedTransferOwner() {
    Watcher& w = watcher();
    if (w.stack.empty()) return nullptr;
    const Named* n = w.find(w.stack.back());
    return n != nullptr ? n->window.data() : nullptr;
}

bool namedOwnerClosed() {
    Watcher& w = watcher();
    if (w.stack.empty()) return false;
    const Named* n = w.find(w.stack.back());
    return n == nullptr || n->closed;
}

bool closedWhileNamed(const QWidget* window) {
    const Named* n = watcher().find(window);
    return n != nullptr && n->closed;
}

}  // namespace Widgets
