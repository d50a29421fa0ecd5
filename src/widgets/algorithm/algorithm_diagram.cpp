#include "widgets/algorithm/algorithm_diagram.h"

#include <cstddef>

#include "model/edit_state.h"
#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/algorithm/diagram_pictures.h"
#include "widgets/skin.h"

namespace Alg_Fun_Module {

namespace {

// A canvas that keeps nothing: for a pass run only for its anchors.
class NoCanvas final : public DiagramCanvas {
public:
    void Clear() override {}
    void H(int, int, int) override {}
    void V(int, int, int) override {}
    void Box(int, int, int, int, int, int, const std::string&) override {}
};

}  // namespace

DiagramAnchors DrawDiagram(AlgControl& model, QImage& picture, qreal scale) {
    picture = DiagramSurface(kFullDiagram.pictureWidth(), kFullDiagram.pictureHeight(), scale);
    FullDiagramCanvas canvas(picture);
    AlgDiagramPass pass(kFullDiagram, model, canvas);
    pass.SetAlg();
    return pass.anchors();
}

DiagramAnchors DiagramAnchorsOf(const AlgControl& model) {
    AlgControl copy = model;
    NoCanvas canvas;
    AlgDiagramPass pass(kFullDiagram, copy, canvas);
    pass.SetAlg();
    return pass.anchors();
}

const QImage& SharedAlgDiagram::GG() {
    DrawDiagram(editState().AlgCnt, picture_, Skin::screenScale());
    return picture_;
}

bool SharedAlgDiagram::BOXE(int stage) const {
    if (stage < 0 || stage > 3) return false;
    return DiagramAnchorsOf(editState().AlgCnt).BOXE[static_cast<std::size_t>(stage)];
}

int SharedAlgDiagram::GetBox(int x, int y) const {
    return Alg_Fun_Module::GetBox(editState().AlgCnt, x, y);
}

AlgDiagram& AlgCnt() {
    static SharedAlgDiagram diagram;
    return diagram;
}

}  // namespace Alg_Fun_Module
