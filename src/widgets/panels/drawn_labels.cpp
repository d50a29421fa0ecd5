/*
 * Measures and paints three kinds of caption widget. Their setters store the text and queue a
 * paint with update(), so several changes in a row can share one paint. They differ in when the
 * text is measured: LabelClass works out its left edge ahead and keeps it in CapLeft, StatClass
 * breaks its lines on demand and caches them, and MixCatClass measures at each paint. Fonts are
 * built from the public fields on use, so measuring and drawing agree as long as those fields stay
 * the same in between.
 */
#include "widgets/panels/drawn_labels.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/drawing/wrapped_lines.h"
#include "widgets/skin/skin.h"

namespace {

QFont arial(int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // setPointSize accepts only sizes above 0; with FontSize still at 0 the font keeps its default
    // size.
    if (size > 0) font.setPointSize(size);
    font.setBold(bold);
    return font;
}

QFont mixerFont() {
    return arial(8, false);
}

}  // namespace

LabelClass::LabelClass(QWidget* parent) : QWidget(parent) {}

QFont LabelClass::textFont() const {
    return arial(FontSize, Bold);
}

// CapLeft is worked out here and not while painting, so a later change of Centered, Bold, FontSize
// or the width moves the text at the next setCaption. A 40 pixel text in a 100 pixel label starts
// at 30.
void LabelClass::placeCaption() {
    CapLeft = Centered ? centredLeft(width(), QFontMetrics(textFont()).horizontalAdvance(mCaption)) : 4;
}

void LabelClass::setCaption(const QString& text) {
    mCaption = text;
    placeCaption();
    reDraw(false);
}

void LabelClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    placeCaption();
}

bool LabelClass::event(QEvent* e) {
    // Qt polishes a widget before it is first shown, by which time the owner has had the chance to
    // set the font and alignment fields.
    if (e->type() == QEvent::Polish) Event_Open();
    return QWidget::event(e);
}

void LabelClass::reDraw(bool /*erase*/) {
    update();
}

void LabelClass::DrawLCD(QPainter& g) {
    const QImage& panel = Skin::picture("LCD_pic", Skin::screenScale());
    // The source rectangle counts image pixels, so the 160 x 38 panel grows with the pixel ratio:
    // at ratio 2 it is 320 x 76. The target stretches it over the whole label.
    const qreal r = panel.devicePixelRatio();
    g.drawImage(QRectF(0, 0, width(), height()), panel, QRectF(0, 0, 160 * r, 38 * r));
}

// A box with cut corners: the fill and the four lines leave the corner pixels alone.
void LabelClass::DrawBorder(QPainter& g) {
    const int w = width();
    const int h = height();
    g.fillRect(QRect(1, 0, w - 2, h), BackColor);
    g.setPen(QColor(Qt::black));
    g.drawLine(0, 1, 0, h - 2);
    g.drawLine(w - 1, 1, w - 1, h - 2);
    g.drawLine(1, 0, w - 2, 0);
    g.drawLine(1, h - 1, w - 2, h - 1);
}

void LabelClass::PaintMe(QPainter& g) {
    // The backgrounds exclude each other, in this order of precedence: cleared, LCD picture,
    // bordered box, plain fill.
    if (ClearBack) {
        g.setCompositionMode(QPainter::CompositionMode_Clear);
        g.fillRect(rect(), Qt::transparent);
        // Without the return to SourceOver the caption would be drawn in clear mode and erase
        // pixels instead of showing.
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (HasBackGround) {
        DrawLCD(g);
    } else if (HasBorder) {
        DrawBorder(g);
    } else {
        g.fillRect(rect(), BackColor);
    }
    g.setFont(textFont());
    g.setPen(TextColor);
    g.drawText(QPoint(CapLeft, FontSize + 1), mCaption);
}

void LabelClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
    // PaintMore runs last, so what it draws lies over the caption.
    if (handlers.PaintMore) handlers.PaintMore(*this, g);
}

