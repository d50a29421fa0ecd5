#include "widgets/windows/buttons_only_dialog.h"

#include <QEvent>
#include <QShowEvent>
#include <QTimer>

#include "platform/dialogs/title_bar_only.h"

namespace Widgets {

ButtonsOnlyDialog::ButtonsOnlyDialog(const QString& title, int width, int height) {
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(width, height);
}

// The window is made and not yet mapped: the window manager reads the hints as it takes it.
void ButtonsOnlyDialog::showEvent(QShowEvent* event) {
    platform::askForTitleBarOnly(*this);
    QDialog::showEvent(event);
}

void ButtonsOnlyDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // Back once the window system has done minimising it.
    QTimer::singleShot(0, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    });
}

}  // namespace Widgets
