/*
 * Connects a slider model to a Qt widget: mouse, wheel and key events go into the model, and the
 * model answers through hooks that ask for the size, request a repaint or report changes. Painting
 * reads the orientation and thumb position back from the model and composes the track from skin
 * pictures. The model is opened on the first show rather than in the constructor.
 */
#include "widgets/slider/small_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/parameter_widget.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/small_slider_track.h"

namespace Widgets {

namespace {

using SmallSliderTrack::kTile;
using SmallSliderTrack::kEnd;
constexpr QRgb kThumbColour = 0x9D9D9D;

const QImage& piece(const char* name) {
    return Skin::picture(name, Skin::screenScale());
}

}  // namespace

// The hooks capture this and look up the widget's own callbacks when they fire, so an owner may
// assign Change, SetGroups or GroupChanged after construction; one left unset is skipped.
SMSlidVClass::SMSlidVClass(QWidget* parent, int index) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    model_.Index = index;
    model_.size = [this] { return std::pair{width(), height()}; };
    model_.repaintRequest = [this](bool erase) { reDraw(erase); };
    model_.Change = [this](int v) {
        if (Change) Change(*this, v);
    };
    model_.SetGroups = [this] {
        if (SetGroups) SetGroups(*this);
    };
    model_.GroupChanged = [this](const std::vector<std::int64_t>& values) {
        if (GroupChanged) GroupChanged(*this, values);
    };
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void SMSlidVClass::reDraw(bool /*erase*/) {
    update();
}

// Hiding and showing again does not reopen the model. The flag is set before Open, so a show event
// raised during that call returns at once.
void SMSlidVClass::showEvent(QShowEvent* /*event*/) {
    if (opened_) return;
    opened_ = true;
    model_.Open();
}

void SMSlidVClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    if (model_.vertical()) {
        PaintSlidV(g);
    } else {
        PaintSlidH(g);
    }
}

void SMSlidVClass::PaintSlidV(QPainter& g) {
    paintSlider(g, true);
}

void SMSlidVClass::PaintSlidH(QPainter& g) {
    paintSlider(g, false);
}

// Paints into a buffer of the control's size first, so the control is never seen half drawn.
void SMSlidVClass::paintSlider(QPainter& g, bool vertical) {
    const int w = width();
    const int h = height();
    const qreal scale = devicePixelRatioF();
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    QImage buffer(QSize(std::max(w, 1), std::max(h, 1)) * scale, QImage::Format_ARGB32_Premultiplied);
    buffer.setDevicePixelRatio(scale);
    buffer.fill(Qt::transparent);
    QPainter p(&buffer);
    const int length = vertical ? h : w;
    const QImage& middle = piece(vertical ? "EnvSuvVM" : "EnvSuvHM");
    // The tiles run under both ends and past the far one, where the buffer clips them: a length of
    // 100 draws at 0, 40 and 80, the last cut at 100.
    for (int offset = 0; offset <= length; offset += kTile) {
        p.drawImage(vertical ? QPoint(0, offset) : QPoint(offset, 0), middle);
    }
    // The end pieces go over the tiles, so they must come after the loop. At height 100 the bottom
    // piece starts at 90.
    p.drawImage(QPoint(0, 0), piece(vertical ? "EnvSuvVT" : "EnvSuvHL"));
    p.drawImage(vertical ? QPoint(0, h - kEnd) : QPoint(w - kEnd, 0), piece(vertical ? "EnvSuvVB" : "EnvSuvHR"));
    const int t = truncToInt(model_.trackPosition());
    // Across the track the thumb starts at 1 and is 3 narrower than the control: 18 wide gives
    // columns 1 to 15, leaving the rim visible on both sides.
    const QRect thumb = vertical ? QRect(1, t, w - 3, SmallSliderModel::kThumb)
                                 : QRect(t, 1, SmallSliderModel::kThumb, h - 3);
    p.fillRect(thumb, QColor(kThumbColour));
    // Ends painting on the buffer before it is used as a source for the widget's painter.
    p.end();
    g.drawImage(0, 0, buffer);
}

void SMSlidVClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The model decides whether a press starts a drag; moves after a press it declines are
    // dropped.
    dragging_ = model_.MouseDown(at.x(), at.y());
}

void SMSlidVClass::mouseMoveEvent(QMouseEvent* event) {
    // The button check also stops a drag whose release never arrived, since dragging_ would still
    // be set.
    if (!dragging_ || event->buttons() == Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    model_.MouseDrag(at.x(), at.y());
}

void SMSlidVClass::mouseReleaseEvent(QMouseEvent* /*event*/) {
    dragging_ = false;
}

void SMSlidVClass::wheelEvent(QWheelEvent* event) {
    (void)model_.MouseWheel(controlWheelDelta(*event));  // the wheel is never reported as handled
    // An ignored wheel event passes to the parent widget, which may scroll too, even when the
    // model has acted on it.
    event->ignore();
}

void SMSlidVClass::keyPressEvent(QKeyEvent* event) {
    (void)model_.KeyDown(ParameterWidget::controlKeyCode(event->key(), event->text()));  // the key goes on
    QWidget::keyPressEvent(event);
}

}  // namespace Widgets
