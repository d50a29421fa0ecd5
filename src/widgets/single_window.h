#pragma once
// The one window of a kind: made on first use by `make`, reached while it lives, and made anew
// after it was deleted (a window deleted on close).

#include <QPointer>

namespace Widgets {

template <class W>
class SingleWindow {
public:
    template <class Make>
    static W& get(Make make) {
        QPointer<W>& window = slot();
        if (window.isNull()) window = make();
        return *window;
    }
    static W* existing() { return slot().data(); }
    static void release() { delete slot().data(); }

private:
    static QPointer<W>& slot() {
        static QPointer<W> window;
        return window;
    }
};

}  // namespace Widgets
