/*
 * Paints the two faces of an effect box on the caller's painter: the rack picture first, then
 * one-pixel bevel lines over it, then the two captions. Both faces share the line and text helpers
 * and differ in their line colours and in a one-pixel shift of the captions. The coordinates are
 * fixed for a face 185 pixels wide and 20 high.
 */
#include "widgets/effect_box_faces.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

#include "widgets/skin.h"

namespace FXPresetNamesModule {

namespace {

struct Line {
    int x1, y1, x2, y2;
};

// The two bevel shades below the rack's grey have negative components; clamped, both are black.
const QColor kShadow(0, 0, 0);
constexpr QRgb kEdge = 0x272727;
constexpr QRgb kInnerLight = 0x4B5C62;
constexpr QRgb kLight = 0x6B7C82;

// A one-pixel line along a row or a column, both end points included.
void line(QPainter& g, const Line& l, const QColor& colour) {
    // Sorts the end points because a QRect needs its top left corner first; both corners count, so
    // 0 to 183 fills 184 pixels.
    const QRect rect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                     QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2)));
    g.fillRect(rect, colour);
}

void texts(QPainter& g, const QString& caption, const QString& typeCaption, int shift) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    g.setFont(font);
    g.setPen(QColor(Qt::white));
    g.drawText(QPoint(65 + shift, 13 + shift), caption);
    g.setPen(QColor(Qt::black));
    g.drawText(QPoint(17 + shift, 13 + shift), typeCaption);
}

}  // namespace

void FXP_PicUp(QPainter& g, const QString& caption, const QString& typeCaption) {
    g.drawImage(QPoint(0, 0), Skin::picture("nRack", Skin::screenScale()));
    for (const Line& l : {Line{0, 18, 183, 18}, Line{183, 1, 183, 18}}) line(g, l, kShadow);
    // Must follow the shadow lines: both sets touch pixel (0, 18), which ends in the edge colour.
    for (const Line& l : {Line{1, 19, 183, 19}, Line{184, 1, 184, 18}, Line{0, 1, 0, 18}}) {
        line(g, l, QColor(kEdge));
    }
    for (const Line& l : {Line{1, 1, 1, 17}, Line{1, 1, 182, 1}}) line(g, l, QColor(kInnerLight));
    line(g, {1, 0, 183, 0}, QColor(kLight));
    texts(g, caption, typeCaption, 0);
}

void FXP_PicDn(QPainter& g, const QString& caption, const QString& typeCaption) {
    g.drawImage(QPoint(0, 0), Skin::picture("nRack", Skin::screenScale()));
    // Light below and at the right, black above and at the left, makes the box look sunk.
    for (const Line& l : {Line{1, 19, 183, 19}, Line{184, 1, 184, 18}}) line(g, l, QColor(kLight));
    for (const Line& l : {Line{0, 1, 0, 18}, Line{1, 0, 183, 0}}) line(g, l, kShadow);
    texts(g, caption, typeCaption, 1);
}

}  // namespace FXPresetNamesModule
