/*
 * Paints a stored algorithm as a small diagram image. SetMe has readRouting check the bytes and
 * fill in the grouping, then clears GG to the background and runs a drawing pass over it. MakeImg
 * does the same with a throwaway control and hands back its image.
 */
#include "widgets/algorithm_picture.h"

#include "model/algorithm_model.h"
#include "model/small_objects_alg.h"
#include "widgets/algorithm/diagram_pass.h"
#include "widgets/algorithm/diagram_pictures.h"

namespace {

// The alpha byte is 0, yet the fill is opaque, because QColor built from a QRgb ignores alpha.
constexpr QRgb kBackground = 0x0B0B0B;

enum class Routing { Empty, Damaged, Read };

// The routing the bytes hold: an algorithm is exactly ObjAlgClass::kLength bytes of MIDI data, and
// its grouping lies in 0..7. Only the grouping is read.
Routing readRouting(const std::string& data, Alg_Fun_Module::AlgControl& model) {
    if (data.empty()) return Routing::Empty;
    if (data.size() != ObjAlgClass::kLength) return Routing::Damaged;
    for (const char byte : data) {
        // Where char is signed, a byte such as 0x80 would compare as negative and pass without the
        // cast.
        if (static_cast<unsigned char>(byte) > 0x7F) return Routing::Damaged;
    }
    const auto at = [&data](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    // Bytes 1 to 3, each halved, weigh 1, 2 and 4: the values 2, 0, 2 give 1 + 0 + 4 = grouping 5.
    const int grouping = at(1) / 2 + 2 * (at(2) / 2) + 4 * (at(3) / 2);
    if (grouping > 7) return Routing::Damaged;
    model.AlgTypeNo = grouping;
    return Routing::Read;
}

}  // namespace

void AlgSmControl::Constructor() {
    GG = QImage(width - 10, height - 8, QImage::Format_ARGB32);
    GG.fill(Qt::transparent);
    algorithm_.clear();
}

// Empty data leaves the earlier picture and algorithm as they were; damaged data is still stored,
// but shows only the plain background.
void AlgSmControl::SetMe(const std::string& data) {
    Alg_Fun_Module::AlgControl model;
    const Routing routing = readRouting(data, model);
    if (routing == Routing::Empty) return;
    // This has to come before the assignment below, since Constructor clears algorithm_.
    if (GG.isNull()) Constructor();
    algorithm_ = data;
    GG.fill(QColor(kBackground));
    if (routing == Routing::Damaged) return;
    Alg_Fun_Module::CompactDiagramCanvas canvas(GG);
    Alg_Fun_Module::AlgDiagramPass(Alg_Fun_Module::kCompactDiagram, model, canvas).SetAlg();
}

QImage MakeImg(const AlgorithmPicture& picture) {
    AlgSmControl diagram;
    diagram.Constructor();
    diagram.SetMe(picture.algorithm.toString());
    return diagram.GG;
}
