/*
 * Draws stored algorithm bytes as a thumbnail: the record reader fills a temporary model, and the
 * compact drawing pass paints it onto GG.
 */
#include "widgets/algorithm/algorithm_picture.h"

#include "model/algorithm/algorithm_model.h"
#include "widgets/algorithm/algorithm_record_reader.h"
#include "widgets/algorithm/diagram_pass.h"
#include "widgets/algorithm/diagram_pictures.h"
#include "widgets/window_colours.h"

void AlgSmControl::Constructor() {
    GG = QImage(width - 10, height - 8, QImage::Format_ARGB32);
    GG.fill(QColor(WindowColours::kAlgorithmBackground));
    algorithm_.clear();
}

void AlgSmControl::SetMe(const std::string& data) {
    using Alg_Fun_Module::RecordState;
    Alg_Fun_Module::AlgControl model;
    const RecordState state = Alg_Fun_Module::ReadAlgorithmRecord(data, model);
    // Leaves before anything is touched, so the previous picture and bytes remain.
    if (state == RecordState::Empty) return;
    // Must precede storing the bytes, because Constructor clears algorithm_.
    if (GG.isNull()) Constructor();
    algorithm_ = data;
    GG.fill(QColor(WindowColours::kAlgorithmBackground));
    if (state == RecordState::Damaged) return;
    Alg_Fun_Module::CompactDiagramCanvas canvas(GG);
    Alg_Fun_Module::AlgDiagramPass(Alg_Fun_Module::kCompactDiagram, model, canvas).SetAlg();
}

QImage MakeImg(const AlgorithmPicture& picture) {
    AlgSmControl diagram;
    // Preparing the surface here gives a background picture even for empty bytes, where SetMe
    // would leave GG null.
    diagram.Constructor();
    diagram.SetMe(picture.algorithm.toString());
    return diagram.GG;
}
