#pragma once
// The value list and the value combo of the spoken interface's window, made for its parent and bound
// to the engine's value choosers while the window is open. Each widget draws its chooser model
// (access/roz_value_choosers.h) again whenever the model changes, and hands the model the user's
// selections, typed text and focus; what a choice does is the model's.

class QWidget;
class RozClass;

struct RozValueChooserWidgets {
    QWidget* list = nullptr;
    QWidget* combo = nullptr;
};

// Where the window shows the choosers: both at one place, the one the value-entry style selects.
inline constexpr int kValueChooserLeft = 563;
inline constexpr int kValueChooserTop = 163;
inline constexpr int kValueListWidth = 277;
inline constexpr int kValueListHeight = 100;
inline constexpr int kValueComboWidth = 284;
inline constexpr int kValueComboHeight = 20;

// Makes both choosers as children of `parent`, hidden, and binds them to the engine's ValueBoxL and
// ValueBoxC until they are destroyed.
RozValueChooserWidgets makeValueChooserWidgets(QWidget* parent, RozClass& engine);
