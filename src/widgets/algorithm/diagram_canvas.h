#pragma once
// What the algorithm diagram draws on: pipe pieces and boxes, in the coordinates of the diagram's
// picture. The Qt canvases (diagram_pictures.h) paint them at either size; tests record them. No Qt.
//
// Sizes are passed as the drawing rules compute them; a canvas draws nothing for a piece whose
// length is not positive (a mirrored picture would be drawn otherwise).

#include <string>

namespace Alg_Fun_Module {

class DiagramCanvas {
public:
    virtual ~DiagramCanvas() = default;
    // Fills the whole picture with the background.
    virtual void Clear() = 0;
    // A horizontal pipe piece: the pipe picture at (x, y), stretched to `length`, at its own height.
    virtual void H(int x, int y, int length) = 0;
    // A vertical pipe piece: the vertical pipe picture at (x, y), 3 px wide and `length` high.
    virtual void V(int x, int y, int length) = 0;
    // A box `width` x `height` at (x, y) that begins at `stage` and spans `further` more stages,
    // with its caption (the compact size shows none).
    virtual void Box(int stage, int further, int x, int y, int width, int height, const std::string& caption) = 0;
};

}  // namespace Alg_Fun_Module
