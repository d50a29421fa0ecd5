#include "widgets/algorithm/alg_cell.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace Widgets {

namespace {

constexpr QRgb kFill = 0x0B0B0B;
constexpr QPoint kPictureAt{4, 3};

struct BevelLine {
    QRgb colour;
    QLine line;
};

// The frame of a W x H cell, in painting order: three lighter lines on the bottom and right edges,
// then a dark line with a black double line inside it on the top and left.
std::array<BevelLine, 12> bevel(int w, int h) {
    return {{
        {0x303133, QLine(1, h - 1, w - 2, h - 1)}, {0x303133, QLine(w - 1, 0, w - 1, h - 1)},
        {0x414244, QLine(0, h - 2, w - 2, h - 2)}, {0x414244, QLine(w - 2, 0, w - 2, h - 2)},
        {0x383936, QLine(0, h - 3, w - 3, h - 3)}, {0x383936, QLine(w - 3, 0, w - 3, h - 3)},
        {0x131415, QLine(0, 0, w, 0)},             {0x131415, QLine(0, 0, 0, h - 1)},
        {0x000000, QLine(1, 1, w - 2, 1)},         {0x000000, QLine(1, 1, 1, h - 2)},
        {0x000000, QLine(2, 2, w - 3, 2)},         {0x000000, QLine(2, 2, 2, h - 3)},
    }};
}

}  // namespace

AlgClass::AlgClass(QWidget* parent, Alg_Fun_Module::AlgDiagram* diagram)
    : QWidget(parent), diagram_(diagram ? *diagram : Alg_Fun_Module::AlgCnt()) {}

void AlgClass::DisplayAlg() {
    reDraw(false);
    if (SetEvent) SetEvent(*this, diagram_.BOXE(1), diagram_.BOXE(2), diagram_.BOXE(3));
}

void AlgClass::Repaint(QPainter& g) {
    const int w = width();
    const int h = height();
    g.fillRect(QRect(0, 0, w, h), QColor(kFill));
    for (const BevelLine& edge : bevel(w, h)) {
        g.setPen(QColor(edge.colour));
        g.drawLine(edge.line);
    }
    g.drawImage(kPictureAt, diagram_.GG());
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void AlgClass::reDraw(bool /*erase*/) {
    update();
}

void AlgClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Repaint(g);
}

// The press is never taken: no drag or release follows. The hit test works in the picture's
// coordinates, so the point is taken relative to where the picture is painted; the menu gets the
// pointer's x in the cell.
void AlgClass::mousePressEvent(QMouseEvent* event) {
    event->ignore();
    const QPoint at = event->position().toPoint();
    const QPoint inPicture = at - kPictureAt;
    const int box = diagram_.GetBox(inPicture.x(), inPicture.y());
    if (box >= 0 && ShowMenu) ShowMenu(*this, at.x(), box);
}

}  // namespace Widgets
