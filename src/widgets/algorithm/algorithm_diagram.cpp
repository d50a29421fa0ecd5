/*
 * Renders the full diagram of a routing model into an image and answers questions about its boxes.
 * The shared object reads the current edit state at each call, so it keeps no routing of its own.
 */
#include "widgets/algorithm/algorithm_diagram.h"

#include "model/objects/edit_state.h"
#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/algorithm/diagram_pictures.h"
#include "widgets/skin/skin.h"

namespace Alg_Fun_Module {

DiagramAnchors DrawDiagram(AlgControl& model, QImage& picture, qreal scale) {
    picture = DiagramSurface(kFullDiagram.pictureWidth(), kFullDiagram.pictureHeight(), scale);
    FullDiagramCanvas canvas(picture);
    AlgDiagramPass pass(kFullDiagram, model, canvas);
    pass.SetAlg();
    return pass.anchors();
}

// Redraws at every call into the same member, so the returned reference shows the newest drawing.
const QImage& SharedAlgDiagram::GG() {
    DrawDiagram(editState().AlgCnt, picture_, Skin::screenScale());
    return picture_;
}

bool SharedAlgDiagram::BOXE(int stage) const {
    if (stage < 0 || stage > 3) return false;
    return BeginsBox(editState().AlgCnt.AlgTypeNo, stage);
}

int SharedAlgDiagram::GetBox(int x, int y) const {
    return Alg_Fun_Module::GetBox(editState().AlgCnt, x, y);
}

AlgDiagram& AlgCnt() {
    // Created on the first call and shared by all callers afterwards.
    static SharedAlgDiagram diagram;
    return diagram;
}

}  // namespace Alg_Fun_Module
