/*
 * Brightens or darkens a picture in place: it works on a straight-alpha ARGB32 copy, then converts
 * back to the original format and pixel ratio.
 */
#include "widgets/drawing/picture_brightness.h"

#include <algorithm>

namespace Widgets {

void changeBrightnessAbsolute(QImage& picture, int amount) {
    if (picture.isNull() || amount == 0) return;
    const QImage::Format format = picture.format();
    const qreal ratio = picture.devicePixelRatio();
    // Straight (not premultiplied) colours, so that the change is the same at every opacity.
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    // With amount 40, 230 is held to 255; with -40, 30 is held to 0.
    const auto shifted = [amount](int channel) { return std::clamp(channel + amount, 0, 255); };
    for (int y = 0; y < straight.height(); ++y) {
        // ARGB32 stores one QRgb per pixel, which makes this cast valid.
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(shifted(qRed(c)), shifted(qGreen(c)), shifted(qBlue(c)), qAlpha(c));
        }
    }
    picture = straight.convertToFormat(format);
    picture.setDevicePixelRatio(ratio);
}

}  // namespace Widgets
