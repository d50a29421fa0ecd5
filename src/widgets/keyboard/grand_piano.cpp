/*
 * Keeps an off-screen picture of the keyboard, which paintEvent copies to the screen. Mouse events
 * go to the model, which finds the key and calls back through drawKey to draw that key into the
 * picture and request an update of its rectangle. The model holds the key states and status_ the
 * text, so makeBuffer can rebuild everything from them after a size change. Drags and releases
 * reach the model only while taken_ is set.
 */
#include "widgets/keyboard/grand_piano.h"

#include <QMouseEvent>
#include <QPainter>

#include <string>

#include "widgets/controls/contextual_click.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

// The picture stems by semitone: the seven white keys by letter, every black key "S".
constexpr const char* kKeyStems = "CSDSEFSGSASB";

// A white key's picture with its pure white made transparent; black keys stay opaque.
QImage keyPicture(int semitone, bool down) {
    // Semitone 1 held down gives key_Sd.bmp, semitone 0 up gives key_Cu.bmp.
    const std::string name = std::string("key_") + kKeyStems[semitone] + (down ? "d" : "u") + ".bmp";
    QImage picture = Skin::picture(name).convertToFormat(QImage::Format_ARGB32);
    if (GrandPianoModel::isBlack(semitone)) return picture;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The mask leaves alpha out of the test. Zero is fully transparent, so what the buffer
            // already holds there stays visible when the key is drawn.
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
        }
    }
    return picture;
}

}  // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent) : QWidget(parent) {
    // This promises Qt that a paint covers the whole widget; paintEvent keeps the promise by
    // filling the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves with no button held arrive only with tracking on, and Key_Over depends on them.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    model_.drawKey = [this](int key, bool down) { drawKey(key, down); };
    // The pictures must be loaded before makeBuffer, which draws the keys from them.
    InitializeMe();
    makeBuffer();
}

void GrandPiano_Class::InitializeMe() {
    for (int s = 0; s < 12; ++s) {
        Key_DN[static_cast<std::size_t>(s)] = keyPicture(s, true);
        Key_UP[static_cast<std::size_t>(s)] = keyPicture(s, false);
    }
}

void GrandPiano_Class::makeBuffer() {
    // At least 1 x 1, because a painter cannot draw on the null image an empty size would give.
    buff_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    buff_.fill(QColor(kBackground));
    Paint_KeyALL();
    drawStatus();
}

void GrandPiano_Class::drawKey(int key, bool down) {
    const int left = GrandPianoModel::kLeft(key);
    const QImage& picture = (down ? Key_DN : Key_UP)[static_cast<std::size_t>(GrandPianoModel::kIndex(key))];
    // A key beyond the right edge is not drawn, but the model keeps its state, so a rebuild at a
    // larger width shows it.
    if (left < 0 || left >= buff_.width()) return;
    QPainter bgh(&buff_);
    bgh.drawImage(left, 0, picture);
    reDrawRect(left, 0, picture.width(), picture.height(), false);
}

void GrandPiano_Class::Paint_KeyALL() {
    if (buff_.isNull()) return;
    QPainter bgh(&buff_);
    for (int key = 0; key <= GrandPianoModel::kLastKey; ++key) {
        const int left = GrandPianoModel::kLeft(key);
        // Left edges grow with the key number, so no later key can fit either.
        if (left >= buff_.width()) break;
        const auto semitone = static_cast<std::size_t>(GrandPianoModel::kIndex(key));
        bgh.drawImage(left, 0, model_.KON(key) ? Key_DN[semitone] : Key_UP[semitone]);
    }
    reDraw(false);
}

void GrandPiano_Class::SetParamerStat(const QString& text) {
    status_ = text;
    drawStatus();
}

void GrandPiano_Class::drawStatus() {
    QPainter bgh(&buff_);
    const QRect strip(0, GrandPianoModel::kStatusTop, buff_.width(), GrandPianoModel::kStatusHeight);
    bgh.fillRect(strip, QColor(kBackground));
    QFont font = bgh.font();
    font.setPixelSize(10);
    bgh.setFont(font);
    bgh.setPen(QColor(kStatusColour));
    bgh.drawText(10, 105, status_);
    reDrawRect(strip.x(), strip.y(), strip.width(), strip.height(), false);
}

void GrandPiano_Class::reDraw(bool /*erase*/) { update(); }

void GrandPiano_Class::reDrawRect(int x, int y, int width, int height, bool /*erase*/) {
    update(QRect(x, y, width, height));
}

void GrandPiano_Class::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), QColor(kBackground));
    p.drawImage(0, 0, buff_);
}

void GrandPiano_Class::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    taken_ = model_.MouseDown(at.x(), at.y(), width(), isContextualClick(*event));
    event->setAccepted(taken_);
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) return model_.MouseMove(at.x(), at.y());
    if (taken_) model_.MouseDrag(at.x(), at.y(), width());
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent* /*event*/) {
    if (!taken_) return;
    taken_ = false;
    model_.MouseUp();
}

// The picture follows the keyboard's width, so a widened window shows the keys it plays.
void GrandPiano_Class::resizeEvent(QResizeEvent* /*event*/) {
    if (buff_.size() != size()) makeBuffer();
}

// A keyboard hidden or robbed of the mouse while a key is held ends the keys the mouse played.
void GrandPiano_Class::hideEvent(QHideEvent* /*event*/) {
    taken_ = false;
    model_.ReleaseMouseKeys();
}

bool GrandPiano_Class::event(QEvent* event) {
    // An ungrab with no taken press is left alone; after a normal release taken_ is already false.
    if (event->type() == QEvent::UngrabMouse && taken_) {
        taken_ = false;
        model_.ReleaseMouseKeys();
    }
    return QWidget::event(event);
}

}  // namespace Widgets
