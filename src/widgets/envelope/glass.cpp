#include "widgets/envelope/glass.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "widgets/skin/skin.h"

namespace Global_Module {

void SetGlass_1(QPainter& graphics, int x, int y, int width, int height, int level) {
    if (width <= 0 || height <= 0) return;
    const qreal scale = std::max<qreal>(graphics.device() ? graphics.device()->devicePixelRatioF() : 1.0, 1.0);
    QImage sheen(static_cast<int>(width * scale + 0.5), static_cast<int>(height * scale + 0.5),
                 QImage::Format_ARGB32_Premultiplied);
    sheen.setDevicePixelRatio(scale);
    sheen.fill(Qt::transparent);
    QPainter p(&sheen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, width, height), Skin::picture("Glass_1_Mask", scale));
    // The mask gives the opacity; the grey takes its place where the mask is seen.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    const int grey = std::clamp(level, 0, 255);
    p.fillRect(QRectF(0, 0, width, height), QColor(grey, grey, grey));
    p.end();
    graphics.drawImage(QPointF(x, y), sheen);
}

}  // namespace Global_Module
