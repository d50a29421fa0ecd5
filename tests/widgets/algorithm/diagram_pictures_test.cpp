// The Qt canvases of the algorithm diagram at both sizes: background, pipe pieces, boxes and
// captions, pieces of no size, the whole full diagram at the screen's scale, and a screenshot of
// each size.

#include "widgets/algorithm/diagram_pictures.h"

#include <gtest/gtest.h>

#include "model/objects/edit_state.h"
#include "widgets/algorithm/algorithm_diagram.h"
#include "widgets/algorithm/algorithm_picture.h"
#include "widgets/skin/skin.h"

namespace {

using namespace Alg_Fun_Module;

constexpr QRgb kDiagramBackground = 0x0B0B0B;

QRgb pictureRgb(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) & 0xFFFFFF;
}

// How many pixels of the rectangle are pure white.
int whiteCount(const QImage& picture, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += pictureRgb(picture, x, y) == 0xFFFFFF;
    return n;
}

// Whether every pixel of the rectangle is the background.
bool allBackground(const QImage& picture, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pictureRgb(picture, x, y) != kDiagramBackground) return false;
    return true;
}

TEST(DiagramPictures, TheCompactCanvasPaintsOnePixelPipesThreePixelVerticalsAndGreyBoxes) {
    QImage picture = DiagramSurface(110, 22, 1.0);
    {
        CompactDiagramCanvas canvas(picture);
        canvas.Clear();
        canvas.H(10, 12, 10);
        canvas.V(40, 3, 5);
        canvas.Box(0, 0, 13, 9, 17, 7, "ignored");
    }
    EXPECT_TRUE(allBackground(picture, QRect(0, 0, 10, 9)));
    EXPECT_EQ(pictureRgb(picture, 10, 12), 0xFFFFFFu);
    EXPECT_EQ(pictureRgb(picture, 12, 12), 0xFFFFFFu);
    EXPECT_EQ(pictureRgb(picture, 10, 13), kDiagramBackground);
    EXPECT_EQ(whiteCount(picture, QRect(40, 3, 3, 5)), 15);
    EXPECT_EQ(pictureRgb(picture, 43, 5), kDiagramBackground);
    EXPECT_EQ(pictureRgb(picture, 40, 8), kDiagramBackground);
    // The box covers the rest of the stub: black outline, grey inside.
    EXPECT_EQ(pictureRgb(picture, 13, 9), 0x000000u);
    EXPECT_EQ(pictureRgb(picture, 29, 15), 0x000000u);
    EXPECT_EQ(pictureRgb(picture, 14, 12), 0x808080u);
    EXPECT_EQ(pictureRgb(picture, 28, 10), 0x808080u);
    EXPECT_EQ(pictureRgb(picture, 30, 12), kDiagramBackground);
}

