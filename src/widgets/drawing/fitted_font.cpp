#include "widgets/drawing/fitted_font.h"

#include <QFontMetricsF>

namespace Widgets {

namespace {

constexpr qreal kPointStep = 0.5;

bool fits(const QFont& font, const QString& text, int room) {
    return QFontMetricsF(font).horizontalAdvance(text) <= room;
}

}  // namespace

// A font sized in pixels shrinks a pixel at a time, one sized in points half a point.
QFont fittedFont(QFont font, const QString& text, int room) {
    if (font.pixelSize() > 0) {
        while (!fits(font, text, room) && font.pixelSize() > kSmallestPixelSize) font.setPixelSize(font.pixelSize() - 1);
        return font;
    }
    while (!fits(font, text, room) && font.pointSizeF() - kPointStep >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    }
    return font;
}

}  // namespace Widgets
