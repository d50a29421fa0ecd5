/*
 * Turns the calls of a drawing pass into pixels on a QImage. The full canvas fetches shaded
 * pictures through DiagramPicture, which paints one on first request from a table of painters and
 * then keeps it, and stretches or tiles them into pipes and boxes. The compact canvas needs none
 * of these and fills plain rectangles. Either canvas holds an open QPainter for its whole life, so
 * the picture must outlive it, and later pieces cover earlier ones.
 */
#include "widgets/algorithm/diagram_pictures.h"

#include <QFont>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/window_colours.h"

namespace Alg_Fun_Module {

namespace {
constexpr int kPipeThickness = 3;      // PipeH's height and PipeV's width
constexpr int kPipeStrip = 100;        // the pipe pictures' length before stretching
constexpr int kBoxMidWidth = 70;       // AlgBoxMid is tiled at this pitch
constexpr int kBoxEndWidth = 4;        // AlgBoxLeft and AlgBoxRight
// Must match kFullDiagram.boxHeight: the box pieces are painted at this height and never
// stretched, so a taller box would have rows without a face.
constexpr int kBoxHeight = 22;
constexpr int kCaptionX = 8;
constexpr int kCaptionBaseline = 15;
constexpr int kCaptionPoints = 11;

// The pipe's three lines across it: lit edge, bright core, shaded edge.
constexpr QRgb kPipeLines[kPipeThickness] = {0x8A9AAA, 0xE4ECF4, 0x56626F};

constexpr QRgb kBoxTopEdge = 0x9CC0E2;
constexpr QRgb kBoxFaceTop = 0x3F6286;
constexpr QRgb kBoxFaceBottom = 0x1E3248;
constexpr QRgb kBoxBottomEdge = 0x0E1620;

constexpr QRgb kCompactBox = 0x808080;
constexpr QRgb kCompactOutline = 0x000000;

QImage pipe(bool vertical, qreal scale) {
    QImage image = vertical ? Skin::Painters::blank(kPipeThickness, kPipeStrip, scale)
                            : Skin::Painters::blank(kPipeStrip, kPipeThickness, scale);
    QPainter p(&image);
    for (int line = 0; line < kPipeThickness; ++line) {
        // A vertical pipe has its lit edge on the left, a horizontal one on top.
        const QRect r = vertical ? QRect(line, 0, 1, kPipeStrip) : QRect(0, line, kPipeStrip, 1);
        p.fillRect(r, QColor(kPipeLines[line]));
    }
    return image;
}

// A box piece `w` wide: the face shaded from top to bottom, a light top edge and a dark bottom edge;
// `side` -1 adds the light left edge, 1 the dark right edge.
QImage boxPiece(int w, int side, qreal scale) {
    QImage image = Skin::Painters::blank(w, kBoxHeight, scale);
    QPainter p(&image);
    // The shading depends on y alone, so neighbouring tiles and end pieces join without a visible
    // seam.
    QLinearGradient face(0, 0, 0, kBoxHeight);
    face.setColorAt(0, QColor(kBoxFaceTop));
    face.setColorAt(1, QColor(kBoxFaceBottom));
    p.fillRect(QRect(0, 0, w, kBoxHeight), face);
    p.fillRect(QRect(0, 0, w, 1), QColor(kBoxTopEdge));
    p.fillRect(QRect(0, kBoxHeight - 1, w, 1), QColor(kBoxBottomEdge));
    // The side edges come after the top and bottom ones and so own the corners: bottom left is
    // light, top right dark.
    if (side < 0) p.fillRect(QRect(0, 0, 1, kBoxHeight), QColor(kBoxTopEdge));
    if (side > 0) p.fillRect(QRect(w - 1, 0, 1, kBoxHeight), QColor(kBoxBottomEdge));
    return image;
}

using Painter = std::function<QImage(qreal)>;

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> all = {
        {"AlgBoxLeft", [](qreal s) { return boxPiece(kBoxEndWidth, -1, s); }},
        {"AlgBoxMid", [](qreal s) { return boxPiece(kBoxMidWidth, 0, s); }},
        {"AlgBoxRight", [](qreal s) { return boxPiece(kBoxEndWidth, 1, s); }},
        {"PipeH", [](qreal s) { return pipe(false, s); }},
        {"PipeV", [](qreal s) { return pipe(true, s); }},
    };
    return all;
}

QRect pictureArea(const QImage& picture) {
    return QRect(QPoint(0, 0), Skin::naturalSize(picture));
}

}  // namespace

