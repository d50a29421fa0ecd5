// Painters of the step strips: a rounded lamp with a darker rim and a highlight, and a flat orange
// arrow head that turns lighter while pressed.

#include "widgets/skin/skin_step_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

// Top and bottom are the ends of the face's vertical gradient, and rim is the outline. The values
// carry no alpha byte, which is harmless because QColor built from a QRgb ignores alpha and is
// opaque.
struct LampLook {
    QRgb top, bottom, rim;
};

constexpr LampLook kOff{0x3A3C40, 0x202226, 0x101114};
constexpr LampLook kGreen{0x8CFF8C, 0x18A030, 0x0C4A14};
constexpr LampLook kOrange{0xFFC070, 0xE06A10, 0x5A2A06};
constexpr LampLook kYellow{0xFFFFA0, 0xE0C010, 0x5A4C06};

QImage lamp(const LampLook& look, qreal scale) {
    QImage image = Painters::blank(kStepLightWidth, kStepLightHeight, scale);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // In the 19 x 16 picture the body spans x 2 to 17 and y 3 to 13, which leaves a clear margin
    // for the rim, whose pen straddles this edge.
    const QRectF body = QRectF(2, 3, kStepLightWidth - 4, kStepLightHeight - 6);
    QLinearGradient face(0, body.top(), 0, body.bottom());
    face.setColorAt(0, QColor(look.top));
    face.setColorAt(1, QColor(look.bottom));
    g.setPen(QColor(look.rim));
    g.setBrush(face);
    g.drawRoundedRect(body, 2.5, 2.5);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 70));
    // Drawn last, so the translucent white lies over the gradient: x 4 to 15, y 4 to 6.5, inside
    // the rim.
    g.drawRoundedRect(QRectF(body.left() + 2, body.top() + 1, body.width() - 4, 2.5), 1, 1);
    return image;
}

QImage arrow(bool up, bool pressed, qreal scale) {
    QImage image = Painters::blank(kStepArrowWidth, kStepArrowHeight, scale);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath head;
    // Only tip and base swap between the directions. With a height of 10, up has its tip at y 1
    // and base at y 9, and down the reverse. The pixel left on each side keeps the outline inside
    // the picture.
    const qreal tip = up ? 1 : kStepArrowHeight - 1;
    const qreal base = up ? kStepArrowHeight - 1 : 1;
    head.moveTo(kStepArrowWidth / 2.0, tip);
    head.lineTo(kStepArrowWidth - 1, base);
    head.lineTo(1, base);
    head.closeSubpath();
    g.setPen(QColor(pressed ? 0x8A4A00 : 0x5A3000));
    g.setBrush(QColor(pressed ? 0xFFD080 : 0xF08A18));
    g.drawPath(head);
    return image;
}

}  // namespace

// Nothing is painted here: each entry paints a new picture when it is called with a scale. The
// lambdas need no captures because the looks are namespace constants.
void addStepPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    painters.emplace("patLedNil", [](qreal s) { return lamp(kOff, s); });
    painters.emplace("patLedGn", [](qreal s) { return lamp(kGreen, s); });
    painters.emplace("patLedOg", [](qreal s) { return lamp(kOrange, s); });
    painters.emplace("patLedYe", [](qreal s) { return lamp(kYellow, s); });
    painters.emplace("ArrOrangUp", [](qreal s) { return arrow(true, false, s); });
    painters.emplace("ArrOrangUpB", [](qreal s) { return arrow(true, true, s); });
    painters.emplace("ArrOrangDn", [](qreal s) { return arrow(false, false, s); });
    painters.emplace("ArrOrangDnB", [](qreal s) { return arrow(false, true, s); });
}

}  // namespace Skin
