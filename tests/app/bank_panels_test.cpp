// The bank and category button panels: their buttons' places and captions, where a click goes by
// the location the host answered at open (the main window's program view, the chooser, nowhere),
// and their enabling.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "app/banks/bank_button_panel.h"
#include "app/banks/category_button_panel.h"
#include "app/banks/program_panel_host.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

namespace bank_panels_test {

using Texts = std::vector<std::string>;

// Turns each ChangeMode call into one line of text, so a test compares whole calls as strings. The
// id list counts from 1: ids[1] is the first program and slot 0 is passed over. Mode 1 with 128
// ids from 129 under "Base 2" becomes "1 128 Base 2 first 129"; a list with nothing past slot 0
// loses the " first" part.
struct RecordingGrid : CommandModule::ObjectGrid {
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) override {
        calls.push_back(std::to_string(mode) + " " + std::to_string(n) + " " + heading +
                        (ids.size() > 1 ? " first " + std::to_string(ids[1]) : ""));
    }
    Texts calls;
};

// Grid calls and the host's own calls go into separate logs, so a case can demand that one is
// filled while the other stays empty.
struct RecordingHost : app::ProgramPanelHost {
    std::optional<int> PanelLocation() override { return answer; }
    CommandModule::ObjectGrid& Grid() override { return grid; }
    void BBankClick(int bank) override { calls.push_back("bank " + std::to_string(bank)); }
    void HideSearchBox() override { calls.push_back("hide"); }

    // Empty unless a test sets it, which stands for a host that gives no location.
    std::optional<int> answer;
    RecordingGrid grid;
    Texts calls;
};

// The ASSERT leaves only this helper when the button is null; the calling test goes on. Both
// events fall on the same point inside the 88 by 18 button, so they make one full click.
void click(Button_Class* button) {
    ASSERT_NE(button, nullptr);
    widget_events::press(*button, {4, 4});
    widget_events::release(*button, {4, 4});
}

class BankPanelsTest : public store_fixtures::StoreTest {
protected:
    // Stores a program named after its id, "P3" for 3. The category is set after the copy, which
    // would otherwise overwrite it.
    void put(int id, int category) {
        store->Program.write(test_seam::key, id).CopyFrom(stored_program_fixtures::wholeProgram({.name = "P" + std::to_string(id)}));
        store->Program.write(test_seam::key, id).ReCatM(category);
    }
    RecordingHost host;
};

TEST_F(BankPanelsTest, TheBankPanelPlacesItsButtonsAndCaptionsThemAtOpen) {
    app::BankControl panel(nullptr, &host);
    EXPECT_EQ(panel.size(), QSize(378, 152));
    EXPECT_EQ(panel.objectName(), "FrameBanks");
    EXPECT_TRUE(panel.GrandBUT()->isHidden()) << "hidden in the layout";
    EXPECT_TRUE(panel.VESKBUT(25)->isHidden());
    struct Place {
        Button_Class* button;
        QRect at;
    };
    // Columns are 88 apart from x 12 and rows 23 apart from y 8. The numbered banks start in the
    // second row, four to a row: bank 5 is in column 1 of their row 1, at 12 + 88 = 100 and 31 +
    // 23 = 54.
    for (const Place& p : {Place{panel.GrandBUT(), {12, 8, 88, 18}}, Place{panel.VESKBUT(25), {100, 8, 88, 18}},
                           Place{panel.BBankGM(32), {188, 8, 88, 18}}, Place{panel.BBankGM(33), {276, 8, 88, 18}},
                           Place{panel.BBank(0), {12, 31, 88, 18}}, Place{panel.BBank(5), {100, 54, 88, 18}},
                           Place{panel.BBank(19), {276, 123, 88, 18}}}) {
        ASSERT_NE(p.button, nullptr);
        EXPECT_EQ(p.button->geometry(), p.at) << p.button->Caption.toStdString();
        EXPECT_EQ(p.button->Style, 33);
        EXPECT_EQ(p.button->FontSize, 11);
        EXPECT_EQ(p.button->focusPolicy(), Qt::StrongFocus);
    }
    EXPECT_EQ(panel.BBank(20), nullptr) << "bank 20 has no button";
    // 25 is a valid number for VESKBUT, yet BBankGM must not find that button under it.
    EXPECT_EQ(panel.BBankGM(25), nullptr);
    EXPECT_EQ(panel.GrandBUT()->toolTip(), "Harlow B Opal Pak");
    EXPECT_EQ(panel.VESKBUT(25)->toolTip(), "Vesk32 Expansion");
    EXPECT_TRUE(panel.BBankGM(32)->toolTip().isEmpty());

    // Setting the answer after construction still works because the panel asks at open, not when
    // it is built.
    host.answer = 1;
    panel.Event_Open();
    EXPECT_EQ(panel.LocationType, 1);
    EXPECT_EQ(panel.BBank(0)->Caption, "Base 1");
    EXPECT_EQ(panel.BBank(7)->Caption, "QH 7");
    EXPECT_EQ(panel.BBank(8)->Caption, "User A");
    EXPECT_EQ(panel.BBank(19)->Caption, "User L");
    EXPECT_FALSE(panel.GrandBUT()->isHidden()) << "both expansion buttons show, installed or not";
    EXPECT_FALSE(panel.VESKBUT(25)->isHidden());
    // A changed answer before a second open shows that the first one, 1, is kept.
    host.answer = 0;
    panel.Event_Open();
    EXPECT_EQ(panel.LocationType, 1) << "the location is asked once";
}

