#pragma once
// The two Qt canvases of the algorithm diagram: each paints the pieces of a drawing pass onto a
// picture (QImage) that its owner made at the size's picture size.
//
// The full diagram paints its pipes with the skin pictures "PipeH" (3 px high, stretched along x)
// and "PipeV" (3 px wide, stretched along y) and builds each box from "AlgBoxLeft", "AlgBoxMid"
// (tiled every 70 px) and "AlgBoxRight", with its caption in white. The compact thumbnail paints
// 1-px white horizontal pipes, 3-px white vertical pieces and grey boxes with a black outline.
// Both fill the background with 0x0B0B0B and draw nothing for a piece whose size is not positive.

#include <QImage>
#include <QPainter>

#include <string>

#include "widgets/algorithm/diagram_canvas.h"

namespace Alg_Fun_Module {

// The full diagram's skin pictures by name ("AlgBoxLeft", "AlgBoxMid", "AlgBoxRight", "PipeH",
// "PipeV"), painted in code for `scale` device pixels per pixel the first time each is asked for and
// kept for the run; a null picture for any other name.
const QImage& DiagramPicture(const std::string& name, qreal scale);

// A new picture of w x h pixels for `scale` device pixels per pixel, on which a canvas paints.
QImage DiagramSurface(int w, int h, qreal scale);

class FullDiagramCanvas final : public DiagramCanvas {
public:
    // Paints onto `picture` while the canvas lives; the picture's device pixel ratio picks the
    // scale of the skin pictures.
    explicit FullDiagramCanvas(QImage& picture);

    void Clear() override;
    void H(int x, int y, int length) override;
    void V(int x, int y, int length) override;
    void Box(int stage, int further, int x, int y, int width, int height, const std::string& caption) override;

private:
    QPainter painter_;
    qreal scale_;
    QRect area_;
};

class CompactDiagramCanvas final : public DiagramCanvas {
public:
    explicit CompactDiagramCanvas(QImage& picture);

    void Clear() override;
    void H(int x, int y, int length) override;
    void V(int x, int y, int length) override;
    void Box(int stage, int further, int x, int y, int width, int height, const std::string& caption) override;

private:
    QPainter painter_;
    QRect area_;
};

}  // namespace Alg_Fun_Module
