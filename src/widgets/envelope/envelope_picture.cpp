/*
 * Draws an envelope from the model's positions and colours without changing the model. The picture
 * is built in layers, each covering the last: background, grid, filled outline, segment lines and
 * curve, readout, and glass over all of them. The frame is separate and goes straight on the
 * control, around the place where the picture is copied.
 */
#include "widgets/envelope/envelope_picture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <cstddef>

#include "widgets/envelope/envelope_editor_model.h"
#include "widgets/envelope/glass.h"

namespace Envelope {

namespace {

constexpr int kGlassLevel = 46;
constexpr int kReadoutSize = 9;

// The model limits XX and YY to 1e9 either way, which fits an int.
int px(std::int64_t v) { return static_cast<int>(v); }

void line(QPainter& g, QColor colour, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    g.setPen(colour);
    g.drawLine(px(x1), px(y1), px(x2), px(y2));
}

QPolygon outlinePolygon(const EditorModel& m) {
    QPolygon polygon;
    for (const auto& [x, y] : m.outline()) polygon << QPoint(px(x), px(y));
    return polygon;
}

void paintGrid(QPainter& g, const EditorModel& m, QColor grid) {
    g.setPen(grid);
    g.setBrush(Qt::NoBrush);
    // A rectangle of EWidth x (EHeight - 4) pixels from (1, 2), edges included in its size.
    g.drawRect(1, 2, px(m.EWidth) - 1, px(m.EHeight) - 5);
    // Integer division gives three lines at quarter heights: a height of 104 gives a step of 25
    // and lines at y = 27, 52 and 77.
    const std::int64_t step = (m.EHeight - 4) / 4;
    for (std::int64_t k = 1; k <= 3; ++k) line(g, grid, 1, k * step + 2, m.EWidth, k * step + 2);
}

void paintSevenSegments(QPainter& g, const EditorModel& m, QColor fill, QColor curve, QColor back) {
    // Marks each segment's end in two colours that meet at the point: fill colour above the curve,
    // background colour below it, where it shows against the fill. The curve and dots come later
    // so that they stay on top.
    for (std::size_t i = 1; i <= 7; ++i) line(g, fill, m.XX[i], 0, m.XX[i], m.YY[i]);
    for (std::size_t i = 1; i <= 7; ++i) line(g, back, m.XX[i], m.YY[i], m.XX[i], m.EHeight);
    g.setPen(curve);
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(outlinePolygon(m));
    g.setPen(Qt::NoPen);
    g.setBrush(curve);
    for (std::size_t k = 0; k <= static_cast<std::size_t>(m.NumberOfLines + 1); ++k) {
        // Only grabbable points get a dot; the offset of 2 centres the 4-pixel circle on the
        // point.
        if (m.Box[k]) g.drawEllipse(px(m.XX[k]) - 2, px(m.YY[k]) - 2, 4, 4);
    }
}

void paintAsr(QPainter& g, const EditorModel& m, QColor fill, QColor curve, QColor back) {
    // Matches the baseline height that EditorModel::Initialize gives the fixed ASR vertices.
    const std::int64_t base = m.EHeight - 10;
    for (std::size_t i : {1U, 3U}) line(g, fill, m.XX[i], 0, m.XX[i], base);
    g.setPen(curve);
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(outlinePolygon(m));
    line(g, curve, m.XX[2], 2, m.XX[2], m.EHeight);
    for (std::size_t i : {1U, 3U}) line(g, back, m.XX[i], base, m.XX[i], m.EHeight);
}

void paintReadout(QPainter& g, const EditorModel& m) {
    QFont font = g.font();
    font.setPointSize(kReadoutSize);
    g.setFont(font);
    g.setPen(QColor(0xFFFFFF));
    const auto [x, y] = m.readoutPlace();
    g.drawText(QPoint(px(x), px(y)), QString::fromStdString(m.readout()));
}

}  // namespace

void paintPicture(const EditorModel& m, QImage& picture) {
    const Colours& c = m.colours;
    // An amplitude envelope ignores AltCol. In the general one it changes only the fill, and in
    // the ASR one the curve as well.
    const bool alt = m.AltCol && m.kind() != Kind::Amplitude;
    const QColor back(c.EnvColor_B);
    const QColor fill(alt ? c.EnvColor_FA : c.EnvColor_F);
    const QColor curve(alt && m.isAsr() ? c.EnvColor_DA : c.EnvColor_D);
    QPainter g(&picture);
    g.fillRect(0, 0, px(m.EWidth), px(m.EHeight), back);
    if (!m.isAsr()) paintGrid(g, m, QColor(c.EnvColor_G));
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(outlinePolygon(m));
    if (m.isAsr()) {
        paintAsr(g, m, fill, curve, back);
    } else {
        paintSevenSegments(g, m, fill, curve, back);
    }
    // Shown only while a point is held.
    if (m.Down) paintReadout(g, m);
    Global_Module::SetGlass_1(g, 0, 0, px(m.EWidth), px(m.EHeight), kGlassLevel);
}

void paintFrame(QPainter& g, int w, int h) {
    struct Line {
        QRgb colour;
        int x1, y1, x2, y2;
    };
    // Three nested one-pixel lines on each side. Order matters at the corners: the dark top and
    // left lines come last and cover the ends of the lighter ones. With the picture at (5, 5) and
    // 9 pixels smaller than the control, two pixels stay free at the left and top and one at the
    // right and bottom.
    const Line lines[] = {
        {0x303133, 1, h - 1, w - 2, h - 1}, {0x303133, w - 1, 0, w - 1, h - 1},
        {0x414244, 0, h - 2, w - 2, h - 2}, {0x414244, w - 2, 0, w - 2, h - 2},
        {0x383936, 0, h - 3, w - 3, h - 3}, {0x383936, w - 3, 0, w - 3, h - 3},
        {0x131415, 0, 0, w, 0},             {0x131415, 0, 0, 0, h - 1},
        {0x0C0C0C, 1, 1, w - 2, 1},         {0x0C0C0C, 1, 1, 1, h - 2},
        {0x0C0C0C, 2, 2, w - 3, 2},         {0x0C0C0C, 2, 2, 2, h - 3},
    };
    for (const Line& l : lines) line(g, QColor(l.colour), l.x1, l.y1, l.x2, l.y2);
}

}  // namespace Envelope
