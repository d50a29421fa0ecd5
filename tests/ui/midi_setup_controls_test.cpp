/*
 * Sends made-up presses and releases to the MIDI set-up button, LED box and channel selector, and
 * checks their public state, their callbacks and the pixels they paint. The callbacks record what
 * they see when called, because the order matters: the box changes its value before it calls back,
 * while the selector calls back before it changes its caption. Menu choices come from a scripted
 * dialogs object that must be installed before a press and removed before it is destroyed. The
 * brightness helper is checked on a bare image, without a widget.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "ui/midi_setup/midi_setup_button.h"
#include "ui/midi_setup/midi_setup_controls.h"
#include "widgets/drawing/picture_brightness.h"
#include "widgets/widget_events.h"

namespace {

using MidiSetup::MChannelClass;
using MidiSetup::msCheckClass;
using MidiSetup::MSButton;

// The button as the window places it: 198 x 16, style 16.
struct SilverButton {
    SilverButton() {
        button.Caption = "MIDI IN CONTROLLER";
        button.resize(198, 16);
        // The lambda keeps this, so the count is valid only while this object stays where it was
        // built.
        button.Changed = [this] { ++changed; };
    }
    // One fixed format lets the tests compare colours and alpha without depending on what the
    // platform grabs.
    QImage shot() { return button.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    MSButton button;
    int changed = 0;
};

// A release counts when 0 < x <= width and 0 <= y <= height; the press alone never counts.
TEST(MidiSetupButton, ChangedOnlyOnAReleaseInsideItsEdges) {
    struct Case {
        QPoint release;
        int changed;
    };
    // The pairs straddle each edge: x 198 counts and 199 does not, y 16 counts and 17 does not.
    // Both accepted limits lie one past the last pixel, while x 0, a real pixel column, is
    // refused.
    const Case cases[] = {
        {{5, 5}, 1}, {{0, 5}, 0}, {{198, 5}, 1}, {{199, 5}, 0}, {{5, 16}, 1}, {{5, 17}, 0}, {{5, -1}, 0}, {{1, 0}, 1},
    };
    for (const Case& c : cases) {
        // A new button for each case starts the count at 0, so the expected value is the effect of
        // one release.
        SilverButton b;
        widget_events::press(b.button, {5, 5});
        EXPECT_TRUE(b.button.Down);
        EXPECT_EQ(b.changed, 0);
        widget_events::release(b.button, c.release);
        // Down is cleared even when the release lies outside and does not count.
        EXPECT_FALSE(b.button.Down);
        EXPECT_EQ(b.changed, c.changed) << c.release.x() << "," << c.release.y();
    }
}

TEST(MidiSetupButton, PressedLooksDarkerAndAnUnknownStyleDrawsNothing) {
    SilverButton b;
    const QImage released = b.shot();
    EXPECT_GT(widget_events::colourCount(released), 4u);  // silver shades and the caption
    b.button.Down = true;
    const QImage pressed = b.shot();
    const QColor up = released.pixelColor(20, 3);  // silver, clear of the caption
    const QColor down = pressed.pixelColor(20, 3);
    // Pressing takes 30 off the channel and stops at 0, so 200 would become 170 and 20 would
    // become 0.
    EXPECT_EQ(down.red(), std::max(up.red() - 30, 0));
    EXPECT_EQ(down.alpha(), up.alpha());

    b.button.Down = false;
    b.button.Style = 17;
    // Without a translucent background the widget's own fill would make the pixels opaque, and an
    // undrawn button could not be told from a drawn one.
    b.button.setAttribute(Qt::WA_TranslucentBackground);
    const QImage nothing = b.button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < nothing.width(); ++x)
        for (int y = 0; y < nothing.height(); ++y) ASSERT_EQ(qAlpha(nothing.pixel(x, y)), 0) << x << "," << y;

    // Style 18 is drawn again, at its own size, so the blank result above belongs to the unknown
    // style.
    b.button.Style = 18;
    b.button.resize(155, 18);
    b.button.Down = false;
    EXPECT_GT(widget_events::colourCount(b.shot()), 4u);
    b.button.grab().save("/tmp/midi_setup_button18.png");
}

TEST(MidiSetupButton, ACaptionWiderThanTheButtonIsClippedOnBothSides) {
    SilverButton b;
    b.button.Caption = "A CAPTION MUCH WIDER THAN THE NARROW BUTTON";
    b.button.resize(60, 16);
    const QImage shot = b.shot();
    // Caption ink (black) reaches the first and the last columns.
    const auto inkIn = [&](int x) {
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(x, y)) < 60) return true;
        // No pixel in this column is darker than grey 60, so it holds only background shades.
        return false;
    };
    // Two columns are tried at each end because a gap between letters may fall on the outermost
    // one.
    EXPECT_TRUE(inkIn(0) || inkIn(1));
    EXPECT_TRUE(inkIn(shot.width() - 1) || inkIn(shot.width() - 2));
}

TEST(PictureBrightness, AddsToEveryChannelClampedAndKeepsAlpha) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 250, 128, 255));
    picture.setPixel(1, 0, qRgba(0, 20, 240, 128));
    Widgets::changeBrightnessAbsolute(picture, 15);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(25, 255, 143, 255));
    // This works on the already clamped result: red 25 - 30 stops at 0, green 255 - 30 gives 225
    // and blue 143 - 30 gives 113. Green does not return to 250 - 15 = 235, since clamping at 255
    // lost the excess.
    Widgets::changeBrightnessAbsolute(picture, -30);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(0, 225, 113, 255));
    EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 128);
    EXPECT_EQ(qRed(picture.pixel(1, 0)), 0);
}

// The press lights or darkens the box before Clicked, so the handler reads the new value.
TEST(MidiSetupLedBox, APressTogglesBeforeClickedAndSetValueRaisesNothing) {
    msCheckClass box;
    EXPECT_EQ(box.size(), QSize(20, 20));
    std::vector<bool> seen;
    box.Clicked = [&] { seen.push_back(box.mValue); };
    // Taken before the first press as the unlit picture to compare with.
    const QImage dark = box.grab().toImage();
    widget_events::press(box, {10, 10});
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_NE(box.grab().toImage(), dark);
    widget_events::press(box, {10, 10});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // The box is off after two presses, so this is a real change of value, and still the handler
    // is not called.
    box.SetValue(true);
    EXPECT_TRUE(box.mValue);
    EXPECT_EQ(seen.size(), 2u);
}

class MidiSetupChannel : public ::testing::Test {
protected:
    void SetUp() override {
        // The platform keeps a pointer to this member, so TearDown resets it while the object
        // still exists.
        platform::setDialogs(&dialogs);
        selector.Changed = [this](int ch) {
            changed.push_back(ch);
            // Copies the caption during the call, which shows whether the selector had already
            // updated it.
            capWhenChanged = selector.Cap;
        };
    }
    void TearDown() override { platform::setDialogs(nullptr); }

    platform::ScriptedDialogs dialogs;
    MChannelClass selector;
    std::vector<int> changed;
    QString capWhenChanged;
};

TEST_F(MidiSetupChannel, ShowsWhatSetChannelGivesAndNothingBefore) {
    EXPECT_EQ(selector.size(), QSize(110, 18));
    EXPECT_EQ(selector.Cap, "");
    // The caption is the channel plus one with no range check, so -1 reads "Channel 0".
    const std::pair<int, const char*> cases[] = {{0, "Channel 1"}, {15, "Channel 16"}, {-1, "Channel 0"}};
    for (const auto& [channel, cap] : cases) {
        selector.SetChannel(channel);
        EXPECT_EQ(selector.Cap, cap);
    }
    EXPECT_TRUE(changed.empty());
}

// The menu offers 16 channels tagged 100..115; a choice raises Changed with 0..15 before the
// caption changes; a dismissed menu or a tag outside the channels does nothing.
TEST_F(MidiSetupChannel, ThePopUpOffersSixteenChannelsAndAChoiceRaisesChanged) {
    selector.SetChannel(2);
    // Each press takes the next answer. Tag 115 gives channel 115 - 100 = 15, nullopt is a
    // dismissed menu, 99 would give -1 and is ignored, and 100 gives channel 0.
    dialogs.menuAnswers = {115, std::nullopt, 99, 100};
    widget_events::press(selector, {20, 9});
    ASSERT_EQ(dialogs.menus.size(), 1u);
    const auto& items = dialogs.menus[0];
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0].text, "Channel 1");
    EXPECT_EQ(items[0].tag, 100);
    EXPECT_EQ(items[15].text, "Channel 16");
    EXPECT_EQ(items[15].tag, 115);
    EXPECT_EQ(changed, std::vector<int>{15});
    // Channel 3 is the caption from SetChannel(2), still in place while the handler ran.
    EXPECT_EQ(capWhenChanged, "Channel 3");
    EXPECT_EQ(selector.Cap, "Channel 16");

    widget_events::press(selector, {20, 9});  // dismissed
    widget_events::press(selector, {20, 9});  // tag 99: no channel
    EXPECT_EQ(changed, std::vector<int>{15});
    EXPECT_EQ(selector.Cap, "Channel 16");
    widget_events::press(selector, {20, 9});
    EXPECT_EQ(changed, (std::vector<int>{15, 0}));
    EXPECT_EQ(selector.Cap, "Channel 1");
}

TEST_F(MidiSetupChannel, PaintsBlackWithAGreyOutlineAndTheArrow) {
    selector.SetChannel(4);
    const QImage shot = selector.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save("/tmp/midi_setup_channel.png");
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0xB6, 0xB6, 0xB6));
    // The opposite corner of the 110 x 18 selector, so the outline spans the full size.
    EXPECT_EQ(shot.pixelColor(109, 17), QColor(0xB6, 0xB6, 0xB6));
    EXPECT_EQ(shot.pixelColor(80, 3), QColor(Qt::black));
    // The arrow: the top line 96..104 on row 7 and its tip at (100, 11).
    for (const QPoint at : {QPoint(96, 7), QPoint(104, 7), QPoint(99, 10), QPoint(100, 11)})
        EXPECT_EQ(shot.pixelColor(at), QColor(0xC0, 0xC0, 0xC0)) << at.x() << "," << at.y();
    // Black just left of the top line and just left of the tip fixes the arrow's width: column 99
    // is grey on row 10 but black on row 11, where only the tip remains on that side.
    EXPECT_EQ(shot.pixelColor(95, 7), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(99, 11), QColor(Qt::black));
}

}  // namespace
