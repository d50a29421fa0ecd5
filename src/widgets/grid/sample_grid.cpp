/*
 * Paints a two-column list with a heading and a value bar, and passes input on to the model, which
 * decides what is selected and scrolled. The model calls back through the functions set in the
 * constructor to ask for a repaint or the widget's size. Heading and rows are drawn into
 * off-screen pictures and then copied to the widget, while the bar is drawn directly. A press the
 * model answers with true starts a drag, and moves are passed on until the release.
 */
#include "widgets/grid/sample_grid.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/parameter_widget.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

QColor rgb(std::uint32_t colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

const QImage& sampleThumbPicture() {
    return Skin::picture("SuvTmb", Skin::screenScale());
}

// A 32-bit off-screen picture of at least one pixel each way.
QImage offscreen(int w, int h, qreal scale) {
    // The size is in device pixels: 100 x 20 at scale 1.5 gives 150 x 30, and the ratio set next
    // lets callers keep drawing in widget units. The minimum of one avoids a null image, which a
    // painter cannot open.
    QImage image(QSize(std::max(w, 1), std::max(h, 1)) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

SamplesGrid::SamplesGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // SuV_Drag needs the thumb's height to centre the thumb on the pointer.
    grid_.th = Skin::naturalSize(sampleThumbPicture()).height();
    grid_.repaintRequest = [this](bool erase) { reDraw(erase); };
    // Unlike reDraw, which queues a paint, this paints before it returns, so a press shows its
    // selection before the model calls Pop.
    grid_.refreshNow = [this] { repaint(); };
    grid_.size = [this] { return std::pair{width(), height()}; };
}

void SamplesGrid::ColDisplay(int n) {
    int w = 0;
    if (!grid_.ColDisplayWidth(n, w)) return;
    resize(w, height());
    if (isVisible()) reDraw(false);
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void SamplesGrid::reDraw(bool /*erase*/) {
    update();
}

void SamplesGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    HeaderPaint(g);
    // Must come before Suv_Repaint: it brings the scale up to date that thumbTop divides by.
    RePaint(g);
    Suv_Repaint(g);
}

void SamplesGrid::HeaderPaint(QPainter& g) {
    const SamplesGridModel& m = grid_;
    const qreal scale = devicePixelRatioF();
    QImage picture = offscreen(m.width() - 6, m.HeadHeight - 5, scale);
    QPainter p(&picture);
    const auto line = [&p, &m](int y, int s) {
        p.setPen(QColor(std::clamp(62 + s, 0, 255), std::clamp(83 + s, 0, 255), std::clamp(121 + s, 0, 255)));
        p.drawLine(0, y, m.width() - 6, y);
    };
    int s = 35;
    for (int y = 10; y <= 20; ++y) line(y, s -= 8);
    for (int y = 0; y <= 10; ++y) line(y, s += 8);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(rgb(m.ColorHeadFore));
    p.drawText(7, 13, QString::fromStdString(m.Heading));
    p.end();
    g.drawImage(3, 2, picture);
}

void SamplesGrid::RePaint(QPainter& g) {
    SamplesGridModel& m = grid_;
    m.updateFactor();
    const int rh = std::max(m.RowHeight, 1);
    const int pw = m.width() - 24;
    QImage picture = offscreen(pw, m.height() - 1, devicePixelRatioF());
    QPainter p(&picture);
    p.fillRect(0, 0, pw, m.height() - 1, rgb(m.ColorBack));
    p.fillRect(0, 0, m.ColWidth[0], m.height() - 1, rgb(m.ColorFixBack));
    QFont plain(QStringLiteral("Arial"));
    plain.setPixelSize(std::max(m.TextSize, 1));
    QFont bold = plain;
    bold.setBold(true);
    // This call also sets HL, which setListIndex later reads to decide whether to scroll.
    const std::vector<int> drawn = m.rowsToDraw();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int r = drawn[i];
        const int top = static_cast<int>(i) * rh;
        const bool current = r == m.Row;
        // The band leaves the row's top pixel to the grid line: with rows of 20, the third row
        // starts at 40, its band covers 41 to 59 and its text sits on 54.
        if (current) p.fillRect(0, top + 1, m.width(), rh - 1, rgb(m.ColorSel));
        p.setFont(current ? bold : plain);
        p.setPen(rgb(m.ColorFixFore));
        p.drawText(4, top + 14, QString::fromStdString(m.Cell(r, 0)));
        p.setPen(rgb(m.ColorFore));
        p.drawText(m.ColWidth[0] + 4, top + 14, QString::fromStdString(m.Cell(r, 1)));
    }
    // Lines go on after the rows so that no band covers them. Column 0 gets no line of its own;
    // its background sets it apart.
    p.setPen(rgb(m.ColorGrid));
    for (int j = 1; j <= m.Cols - 1; ++j) p.drawLine(m.columnRight(j), 0, m.columnRight(j), m.height() - 1);
    p.drawRect(0, 0, pw, m.height() - 1);
    for (int k = 1; k <= m.lastLine(); ++k) p.drawLine(0, rh * k, pw, rh * k);
    p.end();
    g.drawImage(3, m.HeadHeight, picture);
}

void SamplesGrid::Suv_Repaint(QPainter& g) {
    const SamplesGridModel& m = grid_;
    if (!m.barShown()) return;
    const int left = m.width() - SamplesGridModel::kBarWidth;
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(left + i, m.HeadHeight, left + i, m.height());
    }
    g.setPen(QColor(0x383A41));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRect(left, m.HeadHeight, 16, m.height() - m.HeadHeight), 2, 2);
    g.drawImage(QPoint(m.width() - 17, m.thumbTop()), sampleThumbPicture());
}

void SamplesGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    dragging_ = grid_.MouseDown(at.x(), at.y(), isContextualClick(*event));
}

void SamplesGrid::mouseMoveEvent(QMouseEvent* event) {
    // The button test ends the effect of a drag whose release never arrived.
    if (!dragging_ || event->buttons() == Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    grid_.MouseDrag(at.x(), at.y());
}

void SamplesGrid::mouseReleaseEvent(QMouseEvent* /*event*/) {
    dragging_ = false;
}

void SamplesGrid::wheelEvent(QWheelEvent* event) {
    (void)grid_.MouseWheel(controlWheelDelta(*event));  // the grid never takes the wheel
    // Ignored even when the list has scrolled, so the parent gets the wheel too.
    event->ignore();
}

void SamplesGrid::keyPressEvent(QKeyEvent* event) {
    if (grid_.KeyDown(ParameterWidget::controlKeyCode(event->key(), event->text()))) return event->accept();
    QWidget::keyPressEvent(event);
}

}  // namespace Widgets
