/*
 * Keeps its labels in parallel arrays indexed by slot, with Count marking how many are in use.
 * Adding a label fills the next slot's place and style, while captions are stored separately and
 * request a deferred repaint. Painting and hit testing both walk the slots below Count, and a
 * mouse release passes the label found to the Click handler.
 */
#include "widgets/panels/lcd_display.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/drawing/fitted_font.h"
#include "widgets/skin/skin.h"

namespace {

constexpr int kTextInset = 4;  // from the label's left edge
constexpr int kRightEdge = 2;  // the light edge and a pixel before it

}  // namespace

LCDClass::LCDClass(QWidget* parent) : QWidget(parent) {}

void LCDClass::Add_Label(int left, int top, int width, int height, bool centred, int fontSize, bool bold,
                         const QColor& colour) {
    if (Count >= kSlots) return;
    const auto i = static_cast<std::size_t>(Count);
    CapLeft[i] = left;
    capTop[i] = top;
    CapWidth[i] = width;
    CapHeight[i] = height;
    Centered[i] = centred;
    FontSize[i] = fontSize;
    Bold[i] = bold;
    TextColors[i] = colour;
    ++Count;
}

void LCDClass::SetCaption(int index, const QString& text) {
    if (index < 0) {
        nameCap = text;
        return;
    }
    // The bound is kSlots and not Count, so a caption may be set before its label is added; it is
    // drawn once Count covers the slot.
    if (index >= kSlots) return;
    Caption[static_cast<std::size_t>(index)] = text;
    reDraw(false);
}

void LCDClass::SetCaptions(const std::vector<QString>& texts) {
    // A list shorter than the slots leaves the remaining captions as they were.
    for (std::size_t i = 0; i < texts.size() && i < Caption.size(); ++i) Caption[i] = texts[i];
    reDraw(false);
}

void LCDClass::reDraw(bool /*erase*/) {
    update();
}

std::optional<int> LCDClass::labelAt(int x, int y) const {
    if (x < 1 || y < 1) return std::nullopt;
    for (int i = 0; i < Count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // With left 10 and width 50, x hits from 11 to 59. Where boxes overlap, the lower index
        // wins.
        if (CapLeft[s] < x && x < CapLeft[s] + CapWidth[s] && capTop[s] < y && y < capTop[s] + CapHeight[s]) return i;
    }
    return std::nullopt;
}

int LCDClass::captionRoom(int index) const {
    // A display 160 wide with a label at left 10 leaves 160 - 2 - 10 - 4 = 144 pixels. The index
    // is not checked here, so it must be a valid slot.
    return width() - kRightEdge - CapLeft[static_cast<std::size_t>(index)] - kTextInset;
}

// The label's font, made smaller for a caption that would run past the display's right edge.
QFont LCDClass::captionFont(int index) const {
    const auto s = static_cast<std::size_t>(index);
    QFont font(QStringLiteral("Arial"));
    // Qt rejects a point size of zero or less, so such a label keeps the font's default size.
    if (FontSize[s] > 0) font.setPointSize(FontSize[s]);
    font.setBold(Bold[s]);
    return Widgets::fittedFont(font, Caption[s], captionRoom(index));
}

void LCDClass::PaintMe(QPainter& g) {
    const QImage& panel = Skin::picture("LCD_pic", Skin::screenScale());
    const qreal ratio = panel.devicePixelRatio();
    // The source rectangle counts image pixels, hence the ratio: at 2 the 160 x 38 picture is read
    // as 320 x 76.
    g.drawImage(QRectF(0, 0, width(), height()), panel, QRectF(0, 0, 160 * ratio, 38 * ratio));
    for (int i = 0; i < Count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        g.setFont(captionFont(i));
        g.setPen(TextColors[s]);
        g.drawText(QPoint(CapLeft[s] + kTextInset, capTop[s] + FontSize[s] + 1), Caption[s]);
    }
    g.setPen(QColor(0xD3D3D3));
    g.drawLine(width() - 1, 0, width() - 1, height());
    g.drawLine(0, height() - 1, width(), height() - 1);
}

void LCDClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
}

void LCDClass::mousePressEvent(QMouseEvent* event) {
    // QWidget ignores a press by default, which would hand it to the parent; accepting it makes
    // the matching release arrive here.
    event->accept();
}

void LCDClass::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const std::optional<int> label = labelAt(at.x(), at.y());
    // Only the release point counts; where the press began is not remembered.
    if (label && handlers.Click) handlers.Click(*this, *label);
}
