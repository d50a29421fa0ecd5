/*
 * Draws the whole unlit keyboard first and copies the lit columns over it, so the strip stays
 * unlit when litColumns gives none.
 */
#include "widgets/keyboard/key_range_strip.h"

#include <QPainter>

#include "widgets/keyboard/bar_painting.h"
#include "widgets/panels/key_range_strip_columns.h"
#include "widgets/skin/skin.h"

namespace KeyRangeStrip {

QImage picture(std::int64_t low, std::int64_t high) {
    const qreal scale = Skin::screenScale();
    QImage strip = KeyboardBars::newPicture(kWidth, kHeight);
    QPainter p(&strip);
    p.drawImage(QPointF(0, 0), Skin::picture("uOct127drk", scale));
    if (const auto lit = litColumns(low, high)) {
        const QImage& keys = Skin::picture("uOct127", scale);
        const qreal r = keys.devicePixelRatio();
        const int w = lit->end - lit->first;
        // The target is in logical units but the source is in the image's own pixels: at ratio 2,
        // column 10 is read from pixel 20.
        p.drawImage(QRectF(lit->first, 0, w, kHeight), keys, QRectF(lit->first * r, 0, w * r, kHeight * r));
    }
    return strip;
}

}  // namespace KeyRangeStrip
