/*
 * Carries window events to the learn model and leaves drawing of the range to the derived dialogs.
 * ShowMe hands over the target before the model is activated, and both buttons end in close(),
 * whose event tells the model that the dialog is going. The template bodies live in this source
 * file, so the dialogs link against the explicit instantiations at its end.
 */
#include "editors/setup/learn/learn_dialog_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QRect>

#include "editors/setup/learn/key_range_learn_model.h"
#include "editors/setup/learn/learn_dialog_parts.h"
#include "editors/setup/learn/velocity_learn_model.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_placement.h"

namespace LearnDialogs {

template <class Model, class Window>
LearnDialogWindow<Model, Window>::LearnDialogWindow(int width, int height) : QWidget(nullptr) {
    LearnDialogParts::makeDialog(*this, width, height);
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::addButtons(const QRect& cancel, const QRect& ok) {
    cancel_ = LearnDialogParts::pushButton(this, QStringLiteral("Cancel"), cancel.x(), cancel.y(), cancel.width(),
                                           cancel.height());
    cancel_->handlers.Click = [this](Button_Class&) { close(); };
    ok_ = LearnDialogParts::pushButton(this, QStringLiteral("OK"), ok.x(), ok.y(), ok.width(), ok.height());
    // The range is written before closing, while the model still stands as the user left it. The
    // result is dropped: the dialog closes even if the tag was not one the model writes for.
    ok_->handlers.Click = [this](Button_Class&) {
        (void)model_.CloseMe();
        close();
    };
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::ShowMe(const std::string& tag, int channel, int index, int low, int high) {
    model_.ShowMe(tag, channel, index, low, high);
    // A dialog already on screen stays where it is when it is given a new target.
    if (!isVisible()) Widgets::centreOnScreen(*this);
    Widgets::bringToFront(*this);
    // If the dialog was active already, no activation change follows, so the model is told here;
    // otherwise it may hear of one activation twice.
    model_.Event_Activate();
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            model_.Event_Activate();
        } else if (isVisible()) {
            // A dialog that loses activation because it was hidden does not report it here; when
            // it closes, closeEvent informs the model.
            model_.Event_Deactivate();
        }
    }
    QWidget::changeEvent(event);
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::closeEvent(QCloseEvent* event) {
    model_.Event_Close();
    QWidget::closeEvent(event);
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::keyPressEvent(QKeyEvent* event) {
    (void)WindowKeyEvents::keyDown(*this, 0, 0, *event);
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::keyReleaseEvent(QKeyEvent* event) {
    WindowKeyEvents::keyUp(*event);
}

template <class Model, class Window>
void LearnDialogWindow<Model, Window>::paintEvent(QPaintEvent* /*event*/) {
    LearnDialogParts::paintFace(*this);
}

// A further dialog type needs its own line here, or its member functions will be missing at link
// time.
template class LearnDialogWindow<KeyRangeLearn, DialogWindow>;
template class LearnDialogWindow<VelocityLearn, VelocityWindow>;

}  // namespace LearnDialogs