TEST(DiagramPictures, TheFullCanvasPaintsThePipePicturesAndBoxesWithTheirCaptionsCutAtTheEdge) {
    QImage picture = DiagramSurface(440, 82, 1.0);
    {
        FullDiagramCanvas canvas(picture);
        canvas.Clear();
        canvas.H(100, 60, 50);
        canvas.V(200, 2, 20);
        canvas.Box(0, 0, 30, 31, 70, 22, "A caption far wider than its box");
        canvas.Box(3, 0, 330, 31, 70, 22, "");
    }
    const QImage& pipeH = DiagramPicture("PipeH", 1.0);
    EXPECT_EQ(Skin::naturalSize(pipeH).height(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(pictureRgb(picture, 149, 60 + row), pictureRgb(pipeH, 0, row)) << row;
    EXPECT_EQ(pictureRgb(picture, 150, 61), kDiagramBackground);
    EXPECT_EQ(pictureRgb(picture, 120, 63), kDiagramBackground);
    EXPECT_EQ(pictureRgb(picture, 201, 21), pictureRgb(DiagramPicture("PipeV", 1.0), 1, 0));
    EXPECT_EQ(pictureRgb(picture, 203, 10), kDiagramBackground);
    EXPECT_EQ(pictureRgb(picture, 201, 22), kDiagramBackground);

    EXPECT_GT(whiteCount(picture, QRect(30, 31, 70, 22)), 20);
    EXPECT_TRUE(allBackground(picture, QRect(100, 31, 30, 22))) << "the caption stops at the box's edge";
    EXPECT_EQ(whiteCount(picture, QRect(330, 31, 70, 22)), 0) << "an empty caption draws nothing";
    EXPECT_FALSE(allBackground(picture, QRect(330, 31, 70, 22)));
    EXPECT_EQ(pictureRgb(picture, 330, 40), pictureRgb(DiagramPicture("AlgBoxLeft", 1.0), 0, 9));
    EXPECT_EQ(pictureRgb(picture, 399, 40), pictureRgb(DiagramPicture("AlgBoxRight", 1.0), 3, 9));
    EXPECT_TRUE(DiagramPicture("Pipe", 1.0).isNull());
}

// A piece of no size or of a negative one changes no pixel at either size (a negative size would
// otherwise paint a mirrored picture).
TEST(DiagramPictures, PiecesOfNoSizeDrawNothing) {
    const auto drawEmpty = [](DiagramCanvas& canvas) {
        canvas.H(50, 20, 0);
        canvas.H(50, 20, -30);
        canvas.V(60, 10, 0);
        canvas.V(60, 40, -25);
        canvas.Box(0, 0, 70, 5, 0, 7, "x");
        canvas.Box(0, 0, 70, 5, -40, 7, "x");
        canvas.Box(0, 0, 70, 5, 17, -7, "x");
    };
    QImage full = DiagramSurface(440, 82, 1.0);
    const QImage fullBefore = full.copy();
    {
        FullDiagramCanvas canvas(full);
        drawEmpty(canvas);
    }
    EXPECT_EQ(full, fullBefore);
    QImage compact = DiagramSurface(110, 22, 1.0);
    const QImage compactBefore = compact.copy();
    {
        CompactDiagramCanvas canvas(compact);
        drawEmpty(canvas);
    }
    EXPECT_EQ(compact, compactBefore);
}

// The shared diagram is painted for the screen: its picture has the screen's pixels; the input
// stubs stay visible left of the boxes, the boxes cover their ends, and the output stub reaches the
// picture's right edge.
TEST(DiagramPictures, TheSharedDiagramHasTheScreensPixelsAtAnyScale) {
    editState().AlgCnt = AlgControl{};
    editState().AlgCnt.Caption = {"SINE", "GAIN", "LOPASS", "XFADE"};
    const qreal scale = Skin::screenScale();
    const QImage& picture = AlgCnt().GG();
    EXPECT_EQ(picture.size(), QSize(440, 82) * scale);
    EXPECT_EQ(picture.devicePixelRatio(), scale);
    const QImage plain = picture.scaled(440, 82);
    const QRgb pipe = pictureRgb(DiagramPicture("PipeH", 1.0), 0, 1);
    EXPECT_EQ(pictureRgb(plain, 27, 41), pipe);
    EXPECT_EQ(pictureRgb(plain, 439, 41), pipe);
    EXPECT_NE(pictureRgb(plain, 40, 41), pipe);
    EXPECT_EQ(pictureRgb(plain, 2, 2), kDiagramBackground);
}

TEST(DiagramPictures, Screenshots) {
    AlgControl model;
    model.AlgTypeNo = 2;  // 1+2+1
    model.NoIns = {0, 1, 0, 0, 1};
    model.NoOuts = {1, 0, 0, 0};
    model.ConnectIN = {{{0, 0}, {2, 1}, {0, 0}, {3, 0}, {4, 2}}};
    model.Caption = {"PARAMETRIC EQ", "BAND PASS", "", "GAIN"};
    QImage full;
    DrawDiagram(model, full, 1.0);
    EXPECT_TRUE(full.save("/tmp/diagram_full.png"));
    EXPECT_GT(whiteCount(full, QRect(30, 31, 70, 22)), 20);

    std::string data(24, '\0');
    data[2] = 2;  // blocks 2 and 3 in one box
    data[6] = 10;  // block 1 has two inputs, B from algorithm input 0
    data[13] = 4;  // the diagram output from the first output of block 2
    AlgSmControl compact;
    compact.Constructor();
    compact.SetMe(data);
    EXPECT_TRUE(compact.GG.save("/tmp/diagram_compact.png"));
    EXPECT_EQ(compact.GG.size(), QSize(110, 22));
    EXPECT_EQ(pictureRgb(compact.GG, 40, 12), 0x808080u);
}

}  // namespace
