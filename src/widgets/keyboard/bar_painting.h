#pragma once
// Small drawing steps the range bars and the layer summary tile share: a transparent picture for
// the skin's screen scale, and a one-line text at its left end and baseline.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"

namespace KeyboardBars {

inline QImage newPicture(int w, int h) {
    return Skin::Painters::blank(w, h, Skin::screenScale());
}

inline void drawTextAt(QPainter& p, int x, int baseline, int size, bool bold, QRgb colour, const QString& text,
                       const QString& family = QStringLiteral("Arial")) {
    QFont font(family);
    font.setPixelSize(size);  // sizes are in screen pixels, as the layouts give them
    font.setBold(bold);
    p.setFont(font);
    p.setPen(QColor(colour));
    p.drawText(QPoint(x, baseline), text);
}

}  // namespace KeyboardBars
