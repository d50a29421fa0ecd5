// Painters of the skin's panel pictures: texture tiles, drawbars, picture-button faces and the small
// pop-up arrow.

#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

namespace {

// A brushed-metal tile of size x size whose streaks repeat with the tile, so tiles join without seams.
QImage texture(int size, QColor base, qreal scale) {
    QImage image = blank(size, size, scale);
    image.fill(base);
    QPainter p(&image);
    for (int y = 0; y < size; ++y) {
        const int shade = ((y * 7) % 5) - 2;
        p.fillRect(QRectF(0, y, size, 1), base.lighter(100 + shade * 4));
    }
    return image;
}

}  // namespace

QImage panelTile(int size, qreal scale) {
    return texture(size, QColor(0x23262B), scale);
}

QImage labelTile(qreal scale) {
    return texture(40, QColor(0x1B1D21), scale);
}

// A drawbar: the handle with the shaft above it, on which a mark shows for each step it is pulled out.
// The control lifts the picture 3 pixels at its lowest value and about 94 at its highest, so in the
// 164-high drawbar control the handle's middle (row 130) sits where a press takes that value: near the
// foot of the travel (control row 127) at the lowest value, near its top (row 36) at the highest, and
// always above the value label in the control's bottom 14 rows. Rows below the handle stay clear.
QImage drawbar(const QColor& handle, const QColor& ink, qreal scale) {
    constexpr double kHandleTop = 110.0;
    constexpr double kHandleHeight = 40.0;
    constexpr double kMarkStep = 11.0;  // about the lift of one of the nine steps
    QImage image = blank(24, 240, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A8A8A));
    p.drawRect(QRectF(8, 0, 8, kHandleTop));
    p.setBrush(handle);
    p.setPen(QPen(QColor(0x101010), 1));
    p.drawRoundedRect(QRectF(0.5, kHandleTop + 0.5, 23, kHandleHeight - 1), 4, 4);
    // Mark k (1 to 8) clears the top shadow once the bar has been pulled out k of its nine steps.
    p.setPen(QPen(ink, 1));
    for (int mark = 0; mark < 8; ++mark) {
        const double y = kHandleTop - 5.0 - mark * kMarkStep;
        p.drawLine(QPointF(9, y), QPointF(15, y));
    }
    return image;
}

QImage buttonFace(const QString& word, bool pressed, qreal scale) {
    // The face of a 34 x 11 routing button with its caption inside.
    QImage image = blank(34, 11, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 11);
    shade.setColorAt(0, pressed ? QColor(0x1E2024) : QColor(0x4A4F57));
    shade.setColorAt(1, pressed ? QColor(0x33373D) : QColor(0x2A2D32));
    p.setPen(QPen(QColor(0x0C0D0F), 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0.5, 0.5, 33, 10), 2, 2);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(word.size() > 4 ? 7 : 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(pressed ? QColor(0xE1AC48) : QColor(0xE8E8E8));
    p.drawText(QRectF(0, pressed ? 0.5 : 0, 34, 11), Qt::AlignCenter, word);
    return image;
}

QImage smallArrow(qreal scale) {
    QImage image = blank(9, 6, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBBF3FD));
    p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(8.5, 0.5), QPointF(4.5, 5.5)}));
    return image;
}

}  // namespace Skin::Painters
