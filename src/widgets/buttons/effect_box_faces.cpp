#include "widgets/buttons/effect_box_faces.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <initializer_list>

#include "widgets/skin/skin.h"

namespace FXPresetNamesModule {

namespace {

struct Line {
    int x1, y1, x2, y2;
};

// The faces' base colour, and its edge shades: the base with the same amount added to or taken from
// each component, held to 0..255 (so both darker shades come out black).
constexpr QRgb kBase = 0x0B1C22;

QColor shade(int amount) {
    const auto part = [amount](int component) { return std::clamp(component + amount, 0, 255); };
    return QColor(part(qRed(kBase)), part(qGreen(kBase)), part(qBlue(kBase)));
}

const QColor kEdgeGrey(39, 39, 39);

// One-pixel lines along a row or a column, both end points included.
void lines(QPainter& g, std::initializer_list<Line> all, const QColor& colour) {
    for (const Line& l : all) {
        g.fillRect(QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                         QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2))),
                   colour);
    }
}

// The caption in white, then the type caption in black, by their left ends and baselines; neither
// is measured or shortened.
void texts(QPainter& g, const QString& caption, const QString& typeCaption, int shift) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    g.setFont(font);
    g.setPen(QColor(Qt::white));
    g.drawText(QPoint(65 + shift, 13 + shift), caption);
    g.setPen(QColor(Qt::black));
    g.drawText(QPoint(17 + shift, 13 + shift), typeCaption);
}

void rack(QPainter& g) { g.drawImage(QPoint(0, 0), Skin::picture("nRack", Skin::screenScale())); }

}  // namespace

void FXP_PicUp(QPainter& g, const QString& caption, const QString& typeCaption) {
    rack(g);
    lines(g, {{0, 18, 183, 18}, {183, 1, 183, 18}}, shade(-64));
    lines(g, {{1, 19, 183, 19}, {184, 1, 184, 18}, {0, 1, 0, 18}}, kEdgeGrey);
    lines(g, {{1, 1, 1, 17}, {1, 1, 182, 1}}, shade(64));
    lines(g, {{1, 0, 183, 0}}, shade(96));
    texts(g, caption, typeCaption, 0);
}

void FXP_PicDn(QPainter& g, const QString& caption, const QString& typeCaption) {
    rack(g);
    lines(g, {{1, 19, 183, 19}, {184, 1, 184, 18}}, shade(96));
    lines(g, {{0, 1, 0, 18}, {1, 0, 183, 0}}, shade(-96));
    texts(g, caption, typeCaption, 1);
}

}  // namespace FXPresetNamesModule
