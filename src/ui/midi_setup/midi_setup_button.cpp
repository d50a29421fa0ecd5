/*
 * Draws a two-part picture button and reports a click when the mouse is let go over it. A press
 * only sets Down and repaints; the release clears it, tests the position and calls Changed through
 * Clicked(). PaintMe composes the face in an image of its own, so that the pressed look can darken
 * the pictures alone.
 */
#include "ui/midi_setup/midi_setup_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <string>

#include "widgets/drawing/picture_brightness.h"
#include "widgets/skin/skin.h"

namespace MidiSetup {

MSButton::MSButton(QWidget* parent) : QWidget(parent) {}

// Qt sends Polish before the widget is first shown, which leaves the owner time to set OpenMe
// after construction.
bool MSButton::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !opened_) Event_Open();
    return QWidget::event(event);
}

// Resets colour, offset and pressed state, so values set earlier are lost; OpenMe runs last and
// can set them for good.
void MSButton::Event_Open() {
    opened_ = true;
    ForeColor = Qt::black;
    topOffset = 0;
    Down = false;
    if (OpenMe) OpenMe();
}

void MSButton::SetCaption(const QString& text) {
    Caption = text;
    update();
}

void MSButton::Clicked() {
    if (Changed) Changed();
}

void MSButton::mousePressEvent(QMouseEvent* event) {
    Down = true;
    update();
    event->accept();  // the release comes here
}

void MSButton::mouseReleaseEvent(QMouseEvent* event) {
    Down = false;
    update();
    const QPoint at = event->position().toPoint();
    if (at.x() > 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height()) Clicked();
}

void MSButton::paintEvent(QPaintEvent*) {
    QPainter g(this);
    PaintMe(g);
}

void MSButton::PaintMe(QPainter& g) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kCaptionPixels);
    g.setFont(font);
    const int x = (width() - QFontMetrics(font).horizontalAdvance(Caption)) / 2;
    if (Style != 16 && Style != 18) return;

    const std::string set = Style == 18 ? "18.png" : ".png";
    // The image is made in device pixels, so the face stays sharp on scaled screens.
    const qreal scale = devicePixelRatioF();
    QImage face(QSize(width(), height()) * scale, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(scale);
    face.fill(Qt::transparent);
    Widgets::changeBrightnessAbsolute(face, kReleasedBrightness);
    {
        QPainter p(&face);
        const QImage& left = Skin::picture("msButtSlvL" + set, scale);
        const QImage& right = Skin::picture("msButtSlvR" + set, scale);
        p.drawImage(QPointF(0, 0), left);
        p.drawImage(QPointF(width() - 10, 0), right);
    }
    // Darkened before the caption is drawn, so the text keeps ForeColor.
    if (Down) Widgets::changeBrightnessAbsolute(face, kPressedBrightness);

    g.drawImage(QPointF(0, 0), face);
    g.setPen(ForeColor);
    g.drawText(QPoint(x, topOffset + FontSize), Caption);
}

}  // namespace MidiSetup
