/*
 * Notes are painted as bars into an off-screen picture, and a paint event just copies that picture
 * to the screen. Bars therefore accumulate until Reset paints the picture dark again. The picture
 * must exist first: before the strip opens, notes and resets draw nothing.
 */
#include "widgets/panels/note_indicator.h"

#include <QEvent>
#include <QPainter>

#include <array>

#include "widgets/panels/key_range_strip_columns.h"

namespace {

using KeyRangeStrip::kOctaveWidth;
constexpr std::array<int, 12> kSemitoneOffset = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
constexpr QRgb kDark = 0x1A1A1A;
constexpr QRgb kBar = 0x00FFFF;

}  // namespace

NoteIndClass::NoteIndClass(QWidget* parent) : QWidget(parent) {}

std::optional<int> NoteIndClass::barLeft(int note) {
    // Notes come from outside; one outside the MIDI range would index past the offset table.
    if (note < 0 || note > 127) return std::nullopt;
    // Note 60 gives 25 * 5 + 0 = 125, and note 59 gives 25 * 4 + 25 = 125 as well. The highest,
    // 127, gives 250 + 15 = 265.
    return kOctaveWidth * (note / 12) + kSemitoneOffset[static_cast<std::size_t>(note % 12)];
}

void NoteIndClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    mHeight = height();
    BUFF = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    fillDark();
}

void NoteIndClass::set_Left(int note) {
    // Stored before the checks, so it also keeps a note that gets no bar.
    Key_Left = note;
    const std::optional<int> x = barLeft(note);
    if (!x || BUFF.isNull()) return;
    QPainter(&BUFF).fillRect(QRect(*x, 0, kBarWidth, mHeight), QColor(kBar));
    reDrawRect(*x, 0, kBarWidth, mHeight, false);
}

void NoteIndClass::Reset() {
    fillDark();
    reDraw(false);
}

void NoteIndClass::reDraw(bool /*erase*/) {
    update();
}

void NoteIndClass::reDrawRect(int x, int y, int width, int height, bool /*erase*/) {
    update(x, y, width, height);
}

void NoteIndClass::fillDark() {
    if (BUFF.isNull()) return;
    QPainter(&BUFF).fillRect(QRect(0, 0, BUFF.width(), mHeight), QColor(kDark));
}

bool NoteIndClass::event(QEvent* event) {
    // Polish comes before the widget is first shown, so the picture is ready for the first paint.
    // The event still goes on to QWidget.
    if (event->type() == QEvent::Polish) Event_Open();
    return QWidget::event(event);
}

void NoteIndClass::paintEvent(QPaintEvent* /*event*/) {
    if (BUFF.isNull()) return;
    QPainter(this).drawImage(QPoint(0, 0), BUFF);
}
