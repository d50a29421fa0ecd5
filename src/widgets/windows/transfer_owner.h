#pragma once
// The window a transfer box belongs to. A transfer box (the progress and wait windows) ends its
// transfer when the window it belongs to closes, so that no box, question or step outlives the
// window it ran for. Which window that is the box finds out when it opens (transaction_window_base.h):
// the modal dialog whose loop it runs in, else the window named here, else the active window.
//
// A window names itself here around code that may start a transfer before the window system has
// made it the active window: an entry point that shows the window and asks the instrument at once,
// or one that another window's menu runs. While the name stands, the window's close is noted:
// a transfer started for a window that has closed opens no box and asks nothing, and the code that
// runs on in the window's entry point asks closed() to stop.

#include <QPointer>

class QWidget;

namespace Widgets {

class TransferOwner {
public:
    // From now until the end of the scope, transfers belong to `window` (the innermost scope names it).
    explicit TransferOwner(QWidget& window);
    ~TransferOwner();
    TransferOwner(const TransferOwner&) = delete;
    TransferOwner& operator=(const TransferOwner&) = delete;
};

// The window the innermost scope names, nullptr when none stands or it is gone.
QWidget* namedTransferOwner();
// Whether the window the innermost scope names has closed or gone meanwhile (false when none stands).
bool namedOwnerClosed();
// Whether `window` was closed (hidden, not minimised) while a scope named it.
bool closedWhileNamed(const QWidget* window);

}  // namespace Widgets