void LabelClass::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void LabelClass::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height() && handlers.Click) handlers.Click(*this);
}

StatClass::StatClass(QWidget* parent) : QWidget(parent) {}

void StatClass::setCaption(const QString& text) {
    mCaption = text;
    reDraw(false);
}

void StatClass::reDraw(bool /*erase*/) {
    update();
}

namespace {

constexpr int kStatLeft = 4;
// A caption squeezed narrower than this (a window made very narrow) is not broken into lines: it
// would take a line for every few letters.
constexpr int kNarrowestWrap = 80;

}  // namespace

QStringList StatClass::ShownLines() const {
    if (!Wrap || width() < kNarrowestWrap) return mCaption.isEmpty() ? QStringList() : QStringList{mCaption};
    // The public fields can change without a setter, so the cache is checked against everything
    // the breaking depends on.
    if (wrapped_.width != width() || wrapped_.fontSize != FontSize || wrapped_.caption != mCaption ||
        wrapped_.maxLines != MaxLines) {
        const QFont font = arial(FontSize, false);
        QStringList lines = Widgets::wrappedLines(mCaption, font, width() - kStatLeft);
        const bool whole = MaxLines <= 0 || lines.size() <= MaxLines;
        if (!whole) {
            // The last line drawn takes the rest of the caption, cut short where the label ends.
            const QString rest = lines.mid(MaxLines - 1).join(' ');
            lines = lines.mid(0, MaxLines - 1);
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width() - kStatLeft));
        }
        wrapped_ = {mCaption, width(), FontSize, MaxLines, lines, whole};
    }
    return wrapped_.lines;
}

bool StatClass::ShowsWhole() const {
    if (!Wrap || width() < kNarrowestWrap) {
        return mCaption.isEmpty() || QFontMetrics(arial(FontSize, false)).horizontalAdvance(mCaption) <= width() - kStatLeft;
    }
    (void)ShownLines();
    return wrapped_.whole;
}

// The first line's baseline where a one-line caption has it, the others a line spacing apart.
int StatClass::neededHeight() const {
    const auto count = static_cast<int>(ShownLines().size());
    if (count == 0) return 0;
    const QFontMetrics metrics(arial(FontSize, false));
    // For FontSize 9, a descent of 3, a line spacing of 14 and three lines this gives 9 + 1 + 3 +
    // 28 = 41.
    return FontSize + 1 + metrics.descent() + metrics.lineSpacing() * (count - 1);
}

void StatClass::PaintMe(QPainter& g) {
    g.setFont(arial(FontSize, false));
    g.setPen(TextColor);
    const int spacing = QFontMetrics(g.font()).lineSpacing();
    // The baseline and spacing here must match neededHeight, or the last line would not fit the
    // height it reports.
    int baseline = FontSize + 1;
    for (const QString& line : ShownLines()) {
        g.drawText(QPoint(kStatLeft, baseline), line);
        baseline += spacing;
    }
}

void StatClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
}

MixCatClass::MixCatClass(QWidget* parent) : QWidget(parent) {
    resize(58, 17);
}

void MixCatClass::SetCatCap(const QString& text) {
    if (text == CatCap) return;  // the plate shows it already
    CatCap = text;
    reDraw(false);
}

void MixCatClass::reDraw(bool /*erase*/) {
    update();
}

int MixCatClass::captionLeft() const {
    return (width() - QFontMetrics(mixerFont()).horizontalAdvance(CatCap)) / 2;
}

// The plate and its caption are clipped to the plate's size, as the caption buffer would.
void MixCatClass::paintEvent(QPaintEvent* /*event*/) {
    const QImage& plate = Skin::picture("MixCat", Skin::screenScale());
    QPainter g(this);
    g.setClipRect(QRect(QPoint(0, 0), Skin::naturalSize(plate)));
    g.drawImage(0, 0, plate);
    g.setFont(mixerFont());
    g.setPen(QColor(0xEAEAEA));
    g.drawText(QPoint(captionLeft(), 11), CatCap);
}
