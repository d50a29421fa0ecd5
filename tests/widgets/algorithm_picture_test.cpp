// The picture of a stored algorithm: the compact diagram's surface, and the bytes it is given.

#include "widgets/algorithm/algorithm_picture.h"

#include <gtest/gtest.h>

#include "support/byte_literals.h"

namespace {

TEST(AlgorithmPicture, AnEmptyAlgorithmGivesTheSurfaceAsPrepared) {
    ObjAlgClass empty;
    const QImage picture = MakeImg(empty.MakeImg());
    EXPECT_EQ(picture.size(), QSize(110, 22));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.pixel(x, y), 0xFF0B0B0Bu) << x << "," << y;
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

namespace {

// Whether any pixel of the picture differs from the thumbnail's background.
bool drawsOnBackground(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0x0B0B0B) return true;
        }
    }
    return false;
}

TEST(AlgorithmPicture, ADamagedAlgorithmShowsAnEmptyThumbnailNotThePreviousOne) {
    std::string good(24, '\0');
    good[1] = 2;  // grouping 1
    std::string highByte = good;
    highByte[3] = static_cast<char>(0xF0);  // not MIDI data: would give grouping 121
    struct Case {
        const char* what;
        std::string data;
        bool drawn;
    };
    const Case cases[] = {
        {"good", good, true},
        {"short", good.substr(0, 5), false},
        {"long", good + '\0', true},  // bytes past the record's 24 are not read
        {"high byte", highByte, false},
    };
    AlgSmControl diagram;
    diagram.Constructor();
    for (const Case& c : cases) {
        diagram.SetMe(good);
        diagram.SetMe(c.data);
        EXPECT_EQ(diagram.GG.size(), QSize(110, 22));
        EXPECT_EQ(diagram.GG.pixel(0, 0) & 0xFFFFFF, 0x0B0B0Bu) << c.what;
        EXPECT_EQ(drawsOnBackground(diagram.GG), c.drawn) << c.what;
    }
}

}  // namespace
