/*
 * Draws a zone as one line into the off-screen picture IMG, which paintEvent only copies to the
 * screen. SetZone redraws the whole line from five zone values; after that, note markers are
 * painted over the small keyboard and wiped again from the saved picture keys_. Mouse presses draw
 * an edge into the same picture and end in the Click or Pop handler.
 */
#include "editors/setup/zone/zone_summary_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include "codec/midi_codec.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/keyboard/key_range_strip.h"
#include "widgets/panels/screen_picture.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/skin.h"

namespace {

using namespace ZoneSummaryStrip;

// The y of drawText is the baseline of the letters, not their top.
constexpr int kBaseline = 13;
constexpr QRgb kBackground = 0x131316;
constexpr QRgb kKeyNameColour = 0xFFFFF0;

void text(QPainter& p, int x, int y, int size, bool bold, QRgb colour, const QString& s) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);  // the framework's points, at 72 to the inch
    font.setBold(bold);
    p.setFont(font);
    p.setPen(QColor(colour));
    p.drawText(QPoint(x, y), s);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// The frame behind the key names, the same for every strip: made once for the screen's scale and
// shared.
const QImage& keyNameFrame() {
    static QImage frame;
    static qreal madeFor = 0;
    const qreal scale = Skin::screenScale();
    // Made again when the screen scale differs from the one it was made for.
    if (frame.isNull() || madeFor != scale) {
        frame = Visual_Par_Module::DrawBevelGlobal(32, 14, scale);
        madeFor = scale;
    }
    return frame;
}

}  // namespace

// The strip's picture and the key names' frame are made when the strip first draws: a setup
// browser that is never shown makes neither.
ZoneSummaryClass::ZoneSummaryClass(QWidget* parent, int index) : QWidget(parent), Index(index) {
    resize(kWidth, kHeight + 2);
}

// All drawing goes through here, so the first drawing creates the picture. paintEvent tests IMG
// itself and therefore never creates one.
QImage& ZoneSummaryClass::picture() {
    if (IMG.isNull()) IMG = Widgets::transparentScreenPicture(kWidth, kHeight);
    return IMG;
}

void ZoneSummaryClass::reDraw(bool /*erase*/) { update(); }

void ZoneSummaryClass::reDrawRect(int x, int y, int width, int height, bool /*erase*/) { update(x, y, width, height); }

QImage ZoneSummaryClass::SetKeyZone() const { return KeyRangeStrip::picture(KeyL, KeyR); }

void ZoneSummaryClass::SetZone(const std::array<int, 5>& values) {
    const ZoneTexts z = ReadZone(values);
    Chan = z.Chan;
    {
        // The inner block ends this painter before drawTexts opens its own; a QImage can have only
        // one active painter at a time.
        QPainter p(&picture());
        p.fillRect(QRect(0, 0, kWidth, kHeight), QColor(kBackground));
    }
    if (!z.shown) return;  // a program beyond the store: only the background, the texts stay
    mProgName = q(z.mProgName);
    mCatM = q(z.mCatM);
    mChan = q(z.mChan);
    mBnPr = q(z.mBnPr);
    KeyL = z.KeyL;
    KeyR = z.KeyR;
    drawTexts(z);
    reDraw(false);
}

void ZoneSummaryClass::drawTexts(const ZoneTexts& z) {
    QPainter p(&picture());
    const QImage& panel = Skin::picture("LCD_pic", Skin::screenScale());
    const qreal r = panel.devicePixelRatio();
    // The source rectangle counts image pixels, the target logical ones. At a ratio of 2 the part
    // taken is 320 x 76 pixels, stretched into 334 x 18.
    p.drawImage(QRectF(20, 0, 334, 18), panel, QRectF(0, 0, 160 * r, 38 * r));
    const ZoneNumber number = NumberOf(Index);
    text(p, number.x, kBaseline, 11, false, 0xC0C0C0, q(number.text));
    text(p, 26, kBaseline, 11, true, 0x000000, mBnPr);
    text(p, 110, kBaseline, 11, true, 0x000000, mProgName);
    text(p, 80, kBaseline, 11, false, 0x000000, q(z.idText));
    text(p, 314, kBaseline, 10, false, 0x000000, mChan);
    text(p, 230, kBaseline, 10, false, 0x4A4A4A, mCatM);
    // Kept after drawing, because ResetKeyNoteSm restores single keys from this unmarked copy.
    keys_ = SetKeyZone();
    p.drawImage(kKeyboardLeft, 1, keys_);
    if (LabP.isNull()) LabP = keyNameFrame();
    p.drawImage(362, 1, LabP);
    p.drawImage(666, 1, LabP);
    text(p, 365, 12, 11, false, kKeyNameColour, q(z.lowName));
    text(p, 669, 12, 11, false, kKeyNameColour, q(z.highName));
    // SetKeyNoteSm fills its markers with pen_, so this sets their colour.
    pen_ = QColor(kKeyNameColour);
}

