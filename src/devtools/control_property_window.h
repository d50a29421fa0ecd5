#pragma once
// The control property window STSprop, "Control Property": one list of two columns that fills the
// window. Nothing opens or fills it (a parameter control's right-click leaves it alone); it is
// reached only through its accessor. One instance at most; closing it discards it.

#include <QWidget>

class QTreeWidget;

namespace Devtools {

class ControlPropertyWindow : public QWidget {
public:
    static constexpr int kWidth = 271;
    static constexpr int kHeight = 394;
    static constexpr int kFirstColumnWidth = 200;

    ControlPropertyWindow();
    QTreeWidget* LB() const { return list_; }

    // The window while it exists, else nullptr.
    static ControlPropertyWindow* existing();

private:
    QTreeWidget* list_;
};

// STSprop.STSprop: the window's single instance, made (hidden) when none exists.
ControlPropertyWindow& STSprop();

// Closes the window (tests).
void releaseControlPropertyWindow();

}  // namespace Devtools
