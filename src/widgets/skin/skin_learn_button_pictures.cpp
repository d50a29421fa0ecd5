// Painters of the learn buttons: a rounded plate, lit from above when raised and from below when
// pressed, with three white keys and two black ones on it.

#include "widgets/skin/skin_learn_button_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

QImage learnButton(bool pressed, qreal scale) {
    QImage image = Painters::blank(kLearnButtonWidth, kLearnButtonHeight, scale);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(0, 0, kLearnButtonWidth, kLearnButtonHeight).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(0, 0, 0, kLearnButtonHeight);
    face.setColorAt(0, pressed ? QColor(0x30343C) : QColor(0x7A808C));
    face.setColorAt(1, pressed ? QColor(0x505660) : QColor(0x3A3E48));
    g.setPen(QColor(0x1A1C20));
    g.setBrush(face);
    g.drawRoundedRect(body, 3, 3);
    g.setPen(Qt::NoPen);
    g.setBrush(pressed ? QColor(0xC8E6FF) : QColor(0xF0F0F0));
    for (int i = 0; i < 3; ++i) g.drawRect(QRectF(7 + 4 * i, 3, 3.4, 7));
    g.setBrush(QColor(0x101010));
    for (int i = 0; i < 2; ++i) g.drawRect(QRectF(9.6 + 4 * i, 3, 2, 4));
    return image;
}

}  // namespace

void addLearnButtonPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    painters.emplace("Set_Img_Up", [](qreal s) { return learnButton(false, s); });
    painters.emplace("Set_Img_Dn", [](qreal s) { return learnButton(true, s); });
}

}  // namespace Skin
