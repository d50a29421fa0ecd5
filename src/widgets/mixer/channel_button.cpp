/*
 * Joins a ChannelButtonModel to a Qt widget. The constructor wires the model's callbacks to
 * repaints and to the two outward handlers; mouse events go into the model, and its state changes
 * come back through those callbacks. Each paint redraws the button into PicBuf from the model's
 * state and then copies PicBuf to the widget.
 */
#include "widgets/mixer/channel_button.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/mixer/mixer_pictures.h"
#include "widgets/skin/skin.h"

namespace Widgets::Mixer {

ChanButClass::ChanButClass(QWidget* parent, int index) : QWidget(parent) {
    model_.ChanNo = index;
    model_.reDraw = [this] { reDraw(false); };
    model_.refreshNow = [this] { repaint(); };
    // The handler is looked up when the callback runs, so the owner can set or replace it after
    // construction.
    model_.showPRBanks = [this] {
        if (showPRBanks) showPRBanks(*this);
    };
    model_.showEdit = [this] {
        if (showEdit) showEdit(*this);
    };
    const QImage& background = mixerPicture("MixLab");
    const QSize size = Skin::naturalSize(background);
    const qreal scale = Skin::screenScale();
    // The buffer holds screen pixels while the painting code uses unscaled coordinates, which the
    // device pixel ratio below makes possible. A width of 58 at scale 1.5 gives 87 pixels.
    PicBuf = QImage(static_cast<int>(size.width() * scale), static_cast<int>(size.height() * scale),
                    QImage::Format_ARGB32_Premultiplied);
    PicBuf.setDevicePixelRatio(scale);
    PicBuf.fill(Qt::transparent);
    setFixedSize(kChannelButtonWidth, kChannelButtonHeight);
}

void ChanButClass::reDraw(bool /*erase*/) {
    update();
}

void ChanButClass::PaintMe(QPainter& g) {
    const int w = width();
    const int h = height();
    {
        // The inner block ends this painter before PicBuf is itself drawn as an image.
        QPainter p(&PicBuf);
        p.drawImage(QPoint(0, 0), mixerPicture("MixLab"));
        // With a width of 58 the edit box starts at x 43, the first column that MouseDown counts
        // as the edit box.
        p.drawImage(QPoint(w - 15, 0), mixerPicture("Edsmbut"));
        if (model_.DownBOn) {
            p.setPen(Qt::black);
            p.drawLine(w - 14, 0, w - 1, 0);
            p.drawLine(w - 15, 1, w - 15, 15);
            p.setPen(QColor(204, 204, 204));
            p.drawLine(w - 14, 15, w - 1, 15);
            p.drawLine(w - 1, 1, w - 1, 16);
        }
        QFont font(QString::fromStdString(model_.TextFont));
        // A size of 0 or less leaves the font at its default size, as Qt accepts only positive
        // pixel sizes.
        if (model_.FontSize > 0) font.setPixelSize(model_.FontSize);  // text sizes are screen pixels
        font.setBold(model_.Bold);
        p.setFont(font);
        const QColor number(234, 234, 234);
        const QColor names{QRgb(model_.ForeColor)};
        const QString top = QString::fromStdString(model_.xCaptionT);
        const QString bottom = QString::fromStdString(model_.xCaptionB);
        // Pressed, the text baselines drop by one pixel: 12, 25 and 38 become 13, 26 and 39.
        if (model_.DownAOn) {
            p.setPen(Qt::black);
            p.drawLine(1, 0, w - 1, 0);
            p.drawLine(0, 1, 0, h - 1);
            p.setPen(QColor(204, 204, 204));
            p.drawLine(1, h - 1, w - 1, h - 1);
            p.drawLine(w - 1, 1, w - 1, h);
            p.setPen(number);
            p.drawText(QPoint(4, 13), QString::fromStdString(model_.xNum));
            p.setPen(names);
            p.drawText(QPoint(4, 26), top);
            p.drawText(QPoint(4, 39), bottom);
        } else {
            p.setPen(number);
            p.drawText(QPoint(4, 12), QString::fromStdString(model_.xNum));
            p.setPen(names);
            // The first name line wraps between words at 50 pixels, its first line on baseline 25.
            const int ascent = p.fontMetrics().ascent();
            // A rectangle gives the text's top edge instead of its baseline. With an ascent of 9
            // the top is 16, which puts the baseline at 25.
            p.drawText(QRect(4, 25 - ascent, 50, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, top);
            p.drawText(QPoint(4, 38), bottom);
        }
    }
    g.drawImage(QPoint(0, 0), PicBuf);
}

void ChanButClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
}

void ChanButClass::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // The height is not needed because the edit box lies at the top. The result is unused, as the
    // model takes every press.
    model_.MouseDown(p.x(), p.y(), width());
}

void ChanButClass::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // Qt keeps sending the mouse to the pressed widget, so these coordinates can lie outside it;
    // the model checks them.
    model_.MouseUp(p.x(), p.y(), width(), height());
}

}  // namespace Widgets::Mixer
