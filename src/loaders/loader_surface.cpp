/*
 * Paints the whole widget in one flat colour and passes each resize to the callback given at
 * construction, after the base class.
 */
#include "loaders/loader_surface.h"

#include <QPainter>
#include <utility>

#include "loaders/arrangement/loader_window_model.h"
#include "widgets/window_colours.h"

LoaderSurface::LoaderSurface(std::function<void()> resized) : resized_(std::move(resized)) {}

void LoaderSurface::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(WindowColours::kPanelBackground)));
}

void LoaderSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An empty callback is skipped.
    if (resized_) resized_();
}
