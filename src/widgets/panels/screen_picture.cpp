/*
 * Makes a cleared picture with its pixel size rounded up: 101 points at scale 1.5 give 152 pixels,
 * not 151.
 */
#include "widgets/panels/screen_picture.h"

#include <QtMath>

#include "widgets/skin/skin.h"

namespace Widgets {

QImage transparentScreenPicture(int w, int h) {
    const qreal scale = Skin::screenScale();
    QImage image(qCeil(w * scale), qCeil(h * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace Widgets
