// The drum pad type layouts by cases (what each type shows, where, at which address parts, the
// switch pad's control ranges, the value texts) and the drum pad page offscreen: eight rows of type
// choosers, a zone change and a type edit re-laying a pad, a switch pad's destination type change,
// the wheel at its own position, its places and its place in the setup window; one screenshot.

#include "editors/setup/pages/setup_drum_pad_page.h"

#include <gtest/gtest.h>

#include <set>

#include "common_knob_pad_fixture.h"
#include "editors/setup/pages/drum_pad_layouts.h"
#include "editors/setup/setup_editor_window.h"
#include "params/labels/setup_labels.h"
#include "widgets/widget_events.h"

namespace setup_drum_pad_page_test {

namespace ms = Setup_MS_Module;
using SetupEditor::SetupDrumPadCon;

class DrumPadTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    static StSVirPRGCont& slot(int pad, int k) { return control(ms::PadParameter(pad, k)); }
    static std::set<int> shownSlots(int pad) {
        std::set<int> shown;
        for (int k = 0; k < ms::kSlotsPerPad; ++k) {
            if (slot(pad, k).Visible) shown.insert(k);
        }
        return shown;
    }
    static void shown(SetupDrumPadCon& page) {
        page.Update(0);
        page.RestoreMe();
        page.show();
        (void)page.grab();
    }
};

TEST_F(DrumPadTest, EachTypeShowsItsSlotsAtItsLinesWithItsAddressParts) {
    struct Case {
        ms::PadType type;
        int pad;
        std::set<int> visible;  // slot 0 was laid out by the none layout first
        int k;
        const char* caption;
        int part;
        int left, top, width;
    };
    const std::set<int> note{0, 1, 2, 3}, chord{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::set<int> sw{0, 1, 2, 3, 4, 7, 8, 11, 12}, riff{0, 1, 2, 3};
    for (const Case& c : {Case{ms::PadType::None, 0, {0}, 0, "Type", 0, 5, 34, 100},
                          Case{ms::PadType::Note, 1, note, 1, "Zone", 1, 130, 58, 140},
                          Case{ms::PadType::Note, 1, note, 2, "Velocity", 3, 290, 58, 100},
                          Case{ms::PadType::Note, 1, note, 3, "KeyNums:", 2, 130, 83, 120},
                          Case{ms::PadType::Chord, 2, chord, 1, "Zone", 5, 130, 107, 140},
                          Case{ms::PadType::Chord, 2, chord, 3, "KeyNums:", 7, 130, 132, 120},
                          Case{ms::PadType::Chord, 2, chord, 4, "KeyNums:", 8, 250, 132, 60},
                          Case{ms::PadType::Chord, 2, chord, 10, "KeyNums:", 14, 610, 132, 60},
                          Case{ms::PadType::Switch, 7, sw, 12, "Destin. Type", 27, 270, 377, 150},
                          Case{ms::PadType::Switch, 7, sw, 4, "ON Control", 23, 430, 352, 210},
                          Case{ms::PadType::Switch, 7, sw, 11, "OFF Value", 26, 650, 377, 105},
                          Case{ms::PadType::Riff, 4, riff, 1, "Entry State", 31, 130, 205, 120},
                          Case{ms::PadType::Riff, 4, riff, 3, "Trigger Mode", 30, 270, 205, 150}}) {
        ms::SetMode_None(c.pad);
        ms::ApplyLayout(c.type, c.pad);
        EXPECT_EQ(shownSlots(c.pad), c.visible) << c.caption;
        const StSVirPRGCont& d = slot(c.pad, c.k);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.NRPN_p, c.part) << c.caption;
        EXPECT_EQ(d.NRPN_s, 7);
        EXPECT_EQ(d.NRPN_i, c.pad);
        EXPECT_EQ(d.Group, 45);
        EXPECT_EQ(d.xIndex, ms::PadParameter(c.pad, c.k));
        EXPECT_EQ(QRect(d.Left, d.Top, d.width, d.Height), QRect(c.left, c.top, c.width, 20)) << c.caption;
    }
}

