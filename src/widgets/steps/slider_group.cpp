/*
 * Links a Qt widget to the step model and keeps its picture in two images. Input goes to the
 * model, which calls back through paintStep; PaintStep redraws one column in GG, copies it to BUFF
 * and schedules a paint, and paintEvent puts BUFF on the screen. Until buildFace has made the
 * images, painting a step does nothing, so values set earlier live in the model alone.
 */
#include "widgets/steps/slider_group.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/skin/skin.h"

namespace Widgets {

SliderGroupClass::SliderGroupClass(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and MouseMoveAct would not be
    // raised.
    setMouseTracking(true);
    model_.Width = width();
    model_.Height = height();
    // The lambda looks up the widget's own ValueChanged at each call, so the host may set or
    // replace it after construction.
    model_.ValueChanged = [this](int step, std::int64_t value) {
        if (ValueChanged) ValueChanged(step, value);
    };
    model_.MouseMoveAct = [this](int step) {
        if (MouseMoveAct) MouseMoveAct(step);
    };
    model_.paintStep = [this](int step) { PaintStep(step); };
    model_.rebuildFace = [this] { buildFace(); };
    model_.setWidth = [this](int w) { resize(w, height()); };
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void SliderGroupClass::reDraw(bool /*erase*/) {
    update();
}

// The face is built at the size the control opens with; steps the host set before that are
// painted into it at once.
void SliderGroupClass::showEvent(QShowEvent* /*event*/) {
    if (opened_) return;
    opened_ = true;
    // Initialize computes the scale and builds the face; PaintMe needs both, so it comes second.
    model_.Initialize();
    model_.PaintMe();
}

void SliderGroupClass::resizeEvent(QResizeEvent* /*event*/) {
    // Only the size is noted; scale and face stay as they are until Initialize or Resized.
    model_.Width = width();
    model_.Height = height();
}

// The face is never narrower than 48 steps: a pattern lengthened after the face was built at a
// short length still shows its new steps.
void SliderGroupClass::buildFace() {
    const int w = std::max({width(), SliderGroupModel::kMaxSteps * model_.StepSize, 1});
    const int h = std::max(height(), 1);
    const qreal scale = Skin::screenScale();
    // The image is sized in device pixels, 720 wide for w 480 at scale 1.5, while the ratio set
    // next lets painters use the control's coordinates.
    GG = QImage(QSize(w, h) * scale, QImage::Format_ARGB32_Premultiplied);
    GG.setDevicePixelRatio(scale);
    GG.fill(ColorBackG);
    QPainter g(&GG);
    g.setPen(ColorGrid);
    for (int i = 0; i < SliderGroupModel::kMaxSteps; ++i) {
        g.drawLine(i * model_.StepSize, 0, i * model_.StepSize, h);
    }
    g.drawLine(0, model_.centreRow(), w, model_.centreRow());
    g.setPen(ColorGrid2);
    for (int i = 0; i <= SliderGroupModel::kMaxSteps; i += SliderGroupModel::kHeavyLineEvery) {
        g.drawLine(i * model_.StepSize, 0, i * model_.StepSize, h);
    }
    g.end();
    BUFF = GG.copy();
}

void SliderGroupClass::PaintStep(int step) {
    if (GG.isNull()) return;
    const SliderGroupModel::StepLook look = model_.stepLook(step);
    const int h = model_.Height;
    QPainter g(&GG);
    g.fillRect(look.left, 0, look.width, h, look.dimmed ? ColorBackSel : ColorBackG);
    if (look.off) g.fillRect(look.left, look.offLineY, look.width, 1, ColorGrid);
    if (look.hasBar) {
        g.fillRect(look.left, look.barTop, look.width, look.barHeight, ColorFore);
        if (look.framed) {
            g.setPen(Qt::black);
            // The rectangle is as tall as the control, so for a bar that starts below row 0 its
            // bottom edge falls outside the face and only the top and sides show.
            g.drawRect(look.left, look.barTop, look.width - 1, h - 1);
        }
    }
    g.end();
    QPainter b(&BUFF);
    b.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect column(look.left, 0, look.width, h);
    // The target is in control coordinates but the source rectangle in image pixels, hence the
    // ratio.
    b.drawImage(column, GG, QRectF(column.topLeft() * GG.devicePixelRatio(), column.size() * GG.devicePixelRatio()));
    b.end();
    reDraw(false);
}

void SliderGroupClass::paintEvent(QPaintEvent* /*event*/) {
    if (BUFF.isNull()) return;
    const qreal scale = GG.devicePixelRatio();
    // The extra pixel takes in the grid line after the last step: 16 steps of 10 show 161 columns.
    const QRect shown(0, 0, model_.Cols * model_.StepSize + 1, height());
    QPainter b(&BUFF);
    b.setCompositionMode(QPainter::CompositionMode_Source);
    b.drawImage(shown, GG, QRectF(0, 0, shown.width() * scale, shown.height() * scale));
    b.end();
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

void SliderGroupClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    model_.MouseDown(at.x(), at.y());
    event->accept();
}

void SliderGroupClass::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        model_.MouseMove(at.x(), at.y());
    } else {
        model_.MouseDrag(at.x(), at.y());
    }
}

void SliderGroupClass::wheelEvent(QWheelEvent* event) {
    model_.MouseWheel(truncToInt(event->position().x()), controlWheelDelta(*event));
    event->ignore();  // the wheel is never reported as handled
}

}  // namespace Widgets
