// The algorithm window's input/output button: its faces, the toggle of a release inside, and the
// event it raises.

#include "widgets/algorithm/alg_in_out_button.h"

#include <gtest/gtest.h>

#include "widgets/skin/skin.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::AlgInOutButtonModel;
using Widgets::ButtonInOutClass;

// Checks the button first as a plain model, then as a widget. The model chooses a skin picture
// name from its value, its mode and whether it is pressed. MouseDown sets mDown; MouseUp clears it
// and, if the release lies within the given size, toggles Value and returns the new one. The
// widget feeds Qt mouse events into that model and passes a returned value on through ChangeValue,
// together with its index.
TEST(AlgInOutButton, EachStateShowsItsSkinPictureAtTheButtonsSize) {
    struct Case {
        bool outMod;
        int value;
        bool down;
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {false, 0, false, "AlgInOut1up", {17, 12}},   {false, 0, true, "AlgInOut1dn", {17, 12}},
        {false, 1, false, "AlgInOut2up", {17, 12}},   {false, 1, true, "AlgInOut2dn", {17, 12}},
        {true, 0, false, "AlgInOutModeN", {60, 12}},  {true, 0, true, "AlgInOutModeNdn", {60, 12}},
        {true, 1, false, "AlgInOutModeS", {60, 12}},  {true, 1, true, "AlgInOutModeSdn", {60, 12}},
        {false, 2, false, "", {}},                    {true, -1, true, "", {}},
    };
    for (const Case& c : cases) {
        AlgInOutButtonModel button{c.value, c.outMod, c.down};
        EXPECT_EQ(button.pictureName(), c.name) << c.outMod << c.value << c.down;
        // Values other than 0 and 1, here 2 and -1, have an empty name, so there is no picture to
        // measure.
        if (*c.name) {
            EXPECT_EQ(Skin::naturalSize(Skin::picture(c.name)), c.size) << c.name;
        }
    }
}

TEST(AlgInOutButton, AReleaseTogglesOnlyInsideWithTheEdgesInside) {
    struct Case {
        int value, x, y;
        std::optional<int> raised;
        int after;
    };
    // With a size of 17 by 12, a release at x 17 or y 12 still toggles, while x 18 or y 13 does
    // not. A release outside returns nullopt and keeps the value, yet mDown is cleared all the
    // same.
    const Case cases[] = {
        {0, 5, 5, 1, 1},   {1, 5, 5, 0, 0},
        {0, 17, 12, 1, 1},  // the right and bottom edges count as inside
        {0, 0, 0, 1, 1},
        {2, 5, 5, 0, 0},    // any value other than 0 turns to 0
        {0, -1, 5, std::nullopt, 0}, {1, 18, 5, std::nullopt, 1}, {0, 5, 13, std::nullopt, 0},
        {0, 5, -1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        AlgInOutButtonModel button{c.value, false, false};
        button.MouseDown();
        EXPECT_EQ(button.MouseUp(c.x, c.y, 17, 12), c.raised) << c.value << " at " << c.x << "," << c.y;
        EXPECT_EQ(button.Value, c.after);
        EXPECT_FALSE(button.mDown);
    }
}

TEST(AlgInOutButton, AClickRaisesChangeValueAndSetValueRaisesNothing) {
    ButtonInOutClass button(nullptr, 3);
    button.resize(17, 12);
    std::vector<std::pair<int, int>> raised;  // (index, value)
    button.ChangeValue = [&](ButtonInOutClass& b, int value) {
        // The press has already ended when the handler runs, so a handler that reads the button
        // finds it up.
        EXPECT_FALSE(b.button().mDown);
        raised.emplace_back(b.index(), value);
    };
    // SetValue keeps 2 as given instead of reducing it to 0 or 1; the later click inside turns it
    // to 0.
    button.SetValue(2);
    EXPECT_TRUE(raised.empty());

    widget_events::press(button, {4, 4});
    EXPECT_TRUE(button.button().mDown);
    widget_events::release(button, {30, 4});  // released outside: nothing
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(button.Value(), 2);

    widget_events::press(button, {4, 4});
    widget_events::release(button, {17, 12});
    ASSERT_EQ(raised, (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_EQ(button.Value(), 0);
}

TEST(AlgInOutButton, Screenshot) {
    ButtonInOutClass mode(nullptr, -1, true);
    mode.resize(60, 12);
    mode.SetValue(1);
    const QImage shot = mode.grab().toImage();
    shot.save("/tmp/alg_in_out_button.png");
    // grab() renders in device pixels, so the expected size is scaled by the ratio of the screen.
    EXPECT_EQ(shot.size(), QSize(60, 12) * mode.devicePixelRatioF());
    EXPECT_GT(widget_events::colourCount(shot), 2u);
}

}  // namespace
