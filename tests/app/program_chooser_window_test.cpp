// The program chooser window offscreen: its places, its single instance, the routing of a grid
// click, a view button, the search box and Escape, and a screenshot.

#include "app/panels/program_chooser_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include "app/banks/bank_button_panel.h"
#include "app/banks/category_button_panel.h"
#include "app/composition/run_doors.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/widget_events.h"

namespace {

using app::ProgSelect;

// Drives the one chooser window offscreen, opening it through ShowMe and then working its grid,
// buttons, search box and keys. Results are read back from the window's status label, its model
// and the shared edit state. The fixture names two programs in the store, 130 and 7, so that lists
// and texts have known contents. The type given to ShowMe decides where a choice goes: "CMix" with
// channel 3 writes CUR_Prg[3], while "Szone" leaves the channel programs alone.
class ProgramChooserWindowTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Installed before the edit programs and the window are made, so a timer that either of
        // them asks for comes from the manual clock and not from real time.
        platform::setTimerFactory(&clock);
        Program_Banks_Module::MakeEditPrograms();
        MIDI_Module::Set_OnOffLine(true);
        // Banks hold 128 programs and start at id 1, so 130 = 128 + 2 is the second program of the
        // second bank. The status text "BS2:002" relies on this.
        store->Program.write(test_seam::key, 130).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Bright"}));
        store->Program.write(test_seam::key, 7).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Piano"}));
    }
    void TearDown() override {
        // The factory pointer refers to a member of this fixture and would dangle once the test
        // object is destroyed.
        platform::setTimerFactory(nullptr);
        StoreTest::TearDown();
    }
    // A null button records a failure and leaves only this helper; the calling test carries on.
    static void click(Button_Class* button) {
        ASSERT_NE(button, nullptr);
        widget_events::press(*button, {4, 4});
        widget_events::release(*button, {4, 4});
    }
    // Sends the press straight to the widget, so no focus is needed and the handler has run when
    // this returns.
    static void key(QWidget& w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
};

TEST_F(ProgramChooserWindowTest, OpensWithItsControlsInPlace) {
    ProgSelect::ShowMe("CMix", 3, 0);
    ProgSelect& w = ProgSelect::instance();
    EXPECT_EQ(w.windowTitle(), "Program Select");
    EXPECT_EQ(w.size(), QSize(718, 430));
    EXPECT_EQ(w.maximumWidth(), 718);
    EXPECT_EQ(w.FrameView().geometry(), QRect(327, 21, 375, 56));
    // A button's geometry is relative to the frame it sits in. Adding the frame's origin (327, 21)
    // gives window coordinates: (152, 30) in the frame is (479, 51) in the window.
    EXPECT_EQ(w.BLib().geometry().translated(327, 21), QRect(479, 51, 88, 18));
    EXPECT_EQ(w.BBank3().geometry().translated(327, 21), QRect(339, 51, 88, 18));
    EXPECT_EQ(w.BOrg(1).geometry().translated(327, 21), QRect(427, 29, 47, 18));
    EXPECT_EQ(w.BOrg(3).geometry().translated(327, 21), QRect(479, 29, 47, 18));
    EXPECT_EQ(w.SearC().geometry(), QRect(479, 51, 200, 20));
    EXPECT_FALSE(w.SearC().isVisible());
    EXPECT_EQ(w.Stat().geometry(), QRect(13, 6, 389, 20));
    EXPECT_EQ(w.Stat().text(), "-");
    EXPECT_EQ(w.ButOK().geometry(), QRect(627, 392, 52, 18));
    EXPECT_EQ(w.FrameBanks().geometry(), QRect(324, 83, 376, 148));
    EXPECT_EQ(w.FrameCats().geometry(), QRect(324, 235, 376, 148));
    EXPECT_EQ(w.PRGSGrid().x(), 3);
    EXPECT_EQ(w.PRGSGrid().y(), 27);
    EXPECT_EQ(w.PRGSGrid().height(), 24 + 20 * 17) << "18 rows asked, whole rows below the heading";
    // The whole store is listed at first: 20 banks of 128 programs.
    EXPECT_EQ(w.PRGSGrid().getRows(), 2560);
    EXPECT_EQ(w.model().TypeX(), "CMix");
    EXPECT_EQ(w.model().MyChan(), 3);
}

TEST_F(ProgramChooserWindowTest, AGridClickAppliesTheProgramAndShowsIt) {
    ProgSelect::ShowMe("CMix", 3, 0);
    ProgSelect& w = ProgSelect::instance();
    // The first value is a program id, not a row number.
    emit w.PRGSGrid().ValueChanged(130, 1);
    EXPECT_EQ(editState().CUR_Prg[3], 130);
    EXPECT_EQ(w.Stat().text(), "ID#: BS2:002  Bright");
    // An id of -1 names no program, so the earlier choice must stand.
    emit w.PRGSGrid().ValueChanged(-1, 1);
    EXPECT_EQ(editState().CUR_Prg[3], 130);
}

