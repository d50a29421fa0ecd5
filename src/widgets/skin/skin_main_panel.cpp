// The main window panels' pictures: the brushed strip along the bottom of a top bar, and the
// maker's small logo mark drawn in the top bar.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

QImage mainPanelStrip(qreal scale) {
    QImage image = blank(100, 11, scale);
    QPainter p(&image);
    QLinearGradient metal(0, 0, 0, 11);
    metal.setColorAt(0, QColor(0x5A5C63));
    metal.setColorAt(0.45, QColor(0x8C8F96));
    metal.setColorAt(1, QColor(0x3A3B40));
    p.fillRect(QRectF(0, 0, 100, 11), metal);
    p.fillRect(QRectF(0, 0, 100, 1), QColor(0x1A1A1E));
    return image;
}

QImage logoMark(qreal scale) {
    QImage image = blank(160, 40, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB8BCC4), 2));
    p.drawEllipse(QRectF(2, 4, 32, 32));
    p.drawLine(QPointF(10, 12), QPointF(18, 28));
    p.drawLine(QPointF(18, 28), QPointF(26, 12));
    QFont font;
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(42, 4, 118, 32), Qt::AlignVCenter | Qt::AlignLeft, "ZR5N");
    return image;
}

}  // namespace Skin::Painters
