// A drawbar control painted with the skin's bar pictures: its handle rises with the value, stays in
// the control above the value label, and lies where a press on the bar takes the value it shows.

#include <algorithm>
#include <utility>

#include "parameter_widget_fixture.h"

namespace parameter_widget_test {
namespace {

using DrawbarHandleTest = ParameterWidgetTest;

// A drawbar as the organ table sets one up: 40 x 164, value label 30 wide.
void setUpDrawbar(StSVirPRGCont& bar, int xIndex, int max) {
    bar.InitBounds(0, 0, 40, 164, true, 0);
    bar.InitParams(xIndex, "", ParameterDomains::kOrganMode, 0, max, 0, 0, 0, 25, 250, 0);
    bar.InitApear(StSVirPRGCont::kDrawbar, 30, 0, true, true, 120);
}

// The first and last rows of column 9 (inside the handle, left of the shaft) that differ from the
// same control painted without a bar; {-1, -1} when none does.
std::pair<int, int> handleRows(const QImage& painted, const QImage& bare) {
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < painted.height(); ++y) {
        if (painted.pixel(9, y) == bare.pixel(9, y)) continue;
        if (rows.first < 0) rows.first = y;
        rows.second = y;
    }
    return rows;
}

TEST_F(DrawbarHandleTest, HandleRisesWithTheValueAndStaysWhereThePointerTakesIt) {
    struct Case {
        int max;
        int values[3];
        int slack;  // steps a press on the handle's middle may miss its value by
    };
    const Case cases[] = {{127, {0, 64, 127}, 2}, {8, {0, 4, 8}, 0}};
    for (const int xIndex : {72, 74, 76}) {  // brown, white and black bars
        for (const Case& c : cases) {
            StSVirPRGCont bare;
            setUpDrawbar(bare, 81, c.max);  // a number with no bar picture
            bare.PaintDrawBar();
            const QImage background = imageOf(bare).convertToFormat(QImage::Format_RGB32);

            StSVirPRGCont bar;
            setUpDrawbar(bar, xIndex, c.max);
            int lastTop = bar.Height;
            for (const int value : c.values) {
                SCOPED_TRACE(testing::Message() << "bar " << xIndex << " max " << c.max << " value " << value);
                bar.mValue = value;
                bar.PaintDrawBar();
                const QImage painted = imageOf(bar).convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(painted.size(), QSize(bar.width, bar.Height));
                const auto [top, bottom] = handleRows(painted, background);
                ASSERT_GE(top, 0) << "no handle in sight";
                EXPECT_GE(bottom - top, 30);
                EXPECT_LT(bottom, bar.Height - 14);  // clear of the value label
                EXPECT_LT(top, lastTop);
                lastTop = top;
                const int taken = bar.GetValueV((top + bottom) / 2 - bar.KnTop);
                EXPECT_NEAR(std::clamp(taken, bar.Min, bar.Max), value, c.slack);
            }
        }
    }
}

}  // namespace
}  // namespace parameter_widget_test
