#include "widgets/windows/buttons_only_dialog.h"

#include <QEvent>
#include <QTimer>

namespace Widgets {

ButtonsOnlyDialog::ButtonsOnlyDialog(const QString& title, int width, int height) {
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(width, height);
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
