/*
 * Keeps the position in the model and paints its one segment as two overlaid rectangles, without
 * opening a painter when the segment lies wholly outside the bar.
 */
#include "widgets/edit/progress_bar.h"

#include <QPainter>

namespace Widgets {

PBarClass::PBarClass(QWidget* parent) : QWidget(parent) {}

void PBarClass::SetValue(int value) {
    if (model_.SetValue(value) && isVisible()) reDraw(false);
}

void PBarClass::Reset() {
    reDraw(false);
}

void PBarClass::reDraw(bool /*erase*/) {
    update();
}

void PBarClass::paintEvent(QPaintEvent* /*event*/) {
    if (!model_.segmentShows(width())) return;
    QPainter g(this);
    const int x = static_cast<int>(model_.segmentX());
    g.fillRect(QRect(x, 0, ProgressBarModel::kSegmentWidth, ProgressBarModel::kHeight), Forecolor);
    // Covers rows 1 to 4 of 6, leaving Forecolor visible in rows 0 and 5.
    g.fillRect(QRect(x, 1, ProgressBarModel::kSegmentWidth, ProgressBarModel::kHeight - 2), BAckColor);
}

}  // namespace Widgets
