#include "widgets/grid/grid_painting.h"

#include <algorithm>
#include <array>

#include "widgets/drawing/bevel_face_cache.h"
#include "widgets/skin/skin.h"

namespace GridPainting {

namespace {

QColor rgb(int r, int g, int b) {
    return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

QColor colour(std::uint32_t c) { return QColor::fromRgb(static_cast<QRgb>(c & 0xFFFFFFu)); }

// The base colour of row r of RGB_C.
Widgets::BevelFaces::Base faceBase(const GridModel& m, int r) {
    const auto& c = m.RGB_C[static_cast<std::size_t>(std::clamp(r, 0, 5))];
    return {c[0], c[1], c[2]};
}

// Lines that include both end points, and the outline of a rectangle.
void hline(QPainter& g, int x1, int x2, int y, const QColor& c) {
    g.fillRect(QRect(std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1), c);
}
void vline(QPainter& g, int x, int y1, int y2, const QColor& c) {
    g.fillRect(QRect(x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1), c);
}
void outline(QPainter& g, int x, int y, int w, int h, const QColor& c) {
    if (w <= 0 || h <= 0) return;
    hline(g, x, x + w - 1, y, c);
    hline(g, x, x + w - 1, y + h - 1, c);
    vline(g, x, y, y + h - 1, c);
    vline(g, x + w - 1, y, y + h - 1, c);
}

// The row text's font, plain and bold, made once for each text size: a grid sets it for every cell
// it writes, and a font made anew each time cost as much as the cell's text.
const QFont& rowFont(const GridModel& m, bool bold) {
    struct RowFonts {
        int pixelSize = 0;
        std::array<QFont, 2> plainAndBold;
    };
    // Never destroyed: a font must not outlive the font database that the application ends with.
    static auto* made = new RowFonts;
    const int pixelSize = std::max(m.TextSize, 1);
    if (made->pixelSize != pixelSize) {
        for (const bool b : {false, true}) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(pixelSize);
            font.setBold(b);
            made->plainAndBold[b ? 1 : 0] = font;
        }
        made->pixelSize = pixelSize;
    }
    return made->plainAndBold[bold ? 1 : 0];
}

QString caption(GridHost* host, int value, int column) {
    return host != nullptr ? host->GetCaption(value, column) : QString();
}

// Which row font the painter of the rows being painted has: a font set on a painter is made again
// for its device each time, so it is set only when the row's weight or size differs. Only text()
// sets fonts while rows are painted; a new painting of rows starts with none known.
int& rowFontOnPainter() {
    static int shown = -1;
    return shown;
}

struct RowsPainted {
    RowsPainted() { rowFontOnPainter() = -1; }
    ~RowsPainted() { rowFontOnPainter() = -1; }
    RowsPainted(const RowsPainted&) = delete;
    RowsPainted& operator=(const RowsPainted&) = delete;
};

void text(QPainter& g, const GridModel& m, GridHost* host, int column, int value, int x, int y, const QColor& c,
          bool bold) {
    if (value < 0) return;
    const int font = std::max(m.TextSize, 1) * 2 + (bold ? 1 : 0);
    if (rowFontOnPainter() != font) {
        g.setFont(rowFont(m, bold));
        rowFontOnPainter() = font;
    }
    g.setPen(c);
    g.drawText(x, y, caption(host, value, column));
}

// The picture of one piece: drawn with its origin at (x, y) and clipped to w x h.
struct Piece {
    Piece(QPainter& painter, int x, int y, int w, int h) : g(painter) {
        g.save();
        g.translate(x, y);
        g.setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);
    }
    ~Piece() { g.restore(); }
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    QPainter& g;
};

void DrawRow0(QPainter& g, const GridModel& m, GridHost* host, int column, int value, int x, int y, bool selected) {
    switch (column) {
    case 0:
        if (selected) g.fillRect(QRect(0, y - 13, m.Width, m.RowHeight - 1), colour(m.ColorSel));
        text(g, m, host, 0, value, x, y, colour(m.ColorFixFore), selected);
        break;
    case 1:
        text(g, m, host, 1, value, x, y, colour(m.ColorFore), selected);
        break;
    case 2:
        text(g, m, host, 2, value, x, y, colour(m.ColorForeCatM), selected);
        break;
    default:
        break;
    }
}

void DrawRow2(QPainter& g, const GridModel& m, GridHost* host, int column, int value, int x, int y, bool selected) {
    if (column != 1 && column != 2) return;
    const int w = m.ColWidth[static_cast<std::size_t>(column)];
    if (selected) {
        PicDn(g, m, column, x - 4, y - 14, w, m.RowHeight);
    } else {
        PicUp(g, m, column, x - 4, y - 14, w, m.RowHeight);
    }
    const std::uint32_t fore = column == 2 ? m.ColorForeCatM : selected ? m.ColorForeSel : m.ColorFore;
    text(g, m, host, column, value, x + 2, y, colour(fore), selected);
}

// The lines of the text styles: column edges from the right edge of column 1, the outline, row lines.
void textStyleLines(QPainter& g, const GridModel& m, int w, int h, int count) {
    const QColor c = colour(m.ColorGrid);
    int edge = m.ColWidth[0];
    for (int k = 1; k <= m.usableCols() - 1; ++k) {
        edge += m.ColWidth[static_cast<std::size_t>(k)];
        vline(g, edge, 0, h, c);
    }
    outline(g, 0, 0, w, h, c);
    for (int n = 0; n <= count; ++n) hline(g, 0, w, (n + 1) * m.RowHeight, c);
}

void buttonStyleLines(QPainter& g, const GridModel& m, int h, int count) {
    const QColor c = colour(m.ColorGrid);
    outline(g, 0, 0, m.ColWidth[0], h, c);
    for (int n = 0; n <= count; ++n) hline(g, 0, m.ColWidth[0], (n + 1) * m.RowHeight, c);
}

using Columns = std::array<int, 51>;

// Columns 1 and up of one row in each style; column 0 is the same in all of them.
void textCells(QPainter& g, const GridModel& m, GridHost* host, int v, int /*j*/, int y, bool sel, const Columns& X) {
    DrawRow0(g, m, host, 1, v, X[1], y, sel);
    if (m.usableCols() > 2) DrawRow0(g, m, host, 2, v, X[2], y, sel);
}

void pictureCells(QPainter& g, const GridModel& m, GridHost* host, int v, int j, int /*y*/, bool sel,
                  const Columns& X) {
    for (int k = 1; k <= m.usableCols() - 1 && v >= 0 && host != nullptr; ++k) {
        const QImage pic = sel ? host->GetPicDn(v, k) : host->GetPicUp(v, k);
        if (!pic.isNull()) g.drawImage(QPoint(X[static_cast<std::size_t>(k)], j * m.RowHeight), pic);
    }
}

void buttonCells(QPainter& g, const GridModel& m, GridHost* host, int v, int /*j*/, int y, bool sel, const Columns& X) {
    for (int k = 1; k <= m.usableCols() - 1; ++k) DrawRow2(g, m, host, k, v, X[static_cast<std::size_t>(k)], y, sel);
}

using RowCells = void (*)(QPainter&, const GridModel&, GridHost*, int, int, int, bool, const Columns&);

// The row area: its background, each visible row (column 0 and then the style's cells) and the
// style's lines.
void rowArea(QPainter& g, const GridModel& m, GridHost* host, RowCells cells, const QRect& dirty) {
    const int w = m.Width - 24;
    const int h = m.Height - 1;
    Piece piece(g, 3, m.HeadHeight, w, h);
    const RowsPainted rows;
    g.fillRect(QRect(0, 0, w, h), colour(m.ColorBack));
    g.fillRect(QRect(0, 0, m.ColWidth[0], h), colour(m.ColorFixBack));
    const auto X = m.textX();
    const int count = m.lastSlot(h);
    // The rows outside the region asked for are clipped away whole: they are not drawn. A row's
    // text may reach a little past its slot, so a slot counts as asked for with half a row around it.
    const QRect asked = dirty.translated(-3, -m.HeadHeight).adjusted(0, -m.RowHeight / 2, 0, m.RowHeight / 2);
    for (int j = 0; j <= count; ++j) {
        const int i = m.indexTop() + j;
        if (i > m.Rows - 1) break;
        if (!asked.intersects(QRect(0, j * m.RowHeight, w, m.RowHeight + 1))) continue;
        const int v = m.rowValue(i);
        const int y = j * m.RowHeight + 14;
        const bool sel = m.paintsSelected(i);
        DrawRow0(g, m, host, 0, v, X[0], y, sel);
        cells(g, m, host, v, j, y, sel, X);
    }
    if (m.DisplayType == 2) {
        buttonStyleLines(g, m, h, count);
    } else {
        textStyleLines(g, m, w, h, count);
    }
}

}  // namespace

