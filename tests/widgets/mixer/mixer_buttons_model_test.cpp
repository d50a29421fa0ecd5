// The mixer's channel program button and toolbar button without a screen: the name split over two
// lines, which corner a press holds, which release raises what, and the status button's state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/mixer/channel_button_model.h"
#include "widgets/mixer/status_button_model.h"

namespace {

using namespace Widgets::Mixer;

TEST(MixerFilterText, SplitsOnceByTheBlanks) {
    struct Case {
        const char* name;
        const char* top;
        const char* bottom;
    };
    // A name of nine characters such as Big Organ stays on one line, while Jazz Organ with ten is
    // split. Without a blank there is no place to split, so StringsPadX stays whole. The blank at
    // the split stays at the end of the top line, and the second of two blanks begins the bottom
    // line, so top and bottom joined give the name back.
    for (const Case c : {Case{"", "", ""}, Case{"Big Organ", "Big Organ", ""}, Case{"StringsPadX", "StringsPadX", ""},
                         Case{"Grand Piano", "Grand ", "Piano"}, Case{"Big Grand Piano", "Big Grand ", "Piano"},
                         Case{"Jazz Organ", "Jazz ", "Organ"}, Case{"A Bright Lead Pad", "A Bright ", "Lead Pad"},
                         Case{"Strings  Ensemble", "Strings ", " Ensemble"}}) {
        const auto [top, bottom] = FilterText(c.name);
        EXPECT_EQ(top, c.top) << c.name;
        EXPECT_EQ(bottom, c.bottom) << c.name;
    }
}

TEST(MixerChannelButton, CaptionsTrimTheNameAndWriteTheNumber) {
    ChannelButtonModel b;
    int redraws = 0;
    b.reDraw = [&] { ++redraws; };
    b.InitializeMe("x", "Arial", 11, 0xDDF8F8, false, 0);
    // InitializeMe sets the look without drawing; the redraws counted at the end come from the two
    // SetCaptions calls.
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(b.TextFont, "Arial");
    // The blanks around the name are trimmed before the split, otherwise they would count as
    // places to divide it.
    b.SetCaptions(1029, "  Grand Piano   ");
    EXPECT_EQ(b.nCaption, "Grand Piano");
    EXPECT_EQ(b.xCaptionT, "Grand ");
    EXPECT_EQ(b.xCaptionB, "Piano");
    EXPECT_EQ(b.xNum, "1029");
    // A name of blanks alone trims to nothing and clears both lines, and still asks for a redraw
    // so the old name disappears.
    b.SetCaptions(3, "        ");
    EXPECT_EQ(b.nCaption, "");
    EXPECT_EQ(b.xCaptionT, "");
    EXPECT_EQ(b.xCaptionB, "");
    EXPECT_EQ(redraws, 2);
}

TEST(MixerChannelButton, PressHoldsTheEditBoxOrTheBodyAndReleaseInsideRaises) {
    struct Case {
        int downX, downY, upX, upY;
        const char* events;
    };
    constexpr int W = kChannelButtonWidth, H = kChannelButtonHeight;
    // The edit box is the top right corner: x from W - 15 and y up to 15. One pixel left (W - 16)
    // or below (16) belongs to the body. The press alone chooses the event; the release may be
    // anywhere strictly inside the button, so a press in the edit box let go at (30, 20) still
    // raises edit. Releases at 0, W or H raise nothing.
    for (const Case c : {Case{W - 15, 0, 30, 20, "edit"}, Case{W - 1, 15, W - 1, H - 1, "edit"},
                         Case{W - 16, 0, 30, 20, "banks"}, Case{W - 15, 16, 30, 20, "banks"},
                         Case{10, 10, 0, 20, ""}, Case{10, 10, 20, 0, ""}, Case{W - 5, 5, W, 5, ""},
                         Case{10, 10, 10, H, ""}, Case{10, 10, 1, 1, "banks"}}) {
        ChannelButtonModel b;
        std::string events;
        int refreshes = 0;
        b.showPRBanks = [&] { events += "banks"; };
        b.showEdit = [&] {
            events += "edit";
            EXPECT_TRUE(b.DownBOn);  // still held while the handler runs
        };
        b.refreshNow = [&] { ++refreshes; };
        EXPECT_TRUE(b.MouseDown(c.downX, c.downY, W));
        b.MouseUp(c.upX, c.upY, W, H);
        EXPECT_EQ(events, c.events) << c.downX << "," << c.downY << " up " << c.upX << "," << c.upY;
        // Both flags are cleared in every case, also when the release raised nothing, or the
        // button would stay drawn as held.
        EXPECT_FALSE(b.DownAOn);
        EXPECT_FALSE(b.DownBOn);
        // One refresh shows the press and one the release.
        EXPECT_EQ(refreshes, 2);
    }
}

TEST(MixerStatusButton, InitializeSetsTheLookAndReleaseInsideReportsTheCommand) {
    StatusButtonModel b;
    int redraws = 0;
    b.reDraw = [&] { ++redraws; };
    b.SetValue(true, 1, 2);
    b.Initialize("Copy", 82, 0x464646, 0x202020, 0xFFC200, 0x737373, 0x000000, kStatusStyleText);
    // The state set before is dropped: Initialize starts the button as off.
    EXPECT_FALSE(b.Value);
    EXPECT_EQ(b.Caption, "Copy");
    EXPECT_EQ(b.CommandFlag, 82);
    EXPECT_EQ(b.Justific, 36);
    EXPECT_EQ(b.FontSize, 12);
    EXPECT_FALSE(b.HasBackGround);
    // SetValue and Initialize together ask for a single redraw.
    EXPECT_EQ(redraws, 1);

    struct Case {
        int x, y;
        bool raised;
    };
    constexpr int W = 40, H = 14;
    for (const Case c : {Case{1, 1, true}, Case{W - 1, H - 1, true}, Case{0, 5, false}, Case{5, 0, false},
                         Case{W, 5, false}, Case{5, H, false}, Case{-3, 5, false}}) {
        std::vector<int> args;
        b.StsButAct = [&](int command, int x, int y) { args = {command, x, y}; };
        // The press is taken without testing its position, even at x -3; only the release checks
        // the bounds.
        EXPECT_TRUE(b.MouseDown(c.x, c.y));
        EXPECT_TRUE(b.Down);
        b.MouseUp(c.x, c.y, W, H);
        EXPECT_FALSE(b.Down);
        if (c.raised) {
            // The height is reported from the bottom edge: y 1 on a button 14 high gives -13, and
            // y 13 gives -1. A release inside is thus always negative.
            EXPECT_EQ(args, (std::vector<int>{82, c.x, c.y - H}));
            EXPECT_LT(args[2], 0);
        } else {
            EXPECT_TRUE(args.empty()) << c.x << "," << c.y;
        }
    }
    b.Initialize("", 90, 0, 0, 0, 0, 0, kStatusStylePicture);
    EXPECT_TRUE(b.HasBackGround);
}

}  // namespace
