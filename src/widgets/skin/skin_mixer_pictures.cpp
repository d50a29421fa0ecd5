// Painters of the mixer strip: a dark brushed plate with section grooves, small flat buttons with a
// one-letter face, an amber LED and a recessed slider track with a ribbed thumb.

#include "widgets/skin/skin_mixer_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

using Painters::blank;

QImage stripBackground(qreal scale) {
    QImage image = blank(58, 546, scale);
    QPainter g(&image);
    QLinearGradient plate(0, 0, 58, 0);
    plate.setColorAt(0, QColor(0x2A2D31));
    plate.setColorAt(0.5, QColor(0x3A3E43));
    plate.setColorAt(1, QColor(0x24272B));
    g.fillRect(0, 0, 58, 546, plate);
    g.setPen(QColor(0x50555B));
    // Integer lines include both end points, so row 545 and column 57 are the last ones of the 58
    // x 546 plate.
    g.drawLine(0, 0, 0, 545);
    g.setPen(QColor(0x15171A));
    g.drawLine(57, 0, 57, 545);
    // Grooves between the Globals, insert, aux 1, aux 2, pan and gain sections.
    for (const int y : {16, 70, 180, 292, 366}) {
        // A dark row with a light one directly beneath it reads as a cut in the plate. The first
        // groove takes rows 16 and 17, which is why INSERT starts at row 18.
        g.setPen(QColor(0x15171A));
        g.drawLine(2, y, 55, y);
        g.setPen(QColor(0x4A4F55));
        g.drawLine(2, y + 1, 55, y + 1);
    }
    g.setPen(QColor(0x9AA0A6));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    g.setFont(font);
    g.drawText(QRect(2, 18, 54, 9), Qt::AlignCenter, QStringLiteral("INSERT"));
    // Both of these captions start 28 rows above the groove that closes their section (180 - 152
    // and 292 - 264), so a moved groove needs its caption moved too.
    g.drawText(QRect(2, 152, 54, 9), Qt::AlignCenter, QStringLiteral("OUT  PRE"));
    g.drawText(QRect(2, 264, 54, 9), Qt::AlignCenter, QStringLiteral("OUT  PRE"));
    return image;
}

// State 1 is lit, 2 is pressed, and any other value gives the off colour. The call below must stay
// qualified, as a plain led would find this function instead of the shared painter.
QImage led(int state, qreal scale) {
    const Painters::LedLook look{QSize(14, 8), QColor(0x4A3A10), QColor(0xFFC200), QColor(0xA07A00), true};
    return Painters::led(look, state, scale);
}

// The two flags are independent: lit changes just the colour of the text, while pressed darkens
// the plate, swaps the light and dark rims and shifts the text. A pressed button can therefore
// still show an amber letter.
QImage smallButton(const QString& face, bool lit, bool pressed, qreal scale) {
    QImage image = blank(17, 11, scale);
    QPainter g(&image);
    QLinearGradient shade(0, 0, 0, 11);
    shade.setColorAt(0, QColor(pressed ? 0x2A2A2A : 0x6A6E73));
    shade.setColorAt(1, QColor(pressed ? 0x3C3C3C : 0x3A3D41));
    g.fillRect(0, 0, 17, 11, shade);
    g.setPen(QColor(pressed ? 0x101010 : 0x8A8F95));
    g.drawLine(0, 0, 16, 0);
    g.drawLine(0, 0, 0, 10);
    // Drawn after the top and left lines, so the shared corners at (16, 0) and (0, 10) take this
    // colour.
    g.setPen(QColor(pressed ? 0x8A8F95 : 0x101010));
    g.drawLine(0, 10, 16, 10);
    g.drawLine(16, 0, 16, 10);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    font.setBold(true);
    g.setFont(font);
    g.setPen(lit ? QColor(0xFFC200) : QColor(0xDDE0E3));
    g.drawText(QRect(pressed ? 1 : 0, pressed ? 1 : 0, 17, 11), Qt::AlignCenter, face);
    return image;
}

