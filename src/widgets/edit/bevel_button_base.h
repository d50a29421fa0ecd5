#pragma once
// What the bevelled buttons share of their input: a press shows the pressed face at once; a
// release inside the button raises its click and a release outside abandons it; Return and Enter
// click too and still reach the window; taking the focus speaks the button.

#include <QWidget>

#include "widgets/edit/bevel_button_model.h"

namespace Widgets {

class BevelButtonBase : public QWidget {
public:
    using QWidget::QWidget;

    bool mDown() const { return press_.mDown; }
    // Speaks the button (on taking the focus).
    virtual void InFocus() = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    // Raises the button's click to its owner.
    virtual void raiseClick() = 0;

    BevelButtons::Press press_;
};

}  // namespace Widgets
