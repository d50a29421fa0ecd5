/*
 * Draws the face of a structure button into an image: a bevelled frame, then one box for each
 * group of stages that StageCount reports.
 */
#include "editors/program/algorithm/algorithm_structure_faces.h"

#include <QPainter>

#include <optional>

#include "codec/object_kinds.h"
#include "params/dsp/dsp_function_captions.h"

namespace AlgorithmEditor {

namespace {
constexpr int kIconLeft = 2;
constexpr int kIconTop = 2;
constexpr int kBlockPitch = 11;  // 4 blocks over the 46-pixel icon, a pixel apart
constexpr int kIconHeight = 12;

void drawFrame(QPainter& g, bool pressed) {
    // Pressing darkens the top and left edges and lightens the other two, so the button looks
    // sunken.
    const QColor light(pressed ? 0x2A2B2E : 0x5A5C60);
    const QColor dark(pressed ? 0x5A5C60 : 0x1A1B1D);
    g.fillRect(0, 0, kFaceWidth, kFaceHeight, QColor(pressed ? 0x222326 : 0x3A3B3F));
    g.setPen(light);
    g.drawLine(0, 0, kFaceWidth - 1, 0);
    g.drawLine(0, 0, 0, kFaceHeight - 1);
    g.setPen(dark);
    g.drawLine(1, kFaceHeight - 1, kFaceWidth - 1, kFaceHeight - 1);
    g.drawLine(kFaceWidth - 1, 1, kFaceWidth - 1, kFaceHeight - 1);
}

void drawIcon(QPainter& g, int structure, bool pressed) {
    const QColor fill(pressed ? 0x2E6A8C : 0x3E88B4);
    g.setPen(QColor(0xCFE8F5));
    for (int block = 0; block < ObjectKinds::kDspBlocks; ++block) {
        const std::optional<int> stages = Alg_Fun_Module::StageCount(structure, block);
        if (!stages || *stages < 1) continue;
        // The box spans its stages' blocks: two stages from block 1 give left 2 + 11 + 1 = 14 and
        // width 11 * 2 - 2 = 20.
        const QRect box(kIconLeft + kBlockPitch * block + 1, kIconTop, kBlockPitch * *stages - 2, kIconHeight - 1);
        g.fillRect(box, fill);
        // An outline one pixel wide extends past its rectangle's right and bottom, so shrinking it
        // keeps it on the fill.
        g.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

}  // namespace

QImage StructureFace(int structure, bool pressed, qreal scale) {
    QImage face(QSize(kFaceWidth, kFaceHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(scale);
    face.fill(Qt::transparent);
    QPainter g(&face);
    drawFrame(g, pressed);
    // Any other structure number gives a bare frame.
    if (structure >= 0 && structure < 8) drawIcon(g, structure, pressed);
    return face;
}

}  // namespace AlgorithmEditor
