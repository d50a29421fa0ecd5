#pragma once
// How a window's views reach the change hub: a window does not attach itself. It says when it opens
// and when it closes (WindowViews<Window>::opened / closed, or an OpenViews member for its whole
// life), and the composition root (app/composition/) installs once, for each window type, which
// views a window of that type is while it is open. A window of a type nobody installed attaches
// nothing. Phase tells apart the views a window attaches at different moments (a transfer that
// attaches one more view while it waits for an answer).
//
// A window calls closed before the parts its views reach are destroyed (from its destructor's body,
// or with the OpenViews member declared after those parts), so no view outlives its object.

template <class Window, class Phase = Window>
class WindowViews {
public:
    using Step = void (*)(Window&);

    static void install(Step open, Step close) { steps() = {open, close}; }
    static void opened(Window& window) {
        if (steps().open != nullptr) steps().open(window);
    }
    static void closed(Window& window) {
        if (steps().close != nullptr) steps().close(window);
    }

private:
    struct Steps {
        Step open = nullptr;
        Step close = nullptr;
    };
    static Steps& steps() {
        static Steps installed;
        return installed;
    }
};

// A window's views for as long as the member lives.
template <class Window, class Phase = Window>
class OpenViews {
public:
    explicit OpenViews(Window& window) : window_(window) { WindowViews<Window, Phase>::opened(window_); }
    ~OpenViews() { WindowViews<Window, Phase>::closed(window_); }
    OpenViews(const OpenViews&) = delete;
    OpenViews& operator=(const OpenViews&) = delete;

private:
    Window& window_;
};
