// The "View:" panels of the bank views: their buttons' places, and that each hands its choice to
// the host view with exactly its number; the program panel's enabling.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <string>
#include <vector>

#include "app/banks/view_panels.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

namespace {

using Texts = std::vector<std::string>;

// Presses and releases at (4, 4), a point inside even the smallest button here, 47 by 18. On a
// null button the ASSERT leaves only this helper, so the failure is recorded and the calling test
// goes on.
void click(Button_Class* button) {
    ASSERT_NE(button, nullptr);
    widget_events::press(*button, {4, 4});
    widget_events::release(*button, {4, 4});
}

// One row of a layout table: a button taken from the panel, and the geometry, in its parent's
// coordinates, with the caption and style expected of it.
struct Place {
    Button_Class* button;
    QRect at;
    const char* caption;
    int style;
};

TEST(ViewPanelsTest, TheProgramPanelPlacesItsButtonsAndHandsEachChoiceToTheView) {
    Texts calls;
    // The callbacks hold calls by reference, so calls is declared first and outlives the panel.
    app::FrameViewPrgControl panel(nullptr, {[&] { calls.push_back("all"); },
                                             [&](int n) { calls.push_back("org " + std::to_string(n)); },
                                             [&] { calls.push_back("librarian"); }});
    EXPECT_EQ(panel.size(), QSize(385, 56));
    EXPECT_EQ(panel.objectName(), "FrameView");
    for (const Place& p : {Place{panel.BBank3(), {11, 31, 88, 18}, "All Programs", 2},
                           Place{panel.BOrg(1), {99, 8, 50, 18}, "A...Z", 2},
                           Place{panel.BOrg(2), {99, 31, 50, 18}, "Found", 2},
                           Place{panel.BOrg(3), {165, 8, 100, 18}, "Search by Name", 2},
                           Place{panel.BLib(), {165, 31, 100, 18}, "LIBRARIAN", 33},
                           Place{panel.BOrg(4), {265, 8, 100, 18}, "Search by ID#", 2}}) {
        EXPECT_EQ(p.button->geometry(), p.at) << p.caption;
        EXPECT_EQ(p.button->Caption.toStdString(), p.caption);
        EXPECT_EQ(p.button->Style, p.style);
        // Compares two truths, so it fails both when LIBRARIAN takes strong focus and when another
        // button lacks it.
        EXPECT_EQ(p.button->focusPolicy() == Qt::StrongFocus, p.button != panel.BLib()) << p.caption;
    }
    EXPECT_EQ(panel.BOrg(0), nullptr) << "no member 0";
    EXPECT_EQ(panel.BLib()->FontSize, 10);

    panel.show();
    // BOrg(1) is clicked twice because choosing the same view again must reach the host again:
    // seven clicks, seven entries.
    for (Button_Class* b : {panel.BBank3(), panel.BOrg(1), panel.BOrg(1), panel.BOrg(2), panel.BOrg(3), panel.BOrg(4),
                            panel.BLib()}) {
        click(b);
    }
    EXPECT_EQ(calls, (Texts{"all", "org 1", "org 1", "org 2", "org 3", "org 4", "librarian"}));

    // Emptied so that whatever is found after the next loop can only come from a click on a
    // disabled button.
    calls.clear();
    panel.SetEnable(false);
    for (Button_Class* b : {panel.BBank3(), panel.BOrg(1), panel.BOrg(2), panel.BOrg(3), panel.BOrg(4), panel.BLib()}) {
        EXPECT_FALSE(b->isEnabled());
        click(b);
    }
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_TRUE(calls.empty()) << "no click reaches the view while disabled";
    // calls is still empty here, so the single "org 2" also shows that no click made while
    // disabled was kept and delivered late.
    panel.SetEnable(true);
    click(panel.BOrg(2));
    EXPECT_EQ(calls, Texts{"org 2"});

    // The colour count reads the image in memory, not the saved file; a panel that painted nothing
    // but a plain background would stay far below the limit.
    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/frame_view_programs.png");
    EXPECT_GT(widget_events::colourCount(shot), 10u);
}

TEST(ViewPanelsTest, TheSetupPanelShowsVeskAtOpenAndNeverOpal) {
    Texts calls;
    app::FrameViewStpControl panel(nullptr, {[&](int n) { calls.push_back("org " + std::to_string(n)); },
                                             [&] { calls.push_back("vesk"); }, [&] { calls.push_back("grand"); }});
    EXPECT_EQ(panel.size(), QSize(344, 59));
    EXPECT_EQ(panel.FrameView()->geometry(), QRect(0, 0, 344, 59));
    // Number 0 is a real button on this panel, "All Setups", where the program panel returns null
    // for it.
    for (const Place& p : {Place{panel.BOrg(0), {6, 31, 86, 18}, "All Setups", 2},
                           Place{panel.BOrg(1), {92, 8, 47, 18}, "A...Z", 2},
                           Place{panel.BOrg(2), {92, 31, 47, 18}, "Found", 2},
                           Place{panel.BOrg(3), {144, 8, 95, 18}, "Search by Name", 2},
                           Place{panel.BOrg(4), {239, 8, 95, 18}, "Search by ID#", 2},
                           Place{panel.ButVesk(), {144, 31, 95, 18}, "VESK 32", 33},
                           Place{panel.ButBGrand(), {239, 31, 95, 18}, "Opal Pak", 0}}) {
        EXPECT_EQ(p.button->geometry(), p.at) << p.caption;
        EXPECT_EQ(p.button->Caption.toStdString(), p.caption);
        EXPECT_EQ(p.button->Style, p.style);
    }
    EXPECT_EQ(panel.ButBGrand()->toolTip(), "Opal Pak");

    // Qt keeps an explicitly hidden child hidden when its parent is shown, so the button can be
    // visible below only if the panel shows it itself on opening.
    panel.ButVesk()->hide();
    panel.show();
    EXPECT_TRUE(panel.ButVesk()->isVisible()) << "shown at open, expansion or not";
    EXPECT_FALSE(panel.ButBGrand()->isVisible());
    // The loop's number is both the button's index and the value expected in its entry, so a
    // shifted number would show in the list.
    for (int n = 0; n <= 4; ++n) click(panel.BOrg(n));
    click(panel.ButVesk());
    EXPECT_EQ(calls, (Texts{"org 0", "org 1", "org 2", "org 3", "org 4", "vesk"}));
}

}  // namespace
