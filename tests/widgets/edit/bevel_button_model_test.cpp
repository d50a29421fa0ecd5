// What the channel and layer selection buttons decide without a screen: the click on release, the
// caption's start, and each face's caption place, weight and colour.

#include <gtest/gtest.h>

#include "widgets/edit/bevel_button_model.h"

namespace bevel_button_model_test {
namespace {

using namespace Widgets::BevelButtons;

TEST(BevelButtonModel, ReleaseClicksOnlyInside) {
    struct Case {
        int x, y;
        bool clicks;
    } const cases[] = {
        {0, 0, true}, {236, 19, true}, {100, 10, true},          // corners and middle of 237 x 20
        {237, 10, false}, {-1, 10, false}, {100, 20, false}, {100, -1, false},
    };
    for (const Case& c : cases) {
        Press press;
        press.down();
        EXPECT_TRUE(press.mDown);
        EXPECT_EQ(press.up(c.x, c.y, 237, 20), c.clicks) << c.x << "," << c.y;
        EXPECT_FALSE(press.mDown) << "the press ends wherever it is released";
    }
}

TEST(BevelButtonModel, CaptionLeft) {
    struct Case {
        bool notCentered;
        int width;
        std::size_t bytes;
        int left;
    } const cases[] = {
        {true, 237, 40, 6}, {true, 10, 0, 6},  // not centred: always 6
        {false, 237, 10, 91},                  // (237 - 55) / 2
        {false, 100, 3, 41},                   // 100 - 16.5 = 83.5, truncated to 83, halved to 41
        {false, 20, 10, -17},                  // wider than the button: -35 / 2 toward zero
        {false, 20, 7, -9},                    // 20 - 38.5 = -18.5, truncated to -18
    };
    for (const Case& c : cases) {
        EXPECT_EQ(captionLeft(c.notCentered, c.width, c.bytes), c.left) << c.width << " " << c.bytes;
    }
}

TEST(BevelButtonModel, ChannelFaces) {
    struct Case {
        const char* what;
        bool mDown, bold, selected;
        Face face;
    } const cases[] = {
        {"raised", false, false, false, {false, false, false, 6, 14}},
        {"raised, selected colour", false, false, true, {false, false, true, 6, 14}},
        {"held: pressed, regular, selected colour, one right and lower", true, false, false, {true, false, true, 7, 15}},
        {"Bold: pressed and bold while up", false, true, false, {true, true, true, 7, 15}},
        {"Bold and held", true, true, true, {true, true, true, 7, 15}},
    };
    for (const Case& c : cases) {
        const Face f = channelFace(c.mDown, c.bold, c.selected, 6, 12);
        EXPECT_EQ(f.pressed, c.face.pressed) << c.what;
        EXPECT_EQ(f.bold, c.face.bold) << c.what;
        EXPECT_EQ(f.selectedColour, c.face.selectedColour) << c.what;
        EXPECT_EQ(f.captionX, c.face.captionX) << c.what;
        EXPECT_EQ(f.baseline, c.face.baseline) << c.what;
    }
}

TEST(BevelButtonModel, LayerFaces) {
    // FontSize 11 with FondOffset 3: baseline 14 raised at x 4, 15 pressed at x 5; never bold.
    const Face up = layerFace(false, false, 11, 3);
    EXPECT_FALSE(up.pressed);
    EXPECT_EQ(up.captionX, 4);
    EXPECT_EQ(up.baseline, 14);
    for (const auto& [value, down] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const Face f = layerFace(value, down, 11, 3);
        EXPECT_TRUE(f.pressed);
        EXPECT_FALSE(f.bold);
        EXPECT_EQ(f.captionX, 5);
        EXPECT_EQ(f.baseline, 15);
    }
    EXPECT_EQ(layerFace(false, false, 10, 0).baseline, 10);  // the program loader's buttons
}

}  // namespace
}  // namespace bevel_button_model_test
