// The bevelled faces copied from their kept pictures: at pixel ratios 1 and 2, on a background that
// shows every pixel the face covers (the shading's pixel beyond the right edge, the shaded rows
// below a short cell, the pressed face's untouched corners), the copy has exactly the pixels of the
// face drawn line by line; and the kept pictures stay bounded.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "widgets/drawing/bevel_face_cache.h"

namespace bevel_face_cache_test {
namespace {

using Widgets::BevelFaces::Base;
using Widgets::BevelFaces::Look;

const QColor kBackground(0xC0, 0x10, 0xA0);

struct Painter {
    QPoint translate;  // the painter's origin, as a grid row's piece moves it
    QRect clip;        // empty: none
};

// A picture larger than the cell on every side, the face painted at `cell` by `how`.
template <typename How>
QImage painted(const QRect& cell, qreal ratio, const Painter& painter, How how) {
    const QSize size(cell.right() + 12, cell.bottom() + 30);
    QImage image((size * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    QPainter p(&image);
    p.translate(painter.translate);
    if (!painter.clip.isEmpty()) p.setClipRect(painter.clip);
    how(p);
    return image;
}

struct Case {
    const char* what;
    QSize size;
    Base base;
    Look look;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        {"grid cell raised, no inner top", {120, 18}, {60, 70, 90}, Widgets::BevelFaces::raisedLook(20, false)},
        {"grid cell pressed over the shading", {120, 18}, {60, 70, 90}, Widgets::BevelFaces::pressedLook(true)},
        {"push button raised", {75, 23}, {21, 32, 33}, Widgets::BevelFaces::raisedLook()},
        {"push button pressed, corners left", {75, 23}, {21, 32, 33}, Widgets::BevelFaces::pressedLook(false)},
        {"picture button shaded to its foot", {40, 40}, {200, 10, 250}, Widgets::BevelFaces::raisedLook(40)},
        {"caption rows past a short cell", {30, 8}, {250, 250, 5}, Widgets::BevelFaces::raisedLook(20)},
        {"smallest kept cell", {4, 4}, {0, 0, 0}, Widgets::BevelFaces::pressedLook(true)},
        {"too small to keep", {2, 3}, {128, 128, 128}, Widgets::BevelFaces::raisedLook()},
    };
    return table;
}

TEST(BevelFaceCache, CopiesHaveTheDirectDrawingsPixelsAtRatiosOneAndTwo) {
    const std::vector<Painter> painters{{{0, 0}, {}}, {{3, 17}, QRect(0, 0, 60, 12)}};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Painter& painter : painters) {
            for (const Case& c : cases()) {
                SCOPED_TRACE(testing::Message() << c.what << " at ratio " << ratio << ", origin "
                                                << painter.translate.x() << "," << painter.translate.y());
                const QRect cell(QPoint(5, 7), c.size);
                const QImage direct = painted(cell, ratio, painter, [&](QPainter& p) {
                    Widgets::BevelFaces::paintDirect(p, cell, c.base, c.look);
                });
                // Twice: the first copy from a picture drawn now, the second from the kept one.
                for (int time = 0; time < 2; ++time) {
                    const QImage copied = painted(cell, ratio, painter, [&](QPainter& p) {
                        Widgets::BevelFaces::paint(p, cell, c.base, c.look);
                    });
                    EXPECT_EQ(copied, direct);
                }
            }
        }
    }
    EXPECT_GT(Widgets::BevelFaces::keptFaces(), 0);
}

TEST(BevelFaceCache, TheShadingReachesOnePixelBeyondTheRightEdgeInTheCopy) {
    const QRect cell(0, 0, 20, 10);
    const QImage copied = painted(cell, 1, {}, [&](QPainter& p) {
        Widgets::BevelFaces::paint(p, cell, {90, 90, 90}, Widgets::BevelFaces::raisedLook());
    });
    EXPECT_NE(copied.pixelColor(20, 5), kBackground);
    EXPECT_EQ(copied.pixelColor(21, 5), kBackground);
    EXPECT_NE(copied.pixelColor(5, 20), kBackground);  // shaded row 20 of a 10-row cell
    EXPECT_EQ(copied.pixelColor(5, 21), kBackground);
}

TEST(BevelFaceCache, KeepsAtMostItsBoundWhateverTheSizesPainted) {
    QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    for (int width = 4; width < 4 + Widgets::BevelFaces::kKeptFaces + 50; ++width) {
        Widgets::BevelFaces::paint(p, QRect(0, 0, width, 20), {10, 20, 30}, Widgets::BevelFaces::pressedLook(true));
        ASSERT_LE(Widgets::BevelFaces::keptFaces(), Widgets::BevelFaces::kKeptFaces);
    }
}

}  // namespace
}  // namespace bevel_face_cache_test