// With refresh false the marker is in the picture but reaches the screen only with a later paint.
void ZoneSummaryClass::SetKeyNoteSm(int note, bool refresh) {
    const int x = markers_.Set(note);
    {
        QPainter p(&picture());
        p.fillRect(QRect(x, kMarkerTop, kMarkerWidth, kMarkerHeight), pen_);
    }
    if (refresh) reDrawRect(x, kMarkerTop, kMarkerWidth, kMarkerHeight, false);
}

void ZoneSummaryClass::ResetKeyNoteSm(int note) {
    const int x = kKeyboardLeft + KeyLeft(note);
    if (!keys_.isNull()) {
        QPainter p(&picture());
        // Source mode replaces the marker's pixels outright; blending would let the marker show
        // through wherever the key picture is not opaque.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal r = keys_.devicePixelRatio();
        // Converts strip coordinates to pixels of keys_. The keyboard was drawn at kKeyboardLeft
        // and y = 1, so both offsets come off first: a key 10 to the right of the keyboard's left
        // edge starts at pixel 20 when r is 2.
        const QRectF from((x - kKeyboardLeft) * r, (kMarkerTop - 1) * r, kMarkerWidth * r, kMarkerHeight * r);
        p.drawImage(QRectF(x, kMarkerTop, kMarkerWidth, kMarkerHeight), keys_, from);
    }
    repaint(x, kMarkerTop, kMarkerWidth, kMarkerHeight);
}

void ZoneSummaryClass::ResetKeys() {
    const std::array<bool, MIDI_codec_Module::kNotes> marked = markers_.TakeAll();
    // Restores only the keys that were marked, each with its own small repaint.
    for (int note = 0; note < MIDI_codec_Module::kNotes; ++note) {
        if (marked[static_cast<std::size_t>(note)]) ResetKeyNoteSm(note);
    }
}

void ZoneSummaryClass::line(QPainter& p, QRgb colour, int x1, int y1, int x2, int y2) {
    pen_ = QColor(colour);
    p.setPen(pen_);
    p.drawLine(x1, y1, x2, y2);
}

void ZoneSummaryClass::paintEvent(QPaintEvent* /*event*/) {
    if (IMG.isNull()) return;  // nothing drawn yet: the strip is still transparent
    QPainter g(this);
    g.drawImage(0, 0, IMG);
}

void ZoneSummaryClass::mousePressEvent(QMouseEvent* event) {
    // A contextual click leaves pressed_ unset, so its release does not also count as a Click.
    if (Widgets::isContextualClick(*event)) {
        event->ignore();
        if (handlers.Pop) handlers.Pop(*this);
        return;
    }
    pressed_ = true;
    const int w = width();
    const int h = height();
    {
        // The painter ends with its block, before repaint calls paintEvent at once and copies the
        // picture.
        QPainter p(&picture());
        line(p, 0x808080, 1, 0, w - 1, 0);
        line(p, 0x808080, 0, 1, 0, h - 1);
        line(p, 0xCCCCCC, 1, h - 2, w - 1, h - 2);
        line(p, 0xCCCCCC, w - 1, 1, w - 1, h);
    }
    repaint();
}

void ZoneSummaryClass::mouseReleaseEvent(QMouseEvent* event) {
    // Needs both a press taken by this strip and the left button.
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    {
        QPainter p(&picture());
        line(p, 0x0B131A, 1, height() - 2, width() - 1, height() - 2);
    }
    repaint();
    // Comes last, when pressed_ is cleared and the released look is already on the screen.
    if (handlers.Click) handlers.Click(*this);
}
