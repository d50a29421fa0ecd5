/*
 * Shrinks a font in half-point steps until the text fits the room or another step would pass the
 * smallest size.
 */
#include "widgets/fitted_font.h"

#include <QFontMetricsF>

namespace Widgets {

namespace {

constexpr qreal kStep = 0.5;

}  // namespace

QFont fittedFont(QFont font, const QString& text, int room) {
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() - kStep >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
    return font;
}

}  // namespace Widgets
