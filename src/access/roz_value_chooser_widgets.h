#pragma once
// The value list and the value combo of the spoken interface's window, made for its parent and bound
// to the engine's value choosers while the window is open.

class QWidget;
class RozClass;

struct RozValueChooserWidgets {
    QWidget* list = nullptr;
    QWidget* combo = nullptr;
};

// Makes both choosers as children of `parent`, hidden, and binds them to the engine.
RozValueChooserWidgets makeValueChooserWidgets(QWidget* parent, RozClass& engine);