// In the chooser a button lists its bank in the host's grid and selects nothing; in the main window
// it is the view's bank command; anywhere else nothing happens.
TEST_F(BankPanelsTest, ABankButtonGoesWhereThePanelSits) {
    struct Case {
        std::optional<int> answer;
        Texts grid;
        Texts host;
    };
    // Full banks hold 128 programs, so a bank's first id is bank * 128 + 1: 129 for bank 1 and
    // 2433 for bank 19. No answer and location 0 must give the same result.
    const std::vector<Case> cases{
        {1, {"1 128 Base 2 first 129", "1 128 User L first 2433", "1 8 GM Drum Kits first 951"}, {}},
        {std::nullopt, {}, {"bank 1", "bank 19", "bank 33", "bank 28", "bank 25", "bank 32"}},
        {0, {}, {"bank 1", "bank 19", "bank 33", "bank 28", "bank 25", "bank 32"}},
        {2, {}, {}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // Each case needs its own panel, since a panel keeps the first location it was given, and
        // its own host, so that the logs start empty.
        RecordingHost caseHost;
        caseHost.answer = cases[c].answer;
        app::BankControl panel(nullptr, &caseHost);
        panel.show();
        click(panel.BBank(1));
        click(panel.BBank(19));
        click(panel.BBankGM(33));
        // In the chooser only banks 1, 19 and 33 are clicked. The other cases click the remaining
        // three too, and the host then sees GrandBUT as bank 28.
        if (cases[c].answer == 1) {
            caseHost.grid.calls.resize(3);  // the expansions' lists depend on the store
        } else {
            click(panel.GrandBUT());
            click(panel.VESKBUT(25));
            click(panel.BBankGM(32));
        }
        EXPECT_EQ(caseHost.grid.calls, cases[c].grid) << "case " << c;
        EXPECT_EQ(caseHost.calls, cases[c].host) << "case " << c;
    }
}

TEST_F(BankPanelsTest, SetEnableSwitchesThePanelAndEveryButton) {
    app::BankControl banks(nullptr, &host);
    app::CategoryControl cats(nullptr, &host);
    std::vector<Button_Class*> buttons{banks.GrandBUT(), banks.VESKBUT(25), banks.BBankGM(32), banks.BBankGM(33)};
    for (int i = 0; i < 20; ++i) buttons.push_back(banks.BBank(i));
    for (int i = 0; i < 21; ++i) buttons.push_back(cats.BCat(i));
    // Disabling comes first, so that the second pass proves SetEnable turns the buttons on again
    // and doesn't merely find them in their starting state.
    for (const bool on : {false, true}) {
        banks.SetEnable(on);
        cats.SetEnable(on);
        EXPECT_EQ(banks.isEnabled(), on);
        EXPECT_EQ(cats.isEnabled(), on);
        for (Button_Class* b : buttons) EXPECT_EQ(b->isEnabled(), on) << b->Caption.toStdString();
    }
    // With location 1 a click that got through would land in the grid log, the one checked below.
    // Without an answer it would go to the host's log and the check would prove nothing.
    host.answer = 1;
    banks.SetEnable(false);
    click(banks.BBank(3));
    EXPECT_TRUE(host.grid.calls.empty()) << "a disabled button takes no click";
}

TEST_F(BankPanelsTest, TheCategoryPanelPlacesItsButtonsAndCaptionsThemAtOpen) {
    app::CategoryControl panel(nullptr, &host);
    EXPECT_EQ(panel.size(), QSize(384, 161));
    EXPECT_EQ(panel.objectName(), "FrameCats");
    struct Place {
        int member;
        QRect at;
        const char* caption;
    };
    panel.Event_Open();
    // Button 0 stands alone at the right of the top row; 1 to 20 fill the rows below, four to a
    // row. Button 5 therefore starts the second of these, at x 12 and y 54.
    for (const Place& p : {Place{0, {276, 8, 88, 18}, "------"}, Place{1, {12, 31, 88, 18}, "Piano"},
                           Place{4, {276, 31, 88, 18}, "Organ"}, Place{5, {12, 54, 88, 18}, "Leads"},
                           Place{20, {276, 123, 88, 18}, "Sound FX"}}) {
        EXPECT_EQ(panel.BCat(p.member)->geometry(), p.at) << p.member;
        EXPECT_EQ(panel.BCat(p.member)->Caption.toStdString(), p.caption);
        EXPECT_EQ(panel.BCat(p.member)->Style, 2);
    }
    EXPECT_EQ(panel.BCat(21), nullptr);
    EXPECT_EQ(panel.LocationType, 0) << "a host that does not answer: the main window";
}

// A category lists the stored programs of that main category, ids 1 to 2560, under its name; in the
// main window the view's search box is hidden first. "------" lists category 0 under the table's
// eleven dashes.
TEST_F(BankPanelsTest, ACategoryButtonListsTheCategoryInTheHostsGrid) {
    put(3, 9);
    put(2500, 9);
    // Id 3300 lies above 2560, so "Strings" must count 2 programs, ids 3 and 2500, and not 3.
    put(3300, 9);
    put(7, 0);
    struct Case {
        std::optional<int> answer;
        Texts grid;
        Texts host;
    };
    // Category 0 must count just the one program put there, not the ids left unfilled. "Sound FX"
    // has no program, yet its click still reaches the grid with a count of 0.
    const std::vector<Case> cases{
        {std::nullopt, {"1 2 Strings first 3", "1 1 ----------- first 7", "1 0 Sound FX"}, {"hide", "hide", "hide"}},
        {1, {"1 2 Strings first 3", "1 1 ----------- first 7", "1 0 Sound FX"}, {}},
        {5, {}, {}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        RecordingHost caseHost;
        caseHost.answer = cases[c].answer;
        app::CategoryControl panel(nullptr, &caseHost);
        panel.show();
        click(panel.BCat(9));
        click(panel.BCat(0));
        click(panel.BCat(20));
        EXPECT_EQ(caseHost.grid.calls, cases[c].grid) << "case " << c;
        EXPECT_EQ(caseHost.calls, cases[c].host) << "case " << c;
    }
}

TEST_F(BankPanelsTest, BothPanelsPaintTheirOutlineAndButtons) {
    app::BankControl banks(nullptr, &host);
    app::CategoryControl cats(nullptr, &host);
    for (QWidget* panel : {static_cast<QWidget*>(&banks), static_cast<QWidget*>(&cats)}) {
        // This differs from both panels' own sizes, so the outline is painted at a size set from
        // outside. The size check on the picture holds at a device pixel ratio of 1, as grab()
        // returns device pixels.
        panel->resize(376, 148);
        panel->show();
        const QImage shot = panel->grab().toImage();
        // Leaves FrameBanks.png and FrameCats.png to look at; the result of saving is not checked,
        // so a failed write doesn't fail the test.
        shot.save(QString("/tmp/%1.png").arg(panel->objectName()));
        EXPECT_EQ(shot.size(), QSize(376, 148));
        // A blank or flat fill would give only a colour or so; more than ten means that something
        // was drawn.
        EXPECT_GT(widget_events::colourCount(shot), 10u);
    }
}

}  // namespace bank_panels_test
