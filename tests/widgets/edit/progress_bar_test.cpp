// The progress bar: where its segment sits for a value and a scale, and the values it keeps.

#include <gtest/gtest.h>

#include <climits>

#include "widgets/edit/progress_bar.h"
#include "widgets/widget_events.h"

namespace progress_bar_test {
namespace {

using Widgets::PBarClass;

const QColor kFore(0xE2B310);
const QColor kBack(0xB7910D);

// A laid-out bar of width 100 with its colours.
void place(PBarClass& bar, int multip) {
    bar.resize(100, 6);
    bar.Forecolor = kFore;
    bar.BAckColor = kBack;
    bar.setMultip(multip);
}

QImage rendered(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The columns of the picture that hold anything.
std::vector<int> paintedColumns(const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, 0).alpha() != 0) columns.push_back(x);
    }
    return columns;
}

TEST(ProgressBar, SegmentPlace) {
    struct Case {
        int value, multip;
        std::vector<int> columns;
    } const cases[] = {
        {0, 3, {0, 1}},        {5, 3, {15, 16}},  {7, 0, {0, 1}},   // Multip 0: always at 0
        {49, 2, {98, 99}},     {50, 2, {}},       {99, 1, {99}},    // clipped at the right
        {-1, 1, {0}},          {-1, 2, {}},                         // clipped at the left
        {INT_MAX, 6, {}},      {INT_MIN, 6, {}},                    // far outside, no overflow
    };
    for (const Case& c : cases) {
        PBarClass bar;
        place(bar, c.multip);
        bar.show();
        bar.SetValue(c.value);
        const QImage image = rendered(bar);
        EXPECT_EQ(paintedColumns(image), c.columns) << c.value << " x " << c.multip;
        if (c.columns.empty()) continue;
        const int x = c.columns.front();
        EXPECT_EQ(image.pixelColor(x, 0), kFore);
        for (int y = 1; y <= 4; ++y) EXPECT_EQ(image.pixelColor(x, y), kBack);
        EXPECT_EQ(image.pixelColor(x, 5), kFore);
    }
}

// A value given while the bar is hidden is kept and shows once the bar is shown.
TEST(ProgressBar, HiddenBarKeepsTheValueItIsGiven) {
    PBarClass bar;
    place(bar, 3);
    bar.SetValue(7);
    EXPECT_EQ(bar.VAlue(), 7);
    bar.show();
    EXPECT_EQ(paintedColumns(rendered(bar)), (std::vector<int>{21, 22}));

    bar.Reset();
    EXPECT_EQ(bar.VAlue(), 7);
}

TEST(ProgressBar, OnlyAChangedValueAsksForARepaint) {
    Widgets::ProgressBarModel model;
    EXPECT_FALSE(model.SetValue(0));
    EXPECT_TRUE(model.SetValue(15));
    EXPECT_FALSE(model.SetValue(15));
}

TEST(ProgressBar, Screenshot) {
    PBarClass bar;
    place(bar, 4);
    bar.show();
    bar.SetValue(10);
    const QImage shot = rendered(bar);
    shot.save("/tmp/progress_bar.png");
    EXPECT_EQ(shot.size(), QSize(100, 6));
    EXPECT_EQ(widget_events::colourCount(shot), 3u);  // see-through, light and dark
}

}  // namespace
}  // namespace progress_bar_test
