/*
 * Paints a mixer toolbar button and passes left-button presses and releases to its
 * StatusButtonModel, which holds the caption, colours and pressed state. The model answers through
 * three callbacks set in the constructor: reDraw queues a paint, refreshNow paints at once, and
 * StsButAct hands a finished click to the owner. Painting reads the model afresh, so a changed
 * field shows at the next paint.
 */
#include "widgets/mixer/status_button.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

namespace Widgets::Mixer {

namespace {

// QColor drops the alpha byte of a QRgb, so a plain 0xRRGGBB value comes out opaque.
QColor rgb(unsigned colour) {
    return QColor(QRgb(colour));
}

// Swapping the two colours turns a raised frame into a sunken one. The pixel at (0, 0) is left
// alone, as both lines near it start at 1.
void edges(QPainter& g, int w, int h, unsigned topLeft, unsigned bottomRight) {
    g.setPen(rgb(topLeft));
    g.drawLine(1, 0, w - 1, 0);
    g.drawLine(0, 1, 0, h - 1);
    g.setPen(rgb(bottomRight));
    g.drawLine(1, h - 1, w - 1, h - 1);
    g.drawLine(w - 1, 1, w - 1, h - 1);
}

}  // namespace

StsBut::StsBut(QWidget* parent) : QWidget(parent) {
    model_.reDraw = [this] { reDraw(false); };
    model_.refreshNow = [this] { repaint(); };
    model_.StsButAct = [this](int command, int x, int y) {
        if (StsButAct) StsButAct(*this, command, x, y);
    };
}

void StsBut::Initialize(const std::string& caption, int command, unsigned backOff, unsigned backDown, unsigned fore,
                        unsigned upFrame, unsigned downFrame, int style) {
    model_.Initialize(caption, command, backOff, backDown, fore, upFrame, downFrame, style);
    // The picture style replaces BackGround with a blank image, so an owner sets its own picture
    // after this call.
    if (style == kStatusStylePicture) {
        BackGround = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        BackGround.fill(Qt::transparent);
    }
}

void StsBut::reDraw(bool /*erase*/) {
    update();
}

void StsBut::paintText(QPainter& g) {
    const int w = width();
    const int h = height();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);  // text sizes are screen pixels
    g.setFont(font);
    g.setPen(Qt::NoPen);
    const QString caption = QString::fromStdString(model_.Caption);
    if (model_.Down) {
        g.setBrush(rgb(model_.BackColorDn));
        g.drawRoundedRect(QRect(0, 0, w, h), 2, 2);
        edges(g, w, h, model_.DnFrame, model_.UpFrame);
        g.setPen(rgb(model_.ForeColor));
        // Held text sits one pixel right of and one pixel above its resting place.
        g.drawText(QPoint(model_.leftOffset + 1, model_.topOffset + 9), caption);
        return;
    }
    const bool on = model_.Value;
    g.setBrush(rgb(on ? model_.BackColorOn : model_.BackColor));
    g.drawRoundedRect(QRect(1, 1, w - 2, h - 2), 0.5, 0.5);
    g.setPen(rgb(on ? model_.ForeColorOn : model_.ForeColor));
    g.drawText(QPoint(model_.leftOffset, model_.topOffset + 10), caption);
    edges(g, w, h, model_.UpFrame, model_.DnFrame);
}

void StsBut::PaintMe(QPainter& g) {
    if (model_.Style == kStatusStyleText) {
        paintText(g);
    } else if (model_.Style == kStatusStylePicture) {
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::black);
        g.drawRoundedRect(QRect(0, 0, width(), height()), 1, 1);
        g.setBrush(QColor(192, 192, 192));
        g.drawRoundedRect(QRect(1, 1, width() - 2, height() - 2), 1, 1);
        if (!BackGround.isNull()) g.drawImage(QPoint(2, 2), BackGround);
    }
}

void StsBut::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
}

void StsBut::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    model_.MouseDown(p.x(), p.y());
}

void StsBut::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // Qt sends the release to the widget that took the press, so the point can lie outside; the
    // model needs the size to tell.
    model_.MouseUp(p.x(), p.y(), width(), height());
}

}  // namespace Widgets::Mixer
