#pragma once
// The one window of a kind: made on first use (by `new W` or by `make`, for a window made with
// arguments or set up before it is reached), reached while it lives, and made anew after it was
// deleted (a window deleted on close). A window that closes lets go of its place at once (`forget`),
// so that a window the event loop deletes later is never reached again; a window made elsewhere
// (one that replaces a window made away, a dialog its caller owns) takes the place with `adopt`.
// Nothing here deletes a window but `release`, which is for the end of the run and for tests.

#include <QPointer>

namespace Widgets {

template <class W>
class SingleWindow {
public:
    static W& get() {
        return get([] { return new W; });
    }
    template <class Make>
    static W& get(Make make) {
        QPointer<W>& window = slot();
        if (window.isNull()) window = make();
        return *window;
    }
    // As get, but a window `usable` turns down (one closed and waiting for the event loop to delete
    // it) makes way for a new one; the old one is left to its deletion.
    template <class Make, class Usable>
    static W& get(Make make, Usable usable) {
        QPointer<W>& window = slot();
        if (window.isNull() || !usable(*window)) window = make();
        return *window;
    }
    static W* existing() { return slot().data(); }
    static bool exists() { return !slot().isNull(); }
    // w is the one window from now on; the one before, if any, is left as it is.
    static W& adopt(W* w) {
        slot() = w;
        return *w;
    }
    // The one window is w no more (nothing when another window has the place).
    static void forget(const W* w) {
        if (slot().data() == w) slot().clear();
    }
    static void release() { delete slot().data(); }

private:
    static QPointer<W>& slot() {
        static QPointer<W> window;
        return window;
    }
};

}  // namespace Widgets
