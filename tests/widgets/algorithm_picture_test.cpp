// The picture of a stored algorithm: the compact diagram's surface, and the bytes it is given.

#include "widgets/algorithm_picture.h"

#include <gtest/gtest.h>

#include "support/byte_literals.h"

namespace {

TEST(AlgorithmPicture, AnEmptyAlgorithmGivesTheSurfaceAsPrepared) {
    ObjAlgClass empty;
    const QImage picture = MakeImg(empty.MakeImg());
    EXPECT_EQ(picture.size(), QSize(110, 22));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << "," << y;
    }
}

TEST(AlgorithmPicture, TheDiagramTakesTheWholeAlgorithmAndIgnoresAnEmptyText) {
    ObjAlgClass alg;
    alg.PUT(test_support::repeated(24, 3), test_support::repeated(20, 'n'));
    EXPECT_EQ(alg.MakeImg().algorithm, alg.DATA);

    AlgSmControl diagram;
    diagram.Constructor();
    diagram.SetMe(alg.DATA.toString());
    diagram.SetMe("");
    EXPECT_EQ(diagram.algorithm(), std::string(24, '\x03'));
}

}  // namespace
