// The drawn labels: where a centred caption goes, the backgrounds by priority, the click of a
// release, the status caption's fixed x, and the mixer caption on its plate.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "widget_events.h"
#include "widgets/panels/drawn_labels.h"

namespace {

using namespace widget_events;

QImage shot(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A centred caption keeps its place whether it came with the layout or was set later, and a
// two-byte character is placed by its width, not its byte count.
// What the label paints over a see-through picture.
QImage painted(LabelClass& label) {
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter g(&image);
    label.PaintMe(g);
    return image;
}

TEST(DrawnLabels, CentredCaptionStaysWhereItsWidthPutsIt) {
    LabelClass label;
    label.resize(74, 14);
    label.FontSize = 10;
    label.Centered = true;
    label.mCaption = "NONE";
    label.Event_Open();
    const int opened = label.CapLeft;
    label.setCaption("NONE");
    EXPECT_EQ(label.CapLeft, opened);
    EXPECT_NEAR(label.CapLeft, 37 - QFontMetrics(QFont("Arial", 10)).horizontalAdvance("NONE") / 2, 1);

    label.setCaption(QString::fromUtf8("\xC3\x84"));  // Ä: two bytes, one letter
    const int umlaut = label.CapLeft;
    label.setCaption("A");
    EXPECT_NEAR(umlaut, label.CapLeft, 2);

    label.Centered = false;
    label.setCaption("NONE");
    EXPECT_EQ(label.CapLeft, 4);
}

TEST(DrawnLabels, BackgroundByPriorityAndClickInsideEdges) {
    LabelClass label;
    label.resize(40, 16);
    label.BackColor = QColor(0x203040);
    label.HasBorder = true;
    QImage image = painted(label);
    EXPECT_EQ(image.pixel(5, 5), QColor(0x203040).rgb());
    EXPECT_EQ(image.pixel(0, 5), QColor(Qt::black).rgb());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // cut corner

    label.HasBackGround = true;  // the LCD picture, without a border
    image = painted(label);
    EXPECT_NE(image.pixel(0, 5), QColor(Qt::black).rgb());
    label.ClearBack = true;  // cleared wins over the LCD picture
    EXPECT_EQ(qAlpha(painted(label).pixel(20, 8)), 0);

    int clicks = 0;
    label.handlers.Click = [&clicks](LabelClass&) { ++clicks; };
    for (const QPoint at : {QPoint(40, 16), QPoint(0, 0), QPoint(41, 5), QPoint(5, -1)}) {
        press(label, {5, 5});
        release(label, at);
    }
    EXPECT_EQ(clicks, 2);
}

TEST(DrawnLabels, StatusAndMixerCaptions) {
    QWidget window;
    window.resize(300, 40);
    auto* stat = new StatClass(&window);
    stat->setGeometry(0, 0, 136, 15);
    stat->FontSize = 12;
    stat->TextColor = QColor(0xDADADA);
    stat->Centered = true;
    stat->setCaption("Connected");
    auto* mix = new MixCatClass(&window);
    mix->move(150, 0);
    window.show();

    const QImage withText = shot(*stat);
    stat->setCaption("");
    EXPECT_NE(shot(*stat), withText);
    EXPECT_EQ(colourCount(shot(*stat)), 1U);

    const QImage plate = shot(*mix);
    mix->SetCatCap("Piano");
    EXPECT_EQ(mix->captionLeft(), (58 - QFontMetrics(QFont("Arial", 8)).horizontalAdvance("Piano")) / 2);
    const QImage captioned = shot(*mix);
    captioned.save("/tmp/mixer_category.png");
    EXPECT_NE(captioned, plate);
    EXPECT_EQ(captioned.size(), QSize(58, 17));
    mix->SetCatCap("A category far wider than the plate");
    EXPECT_LT(mix->captionLeft(), 0);

    withText.save("/tmp/status_caption.png");
    EXPECT_GT(colourCount(withText), 2U);
}

}  // namespace
