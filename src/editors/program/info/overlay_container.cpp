/*
 * Connects a Qt widget to an OverlayPanelModel: geometry flows from the model to the widget,
 * presses and keys flow back. bindPanel makes the link by filling the model's OnShow and OnHide,
 * and the host's own callbacks run last in both. Before binding, keys and placement requests have
 * no effect.
 */
#include "editors/program/info/overlay_container.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "params/control/control_keys.h"
#include "widgets/controls/panel_painting.h"

namespace ProgramInfo {

namespace {

using M = OverlayPanelModel;

}  // namespace

QRect rectOf(const OverlayRect& r) { return {r.left, r.top, r.width, r.height}; }

QString CaptionSource::GetCaption(int value, int column) {
    return caption ? QString::fromStdString(caption(value, column)) : QString();
}

int overlayKeyByte(const QKeyEvent& key) {
    // Qt gives both keys the same text, so they are told apart by key code. Other keys give their
    // first character, such as 97 for a, or 0 without text.
    if (key.key() == Qt::Key_Return) return ControlKeys::kReturn;
    if (key.key() == Qt::Key_Enter) return ControlKeys::kEnter;
    return key.text().isEmpty() ? 0 : key.text().at(0).unicode();
}

OverlayContainer::OverlayContainer(QWidget* parent, int skinArgument)
    : QWidget(parent), skinArgument_(skinArgument) {
    setFocusPolicy(Qt::StrongFocus);
    panel_ = new Widgets::SkinnedBackdrop(this);
    panel_->setObjectName("BarCan4");
    hide();
}

void OverlayContainer::bindPanel(OverlayPanelModel& panel) {
    model_ = &panel;
    // Parks the hidden overlay at the model's place before it is first opened.
    applyPlace();
    panel.OnShow = [this] {
        applyPlace();
        makeBackdrop();
        raise();
        if (OnShow) OnShow();
    };
    panel.OnHide = [this] {
        applyPlace();
        hide();
        if (OnHide) OnHide();
    };
}

void OverlayContainer::applyPlace() {
    if (model_ == nullptr) return;
    setGeometry(rectOf(model_->place()));
    panel_->setGeometry(rectOf(model_->panel()));
}

void OverlayContainer::makeBackdrop() {
    // The cast holds because the constructor makes panel_ as a SkinnedBackdrop.
    static_cast<Widgets::SkinnedBackdrop*>(panel_)->punchGroupSkin(M::kPanelWidth, M::kPanelHeight, skinArgument_, 2);
}

bool OverlayContainer::keyDown(const QKeyEvent& key) {
    return model_ != nullptr && model_->KeyDown(overlayKeyByte(key));
}

void OverlayContainer::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, Global_Module::MakeDimmer(width(), height(), M::kDimmerLevel));
}

void OverlayContainer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt passes an ignored press on to the parent, so the model's answer decides whether the host
    // gets it.
    event->setAccepted(model_ == nullptr || model_->MouseDown(at.x(), at.y()));
}

void OverlayContainer::keyPressEvent(QKeyEvent* event) {
    if (keyDown(*event)) return;
    // A key the model did not take gets Qt's default handling, which lets it travel on to the
    // host.
    QWidget::keyPressEvent(event);
}

}  // namespace ProgramInfo
