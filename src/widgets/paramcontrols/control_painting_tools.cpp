/*
 * Draws fonts, skin pictures, plain pictures and texts with the caller's painter. A whole skin
 * picture goes through the same path as a part, which asks for the picture at the painter's device
 * scale and maps natural sizes to its stored pixels.
 */
#include "widgets/paramcontrols/control_painting_tools.h"

#include "widgets/skin.h"

namespace ParamControls::PaintingTools {

namespace {

qreal scaleOf(const QPainter& g) { return g.device() ? g.device()->devicePixelRatioF() : 1.0; }

}  // namespace

QFont arial(int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void drawSkinPart(QPainter& g, const char* name, int sx, int sy, int sw, int sh, double x, double y) {
    const QImage& picture = Skin::picture(name, scaleOf(g));
    const QSize natural = Skin::naturalSize(picture);
    // An empty natural size ends here too, so the division below never has a zero width.
    if (picture.isNull() || natural.isEmpty()) return;
    // Stored pixels per natural pixel: a picture 200 wide with a natural width of 100 gives 2, so
    // a part at sx 10 is read from 20 but still painted sw wide.
    const qreal s = picture.width() / static_cast<qreal>(natural.width());
    g.drawImage(QRectF(x, y, sw, sh), picture, QRectF(sx * s, sy * s, sw * s, sh * s));
}

void drawSkin(QPainter& g, const char* name, double x, double y) {
    const QImage& picture = Skin::picture(name, scaleOf(g));
    const QSize natural = Skin::naturalSize(picture);
    drawSkinPart(g, name, 0, 0, natural.width(), natural.height(), x, y);
}

void drawPicture(QPainter& g, const QImage& picture, double x, double y) {
    if (picture.isNull()) return;
    g.drawImage(QRectF(QPointF(x, y), QSizeF(Skin::naturalSize(picture))), picture);
}

void drawText(QPainter& g, const std::string& text, double x, double baseline) {
    g.drawText(QPointF(x, baseline), QString::fromStdString(text));
}

}  // namespace ParamControls::PaintingTools
