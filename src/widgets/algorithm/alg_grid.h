#pragma once
// AlgGridClass: the algorithm grid. Rows of an algorithm id ("000") and the thumbnail of that
// stored algorithm, read from the store afresh at every paint, with a scroll strip and its thumb
// on the right. Its model holds the rules; the canvas draws the model's paint plan and hands it the
// mouse, wheel and keys.

#include <QWidget>

#include <functional>

#include "widgets/algorithm/alg_grid_model.h"
#include "widgets/algorithm/algorithm_picture.h"

namespace Widgets {

class AlgGridClass : public QWidget {
public:
    explicit AlgGridClass(QWidget* parent = nullptr);

    // The row a press selected.
    std::function<void(AlgGridClass&, int row)> ValueChanged;
    // The selected row and the column under the pointer, after a contextual click.
    std::function<void(AlgGridClass&, int row, int column)> Pop;

    // The model, told the control's present size.
    AlgGridModel& grid();

    // Places the grid as one of the three windows does (its properties and size).
    void place(const AlgGridPlacement& placement);

    void TopIndex(int first, bool redraw) { grid().TopIndex(first, redraw); }
    int ListIndex() const { return model_.ListIndex(); }
    void setListIndex(int v) { grid().setListIndex(v); }
    // For 1 <= n <= Cols: width 4 plus the widths of columns 1 to n.
    void ColDisplay(int n);
    void PaintMe(QPainter& g);
    void RePaint(QPainter& g);
    void Suv_Repaint(QPainter& g);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AlgGridModel model_;
    AlgSmControl AlgGG;  // the one thumbnail renderer, reused for every row
};

}  // namespace Widgets