TEST_F(ProgramChooserWindowTest, SearchShowsTheBoxAndItsRowsApply) {
    ProgSelect::ShowMe("Szone", 4, 0);
    ProgSelect& w = ProgSelect::instance();
    // The same button works as a toggle: this click shows the box and the one after the Return key
    // hides it.
    w.BOrg(3).handlers.Click(w.BOrg(3));
    EXPECT_TRUE(w.SearC().isVisible());
    ASSERT_EQ(w.SearC().count(), 2);
    EXPECT_EQ(w.SearC().itemText(1), "Bright");
    // Selecting the row is enough to update the status line; Return comes afterwards.
    w.SearC().setCurrentIndex(1);
    EXPECT_EQ(w.Stat().text(), "ID#: BS2:002  Bright");
    key(w.SearC(), Qt::Key_Return);
    EXPECT_EQ(editState().CUR_Prg[0], 0) << "a zone's choice changes no channel's program";
    w.BOrg(3).handlers.Click(w.BOrg(3));
    EXPECT_FALSE(w.SearC().isVisible());

    w.BOrg(2).handlers.Click(w.BOrg(2));
    // Entry 0 is a placeholder ahead of the programs, so a list has one id more than the grid has
    // rows. The programs stand in id order here, since by name "Bright" (130) would come before
    // "Piano" (7).
    EXPECT_EQ(w.model().gridIds(), (std::vector<int>{0, 7, 130}));
    w.BBank3().handlers.Click(w.BBank3());
    EXPECT_EQ(w.PRGSGrid().getRows(), 2560);
}

TEST_F(ProgramChooserWindowTest, ItsBankAndCategoryPanelsListIntoItsGrid) {
    store->Program.write(test_seam::key, 130).ReCatM(4);
    // Program 1030 lies in bank 8 (1025 to 1152) and 130 in bank 1, so the category list has to
    // gather across banks.
    store->Program.write(test_seam::key, 1030).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Deep"}));
    store->Program.write(test_seam::key, 1030).ReCatM(4);
    ProgSelect::ShowMe("CMix", 3, 0);
    ProgSelect& w = ProgSelect::instance();
    EXPECT_EQ(w.FrameBanks().LocationType, 1);
    EXPECT_EQ(w.FrameCats().LocationType, 1);

    struct Bank {
        int bank, first, last;
    };
    // Bank b runs from b * 128 + 1 to (b + 1) * 128, which for bank 8 gives 1025 to 1152. The rows
    // cover the first bank, one in the middle and the last.
    for (const Bank& b : {Bank{0, 1, 128}, Bank{8, 1025, 1152}, Bank{19, 2433, 2560}}) {
        click(w.FrameBanks().BBank(b.bank));
        const std::vector<int>& ids = w.model().gridIds();
        // Stops the test here on a wrong size, because ids[1] and back() would read outside an
        // empty list.
        ASSERT_EQ(ids.size(), 129u) << "bank " << b.bank;
        EXPECT_EQ(ids[1], b.first) << "bank " << b.bank;
        EXPECT_EQ(ids.back(), b.last) << "bank " << b.bank;
        EXPECT_EQ(w.PRGSGrid().getRows(), 128) << "bank " << b.bank;
    }

    click(w.FrameCats().BCat(4));
    EXPECT_EQ(w.model().gridIds(), (std::vector<int>{0, 130, 1030}));
    EXPECT_EQ(w.PRGSGrid().getRows(), 2);
    emit w.PRGSGrid().ValueChanged(1030, 1);
    EXPECT_EQ(editState().CUR_Prg[3], 1030) << "a program listed by a panel is chosen like any other";
}

TEST_F(ProgramChooserWindowTest, EscapeClosesAndTheNextUseMakesAFreshWindow) {
    ProgSelect::ShowMe("CMix", 3, 0);
    QPointer<ProgSelect> first = &ProgSelect::instance();
    emit first->PRGSGrid().ValueChanged(130, 1);
    key(*first, Qt::Key_Escape);
    // The closed window is deleted through a posted event, and no event loop runs in the test, so
    // the event is delivered by hand. The QPointer turns null only after that.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ProgSelect::existing(), nullptr);
    ProgSelect::ShowMe("Szone", 1, 0);
    EXPECT_EQ(ProgSelect::instance().Stat().text(), "-");
}

TEST_F(ProgramChooserWindowTest, TheZoneProgramMenuOpensTheChooser) {
    app::attachProgramChooser();
    Choosers* choosers = changeHub().view<Choosers>();
    ASSERT_NE(choosers, nullptr);
    choosers->ProgSelect_ShowMe("Szone", 6, 55);
    ASSERT_NE(ProgSelect::existing(), nullptr);
    EXPECT_EQ(ProgSelect::existing()->model().MyChan(), 6);
    EXPECT_EQ(ProgSelect::existing()->model().mPN(), 55);
    // The hub is reached through a global function and is not part of the fixture, so the view is
    // taken off again before the next test.
    changeHub().detach<Choosers>(choosers);
}

TEST_F(ProgramChooserWindowTest, Screenshot) {
    ProgSelect::ShowMe("CMix", 0, 0);
    const QImage shot = ProgSelect::instance().grab().toImage();
    shot.save("/tmp/program_chooser.png");
    EXPECT_EQ(shot.size(), QSize(718, 430));
    // A blank window would show a single colour; more than ten means that its controls were
    // painted.
    EXPECT_GT(widget_events::colourCount(shot), 10u);
}

}  // namespace
