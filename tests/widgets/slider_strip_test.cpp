// The strip of vertical sliders over a letter strip: the sliders at the row's places with the
// strip's look, their captions centred by their set-up, each move told with its own index, and the
// letter strip's boxes at the row's letter boxes.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/slider/slider_strip.h"
#include "widgets/window_colours.h"

namespace slider_strip_test {
namespace {

using SliderStrip::SliderRow;

// A row of its own, so that nothing holds only for one window's numbers.
constexpr SliderRow kTestRow{5, 7, 30, 100, 10};
constexpr platform::Rect kLetterPlace{5, 110, 270, 13};

QRect rect(const platform::Rect& r) { return {r.left, r.top, r.width, r.height}; }

TEST(SliderStrip, MakesTheRowsSlidersWithTheStripsLookAndTellsEachMoveWithItsIndex) {
    QWidget parent;
    std::vector<std::pair<int, int>> moves;
    const auto captionOf = [](int index) { return index == 0 ? std::string("12") : std::string(); };
    const SliderStrip::Strip strip = SliderStrip::makeStrip(
        &parent, {kTestRow, {0, 127, captionOf}, kLetterPlace, "ABCDEFGHI"},
        [&moves](int index, int value) { moves.emplace_back(index, value); });

    for (int i = 0; i < SliderStrip::kSliders; ++i) {
        const Widgets::ParameterANY* s = strip.slider(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->parentWidget(), &parent);
        EXPECT_EQ(s->objectName(), "ParS");
        EXPECT_EQ(s->geometry(), QRect(5 + 30 * i, 7, 30, 100)) << i;
        EXPECT_EQ(std::make_pair(s->Min, s->Max), std::make_pair(0, 127));
        EXPECT_EQ(s->CntType, ParamControls::kSliderV);
        EXPECT_EQ(s->SliderSize, SliderStrip::kSliderSize);
        EXPECT_EQ(s->ValueLabWidth, SliderStrip::kValueLabWidth);
        EXPECT_EQ(s->SliderColor, SliderStrip::kSliderColor);
        EXPECT_EQ(s->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(s->LabP.kind, ParamControls::LabPicture::Black);
        EXPECT_GT(s->LabP.w, 0) << "the plate keeps the size of the bevel it replaces";
    }
    // Given before the set-up, a caption is centred over the slider: (30 - 5 x 2) / 2; an empty one
    // leaves the centre of the slider.
    EXPECT_EQ(strip.slider(0)->caption, "12");
    EXPECT_EQ(strip.slider(0)->CapLeft, 10);
    EXPECT_EQ(strip.slider(1)->CapLeft, 15);
    EXPECT_EQ(strip.slider(-1), nullptr);
    EXPECT_EQ(strip.slider(SliderStrip::kSliders), nullptr);

    strip.slider(4)->PutValue(99);
    strip.slider(8)->PutValue(0);
    strip.slider(2)->PutValue(128);  // out of range: nothing
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{4, 99}, {8, 0}}));

    ASSERT_NE(strip.letters, nullptr);
    EXPECT_EQ(strip.letters->objectName(), "CanH");
    EXPECT_EQ(strip.letters->geometry(), rect(kLetterPlace));
    EXPECT_TRUE(strip.letters->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(SliderStrip, LetterStripHasABoxUnderEachSliderOnTheBackground) {
    const QImage image = SliderStrip::LetterStrip(kLetterPlace, kTestRow, "ABCDEFGHI");
    const qreal scale = image.devicePixelRatio();
    EXPECT_EQ(image.size(), QSize(kLetterPlace.width, kLetterPlace.height) * scale);
    const auto at = [&](int x, int y) {
        return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).rgb() & 0xFFFFFF;
    };
    for (int i = 0; i < SliderStrip::kSliders; ++i) {
        const platform::Rect box = kTestRow.LetterBox(i);
        EXPECT_EQ(box.left, 30 * i + 1) << i;
        EXPECT_EQ(box.width, 28) << i;
        // Left of the letter, which stands letterOffset into the column.
        EXPECT_EQ(at(box.left + 1, 2), SliderStrip::kStripBoxColour) << i;
        EXPECT_EQ(at(box.left + box.width - 1, 12), SliderStrip::kStripBoxColour) << i;
        EXPECT_EQ(at(30 * i, 5), WindowColours::kEditorBackground) << "the gap before box " << i;
    }
    bool lettered = false;
    for (int x = kTestRow.LetterX(0); x < kTestRow.LetterX(0) + 8; ++x)
        for (int y = 2; y < 11; ++y) lettered = lettered || at(x, y) != SliderStrip::kStripBoxColour;
    EXPECT_TRUE(lettered) << "the letter A is drawn in its box";
}

}  // namespace
}  // namespace slider_strip_test
