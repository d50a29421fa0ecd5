/*
 * A picture button that tracks one press in down_: the press sets it, the release clears it and
 * calls the Released callback, and each change schedules a repaint.
 */
#include "editors/setup/pages/setup_learn_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/skin/skin.h"

namespace SetupEditor {

namespace {
constexpr const char* kLearnTip = "Set using keyboard keys";
using SetupEditor::kLearnUp;
using SetupEditor::kLearnDown;
}  // namespace

SetupLearnButton::SetupLearnButton(const char* name, const QRect& place, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setGeometry(place);
    setToolTip(QString::fromLatin1(kLearnTip));
}

void SetupLearnButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.drawImage(0, 0, Skin::picture(down_ ? kLearnDown : kLearnUp));
}

void SetupLearnButton::mousePressEvent(QMouseEvent* event) {
    down_ = true;
    update();
    event->accept();  // so that the release arrives
}

void SetupLearnButton::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A release without a press before it does nothing.
    if (!down_) return;
    down_ = false;
    update();
    // down_ is already false here, so the callback sees pressed() as false; calling an empty
    // std::function would throw, hence the test.
    if (Released) Released();
}

}  // namespace SetupEditor
