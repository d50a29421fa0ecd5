#include "widgets/envelope/glass.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

#include "widgets/skin/skin.h"

namespace Global_Module {

namespace {

// The mask's opacity at a height between two of its rows, as a smooth stretch samples it: rows
// taken at pixel centres and mixed linearly, the first and last rows held beyond the ends.
int maskOpacityAt(const QImage& mask, double row) {
    const double held = std::clamp(row, 0.0, static_cast<double>(mask.height() - 1));
    const int upper = static_cast<int>(held);
    const int lower = std::min(upper + 1, mask.height() - 1);
    const double share = held - upper;
    const int a = qAlpha(mask.pixel(0, upper));
    const int b = qAlpha(mask.pixel(0, lower));
    return static_cast<int>(std::lround(a + (b - a) * share));
}

}  // namespace

// The mask fades from top to bottom and is the same in every column, so the sheen is one grey per
// row of device pixels: each row is filled with the grey at the opacity the stretched mask has
// there. Rows the mask leaves clear are not drawn.
void SetGlass_1(QPainter& graphics, int x, int y, int width, int height, int level) {
    if (width <= 0 || height <= 0) return;
    const qreal scale = std::max<qreal>(graphics.device() ? graphics.device()->devicePixelRatioF() : 1.0, 1.0);
    const QImage& mask = Skin::picture("Glass_1_Mask", scale);
    if (mask.isNull()) return;
    const int rows = static_cast<int>(height * scale + 0.5);
    const qreal across = static_cast<int>(width * scale + 0.5) / scale;
    const double maskRowsPerRow = mask.height() / (height * scale);
    const int grey = std::clamp(level, 0, 255);
    for (int row = 0; row < rows; ++row) {
        const int opacity = maskOpacityAt(mask, (row + 0.5) * maskRowsPerRow - 0.5);
        if (opacity == 0) continue;
        graphics.fillRect(QRectF(x, y + row / scale, across, 1 / scale), QColor(grey, grey, grey, opacity));
    }
}

}  // namespace Global_Module
