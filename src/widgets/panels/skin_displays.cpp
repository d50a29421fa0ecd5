// Painters of the skin's display pictures: the LCD panel, the mixer's category plate and the two
// keyboard strips (unlit and lit) of the zone summary.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/panels/key_range_strip_columns.h"
#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

namespace {

using KeyRangeStrip::kOctaveWidth;
constexpr int kStripWidth = KeyRangeStrip::kWidth;
constexpr int kStripHeight = KeyRangeStrip::kHeight;

// The black keys of an octave, by the first and last column of their highlight.
constexpr int kBlackKeys[][2] = {{3, 4}, {8, 9}, {13, 14}, {19, 20}, {22, 23}};
// The columns on which the white keys of an octave meet.
constexpr int kWhiteKeyEdges[] = {2, 7, 11, 15, 18, 21, 24};

}  // namespace

// A backlit panel: a green-grey gradient with a faint inner shade along the top.
QImage lcdPanel(qreal scale) {
    QImage image = blank(160, 38, scale);
    QPainter p(&image);
    QLinearGradient light(0, 0, 0, 38);
    light.setColorAt(0, QColor(0x8FA69A));
    light.setColorAt(0.5, QColor(0xA9C2B3));
    light.setColorAt(1, QColor(0x9AB3A5));
    p.fillRect(QRectF(0, 0, 160, 38), light);
    p.fillRect(QRectF(0, 0, 160, 1), QColor(0x6E8579));
    return image;
}

QImage mixerCategoryPlate(qreal scale) {
    QImage image = blank(58, 17, scale);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 17);
    shade.setColorAt(0, QColor(0x2C3036));
    shade.setColorAt(1, QColor(0x17191C));
    p.setPen(QPen(QColor(0x0C0D0F), 1));
    p.setBrush(shade);
    p.drawRect(QRectF(0.5, 0.5, 57, 16));
    return image;
}

// Notes 0 to 127 at 25 pixels an octave, note 0 from x = 0; `lit` gives the highlighted colours.
QImage keyboardStrip(bool lit, qreal scale) {
    QImage image = blank(kStripWidth, kStripHeight, scale);
    QPainter p(&image);
    const QColor white = lit ? QColor(0x9FE6FF) : QColor(0x8C8F94);
    const QColor black = lit ? QColor(0x2A8FB8) : QColor(0x202226);
    const QColor edge = lit ? QColor(0x3C7D96) : QColor(0x55585E);
    p.fillRect(QRectF(0, 0, kStripWidth, kStripHeight), white);
    for (int octave = 0; octave * kOctaveWidth < kStripWidth; ++octave) {
        const int x0 = octave * kOctaveWidth;
        for (const int column : kWhiteKeyEdges) p.fillRect(QRectF(x0 + column, 0, 1, kStripHeight), edge);
        for (const auto& key : kBlackKeys) p.fillRect(QRectF(x0 + key[0], 0, key[1] - key[0] + 1, 11), black);
    }
    return image;
}

}  // namespace Skin::Painters
