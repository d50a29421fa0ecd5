/*
 * Paints the editor and turns Qt mouse and wheel events into calls on the model, which owns the
 * keys. The model answers through the hooks set in the constructor, which schedule or force a
 * paint, give the left edge, and pass its events on with this widget as first argument. Painting
 * also writes to the model: PaintRange stores a row's handle positions, and PaintPiano lights the
 * keyboard from those stored for the current row.
 */
#include "widgets/keyboard/keyboard_range_editor.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "params/text/key_names.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

constexpr QRgb kBar = 0x15557C;
constexpr QRgb kStrip = 0x46BAFF;
constexpr QRgb kHandle = 0xFF7F00;
constexpr QRgb kLabelText = 0xFFFFF0;
constexpr int kLabelWidth = 33;
constexpr int kLabelHeight = 15;
constexpr int kFontSize = 11;

const QImage& octave(bool dark) {
    return Skin::picture(dark ? "OctaveSM12D" : "OctaveSM12", Skin::screenScale());
}

// A filled rectangle with a 1 px black frame on its edge.
void box(QPainter& g, const QRect& r, QRgb fill) {
    g.fillRect(r, QColor(fill));
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    // A 1 px pen makes drawRect cover one pixel more than the rectangle's width and height, so it
    // is shrunk by one to keep the frame inside r.
    g.drawRect(r.adjusted(0, 0, -1, -1));
}

// The octave tiles from keyboard x `from` up to `to`, at (PP, 0).
void tiles(QPainter& g, int pp, int from, int to, bool dark) {
    if (to <= from) return;
    g.save();
    g.setClipRect(QRect(pp + from, 0, to - from, KeyZoneModel::kKeyboardHeight));
    // Tiles start at 0, 49 and so on up to 490, whatever `from` is, so that the keys stay aligned;
    // the clip keeps just the part wanted and cuts the last tile, which would run on to 539.
    for (int x = 0; x <= 520; x += KeyZoneModel::kOctaveWidth) {
        g.drawImage(QRect(pp + x, 0, KeyZoneModel::kOctaveWidth, KeyZoneModel::kKeyboardHeight), octave(dark));
    }
    g.restore();
}

}  // namespace

KeyZoneClass::KeyZoneClass(QWidget* parent, int rows) : QWidget(parent) {
    setMouseTracking(true);
    model_.ChannelCount = rows;
    model_.repaintRequest = [this](bool erase) { reDraw(erase); };
    // repaint() paints a visible widget before it returns, where reDraw leaves the paint to the
    // event loop, so a drag step shows at once.
    model_.refresh = [this] { repaint(); };
    model_.left = [this] { return x(); };
    model_.ValueChangedL = [this](int row) {
        if (ValueChangedL) ValueChangedL(*this, row);
    };
    model_.ValueChangedR = [this](int row) {
        if (ValueChangedR) ValueChangedR(*this, row);
    };
    model_.ZonePointer = [this](bool shown, int x) {
        if (ZonePointer) ZonePointer(*this, shown, x);
    };
    // The control opens with its window's layout: Initialize runs here, before the window shows any
    // range (a later show must not bring the high keys back to 127).
    Initialize();
}

// Call it after a change of row count and before setting ranges, as it puts the shown rows' high
// keys back to 127. One row gives a size of 596 x 59.
void KeyZoneClass::Initialize() {
    model_.Initialize();
    resize(model_.W, model_.H);
    reDraw(false);
}

std::int64_t KeyZoneClass::ValueL(int index) const {
    return model_.isRow(index) ? model_.ValueL[index] : 0;
}

std::int64_t KeyZoneClass::ValueR(int index) const {
    return model_.isRow(index) ? model_.ValueR[index] : 0;
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void KeyZoneClass::reDraw(bool /*erase*/) {
    update();
}

void KeyZoneClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Repaint(g);
}

void KeyZoneClass::Repaint(QPainter& g) {
    PaintPiano(g);
    for (int i = 0; i < model_.rows(); ++i) PaintRange(g, i);
}

// The keyboard lit between the current row's markers and dark on either side of them.
void KeyZoneClass::PaintPiano(QPainter& g) {
    const int from = model_.lightFrom();
    // SetValueLR can store a low key above the high one. Raising `to` then leaves the lit part
    // empty and lets the dark parts meet at `from` without overlapping.
    const int to = std::max(from, model_.lightTo());
    tiles(g, model_.PP, 0, from, true);
    tiles(g, model_.PP, from, to, false);
    tiles(g, model_.PP, to, KeyZoneModel::kKeyboardWidth, true);
}

void KeyZoneClass::PaintRange(QPainter& g, int index) {
    if (!model_.isRow(index)) return;
    model_.placeRow(index);
    const int pp = model_.PP;
    const int low = static_cast<int>(model_.PoLValue[index]);
    const int high = static_cast<int>(model_.PoRValue[index]);
    g.save();
    // From here y counts from the top of the row's band: row 2 starts at 40 + 17 * 2 = 74.
    g.translate(0, KeyZoneModel::kRowsTop + KeyZoneModel::kRowPitch * index);
    box(g, QRect(pp, 0, KeyZoneModel::kKeyboardWidth, KeyZoneModel::kRowHeight), kBar);
    box(g, QRect(low, 6, high - low + 4, 6), kStrip);
    box(g, QRect(low, 0, 6, KeyZoneModel::kRowHeight), kHandle);
    box(g, QRect(high, 0, 5, KeyZoneModel::kRowHeight), kHandle);
    g.fillRect(QRect(0, 0, kLabelWidth, kLabelHeight), Qt::black);
    // The right label starts at 35 + 528 = 563, just past the keyboard's end at 561, and its 33 px
    // reach the control's edge at 596.
    g.fillRect(QRect(pp + 528, 0, kLabelWidth, kLabelHeight), Qt::black);
    QFont font = g.font();
    font.setPixelSize(kFontSize);
    g.setFont(font);
    g.setPen(QColor(kLabelText));
    g.drawText(3, 12, QString::fromStdString(Key_Piano_Module::KEYLIST(model_.ValueL[index])));
    g.drawText(pp + 531, 12, QString::fromStdString(Key_Piano_Module::KEYLIST(model_.ValueR[index])));
    // Needed before PaintPiano, which draws at the control's y 0 and not at the row's.
    g.restore();
    // placeRow may have just moved the current row's markers, and the keyboard painted at the
    // start of Repaint was lit from the earlier ones, so it is painted again.
    PaintPiano(g);
}

void KeyZoneClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    dragging_ = event->button() == Qt::LeftButton && model_.MouseDown(at.x(), at.y());
}

void KeyZoneClass::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_ && event->buttons().testFlag(Qt::LeftButton)) {
        model_.MouseDrag(at.x(), at.y());
        // MouseMove must not run during a drag: it makes the row under the pointer current, and
        // MouseDrag writes to the current row, so the drag would jump between rows.
        return;
    }
    if (model_.MouseMove(at.x(), at.y())) {
        setCursor(Qt::SizeHorCursor);
    } else {
        unsetCursor();
    }
}

void KeyZoneClass::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    const QPoint at = event->position().toPoint();
    model_.MouseUp(at.x(), at.y());
}

void KeyZoneClass::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    model_.MouseWheel(at.x(), at.y(), event->angleDelta().x(), controlWheelDelta(*event));
    // Ignored whether or not a key moved, so the parent gets the wheel too.
    event->ignore();
}

}  // namespace Widgets
