/*
 * Draws one band, a rounded outline with a bold title, at a given height, for both switch pages.
 */
#include "editors/setup/pages/setup_switches_page_bands.h"

#include <QFont>
#include <QPainter>

#include "editors/setup/pages/setup_switches_page_model.h"

namespace SetupSwitchPages {

void PaintBand(QPainter& g, int frameTop, const QString& title) {
    // Saved and restored so that the caller's pen, brush, font and hint survive each band.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(QRgb(kFrameColour)));
    g.drawRoundedRect(QRectF(kFrameLeft + 0.5, frameTop + 0.5, kFrameWidth, kFrameHeight), kFrameArc / 2.0,
                      kFrameArc / 2.0);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTitleSize);
    font.setBold(true);
    g.setFont(font);
    g.setPen(QColor(QRgb(kTitleColour)));
    // drawText takes the baseline: a frame at 84 has its title's baseline at 100.
    g.drawText(kTitleLeft, frameTop + kTitleBelowFrame, title);
    g.restore();
}

}  // namespace SetupSwitchPages
