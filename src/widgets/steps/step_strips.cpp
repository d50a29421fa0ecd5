/*
 * Draws three strips: a grid of lights, a row of arrow buttons and a row of captions. Each has a
 * model that gives the places, while the widget paints; the lights and arrows also pass their
 * model's events on to the host's callbacks. The lights are drawn afresh at every paint, whereas
 * arrows and captions are drawn into images when they change, and paintEvent copies those to the
 * screen.
 */
#include "widgets/steps/step_strips.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

const QImage& skinPicture(const std::string& name) {
    return Skin::picture(name, Skin::screenScale());
}

QImage newStripPicture(int w, int h) {
    const qreal scale = Skin::screenScale();
    // At least one pixel each way, so a zero size still gives an image and isNull can stand for
    // not made yet. The pixels start undefined; callers fill them before use.
    QImage image(QSize(std::max(w, 1), std::max(h, 1)) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace

PatGridClass::PatGridClass(QWidget* parent) : QWidget(parent) {
    model_.Click = [this](int row, int col) {
        if (Click) Click(row, col);
    };
    model_.repaintRequest = [this] { reDraw(false); };
    model_.setWidth = [this](int w) { resize(w, height()); };
}

void PatGridClass::reDraw(bool /*erase*/) {
    update();
}

void PatGridClass::PaintMe(QPainter& g) {
    for (int c = 0; c < model_.Cols; ++c) {
        for (int r = 0; r < model_.Rows; ++r) PaintStep(g, r, c);
    }
}

void PatGridClass::PaintStep(QPainter& g, int row, int col) {
    g.drawImage(QPoint(model_.lightLeft(col), model_.lightTop(row)), skinPicture(model_.pictureName(row, col)));
}

void PatGridClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintMe(g);
}

// The press is declined: no drag or release follows.
void PatGridClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    model_.MouseDown(at.x(), at.y());
    // Qt passes an ignored press on to the parent widget.
    event->ignore();
}

SlidButClass::SlidButClass(QWidget* parent, int orient) : QWidget(parent) {
    model_.Orient = orient;
    model_.Click = [this](int step) {
        if (Click) Click(step);
    };
    model_.MouseUpAct = [this](int step) {
        if (MouseUpAct) MouseUpAct(step);
    };
    model_.paintStep = [this](int step, bool pressed, bool show) { PaintStep(step, pressed, show); };
    model_.setWidth = [this](int w) { resize(w, height()); };
}

void SlidButClass::makeBuffer() {
    // The size is noted so that paintEvent can tell when the buffer no longer fits. The new buffer
    // is blank, so the arrows have to be painted again.
    gWidth = width();
    gHeight = height();
    BUFF = newStripPicture(gWidth, gHeight);
    BUFF.fill(QColor(kStripColour));
}

void SlidButClass::PaintStep(int step, bool pressed, bool show) {
    if (BUFF.isNull()) makeBuffer();
    const QImage& arrow = skinPicture(model_.pictureName(pressed));
    const QSize size = Skin::naturalSize(arrow);
    const int x = model_.arrowLeft(step);
    QPainter g(&BUFF);
    // Clears the place first, or the picture drawn before would show through any transparent parts
    // of the arrow.
    g.fillRect(QRect(QPoint(x, 0), size), QColor(kStripColour));
    g.drawImage(QPoint(x, 0), arrow);
    g.end();
    // With show false only the buffer changes and the screen waits for a later update.
    if (show) reDrawRect(x, 0, size.width(), size.height(), false);
}

void SlidButClass::reDrawRect(int x, int y, int w, int h, bool /*erase*/) {
    update(x, y, w, h);
}

// The buffer holds the pressed arrow while a button is held; a paint at an unchanged size shows it
// as it stands.
void SlidButClass::paintEvent(QPaintEvent* /*event*/) {
    if (BUFF.isNull() || width() != gWidth || height() != gHeight) {
        makeBuffer();
        PaintMe();
    }
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

// The press is taken, so that the release follows wherever the pointer goes.
void SlidButClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    model_.MouseDown(at.x(), at.y());
    event->accept();
}

void SlidButClass::mouseReleaseEvent(QMouseEvent* /*event*/) {
    model_.MouseUp();
}

SlidLabClass::SlidLabClass(QWidget* parent) : QWidget(parent) {
    model_.setWidth = [this](int w) { resize(w, height()); };
}

void SlidLabClass::open() {
    // GS is one cell that every caption reuses; GG is the whole strip at the size the widget has
    // at this moment.
    GS = newStripPicture(SlidLabModel::kCellWidth, SlidLabModel::kCellHeight);
    GG = newStripPicture(width(), height());
    GG.fill(Qt::black);
}

void SlidLabClass::showEvent(QShowEvent* /*event*/) {
    // SetCaption may have made the images already; opening again would wipe its captions.
    if (GG.isNull()) open();
}

void SlidLabClass::reDraw(bool /*erase*/) {
    update();
}

// Text wider than the cell is cut at its 16 pixels; the rest of the step's slot stays black.
void SlidLabClass::SetCaption(int step, const QString& text) {
    if (GG.isNull()) open();
    // The cell still holds the last caption drawn, of whichever step.
    GS.fill(Qt::black);
    QPainter s(&GS);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(model_.TextSize);
    s.setFont(font);
    s.setPen(Qt::white);
    s.drawText(SlidLabModel::kTextLeft, SlidLabModel::kBaseline, text);
    s.end();
    QPainter g(&GG);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(model_.cellLeft(step), 0, GS);
    g.end();
    reDraw(false);
}

void SlidLabClass::paintEvent(QPaintEvent* /*event*/) {
    if (GG.isNull()) return;
    const qreal scale = GG.devicePixelRatio();
    const int shown = std::min(model_.shownWidth(), width());
    QPainter g(this);
    // The source rectangle counts image pixels: 160 shown at scale 1.5 reads 240.
    g.drawImage(QRect(0, 0, shown, height()), GG, QRectF(0, 0, shown * scale, height() * scale));
}

}  // namespace Widgets
