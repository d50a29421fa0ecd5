/*
 * Draws on-screen piano keys and registers a painter for each picture under its file name.
 * Registration draws nothing: a stored function runs the drawing code when it is called with a
 * scale. The white keys share one routine, driven by a table of the columns their black neighbours
 * cover, while a single up and down pair serves the black keys.
 */
#include "widgets/skin/skin_key_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

constexpr int kWhiteWidth = 18;
constexpr int kWhiteHeight = 96;
constexpr int kBlackWidth = 11;
constexpr int kBlackHeight = 63;

// A white key and the columns, from its left edge, that the black keys beside it cover in the
// upper rows (first column, count; a count of 0 is no neighbour).
struct WhiteKey {
    char letter;
    int leftFirst, leftCount;
    int rightFirst, rightCount;
};
// The two counts around a black key add up to kBlackWidth: C's right 7 and D's left 4 make 11, as
// do G's 6 and A's 5. A right run also ends at the picture's last column (11 + 7 = 18 for C), so
// changing one key means changing its neighbour.
constexpr std::array<WhiteKey, 7> kWhiteKeys{{
    {'C', 0, 0, 11, 7},
    {'D', 0, 4, 14, 4},
    {'E', 0, 7, 0, 0},
    {'F', 0, 0, 11, 7},
    {'G', 0, 4, 12, 6},
    {'A', 0, 5, 14, 4},
    {'B', 0, 7, 0, 0},
}};

QImage whiteKey(const WhiteKey& key, bool down, qreal scale) {
    QImage image = Painters::blank(kWhiteWidth, kWhiteHeight, scale);
    QPainter p(&image);
    QLinearGradient face(0, 0, 0, kWhiteHeight);
    face.setColorAt(0.0, down ? QColor(0xB8C4CC) : QColor(0xE6E4DC));
    face.setColorAt(1.0, down ? QColor(0x96A4AE) : QColor(0xF4F2EA));
    p.fillRect(QRect(0, 0, kWhiteWidth - 1, kWhiteHeight - 1), face);
    p.fillRect(QRect(kWhiteWidth - 1, 0, 1, kWhiteHeight), QColor(0x3A3F44));  // the gap to the next key
    p.fillRect(QRect(0, kWhiteHeight - 1, kWhiteWidth, 1), QColor(0x3A3F44));
    if (!down) p.fillRect(QRect(0, kWhiteHeight - 6, kWhiteWidth - 1, 5), QColor(0xCFCCC2));  // the key's front
    // Painted last, because it must replace the gap column as well as the face: C's right run
    // covers columns 11 to 17, and 17 is the gap.
    const QColor under(0xFFFFFF);  // drawn as transparent
    if (key.leftCount > 0) p.fillRect(QRect(key.leftFirst, 0, key.leftCount, kBlackHeight), under);
    if (key.rightCount > 0) p.fillRect(QRect(key.rightFirst, 0, key.rightCount, kBlackHeight), under);
    return image;
}

QImage blackKey(bool down, qreal scale) {
    QImage image = Painters::blank(kBlackWidth, kBlackHeight, scale);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, kBlackWidth, kBlackHeight), QColor(0x101214));
    QLinearGradient face(0, 0, kBlackWidth, 0);
    face.setColorAt(0.0, down ? QColor(0x3C4A56) : QColor(0x2A2D31));
    face.setColorAt(1.0, down ? QColor(0x25303A) : QColor(0x16181B));
    // The dark foot shrinks from 6 rows to 2 when the key is down, so the face is 57 rows high up
    // and 61 down.
    p.fillRect(QRect(1, 0, kBlackWidth - 2, kBlackHeight - (down ? 2 : 6)), face);
    return image;
}

}  // namespace

void addKeyPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    for (const WhiteKey& key : kWhiteKeys) {
        const std::string stem = std::string("key_") + key.letter;
        painters.emplace(stem + "u.bmp", [key](qreal s) { return whiteKey(key, false, s); });
        painters.emplace(stem + "d.bmp", [key](qreal s) { return whiteKey(key, true, s); });
    }
    painters.emplace("key_Su.bmp", [](qreal s) { return blackKey(false, s); });
    painters.emplace("key_Sd.bmp", [](qreal s) { return blackKey(true, s); });
}

}  // namespace Skin
