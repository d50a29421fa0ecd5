#pragma once
// SamplesGrid: the canvas of the sample grid. It hands its size, mouse, wheel and keys to its
// SamplesGridModel and paints the header bevel, the rows and the side value bar. The host reaches the
// list's properties and events through grid().

#include <QWidget>

#include "widgets/grid/sample_grid_model.h"

namespace Widgets {

class SamplesGrid : public QWidget {
    Q_OBJECT

public:
    explicit SamplesGrid(QWidget* parent = nullptr);

    SamplesGridModel& grid() { return grid_; }
    const SamplesGridModel& grid() const { return grid_; }

    // Sets the width to show columns 1..n (4 + their widths) and repaints when visible.
    void ColDisplay(int n);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HeaderPaint(QPainter& g);
    void RePaint(QPainter& g);
    void Suv_Repaint(QPainter& g);

    SamplesGridModel grid_;
    bool dragging_ = false;
};

}  // namespace Widgets
