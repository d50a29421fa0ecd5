/*
 * Draws the algorithm list and passes mouse, wheel and key input to model_, which decides what the
 * input means and which lines are visible. Access through grid() first copies the widget's current
 * size into the model, so its layout and hit tests match the window. Painting asks the model for a
 * plan, draws the rows into an off-screen picture, and then puts the scroll strip over them. The
 * model reports back through the callbacks set in the constructor.
 */
#include "widgets/algorithm/alg_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

constexpr int kPictureLeft = 3;     // the row picture's place in the control
constexpr int kTextLeft = 4;
constexpr int kTextBaseline = 20;   // below a line's top
constexpr int kThumbnailInset = 4;  // the thumbnail's offset right of column 0 and below a line's top
constexpr QRgb kStripOutline = 0x383A41;

const QImage& thumbPicture() {
    return Skin::picture("SuvTmb", Skin::screenScale());
}

AlgGridModel::Key keyOf(int key) {
    switch (key) {
        case Qt::Key_Left: return AlgGridModel::Key::Left;
        case Qt::Key_Up: return AlgGridModel::Key::Up;
        case Qt::Key_Right: return AlgGridModel::Key::Right;
        case Qt::Key_Down: return AlgGridModel::Key::Down;
        default: return AlgGridModel::Key::Other;
    }
}

}  // namespace

AlgGridClass::AlgGridClass(QWidget* parent) : QWidget(parent) {
    // Takes focus by click as well as by Tab; without focus the arrow keys would not arrive.
    setFocusPolicy(Qt::StrongFocus);
    model_.thumbHeight = Skin::naturalSize(thumbPicture()).height();
    // The window's callback is looked up at each call, so it may be set or replaced after
    // construction.
    model_.ValueChanged = [this](int row) {
        if (ValueChanged) ValueChanged(*this, row);
    };
    model_.Pop = [this](int row, int column) {
        if (Pop) Pop(*this, row, column);
    };
    model_.reDraw = [this] { reDraw(false); };
    // repaint() paints at once, whereas reDraw goes through update(), which waits for the event
    // loop and merges requests.
    model_.refresh = [this] { repaint(); };
    model_.Open();
    AlgGG.Constructor();
}

void AlgGridClass::place(const AlgGridPlacement& placement) {
    PlaceAlgGrid(model_, placement);
    resize(kAlgGridWidth, placement.height);
}

void AlgGridClass::ColDisplay(int n) {
    // n is itself used as an index into ColWidth, hence the limit of kMaxCols - 1; a number
    // outside the range changes nothing.
    if (n < 1 || n > std::min(model_.Cols, AlgGridModel::kMaxCols - 1)) return;
    // The width is 4 plus columns 1 to n, without column 0: widths 50 and 60 with n = 2 give 114.
    int w = 4;
    for (int i = 1; i <= n; ++i) w += model_.ColWidth[static_cast<std::size_t>(i)];
    resize(w, height());
    if (isVisible()) reDraw(false);
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void AlgGridClass::reDraw(bool /*erase*/) {
    update();
}

AlgGridModel& AlgGridClass::grid() {
    model_.width = width();
    model_.height = height();
    return model_;
}

void AlgGridClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
}

void AlgGridClass::PaintMe(QPainter& g) {
    RePaint(g);
    Suv_Repaint(g);
}

void AlgGridClass::RePaint(QPainter& g) {
    const AlgGridModel::RowsPlan plan = grid().RePaint();
    // An empty plan would make a null image, on which no painter can work.
    if (plan.pictureWidth <= 0 || plan.pictureHeight <= 0) return;
    const qreal scale = devicePixelRatioF();
    // The image is sized in device pixels, but its ratio lets the drawing below use logical ones:
    // 200 x 100 at scale 2 is stored as 400 x 200.
    QImage picture(QSize(plan.pictureWidth, plan.pictureHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    QPainter p(&picture);
    const int rowHeight = std::max(model_.RowHeight, 1);
    // A new QImage holds undefined pixels, so the whole area is filled before anything else is
    // drawn.
    p.fillRect(QRect(0, 0, plan.pictureWidth, plan.pictureHeight), QColor(model_.ColorBack));
    p.fillRect(QRect(0, 0, model_.ColWidth[0], plan.pictureHeight), QColor(model_.ColorFixBack));
    QFont font("Arial");
    font.setPointSize(std::max(model_.TextSize, 1));
    for (const AlgGridModel::Line& line : plan.lines) {
        if (line.selected) p.fillRect(QRect(0, line.top, width(), rowHeight - 1), QColor(model_.ColorSel));
        font.setBold(line.selected);
        // The painter keeps its own copy of the font, so a changed weight has to be set again for
        // each line.
        p.setFont(font);
        p.setPen(QColor(model_.ColorFixFore));
        // Ids are padded to three digits: 7 is drawn as 007.
        p.drawText(kTextLeft, line.top + kTextBaseline, QString::asprintf("%03d", line.id));
    }
    for (const AlgGridModel::Line& line : plan.lines) {
        const std::optional<std::string> bytes = StoredAlgorithmBytes(line.id);
        if (!bytes) continue;
        // One drawing object serves all lines, so its picture must be drawn before the next SetMe.
        // An id without stored bytes gets no thumbnail.
        AlgGG.SetMe(*bytes);
        p.drawImage(QPoint(model_.ColWidth[0] + kThumbnailInset, line.top + kThumbnailInset), AlgGG.GG);
    }
    // The grid comes last so that selection bars and thumbnails do not cover it.
    p.setPen(QColor(model_.ColorGrid));
    for (const int x : plan.columnLines) p.drawLine(x, 0, x, plan.pictureHeight);
    p.drawRect(0, 0, plan.pictureWidth, plan.pictureHeight);
    for (const int y : plan.rowLines) p.drawLine(0, y, plan.pictureWidth, y);
    p.end();
    g.drawImage(QPoint(kPictureLeft, model_.HeadHeight), picture);
}

void AlgGridClass::Suv_Repaint(QPainter& g) {
    if (!grid().stripShown()) return;
    const int w = width();
    const int top = model_.HeadHeight;
    // Seventeen one-pixel columns darken to the right, from (53, 53, 62) at w - 18 to (5, 5, 14)
    // at w - 2.
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(w - 18 + i, top, w - 18 + i, height());
    }
    g.setPen(QColor(kStripOutline));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRect(w - 18, top, 16, height() - top), 2, 2);
    // Drawn after the shading and the outline so that the thumb lies on top of both.
    g.drawImage(QPoint(w - 17, model_.thumbTop()), thumbPicture());
}

void AlgGridClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (grid().MouseDown(at.x(), at.y(), isContextualClick(*event))) {
        event->accept();
    } else {
        // An ignored press goes on to the parent widget.
        event->ignore();
    }
}

void AlgGridClass::mouseMoveEvent(QMouseEvent* event) {
    // With mouse tracking on, moves arrive without a button held; those are no drag.
    if (event->buttons() == Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    grid().MouseDrag(at.x(), at.y());
}

// One row per wheel event, whatever its size; the wheel is left to the window as well.
void AlgGridClass::wheelEvent(QWheelEvent* event) {
    grid().MouseWheel(controlWheelDelta(*event));
    event->ignore();
}

void AlgGridClass::keyPressEvent(QKeyEvent* event) {
    grid().KeyDown(keyOf(event->key()));
    // The key is left to the parent as well, even when the model has acted on it.
    event->ignore();
}

}  // namespace Widgets