TEST_F(DrumPadTest, AChangedTypeRelaysThePadAndTheTypeChooserKeepsItsPlace) {
    ms::SetMode_None(3);
    ms::SetMode_Chord(3);
    ms::SetMode_Note(3);  // chord keys 2 to 8 go, Zone and Velocity take the note parts
    EXPECT_EQ(shownSlots(3), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(slot(3, 1).NRPN_p, 1);
    EXPECT_EQ(slot(3, 2).NRPN_p, 3);
    ms::SetMode_Switch(3);
    EXPECT_FALSE(slot(3, 5).Visible);  // the instrument's own switch slots are placed but never shown
    EXPECT_EQ(slot(3, 10).Left, 1210);
    ms::SetMode_Riff(3);  // Entry and Exit State move to the riff parts
    EXPECT_EQ(slot(3, 1).NRPN_p, 31);
    EXPECT_EQ(slot(3, 2).NRPN_p, 32);
    EXPECT_EQ(slot(3, 3).caption, "Trigger Mode");
    EXPECT_EQ(shownSlots(3), (std::set<int>{0, 1, 2, 3}));
    for (const StSVirPRGCont* d : {&slot(3, 0)}) {
        EXPECT_EQ(QRect(d->Left, d->Top, d->width, d->Height), QRect(5, 49 * 3 + 34, 100, 20));
        EXPECT_EQ(d->NRPN_p, 0);
    }
    // A type outside 0..4 lays nothing out.
    stored(0, ms::PadParameter(3, 0)) = 9;
    EXPECT_EQ(ms::Change_DrumPad_Type(ms::PadParameter(3, 0)), 3);
    EXPECT_EQ(slot(3, 3).caption, "Trigger Mode");
    EXPECT_EQ(ms::Change_DrumPad_Type(ms::PadParameter(3, 1)), std::nullopt);
}

TEST_F(DrumPadTest, ASwitchPadsControlsFollowItsDestinationTypeInTheCurrentZone) {
    struct Case {
        int destinationType;
        int max, formatter;
    };
    for (const Case& c : {Case{0, 166, 68}, Case{1, 177, 18}}) {
        stored(0, ms::PadParameter(5, ms::kSwitchDestinationType)) = c.destinationType;
        ms::SetMode_Switch(5);
        for (const int k : {ms::kSwitchOnControl, ms::kSwitchOffControl}) {
            EXPECT_EQ(slot(5, k).Min, -1);
            EXPECT_EQ(slot(5, k).Max, c.max);
            EXPECT_EQ(slot(5, k).Param, c.formatter);
        }
    }
}

TEST_F(DrumPadTest, TheValueTextsOfThePadControls) {
    struct Case {
        int code, value;
        const char* text;
    };
    for (const Case& c : {Case{121, 0, "---"}, Case{121, 2, "Chord"}, Case{1000, -1, "NONE"}, Case{1000, 60, "C4"},
                          Case{64, 0, "AUTO"}, Case{64, 90, "90"}, Case{65, 1, "All Zones"}, Case{66, 1, "One Shot"}}) {
        EXPECT_EQ(Setup_Module::Let_Setup_Label(c.code, c.value), c.text) << c.code << " " << c.value;
    }
}

TEST_F(DrumPadTest, OpensWithEightTypeChoosersAndNeverHitsTheSpareCell) {
    SetupDrumPadCon page;
    shown(page);
    EXPECT_EQ(page.geometry(), QRect(140, 250, 940, 420));
    EXPECT_EQ(page.CntPCount(), 159);
    EXPECT_EQ(page.CntP().front(), 4000);
    EXPECT_EQ(page.CntP().back(), 4159);
    for (int p = 0; p < ms::kPads; ++p) {
        EXPECT_EQ(shownSlots(p), std::set<int>{0}) << p;
        EXPECT_EQ(page.FindControl(50, 49 * p + 44), ms::PadParameter(p, 0));
    }
    control(4160).InitBounds(300, 300, 100, 20, true, 1);
    EXPECT_EQ(page.FindControl(350, 310), -1);
    page.HideMe();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.geometry(), QRect(0, -20001, 20, 10));
    page.RestoreMe();
    EXPECT_EQ(page.geometry(), QRect(140, 250, 940, 420));
}

TEST_F(DrumPadTest, AZoneChangeAndATypeEditRelayThePads) {
    stored(0, ms::PadParameter(3, 0)) = 2;  // a chord pad in zone 1
    stored(1, ms::PadParameter(3, 0)) = 1;  // a note pad in zone 2
    SetupDrumPadCon page;
    shown(page);
    EXPECT_TRUE(slot(3, 7).Visible);
    editState().CUR_Zone = 1;
    page.Update(0);
    EXPECT_EQ(shownSlots(3), (std::set<int>{0, 1, 2, 3}));
    // An edit of pad 6's type through its chooser lays the pad out at once.
    slot(6, 0).PutValue(0, 1, 3);
    EXPECT_EQ(stored(1, ms::PadParameter(6, 0)), 3);
    EXPECT_TRUE(slot(6, 12).Visible);
    EXPECT_EQ(slot(6, 4).Max, 166);
    // A switch pad's destination type edit gives its ON and OFF controls the new range at once.
    slot(6, 12).PutValue(0, 1, 1);
    EXPECT_EQ(slot(6, 4).Max, 177);
    EXPECT_EQ(slot(6, 8).Param, 18);
}

TEST_F(DrumPadTest, TheWheelActsOnTheControlUnderItWithoutAMove) {
    stored(0, ms::PadParameter(1, 0)) = 1;
    stored(0, ms::PadParameter(1, 2)) = 40;
    SetupDrumPadCon page;
    shown(page);
    const StSVirPRGCont& v = slot(1, 2);
    (void)widget_events::wheel(page, {v.Left + v.width - 10, v.Top + 10}, 120);
    EXPECT_NE(stored(0, ms::PadParameter(1, 2)), 40);
}

TEST_F(DrumPadTest, IsTheSetupWindowsPage20) {
    SetupEditorWin& w = SetupWin();
    w.show();
    w.model().pages().DisplayCon(20);
    auto* page = dynamic_cast<SetupDrumPadCon*>(w.model().pages().slot(20));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(140, 250, 940, 420));
    releaseSetupWin();
}

TEST_F(DrumPadTest, Screenshot) {
    stored(0, ms::PadParameter(0, 0)) = 1;
    stored(0, ms::PadParameter(1, 0)) = 2;
    stored(0, ms::PadParameter(2, 0)) = 3;
    stored(0, ms::PadParameter(3, 0)) = 4;
    stored(0, ms::PadParameter(0, 3)) = 60;
    SetupDrumPadCon page;
    shown(page);
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("setup_drum_pad_page.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

}  // namespace setup_drum_pad_page_test
