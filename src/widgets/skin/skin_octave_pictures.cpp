// Painters of the keyboard range editor's octave: ivory white keys with grey seams and black keys
// with a lighter top edge, and the same keys darkened for the part of the keyboard outside a range.

#include "widgets/skin/skin_octave_pictures.h"

#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

constexpr int kOctaveWidth = 49;
constexpr int kOctaveHeight = 36;
constexpr int kOctaveWhiteKey = 7;
constexpr int kOctaveBlackWidth = 4;
constexpr int kOctaveBlackHeight = 22;
// The first column of each black key.
constexpr int kOctaveBlackKeys[] = {6, 13, 27, 34, 41};

struct OctaveLook {
    QRgb white, seam, black, blackEdge;
};

constexpr OctaveLook kOctaveLit{0xF4F1E6, 0x8A8A84, 0x141414, 0x4A4A4A};
constexpr OctaveLook kOctaveDark{0x6A6862, 0x3A3A37, 0x0A0A0A, 0x262626};

QImage octave(const OctaveLook& look, qreal scale) {
    QImage image = Painters::blank(kOctaveWidth, kOctaveHeight, scale);
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, kOctaveWidth, kOctaveHeight), QColor(look.white));
    // The seam at the right edge of each white key, and the keyboard's lower lip.
    for (int key = 0; key < 7; ++key) {
        p.fillRect(QRectF(key * kOctaveWhiteKey + kOctaveWhiteKey - 1, 0, 1, kOctaveHeight), QColor(look.seam));
    }
    p.fillRect(QRectF(0, kOctaveHeight - 1, kOctaveWidth, 1), QColor(look.seam));
    for (const int x : kOctaveBlackKeys) {
        p.fillRect(QRectF(x, 0, kOctaveBlackWidth, kOctaveBlackHeight), QColor(look.black));
        p.fillRect(QRectF(x + 1, kOctaveBlackHeight - 3, kOctaveBlackWidth - 2, 2), QColor(look.blackEdge));
    }
    return image;
}

}  // namespace

void addOctavePictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    painters.emplace("OctaveSM12", [](qreal s) { return octave(kOctaveLit, s); });
    painters.emplace("OctaveSM12D", [](qreal s) { return octave(kOctaveDark, s); });
}

}  // namespace Skin