// Both cells start with the shading; a raised cell has no inner top highlight.
void PicUp(QPainter& g, const GridModel& m, int r, int x, int y, int w, int h) {
    const QRect cell(x, y, w, h);
    using Widgets::BevelFaces::raisedLook;
    Widgets::BevelFaces::paint(g, cell, faceBase(m, r), raisedLook(Widgets::BevelFaces::kShadedRows, false));
}

void PicDn(QPainter& g, const GridModel& m, int r, int x, int y, int w, int h) {
    const QRect cell(x, y, w, h);
    Widgets::BevelFaces::paint(g, cell, faceBase(m, r), Widgets::BevelFaces::pressedLook(true));
}

void HeaderPaint(QPainter& g, const GridModel& m) {
    const int h = m.HeadHeight - 5;
    if (m.HeadHeight == 0 || h <= 0) return;
    Piece piece(g, 3, 2, m.Width, h);
    for (int n = 0; n <= 20; ++n) {
        const int d = n <= 14 ? 5 * n - 25 : 45 - 10 * (n - 14);
        hline(g, 0, m.Width, n, rgb(21 + d, 34 + d, 50 + d));
    }
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    g.setFont(font);
    g.setPen(colour(m.ColorHeadFore));
    g.drawText(7, 16, QString::fromStdString(m.Heading));
}

