#pragma once
// AlgClass: the algorithm diagram cell. A dark bevelled frame with the shared diagram picture at
// (4, 3). A press on one of the diagram's boxes (tested in the picture's coordinates) raises
// ShowMenu(x, box) with the pointer's x in the cell and is not taken; DisplayAlg
// repaints and tells the window which of stages 1 to 3 begin a box of their own (SetEvent).

#include <QWidget>

#include <functional>

#include "widgets/algorithm/algorithm_diagram.h"

namespace Widgets {

class AlgClass : public QWidget {
public:
    // `diagram` is the drawing object shown; the run's shared one when none is given.
    explicit AlgClass(QWidget* parent = nullptr, Alg_Fun_Module::AlgDiagram* diagram = nullptr);

    // The pointer's x in the control and the first stage (0..3) of the box under it.
    std::function<void(AlgClass&, int x, int box)> ShowMenu;
    // Whether stages 1, 2 and 3 begin a box of their own; raised only when the window sets it.
    std::function<void(AlgClass&, bool, bool, bool)> SetEvent;

    // To be called after the shared drawing object was rebuilt.
    void DisplayAlg();
    void Repaint(QPainter& g);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Alg_Fun_Module::AlgDiagram& diagram_;
};

}  // namespace Widgets
