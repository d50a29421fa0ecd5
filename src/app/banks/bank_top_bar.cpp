/*
 * Paints the bar from back to front: ground, well with its glass, bottom strip, the wide glass,
 * then the logo. The order matters, because each step covers or tints what lies beneath it.
 */
#include "app/banks/bank_top_bar.h"

#include <QPainter>

#include <algorithm>

#include "widgets/envelope/glass.h"
#include "widgets/skin/skin.h"

namespace BankTopBar {

void BarCan5_Paint(QPainter& g, const QRect& bar, const QRect& lcd, double scale) {
    g.fillRect(bar, QColor(0x25252C));
    // The well reaches 30 pixels past the LCD at each side and 20 above and below, so a 200 by 60
    // LCD gets a 260 by 100 well.
    const QRect well(lcd.left() - 30, lcd.top() - 20, lcd.width() + 60, lcd.height() + 40);
    g.fillRect(well, Qt::black);
    Global_Module::SetGlass_1(g, well.left(), well.top(), well.width(), well.height(), 60);
    const QImage& strip = Skin::picture("main_panel", scale);
    const qreal ratio = strip.devicePixelRatio();
    // The source rectangle counts image pixels: at a ratio of 2, the 100 by 11 piece is read as
    // 200 by 22.
    g.drawImage(QRect(0, bar.height() - 11, bar.width(), 11), strip, QRectF(0, 0, 100 * ratio, 11 * ratio));
    Global_Module::SetGlass_1(g, 0, 0, std::max(bar.width(), 1000), bar.height(), 100);
    g.drawImage(QPoint(610, 25), Skin::picture("velmlogoM", scale));
}

}  // namespace BankTopBar
