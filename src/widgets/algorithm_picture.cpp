#include "widgets/algorithm_picture.h"

#include <QPainter>

#include "model/small_objects_alg.h"
#include "widgets/algorithm/algorithm_boxes.h"

namespace {

constexpr QRgb kBackground = 0x0B0B0B;
constexpr QRgb kLine = 0x6E7784;
constexpr QRgb kBox = 0x4F7CA8;
// The thumbnail is the full diagram at a quarter of its width and half its height, moved up so
// that the diagram's signal line (y 40 to 43) runs through the thumbnail's middle.
constexpr qreal kScaleX = 0.25;
constexpr qreal kScaleY = 0.5;
constexpr qreal kUp = 10;

// The block grouping the bytes hold, or -1 when they are no algorithm: an algorithm is exactly
// ObjAlgClass::kLength bytes of MIDI data, and its grouping lies in 0..7.
int groupingOf(const std::string& data) {
    if (data.size() != ObjAlgClass::kLength) return -1;
    for (const char byte : data) {
        if (static_cast<unsigned char>(byte) > 0x7F) return -1;
    }
    const auto at = [&data](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    const int grouping = at(1) / 2 + 2 * (at(2) / 2) + 4 * (at(3) / 2);
    return grouping <= 7 ? grouping : -1;
}

}  // namespace

void AlgSmControl::Constructor() {
    GG = QImage(width - 10, height - 8, QImage::Format_ARGB32);
    GG.fill(Qt::transparent);
    algorithm_.clear();
}

void AlgSmControl::SetMe(const std::string& data) {
    if (data.empty()) return;
    if (GG.isNull()) Constructor();
    algorithm_ = data;
    GG.fill(QColor(kBackground));
    const std::vector<Alg_Fun_Module::DiagramBox> boxes = Alg_Fun_Module::DiagramBoxes(groupingOf(data));
    if (boxes.empty()) return;
    QPainter p(&GG);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, -kUp);
    p.scale(kScaleX, kScaleY);
    p.fillRect(QRectF(0, 40, Alg_Fun_Module::kDiagramWidth - 10, 3), QColor(kLine));
    for (const Alg_Fun_Module::DiagramBox& box : boxes) {
        p.fillRect(QRectF(box.left, box.top, box.width, box.height), QColor(kBox));
    }
}

QImage MakeImg(const AlgorithmPicture& picture) {
    AlgSmControl diagram;
    diagram.Constructor();
    diagram.SetMe(picture.algorithm.toString());
    return diagram.GG;
}
