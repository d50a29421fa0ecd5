#pragma once
// Whether the program runs with widgets: a QApplication, not only a core application (a test or a
// tool without a screen). Dialogs and windows are shown only then.

#include <QApplication>
#include <QCoreApplication>

namespace platform {

inline bool haveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace platform
