#include "widgets/algorithm/algorithm_diagram.h"

#include <QFont>
#include <QPainter>

#include "model/edit_state.h"
#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/skin.h"

namespace Alg_Fun_Module {

namespace {

constexpr QRgb kBackground = 0x0B0B0B;
constexpr QRgb kPipe = 0x6E7784;
constexpr QRgb kBoxFace = 0x2F4A66;
constexpr QRgb kBoxEdge = 0x8FB5DA;
constexpr int kSignalY = 40;  // the middle line the stubs run on

void drawBox(QPainter& p, const DiagramBox& box, const std::string& caption) {
    const QRect r(box.left, box.top, box.width, box.height);
    p.fillRect(r, QColor(kBoxFace));
    p.setPen(QColor(kBoxEdge));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QFont font("Arial");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box.left + 8, box.top + 15, QString::fromStdString(caption));
}

}  // namespace

void DrawDiagram(const AlgControl& model, QImage& picture, qreal scale) {
    picture = QImage(QSize(kDiagramWidth, kDiagramHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(kBackground));
    QPainter p(&picture);
    const std::vector<DiagramBox> boxes = DiagramBoxes(model.AlgTypeNo);
    if (boxes.empty()) return;
    // One line through every box, from the diagram's input to its output, under the boxes.
    p.fillRect(QRect(0, kSignalY, kDiagramWidth - 10, 3), QColor(kPipe));
    for (const DiagramBox& box : boxes) {
        drawBox(p, box, model.Caption[static_cast<std::size_t>(box.stage)]);
    }
}

const QImage& SharedAlgDiagram::GG() {
    DrawDiagram(editState().AlgCnt, picture_, Skin::screenScale());
    return picture_;
}

bool SharedAlgDiagram::BOXE(int stage) const {
    return BeginsBox(editState().AlgCnt.AlgTypeNo, stage);
}

int SharedAlgDiagram::GetBox(int x, int y) const {
    return Alg_Fun_Module::GetBox(editState().AlgCnt, x, y);
}

AlgDiagram& AlgCnt() {
    static SharedAlgDiagram diagram;
    return diagram;
}

}  // namespace Alg_Fun_Module
