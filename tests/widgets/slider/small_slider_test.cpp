// The small grouped slider's canvas: events reach the model and come back with their slider, and the
// track and thumb are painted in both orientations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstdint>
#include <vector>

#include "widgets/skin/skin.h"
#include "widgets/slider/small_slider.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::SMSlidVClass;

TEST(SmallSliderTest, ArrayMembersReportWithThemselves) {
    SMSlidVClass a(nullptr, 0);
    SMSlidVClass b(nullptr, 1);
    std::vector<int> senders;
    std::vector<std::vector<std::int64_t>> groups;
    // Both sliders report into the same lists, so the sender handed to Change is what tells them
    // apart: 0 for a, 1 for b.
    for (SMSlidVClass* s : {&a, &b}) {
        s->resize(16, 108);
        s->SetMinMax(0, 100);
        s->slider().GroupON = true;
        s->Change = [&senders, &a](SMSlidVClass& sender, int) { senders.push_back(&sender == &a ? 0 : 1); };
        s->SetGroups = [](SMSlidVClass& sender) {
            sender.slider().HSMem = {0, 7};
            sender.slider().HSMemX = sender.Value();
        };
        s->GroupChanged = [&groups](SMSlidVClass&, const std::vector<std::int64_t>& values) { groups.push_back(values); };
    }
    b.SetValue(100);  // thumb at the top, 1..7
    widget_events::press(b, {5, 3});
    widget_events::drag(b, {5, 13});  // 90
    widget_events::release(b, {5, 13});
    EXPECT_EQ(b.Value(), 90);
    // The drag takes b from 100 to 90, a shift of -10. The group's 0 and 7 would become -10 and
    // -3, and both are held at the lower bound 0.
    EXPECT_EQ(groups, (std::vector<std::vector<std::int64_t>>{{0, 0}}));

    // A negative step given straight to the model lowers the value, while -120 raises it here: the
    // sign is turned round on the way to the model.
    EXPECT_FALSE(widget_events::wheel(a, {5, 50}, -120));  // toward the user: up by one
    EXPECT_EQ(a.Value(), 1);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent delivers before it returns, so the new value can be read at once. Key_Up lowers
    // the value, from 90 to 89.
    QApplication::sendEvent(&b, &up);
    EXPECT_EQ(b.Value(), 89);
    EXPECT_EQ(senders, (std::vector<int>{1, 0, 1}));
}

TEST(SmallSliderTest, PaintsTrackAndThumbInBothOrientations) {
    SMSlidVClass v;
    v.resize(18, 130);
    v.SetMinMax(0, 127);
    v.SetValue(64);
    SMSlidVClass h;
    // The orientation decides which side is the track's length, so it is set before the size and
    // the bounds.
    h.slider().CntType = 1;
    h.resize(130, 18);
    h.SetMinMax(0, 127);
    h.SetValue(100);
    for (SMSlidVClass* s : {&v, &h}) {
        const QImage shot = s->grab().toImage();
        shot.save(s == &v ? "/tmp/small_slider_v.png" : "/tmp/small_slider_h.png");
        // grab() gives device pixels, so this check and the sample point below rely on a device
        // pixel ratio of 1.
        EXPECT_EQ(shot.size(), s->size());
        EXPECT_GT(widget_events::colourCount(shot), 3u);
        const int t = static_cast<int>(s->slider().trackPosition());
        // The thumb is 7 pixels long, so 3 pixels past its start is its middle.
        const QPoint inThumb = s == &v ? QPoint(8, t + 3) : QPoint(t + 3, 8);
        EXPECT_EQ(shot.pixelColor(inThumb).rgb(), QColor(0x9D9D9D).rgb());
    }
}

TEST(SmallSliderTest, TrackPicturesHaveTenPixelEndsAndFortyPixelTiles) {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {{"EnvSuvVT", {18, 10}}, {"EnvSuvVM", {18, 40}}, {"EnvSuvVB", {18, 10}},
                    {"EnvSuvHL", {10, 18}}, {"EnvSuvHM", {40, 18}}, {"EnvSuvHR", {10, 18}}};
    for (const auto& p : pictures) {
        // Although asked for at 2.0, each picture must report its size at single scale.
        EXPECT_EQ(Skin::naturalSize(Skin::picture(p.name, 2.0)), p.size) << p.name;
    }
    EXPECT_FALSE(Skin::picture("SuvTmb").isNull());
}

}  // namespace
