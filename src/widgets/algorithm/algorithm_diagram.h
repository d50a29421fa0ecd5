#pragma once
// What the algorithm diagram cells show of the shared algorithm drawing object: its picture GG
// (the full diagram, 440 x 82), which stages begin a box (BOXE), and the box under a point (GetBox).
//
// AlgDiagram is the interface the cells read. SharedAlgDiagram serves the run's one algorithm model
// (editState().AlgCnt): each GG() runs the drawing pass of the full diagram on it (the redraw of
// SetAlg, which also sets the model's NoOuts of stages inside a box to 0), and BOXE is read from the
// model's grouping, as the pass's anchors have it.

#include <QImage>

#include "model/algorithm/algorithm_model.h"
#include "widgets/algorithm/diagram_pass.h"

namespace Alg_Fun_Module {

class AlgDiagram {
public:
    virtual ~AlgDiagram() = default;
    // The picture of the current diagram.
    virtual const QImage& GG() = 0;
    // True when stage `stage` (0..3) begins a box of its own in the current grouping.
    virtual bool BOXE(int stage) const = 0;
    // The first stage (0..3) of the box under the point (x, y) of the picture, or -1.
    virtual int GetBox(int x, int y) const = 0;
};

class SharedAlgDiagram final : public AlgDiagram {
public:
    const QImage& GG() override;
    bool BOXE(int stage) const override;
    int GetBox(int x, int y) const override;

private:
    QImage picture_;
};

// Runs the full diagram's drawing pass of `model` into `picture`, made 440 x 82 for `scale` device
// pixels per pixel, and answers the pass's anchors.
DiagramAnchors DrawDiagram(AlgControl& model, QImage& picture, qreal scale = 1.0);

// The cells' default: the diagram of the run's algorithm model.
AlgDiagram& AlgCnt();

}  // namespace Alg_Fun_Module
