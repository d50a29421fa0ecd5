/*
 * Gives the canvas model its widgets: the model decides what is added, moved, shown or opened, and
 * the canvas carries that out on the ParameterKIT children in controls_. Mouse events go the other
 * way, into the model, which answers through MemberMoved. Both sides address a control by its
 * index, so controls_ must keep the order in which the model asked for members.
 */
#include "ui/kit/kit_canvas.h"

#include <QPoint>
#include <QMouseEvent>

#include "platform/dialogs/qt_menu.h"

namespace TemplateKit {

TKitCon::TKitCon(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KitC"));
    setAutoFillBackground(false);
    resize(kDesignWidth, kDesignHeight);
    // The model's constructor already calls MakeMember for control 0, so controls_ must exist by
    // then, and MakeMember must not use model_, which is still null during that call.
    model_ = std::make_unique<KitCanvasModel>(*this, nullptr);
}

// The model goes before the controls it points at.
TKitCon::~TKitCon() { model_.reset(); }

ParameterKIT* TKitCon::ParK(int i) const {
    if (i < 0 || i >= static_cast<int>(controls_.size())) return nullptr;
    return controls_[static_cast<std::size_t>(i)];
}

KitControlModel& TKitCon::MakeMember(int index) {
    // The canvas is the Qt parent and deletes the control; controls_ only points at it. Each
    // control has its own heap allocation, so the reference returned stays valid while controls_
    // grows.
    auto* control = new ParameterKIT(this);
    control->setObjectName(QStringLiteral("ParK"));  // a control set: its members share the name
    control->setProperty("Index", index);
    control->setFocusPolicy(Qt::StrongFocus);
    control->setGeometry(control->Left, control->Top, control->Width, control->Height);
    control->show();
    controls_.push_back(control);
    return *control;
}

void TKitCon::SetMemberVisible(int index, bool visible) {
    if (ParameterKIT* control = ParK(index)) control->setVisible(visible);
}

void TKitCon::InitMember(int index) {
    if (ParameterKIT* control = ParK(index)) control->Init();
}

void TKitCon::MemberMoved(int index) {
    ParameterKIT* control = ParK(index);
    if (!control) return;
    control->setGeometry(control->Left, control->Top, control->Width, control->Height);
    control->update();
}

void TKitCon::SetCanvasHeight(int height) { resize(width(), height); }

ScreenPoint TKitCon::CanvasOrigin() const {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

std::optional<int> TKitCon::PopUp(const std::vector<platform::MenuItem>& items, ScreenPoint at) {
    if (popUp) return popUp(items, QPoint(at.x, at.y));
    return platform::execMenu(items, QPoint(at.x, at.y));
}

// The presses reach the canvas when a control leaves them: on no control, or with Shift or Option.
void TKitCon::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers held = event->modifiers();
    if (!model_->Event_MouseDown(at.x(), at.y(), held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::AltModifier))) {
        // A press the model does not take is passed on to the parent widget.
        event->ignore();
    }
}

void TKitCon::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    model_->Event_MouseDrag(at.x(), at.y());
}

void TKitCon::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    model_->Event_MouseUp(at.x(), at.y());
}

}  // namespace TemplateKit