// Style 0: text columns with grid lines; 1: text and the host's pictures; 2: text and shaded
// button cells.
void RePaint0(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty) {
    rowArea(g, m, host, textCells, dirty);
}
void RePaint1(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty) {
    rowArea(g, m, host, pictureCells, dirty);
}
void RePaint2(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty) {
    rowArea(g, m, host, buttonCells, dirty);
}

void RePaint(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty) {
    switch (m.DisplayType) {
    case 0: RePaint0(g, m, host, dirty); break;
    case 1: RePaint1(g, m, host, dirty); break;
    case 2: RePaint2(g, m, host, dirty); break;
    default: break;
    }
}

void Paint_Scroll(QPainter& g, const GridModel& m) {
    const int h = m.Height - m.HeadHeight;
    Piece piece(g, m.Width - GridModel::kStripRight, m.HeadHeight, GridModel::kStripWidth, h);
    if (!m.i_ScrollON()) {
        g.fillRect(QRect(0, 0, GridModel::kStripWidth, h), colour(m.ColorBack));
        return;
    }
    ScrollTrack(g, h);
    ScrollThumb(g, m.CalculateTop());
}

void ScrollTrack(QPainter& g, int h) {
    for (int n = 0; n <= 16; ++n) vline(g, n, 0, h, rgb(53 - 3 * n, 53 - 3 * n, 62 - 3 * n));
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(0x38, 0x3A, 0x41));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, h - 1), 1, 1);
    g.restore();
}

void ScrollThumb(QPainter& g, int top) {
    g.drawImage(QPoint(0, top), Skin::picture(kThumbPicture, g.device()->devicePixelRatioF()));
}

QRect headerRect(const GridModel& m) { return QRect(0, 0, m.Width, m.HeadHeight); }
QRect rowAreaRect(const GridModel& m) {
    return QRect(0, m.HeadHeight, m.Width - GridModel::kStripRight, m.Height - m.HeadHeight);
}
QRect stripRect(const GridModel& m) {
    return QRect(m.Width - GridModel::kStripRight, m.HeadHeight, GridModel::kStripRight, m.Height - m.HeadHeight);
}

void DrawMe(QPainter& g, GridModel& m, GridHost* host, const QRect& dirty) {
    if (dirty.intersects(headerRect(m))) HeaderPaint(g, m);
    m.SetMax(false);
    if (dirty.intersects(rowAreaRect(m))) RePaint(g, m, host, dirty);
    if (dirty.intersects(stripRect(m))) Paint_Scroll(g, m);
}

void PaintRow(QPainter& g, const GridModel& m, GridHost* host, int value) {
    const RowsPainted rows;
    const auto X = m.textX();
    const int count = m.lastSlot(m.Height - 1);
    for (int j = 0; j <= count; ++j) {
        const int i = m.indexTop() + j;
        if (i > m.Rows - 1) break;
        if (m.rowValue(i) != value) continue;
        const int y = m.HeadHeight + j * m.RowHeight + 14;
        const bool current = i == m.Row;
        if (current) {
            g.fillRect(QRect(3, y - 13, X[static_cast<std::size_t>(m.usableCols())] - 12, m.RowHeight - 1),
                       colour(m.ColorSel));
        }
        text(g, m, host, 0, value, X[0] + 3, y, colour(m.ColorFixFore), current);
        text(g, m, host, 1, value, X[1] + 3, y, colour(m.ColorFore), current);
        text(g, m, host, 2, value, X[2] + 3, y, colour(m.ColorForeCatM), current);
        return;
    }
}

}  // namespace GridPainting
