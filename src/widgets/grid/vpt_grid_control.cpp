/*
 * Paints the table in two stages and feeds input to its model. A full paint builds a new frame
 * buffer, draws each visible cell into its column's picture, copies that into the buffer, adds the
 * grid lines and puts the buffer on screen; the scroll strip is then painted straight onto the
 * widget. RefreshCell takes a shorter path: it redraws one cell in the existing buffer and shows
 * the buffer as it is. Initialize must come first, since cells without a picture are skipped, and
 * the model needs the widget's current size before it works out pages or rows.
 */
#include "platform/data/array_index.h"
#include "widgets/grid/vpt_grid_control.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstddef>

#include "model/speech/speech_module.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/drawing/bevel_face_cache.h"
#include "widgets/grid/grid_painting.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/windows/window_key_events.h"

namespace Widgets {

namespace {

using platform::at;

// The low 24 bits are read as red, green, blue from the top down: 0xC6C600 is red C6, green C6,
// blue 0.
QColor colour(std::uint32_t c) { return QColor::fromRgb(static_cast<QRgb>(c & 0xFFFFFFu)); }

// Lines that include both end points.
void hline(QPainter& g, int x1, int x2, int y, const QColor& c) {
    // The + 1 takes in the far end: from 0 to 9 is 10 pixels. The ends may come in either order.
    g.fillRect(QRect(std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1), c);
}
void vline(QPainter& g, int x, int y1, int y2, const QColor& c) {
    g.fillRect(QRect(x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1), c);
}

// A picture of w x h screen pixels at the screens' scale, so that text stays crisp.
QImage newPicture(int w, int h) {
    // An empty size gives a null image, which the drawing methods test for before they open a
    // painter on it.
    if (w <= 0 || h <= 0) return {};
    return Skin::Painters::blank(w, h, Skin::screenScale());
}

BevelFaces::Base faceBase(const VptGridModel& m, int set) {
    const auto& c = m.RGB_C[at(std::clamp(set, 0, 5))];
    return {c[0], c[1], c[2]};
}

}  // namespace

VptGridControl::VptGridControl(QWidget* parent)
    : QWidget(parent), cellPic_(VptGridModel::kColumnCells) {
    setFocusPolicy(Qt::StrongFocus);
    model_.ThumbHeight = Skin::naturalSize(Skin::picture(GridPainting::kThumbPicture)).height();
    model_.RepaintRequest = [this](bool erase) { reDraw(erase); };
    // repaint() paints before it returns, so a new selection is on screen before the model goes on
    // to raise Pop.
    model_.RepaintNow = [this] { repaint(); };
}

void VptGridControl::Initialize(const std::vector<int>& widths, int count) {
    model_.Initialize(widths, count);
    for (int c = 0; c < model_.Cols; ++c) {
        // The pictures keep the size they get here, so a change of column widths or row height
        // needs another Initialize.
        cellPic_[at(c)] = newPicture(model_.cellPicWidth(c), model_.cellPicHeight(c));
    }
}

void VptGridControl::SetValue(int row, bool scroll) {
    // Scrolling to the row divides the control's height into pages, so the model must have the
    // present height first.
    syncSize();
    model_.SetValue(row, scroll);
}

void VptGridControl::SetRow(int row) { model_.SetRow(row); }

void VptGridControl::Increment(int step) {
    syncSize();
    model_.Increment(step);
}

void VptGridControl::TopIndex(int top) { model_.TopIndex(top); }

int VptGridControl::CalculateTopInd() {
    syncSize();
    return model_.CalculateTopInd();
}

void VptGridControl::ResizeMe(int height, int width) {
    syncSize();
    const int h = model_.ResizeMe(height, width);
    resize(this->width(), h);
    // Qt may hold the widget to its minimum or maximum size, so the model takes back the height
    // that was really set.
    syncSize();
}

void VptGridControl::reDraw(bool /*erase*/) {
    // Every paint covers the whole control, so there is nothing to erase first.
    update();
}

void VptGridControl::SuV_Drag(int y) {
    syncSize();
    model_.SuV_Drag(y);
}

void VptGridControl::PicDn(QPainter& g, int set, int left, int top, int width, int height) const {
    const QRect cell(left, top, width, height);
    BevelFaces::paint(g, cell, faceBase(model_, set), BevelFaces::pressedLook(true));
}

void VptGridControl::PicUp(QPainter& g, int set, int left, int top, int width, int height) const {
    const QRect cell(left, top, width, height);
    BevelFaces::paint(g, cell, faceBase(model_, set), BevelFaces::raisedLook(BevelFaces::kShadedRows, false));
}

QImage& VptGridControl::CellPic(int column) {
    return cellPic_[at(std::clamp(column, 0, VptGridModel::kColumnCells - 1))];
}

void VptGridControl::RePaint(QPainter& g) {
    const VptGridModel& m = model_;
    model_.updateSFactor();
    picBuf_ = newPicture(width() - VptGridModel::kBufferMargin, height() - 1);
    if (picBuf_.isNull()) return;
    {
        // This painter must end before DrawCell opens its own on the same buffer, as an image
        // takes one active painter at a time. The block's end sees to that.
        QPainter b(&picBuf_);
        b.fillRect(picBuf_.rect(), colour(m.Color_BackGrd));
        b.fillRect(QRect(0, 0, m.ColWidth[0], height() - 1), colour(m.Color_Back[0]));
    }
    const int last = m.lastSlot();
    for (int j = 0; j <= last; ++j) {
        const int r = m.IndexTop + j;
        // lastSlot() does not take IndexTop into account, so the rows can run out early: with 20
        // rows, IndexTop 15 and a last slot of 10, slot 5 would be row 20 and ends the loop.
        if (r > m.Rows - 1) break;
        for (int c = 0; c < m.Cols; ++c) {
            if (m.ColWidth[at(c)] >= 1) DrawCell(c, r, r == m.Row, m.rowTop(r));
        }
    }
    {
        // The lines come after the cells, whose pictures would otherwise cover them.
        QPainter b(&picBuf_);
        gridLines(b, last);
    }
    g.drawImage(QPoint(0, 0), picBuf_);
}

void VptGridControl::gridLines(QPainter& g, int last) {
    const VptGridModel& m = model_;
    const QColor c = colour(m.ColorGrid);
    const int w = width() - VptGridModel::kBufferMargin;
    const int h = height() - 1;
    for (int k = 1; k <= m.Cols - 1; ++k) vline(g, m.ColLeft[at(k + 1)], 0, h, c);
    hline(g, 0, w - 1, 0, c);
    hline(g, 0, w - 1, h - 1, c);
    vline(g, 0, 0, h - 1, c);
    vline(g, w - 1, 0, h - 1, c);
    for (int j = 0; j <= last; ++j) hline(g, 0, w, m.RowHeight * (j + 1), c);
}

void VptGridControl::drawCaption(QPainter& g, int column, int row, bool selected, int x, int baseline) {
    QFont font(QStringLiteral("Arial"));
    // Qt takes only pixel sizes above 0.
    font.setPixelSize(std::max(model_.TextSize, 1));
    font.setBold(selected);
    g.setFont(font);
    g.setPen(colour(selected ? model_.Color_ForeSel[at(column)] : model_.Color_Fore[at(column)]));
    const QString text =
        model_.GetCaption ? QString::fromStdString(model_.GetCaption(row, column)) : QString();
    // A negative x asks for centring, measured in the font in use, bold included. In a column 100
    // wide, a text of 40 starts at 30; a text wider than the column loses both ends.
    if (x < 0) x = (model_.ColWidth[at(column)] - QFontMetrics(font).horizontalAdvance(text)) / 2;
    g.drawText(x, baseline, text);
}

void VptGridControl::DrawCell(int column, int row, bool selected, int y) {
    if (column < 0 || column >= model_.Cols) return;
    // A slider cell takes no notice of selected: its background is the host's and its caption is
    // drawn as unselected.
    if (model_.isSlider(column)) {
        DrawSliderH(column, row, y);
        return;
    }
    QImage& pic = cellPic_[at(column)];
    if (pic.isNull() || picBuf_.isNull()) return;
    {
        QPainter g(&pic);
        const std::uint32_t back = selected ? model_.Color_BackSel[at(column)] : model_.Color_Back[at(column)];
        // All rows of a column share one picture, so the fill must cover what the row drawn before
        // left in it.
        g.fillRect(QRect(0, 0, model_.ColWidth[at(column)], model_.RowHeight), colour(back));
        const int x = model_.ColCentred[at(column)] ? -1 : 5;
        // The baseline centres the text by its pixel size: RowHeight 18 and TextSize 12 give 3 +
        // 12 = 15.
        drawCaption(g, column, row, selected, x, (model_.RowHeight - model_.TextSize) / 2 + model_.TextSize);
    }
    QPainter b(&picBuf_);
    b.drawImage(QPoint(model_.ColLeft[at(column)], y), pic);
}

void VptGridControl::DrawSliderH(int column, int row, int y) {
    QImage& pic = cellPic_[at(column)];
    if (pic.isNull() || picBuf_.isNull()) return;
    {
        QPainter g(&pic);
        if (GetPicture) {
            // Save and restore keep a pen, clip or transform set by the host from reaching the
            // caption drawn next.
            g.save();
            GetPicture(g, column, row);
            g.restore();
        }
        drawCaption(g, column, row, false, -1, model_.TextSize + 22);
    }
    QPainter b(&picBuf_);
    b.drawImage(QPoint(model_.ColLeft[at(column)], y), pic);
}

void VptGridControl::Suv_Repaint(QPainter& g) {
    const int x0 = width() - VptGridModel::kStripOffset;
    const int h = height();
    if (!model_.scrollShown()) {
        g.fillRect(QRect(x0, 0, 17, h), colour(model_.Color_BackGrd));
        return;
    }
    g.save();
    // From here on x 0 is the strip's left edge, which is where the track, the thumb and the clip
    // start.
    g.translate(x0, 0);
    g.setClipRect(QRect(0, 0, 17, h));
    GridPainting::ScrollTrack(g, h);
    // thumbTop() divides by SFactor, so the factor must match the current row count and height
    // first.
    model_.updateSFactor();
    GridPainting::ScrollThumb(g, model_.thumbTop());
    g.restore();
}

void VptGridControl::RefreshCell(int column, int row) {
    syncSize();
    if (picBuf_.isNull() || column < 0 || column >= model_.Cols || model_.ColWidth[at(column)] < 1) return;
    const int y = model_.rowTop(row);
    // Rows above the top line, past the last row or below the buffer have no place on screen.
    if (row < model_.IndexTop || row > model_.Rows - 1 || y >= height() - 1) return;
    DrawCell(column, row, row == model_.Row, y);
    // The flag tells paintEvent to copy the buffer without composing it. It holds only for this
    // call, so the paint must be the immediate repaint(); one queued by update() would come after
    // the flag is cleared.
    bufferCurrent_ = true;
    repaint(QRect(model_.ColLeft[at(column)], y, model_.ColWidth[at(column)], model_.RowHeight));
    bufferCurrent_ = false;
}

void VptGridControl::paintEvent(QPaintEvent* /*event*/) {
    syncSize();
    QPainter g(this);
    if (bufferCurrent_ && !picBuf_.isNull()) {
        g.drawImage(QPoint(0, 0), picBuf_);
    } else {
        RePaint(g);
    }
    Suv_Repaint(g);
}

void VptGridControl::syncSize() {
    model_.Width = width();
    model_.Height = height();
}

bool VptGridControl::event(QEvent* event) {
    syncSize();
    // The size is in the model by now, so the handlers called from here need not set it
    // themselves.
    return QWidget::event(event);
}

void VptGridControl::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The model says false when no drag is to follow, such as a press on the row already selected;
    // moves and the release are then kept from it.
    pressTaken_ = model_.Event_MouseDown(p.x(), p.y(), isContextualClick(*event));
    event->accept();
}

void VptGridControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (pressTaken_ && event->buttons() != Qt::NoButton) model_.Event_MouseDrag(p.x(), p.y());
    event->accept();
}

void VptGridControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (pressTaken_) model_.Event_MouseUp(p.x(), p.y());
    pressTaken_ = false;
    event->accept();
}

void VptGridControl::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    // The model answers true for each wheel event, so the wheel does not pass on to a parent, even
    // at the top of the list.
    event->setAccepted(model_.Event_MouseWheel(p.x(), p.y(), event->angleDelta().x(), controlWheelDelta(*event)));
}

void VptGridControl::keyPressEvent(QKeyEvent* event) {
    if (model_.Event_KeyDown(WindowKeyEvents::keyText(*event))) {
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void VptGridControl::focusInEvent(QFocusEvent* event) {
    Speech_Module::Talk(model_.iTalk);
    QWidget::focusInEvent(event);
}

}  // namespace Widgets
