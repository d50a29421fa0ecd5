// The panel both overlays share: where it lies over a host of any width, which presses close it,
// which keys run the overlay's action, and the order of its events.

#include "editors/program/info/overlay_panel_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace overlay_panel_model_test {
namespace {

using ProgramInfo::OverlayPanelModel;
using ProgramInfo::OverlayRect;

struct Recorded {
    OverlayPanelModel panel{{-177, 9, 153, 40}};
    std::vector<std::string> events;

    Recorded() {
        panel.OnShow = [this] { events.push_back("show"); };
        panel.OnHide = [this] { events.push_back("hide"); };
        panel.Execute = [this] { events.push_back("execute"); };
    }
    void open(int width, int height) {
        panel.Lay(width, height);
        panel.Open();
    }
};

TEST(OverlayPanel, CoversTheHostWithThePanelCentredNearTheTop) {
    struct Case {
        int width;
        int left;
    };
    // Truncated toward zero: a host one pixel narrower than the panel still puts it at 0.
    for (const Case c : {Case{1000, 191}, Case{795, 88}, Case{619, 0}, Case{618, 0}, Case{617, 0}, Case{616, -1},
                         Case{300, -159}}) {
        Recorded r;
        r.open(c.width, 500);
        EXPECT_EQ(r.panel.place(), (OverlayRect{0, 0, c.width, 500})) << c.width;
        EXPECT_EQ(r.panel.panel(), (OverlayRect{c.left, 42, 618, 454})) << c.width;
        EXPECT_TRUE(r.panel.isOpen());
    }
}

TEST(OverlayPanel, PressesStrictlyInsideThePanelKeepItOpen) {
    // Panel at 191, 42, 618 x 454 in a host 1000 wide: its outline counts as outside.
    struct Case {
        int x, y;
        bool closes;
    };
    const Case cases[] = {
        {192, 43, false}, {500, 300, false}, {808, 495, false},  // inside, corners included
        {191, 300, true},  {500, 42, true},                      // the left and top edge lines
        {809, 300, true},  {500, 496, true},                     // the right and bottom edge lines
        {10, 10, true},    {500, 20, true},   {900, 300, true},  // the dimmed area around it
    };
    for (const Case& c : cases) {
        Recorded r;
        r.open(1000, 600);
        EXPECT_TRUE(r.panel.MouseDown(c.x, c.y)) << "every press is handled";
        EXPECT_EQ(!r.panel.isOpen(), c.closes) << c.x << "," << c.y;
        if (c.closes) {
            EXPECT_EQ(r.panel.place(), (OverlayRect{-1000, -1000, 100, 100}));
            EXPECT_EQ(r.events, (std::vector<std::string>{"show", "hide"}));
        }
    }
}

TEST(OverlayPanel, ReturnAndEnterRunTheActionAndNoKeyIsTaken) {
    for (const int key : {13, 3, 27, int{'a'}, 28, 31, 0}) {
        Recorded r;
        r.open(800, 500);
        EXPECT_FALSE(r.panel.KeyDown(key)) << key;
        const bool runs = key == 13 || key == 3;
        EXPECT_EQ(r.events.back() == "execute", runs) << key;
    }
    Recorded closed;  // a key that reaches a closed overlay does nothing
    EXPECT_FALSE(closed.panel.KeyDown(13));
    EXPECT_TRUE(closed.events.empty());
}

// OnShow comes before the overlay counts as open, OnHide after it is parked and closed; a second
// opening (the host resized) raises OnShow again.
TEST(OverlayPanel, RaisesItsEventsAroundEachOpeningAndClosing) {
    Recorded r;
    bool openAtShow = true;
    OverlayRect placeAtHide{};
    r.panel.OnShow = [&] { openAtShow = r.panel.isOpen(); r.events.push_back("show"); };
    r.panel.OnHide = [&] { placeAtHide = r.panel.place(); r.events.push_back("hide"); };
    r.open(800, 500);
    EXPECT_FALSE(openAtShow);
    r.open(1200, 700);
    EXPECT_EQ(r.panel.panel().left, 291);
    r.panel.Close();
    EXPECT_EQ(placeAtHide, (OverlayRect{-1000, -1000, 100, 100}));
    EXPECT_FALSE(r.panel.isOpen());
    EXPECT_EQ(r.events, (std::vector<std::string>{"show", "show", "hide"}));
}

}  // namespace
}  // namespace overlay_panel_model_test