QImage sliderTrack(qreal scale) {
    QImage image = blank(19, 156, scale);
    QPainter g(&image);
    // The slot fills columns 7 to 11 and rows 2 to 153; the light line then runs beside it in
    // column 12 over the same rows.
    g.fillRect(7, 2, 5, 152, QColor(0x0C0D0E));
    g.setPen(QColor(0x55595E));
    g.drawLine(12, 2, 12, 153);
    g.setPen(QColor(0x6E7379));
    // Gives six marks, at rows 20, 43, 66, 89, 112 and 135; the next would be 158, past the slot's
    // end.
    for (int y = 20; y < 154; y += 23) g.drawLine(1, y, 4, y);
    return image;
}

QImage sliderThumb(qreal scale) {
    QImage image = blank(19, 41, scale);
    QPainter g(&image);
    QLinearGradient shade(0, 0, 0, 41);
    shade.setColorAt(0, QColor(0xD8DBDE));
    shade.setColorAt(0.5, QColor(0x9A9EA3));
    shade.setColorAt(1, QColor(0x5E6267));
    g.fillRect(1, 0, 17, 41, shade);
    g.setPen(QColor(0x2A2C2F));
    // An outline one pixel wide reaches one pixel beyond the given width and height, so 16 x 40
    // here frames the 17 x 41 body exactly.
    g.drawRect(1, 0, 16, 40);
    // The ribs fall on rows 8 to 32 in steps of 4. The one at row 20 is the middle of the 41 rows,
    // and the orange line must come afterwards to cover it.
    for (int y = 8; y < 34; y += 4) g.drawLine(3, y, 15, y);
    g.setPen(QColor(0xFF5A20));
    g.drawLine(3, 20, 15, 20);
    return image;
}

QImage channelLabel(qreal scale) {
    QImage image = blank(58, 44, scale);
    QPainter g(&image);
    QLinearGradient shade(0, 0, 0, 44);
    shade.setColorAt(0, QColor(0x2E3A44));
    shade.setColorAt(1, QColor(0x1A2128));
    g.fillRect(0, 0, 58, 44, shade);
    g.setPen(QColor(0x0C1014));
    g.drawRect(0, 0, 57, 43);
    return image;
}

QImage editBox(qreal scale) {
    QImage image = blank(15, 16, scale);
    QPainter g(&image);
    g.fillRect(0, 0, 15, 16, QColor(0x46505A));
    g.setPen(QColor(0xDDF8F8));
    // Two parallel diagonals, joined at the upper right, make the shaft of a pencil; the last
    // short line is its tip at the lower left.
    g.drawLine(4, 11, 10, 5);
    g.drawLine(10, 5, 11, 6);
    g.drawLine(11, 6, 5, 12);
    g.drawLine(3, 12, 4, 11);
    return image;
}

}  // namespace

void addMixerPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    painters.emplace("MixChan", [](qreal s) { return stripBackground(s); });
    painters.emplace("IledR0m", [](qreal s) { return led(0, s); });
    // The map compares names by exact case, so a lookup has to use the capital L here and the
    // small l of the other two LED names.
    painters.emplace("ILedR1m", [](qreal s) { return led(1, s); });
    painters.emplace("IledR2m", [](qreal s) { return led(2, s); });
    painters.emplace("MixerOUTMup", [](qreal s) { return smallButton(QStringLiteral("M"), false, false, s); });
    // S is drawn lit both raised and pressed, so its amber letter sets it apart from the pale M
    // whatever the button's position.
    painters.emplace("MixerOUTSup", [](qreal s) { return smallButton(QStringLiteral("S"), true, false, s); });
    painters.emplace("MixerOUTMdn", [](qreal s) { return smallButton(QStringLiteral("M"), false, true, s); });
    painters.emplace("MixerOUTSdn", [](qreal s) { return smallButton(QStringLiteral("S"), true, true, s); });
    painters.emplace("MixerOUTP0", [](qreal s) { return smallButton(QStringLiteral("PRE"), false, false, s); });
    painters.emplace("MixerOUTP1", [](qreal s) { return smallButton(QStringLiteral("PST"), true, false, s); });
    painters.emplace("MixerOUTP2", [](qreal s) { return smallButton(QString(), false, true, s); });
    painters.emplace("Suv_Area", [](qreal s) { return sliderTrack(s); });
    painters.emplace("Suv_Thumb", [](qreal s) { return sliderThumb(s); });
    painters.emplace("MixLab", [](qreal s) { return channelLabel(s); });
    painters.emplace("Edsmbut", [](qreal s) { return editBox(s); });
}

}  // namespace Skin