// Scales below 1 are raised to 1 before the lookup, so 0.5 and 1.0 share one entry. The returned
// reference stays valid while further pictures are added, because std::map does not move its
// elements. An unknown name gets the shared null picture and adds no entry.
const QImage& DiagramPicture(const std::string& name, qreal scale) {
    static std::map<std::pair<std::string, qreal>, QImage> painted;
    static const QImage none;
    const std::pair key{name, std::max<qreal>(scale, 1.0)};
    if (const auto done = painted.find(key); done != painted.end()) return done->second;
    const auto painter = painters().find(name);
    if (painter == painters().end()) return none;
    return painted.emplace(key, painter->second(key.second)).first->second;
}

QImage DiagramSurface(int w, int h, qreal scale) {
    QImage picture = Skin::Painters::blank(w, h, scale);
    picture.fill(QColor(WindowColours::kAlgorithmBackground));
    return picture;
}

FullDiagramCanvas::FullDiagramCanvas(QImage& picture)
    : painter_(&picture), scale_(picture.devicePixelRatio()), area_(pictureArea(picture)) {}

void FullDiagramCanvas::Clear() {
    painter_.fillRect(area_, QColor(WindowColours::kAlgorithmBackground));
}

void FullDiagramCanvas::H(int x, int y, int length) {
    if (length <= 0) return;
    const QImage& pipeH = DiagramPicture("PipeH", scale_);
    // The strip looks the same all along its length, so stretching or squeezing it to `length`
    // leaves the three lines across it intact.
    painter_.drawImage(QRect(x, y, length, Skin::naturalSize(pipeH).height()), pipeH);
}

void FullDiagramCanvas::V(int x, int y, int length) {
    if (length <= 0) return;
    painter_.drawImage(QRect(x, y, kPipeThickness, length), DiagramPicture("PipeV", scale_));
}

void FullDiagramCanvas::Box(int, int, int x, int y, int width, int height, const std::string& caption) {
    if (width <= 0 || height <= 0) return;
    // The box is put together on its own image so that whatever overhangs, a middle tile or a long
    // caption, is cut off at the box's edge.
    QImage box = Skin::Painters::blank(width, height, scale_);
    {
        QPainter p(&box);
        const QImage& mid = DiagramPicture("AlgBoxMid", scale_);
        // A box over two stages is 70 + 100 = 170 wide: tiles start at 0, 70 and 140, and the last
        // loses its final 40 px. The end pieces then cover the outer 4 px on either side, the
        // right one from x = 166.
        for (int left = 0; left <= width; left += kBoxMidWidth) p.drawImage(QPoint(left, 0), mid);
        p.drawImage(QPoint(0, 0), DiagramPicture("AlgBoxLeft", scale_));
        p.drawImage(QPoint(width - kBoxEndWidth, 0), DiagramPicture("AlgBoxRight", scale_));
        if (!caption.empty()) {
            QFont font;
            font.setPointSize(kCaptionPoints);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(kCaptionX, kCaptionBaseline, QString::fromStdString(caption));
        }
    }
    painter_.drawImage(QPoint(x, y), box);
}

CompactDiagramCanvas::CompactDiagramCanvas(QImage& picture) : painter_(&picture), area_(pictureArea(picture)) {}

void CompactDiagramCanvas::Clear() {
    painter_.fillRect(area_, QColor(WindowColours::kAlgorithmBackground));
}

void CompactDiagramCanvas::H(int x, int y, int length) {
    if (length <= 0) return;
    painter_.fillRect(QRect(x, y, length, 1), Qt::white);
}

void CompactDiagramCanvas::V(int x, int y, int length) {
    if (length <= 0) return;
    painter_.fillRect(QRect(x, y, kPipeThickness, length), Qt::white);
}

void CompactDiagramCanvas::Box(int, int, int x, int y, int width, int height, const std::string&) {
    if (width <= 0 || height <= 0) return;
    painter_.fillRect(QRect(x, y, width, height), QColor(kCompactBox));
    painter_.setPen(QColor(kCompactOutline));
    // With a 1-px pen drawRect covers one pixel more than its rectangle each way, hence the -1: a
    // 17 x 7 box passes 16 x 6 and the outline stays on the box's own border pixels.
    painter_.drawRect(QRect(x, y, width - 1, height - 1));
}

}  // namespace Alg_Fun_Module
