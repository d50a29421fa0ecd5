// The setup editor's zone page: it opens in the setup window with its controls at their places;
// its edits go through the zone controls to the setup values and the instrument (nothing off line,
// nothing outside a range); the key-trigger group stores and sends each edit; UpdateZN and a
// zone's edited values redraw the bars and the "Arp Settings" button; "Edit Program" opens the
// program editor on the zone's channel and refuses a channel outside 1..16; the LCD's program
// line, its click and its hover; the learn buttons and "Edit" open their windows on what the page
// shows; one screenshot.

#include "editors/setup/zone/setup_zone_page.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "editing/core/views/navigation_views.h"
#include "editing/setup/zone/zone_key_triggers.h"
#include "editors/setup/effects/setup_effect_panels_fixture.h"
#include "editors/setup/frame/setup_placeholder_page.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/learn/key_trigger_editor_window.h"
#include "editors/setup/learn/velocity_learn_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/setup_page_refresh_view.h"
#include "model/core/window_openers.h"
#include "model/parameters/parameter_store.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/labels/bank_number_text.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/edit_steps.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/note_indicator.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/skin/skin.h"
#include "support/setup_value_seed.h"

namespace setup_zone_page_test {

using namespace SetupEditor;
using setup_effect_panels_fixture::SetupEffectPanelsTest;
using test_support::SentNrpn;

constexpr int kArpPageNumber = SetupZonePage::kArpPage;

struct ProgramEditorOpened final : WindowOpeners {
    void ShowEditor(CommandModule::EditorWindow window, int channel, int) override {
        if (window == CommandModule::EditorWindow::ProgramCommon) shown.push_back(channel);
    }
    void FXWin_ShowMe(int) override {}
    std::vector<int> shown;
};

struct ChooserOpened final : Choosers {
    void ProgSelect_ShowMe(const std::string& purpose, int target, int program) override {
        calls.push_back(purpose + " " + std::to_string(target) + " " + std::to_string(program));
    }
    std::vector<std::string> calls;
};

class SetupZonePageTest : public SetupEffectPanelsTest {
protected:
    SetupZonePageTest() {
        window = &SetupWin();
        page = window->findChild<SetupZoneCon*>("ZonePanel");
    }
    ~SetupZonePageTest() override { releaseSetupWin(); }

    static int zoneValue(int zone, int n) { return New_SetupModule::SetupValue(zone, n); }
    static void setZoneValue(int zone, int n, int v) {
        test_support::setupSeed(zone, n) = v;
    }

    SetupEditorWin* window = nullptr;
    SetupZoneCon* page = nullptr;
};

TEST_F(SetupZonePageTest, OpensInTheSetupWindowWithItsControlsInPlace) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->ZonePanel(), static_cast<EmbeddedPage*>(page));
    EXPECT_EQ(page->geometry(), QRect(109, 55, 850, 200));
    EXPECT_EQ(page->CntP(), std::vector<int>(New_SetupModule::kZonePageControls.begin(),
                                             New_SetupModule::kZonePageControls.end()));
    EXPECT_EQ(page->CntPCount(), 22);
    const struct {
        QWidget* control;
        QRect place;
    } places[] = {
        {page->ZoneKey(), {417, 12, 335, 18}}, {page->VelZone(), {784, 16, 55, 150}},
        {page->ButK(), {754, 14, 26, 13}},     {page->ButV(), {784, 166, 26, 13}},
        {page->ButA(), {666, 171, 88, 18}},    {page->NoteInd(), {449, 32, 307, 5}},
        {page->ButP(), {185, 54, 92, 18}},     {page->ParKT(), {576, 91, 128, 22}},
        {page->ParKTD(), {576, 115, 180, 22}}, {page->ParKTV(), {576, 139, 90, 22}},
        {page->ButKT(), {682, 141, 57, 18}},   {page->LCD(), {58, 14, 218, 33}},
    };
    for (const auto& p : places) EXPECT_EQ(p.control->geometry(), p.place) << p.control->objectName().toStdString();
    EXPECT_EQ(page->ButA()->Caption, "Arp Settings");
    EXPECT_EQ(page->ButP()->Caption, "Edit Program");
    EXPECT_EQ(page->ButKT()->Caption, "Edit");
    EXPECT_EQ(page->ButK()->toolTip(), "Set Zone using keyboard keys");
    EXPECT_EQ(page->ButV()->toolTip(), "Set Velocity using keyboard keys");
    EXPECT_EQ(page->VelZone()->Caption, "Vel Zone");
    // The learn buttons show their pictures, raised until pressed.
    const QImage up = Skin::picture("Set_Img_Up");
    EXPECT_EQ(Skin::naturalSize(up), QSize(26, 13));
    EXPECT_NE(up, Skin::picture("Set_Img_Dn"));
    const QImage learn = page->ButK()->grab().toImage();
    EXPECT_GT(widget_events::colourCount(learn), 4U);
    widget_events::press(*page->ButK(), {5, 5});
    EXPECT_NE(page->ButK()->grab().toImage(), learn);
    widget_events::release(*page->ButK(), {50, 50});  // released outside: nothing opens
    EXPECT_EQ(page->ButK()->grab().toImage(), learn);
    EXPECT_EQ(page->LCD()->Count, 4);
    EXPECT_EQ(page->ParKT()->Value(), 0);
    // The hidden controls lie wholly outside the page.
    for (const int n : {17, 18, 34, 35, 93}) {
        const StSVirPRGCont& d = control(n);
        EXPECT_FALSE(d.Visible) << n;
        EXPECT_TRUE(d.Top + d.Height <= 0 || d.Left >= 850) << n;
    }
}

// A zone parameter is added by its row alone: the page lists every zone row, in row order, and
// nothing else; each control sits at its row's place with its row's caption, range and look, and a
// press at the middle of a shown one hits it, while a hidden one is hit nowhere on the page.
TEST_F(SetupZonePageTest, EveryZoneRowIsOnThePageAtItsPlaceWithItsRange) {
    ASSERT_NE(page, nullptr);
    std::vector<int> rows;
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.group != setup_parameters::SetupGroup::kZone) continue;
        rows.push_back(row.number);
        SCOPED_TRACE(row.number);
        const setup_parameters::PagePlace& place = row.place;
        const StSVirPRGCont& c = control(row.number);
        EXPECT_EQ(QRect(c.Left, c.Top, c.width, c.Height), QRect(place.left, place.top, place.width, place.height));
        EXPECT_EQ(c.Visible, place.visible);
        EXPECT_EQ(c.caption, row.name);
        EXPECT_EQ(std::make_pair(c.Min, c.Max), std::make_pair(row.range.min, row.range.max));
        EXPECT_EQ(c.CntType, static_cast<int>(row.look));
        const QPoint middle = QRect(c.Left, c.Top, c.width, c.Height).center();
        EXPECT_EQ(page->FindControl(middle.x(), middle.y()) == row.number, place.visible);
    }
    EXPECT_EQ(page->CntP(), rows);
}

// The key bar's ends go through controls 17 and 18 of the current zone; the bar follows the stored
// values. A value outside its range changes nothing; off line nothing is sent, on line one change.
// A zone shown anew redraws the page when it is the current zone.
TEST_F(SetupZonePageTest, BarEditsReachTheZoneValuesAndTheInstrument) {
    editState().CUR_Zone = 0;
    page->UpdateZN(0);
    test_support::SentMidi sent;
    emit page->ZoneKey()->ValueChangedL(36);
    EXPECT_EQ(zoneValue(0, 17), 36);
    EXPECT_EQ(page->ZoneKey()->mValueL, 36);
    EXPECT_TRUE(test_support::takeNrpn(sent.messages).empty());  // off line

    editState().offline = true;  // on line
    emit page->VelZone()->ValueChangedT(100);
    EXPECT_EQ(zoneValue(0, 35), 100);
    EXPECT_EQ(page->VelZone()->mValueT, 100);
    EXPECT_EQ(test_support::takeNrpn(sent.messages).size(), 1U);
    emit page->VelZone()->ValueChangedT(128);
    EXPECT_EQ(zoneValue(0, 35), 100);
    EXPECT_TRUE(test_support::takeNrpn(sent.messages).empty());

    // A zone shown (received) redraws the page for the current zone only.
    setZoneValue(0, 17, 20);
    setZoneValue(1, 17, 30);
    changeHub().notify({Subject::SetupInEditZone, kAny, 1});
    EXPECT_EQ(page->ZoneKey()->mValueL, 36);
    changeHub().notify({Subject::SetupInEditZone, kAny, 0});
    EXPECT_EQ(page->ZoneKey()->mValueL, 20);

    // An edited value of another page's control is not drawn on the zone page, even where that
    // control's place lies inside it.
    (void)page->grab();
    control(2189).Left = 300, control(2189).Top = 100;
    const QRect area(300, 100, 60, 40);
    const QImage before = page->buffer().copy(area);
    changeHub().notify({Subject::SetupInEditZoneValue, kAny, 0, 2189, 5});
    EXPECT_EQ(page->buffer().copy(area), before);

    emit page->ZoneKey()->MoveR(310, 5);
    EXPECT_EQ(parameterState().STSACT, &control(18));
    EXPECT_TRUE(parameterState().ACT_READY);
}

// An edit from a zone control of the shown page, with the pages' refresh wired as the program wires
// it: one range check, one write, one picture of the control drawn again by the real page and one
// parameter change sent. The page's own drawing is counted as the edit returns: the repaints that
// follow join every request and compose the whole page, so they could not show a second redraw.
TEST_F(SetupZonePageTest, AnEditIsCheckedWrittenRedrawnAndSentOnce) {
    SetupPages::attachPageRefreshView();
    editState().CUR_Zone = 0;
    editState().offline = true;  // on line
    window->show();
    page->UpdateZN(0);
    test_support::SentMidi sent;
    const struct {
        int parameter, value;
    } kCases[] = {{21, -3}, {26, -1}, {22, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.parameter);
        ASSERT_TRUE(control(c.parameter).Visible);
        const test_support::EditSteps steps = test_support::countEditSteps(
            {[&] { return page->controlsDrawn(); }}, [&] { control(c.parameter).PutValue(0, 0, c.value); });
        EXPECT_EQ(steps, (test_support::EditSteps{1, 1, {1}})) << "checked, written and redrawn once";
        EXPECT_EQ(zoneValue(0, c.parameter), c.value);
        EXPECT_EQ(test_support::takeNrpn(sent.messages).size(), 1U) << "sent once";
    }
    // A value past the control's top reaches the store, whose one check refuses it: the control
    // makes none of its own. Nothing is written, drawn or sent.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.parameter);
        const int past = control(c.parameter).Max + 1;
        const test_support::EditSteps steps = test_support::countEditSteps(
            {[&] { return page->controlsDrawn(); }}, [&] { control(c.parameter).PutValue(0, 0, past); });
        EXPECT_EQ(steps, (test_support::EditSteps{1, 0, {0}})) << "checked once, by the store";
        EXPECT_EQ(zoneValue(0, c.parameter), c.value);
        EXPECT_TRUE(test_support::takeNrpn(sent.messages).empty());
    }
}

// A destination of -1 clears the key's trigger; coming back to the key shows -1 while its value is
// still shown. Each edit is one parameter change: object 5, the zone, address 8, the key, 0 or 1.
TEST_F(SetupZonePageTest, KeyTriggerEditsAreStoredAndSentAtOnce) {
    editState().offline = true;
    editState().CUR_Zone = 0;
    test_support::SentMidi sent;
    page->ParKT()->PutValue(60);
    EXPECT_EQ(page->model().ParKT, 60);
    EXPECT_TRUE(test_support::takeNrpn(sent.messages).empty());  // choosing a key sends nothing

    page->ParKTD()->PutValue(12);
    page->ParKTV()->PutValue(99);
    EXPECT_TRUE(New_SetupModule::Stp_Key_Trig(0, 60));
    page->ParKTD()->PutValue(-1);
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig(0, 60));
    const std::vector<SentNrpn> messages = test_support::takeNrpn(sent.messages);
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(messages[0], (SentNrpn{0, 5, 0, 8, 60, 0, (12 + 8192) / 128, (12 + 8192) % 128}));
    EXPECT_EQ(messages[1].third, 1);
    EXPECT_EQ(messages[1].value(), 99);
    EXPECT_EQ(messages[2].value(), -1);

    page->ParKT()->PutValue(61);
    page->ParKT()->PutValue(60);
    EXPECT_EQ(page->ParKTD()->Value(), -1);
    EXPECT_EQ(page->ParKTV()->Value(), 99);

    EXPECT_FALSE(page->model().ParKTD_ValueChanged(178));
    EXPECT_FALSE(page->model().ParKTV_ValueChanged(128));
    EXPECT_TRUE(test_support::takeNrpn(sent.messages).empty());

    // A press on the destination box pops the destination menu: closed without a choice it changes
    // nothing, a choice is stored and sent.
    test_support::ScriptedMenus menus;
    menus.dialogs.menuAnswers = {std::nullopt, 25};
    click(*page->ParKTD(), {150, 10});
    EXPECT_EQ(menus.dialogs.menus.size(), 1U);
    EXPECT_EQ(ZoneKeyTriggers::Destination(0, 60), -1);
    EXPECT_TRUE(test_support::takeNrpn(sent.messages).empty());
    click(*page->ParKTD(), {150, 10});
    EXPECT_EQ(ZoneKeyTriggers::Destination(0, 60), 25);
    EXPECT_EQ(page->ParKTD()->Value(), 25);
    EXPECT_EQ(test_support::takeNrpn(sent.messages).size(), 1U);
}

// UpdateZN for another zone keeps the key shown and reads that zone's trigger of it; a zone with
// its arpeggiator off hides "Arp Settings" and the arpeggiator page, one with it on shows the
// button and leaves the pages.
TEST_F(SetupZonePageTest, UpdateZNReadsTheZoneAndFollowsItsArpeggiator) {
    editState().CUR_Zone = 0;
    page->ParKT()->PutValue(60);
    editState().CUR_Zone = 3;
    ASSERT_TRUE(ZoneKeyTriggers::SetDestination(3, 60, 140));
    ASSERT_TRUE(ZoneKeyTriggers::SetValue(3, 60, 7));
    setZoneValue(3, 22, 1);
    setZoneValue(3, 17, 40), setZoneValue(3, 18, 40);  // a range of one key
    window->DisplayCon(kArpPageNumber);
    page->UpdateZN(3);
    EXPECT_EQ(page->ParKTD()->Value(), 140);
    EXPECT_EQ(page->ParKTV()->Value(), 7);
    EXPECT_EQ(page->ZoneKey()->mValueL, 40);
    EXPECT_EQ(page->ZoneKey()->mValueR, 40);
    EXPECT_TRUE(page->ButA()->isVisibleTo(window));
    EXPECT_TRUE(window->model().pages().shown(kArpPageNumber));

    setZoneValue(3, 22, 0);
    page->UpdateZN(3);
    EXPECT_FALSE(page->ButA()->isVisibleTo(window));
    EXPECT_FALSE(window->model().pages().shown(kArpPageNumber));

    control(22).PutValue(0, 3, 1);  // the arpeggiator switched on: the button shows again
    EXPECT_TRUE(page->ButA()->isVisibleTo(window));
    click(*page->ButA(), {5, 5});
    EXPECT_TRUE(window->model().pages().shown(kArpPageNumber));
}

// "Edit Program": channel 16 of the zone is channel index 15; a channel the zone data holds outside
// 1..16 changes nothing and opens nothing.
TEST_F(SetupZonePageTest, EditProgramOpensTheZonesChannelAndRefusesABadOne) {
    ProgramEditorOpened editors;
    ScopedView<WindowOpeners> attached(editors);
    editState().CUR_Zone = 0;
    editState().CUR_CHANNEL = 2;
    for (const int bad : {0, 17}) {
        setZoneValue(0, 3, bad);
        click(*page->ButP(), {5, 5});
        EXPECT_EQ(editState().CUR_CHANNEL, 2) << bad;
    }
    EXPECT_TRUE(editors.shown.empty());
    setZoneValue(0, 3, 16);
    click(*page->ButP(), {5, 5});
    EXPECT_EQ(editState().CUR_CHANNEL, 15);
    EXPECT_EQ(editors.shown, std::vector<int>{15});
}

// The program line is the bank-and-number text directly followed by the name; the second line the
// id in four digits. A click on the program line opens the chooser on the zone's program, one on
// another line nothing; the pointer inside the LCD makes the program the control the keys edit.
TEST_F(SetupZonePageTest, TheLcdShowsTheProgramAndOpensTheChooser) {
    EXPECT_EQ(SetupZonePage::LcdCaptions(7)[1], "0007");
    EXPECT_EQ(SetupZonePage::LcdCaptions(5120)[1], "5120");
    EXPECT_EQ(SetupZonePage::LcdCaptions(7)[0], ZR5_Program_Setup_Module::BANKNOPROGNO(7));  // no program 7

    ChooserOpened choosers;
    ScopedView<Choosers> attached(choosers);
    editState().CUR_Zone = 0;
    setZoneValue(0, 93, 300);
    page->model().LCD_Click(2);
    page->model().LCD_Click(0);
    EXPECT_EQ(choosers.calls, std::vector<std::string>{"Szone 0 300"});

    parameterState().ACT_READY = false;
    widget_events::hover(*page, {100, 30});
    EXPECT_EQ(parameterState().STSACT, &control(93));
    EXPECT_TRUE(parameterState().ACT_READY);
    widget_events::hover(*page, {58, 30});  // on the LCD's edge, over no control
    EXPECT_FALSE(parameterState().ACT_READY);
}

// The learn buttons open their dialogs on the range the bars show, a range of one key or one
// velocity too; "Edit" opens the key-trigger editor on the key the boxes show.
TEST_F(SetupZonePageTest, LearnButtonsAndEditOpenTheirWindowsOnWhatThePageShows) {
    editState().CUR_Zone = 2;
    setZoneValue(2, 17, 40), setZoneValue(2, 18, 40);
    setZoneValue(2, 34, 90), setZoneValue(2, 35, 90);
    page->UpdateZN(2);
    click(*page->ButK(), {5, 5});
    ASSERT_TRUE(NoteCatchExists());
    const LearnDialogs::KeyRangeLearn& keys = NoteCatch().model();
    EXPECT_EQ(keys.TypeX, "Szone");
    EXPECT_EQ(keys.Lindex, 2);
    EXPECT_EQ(keys.ValueL, 40);
    EXPECT_EQ(keys.ValueH, 40);
    click(*page->ButV(), {5, 5});
    ASSERT_TRUE(VeloCatchExists());
    const LearnDialogs::VelocityLearn& velocities = VeloCatch().model();
    EXPECT_EQ(velocities.TypeX, "Szone");
    EXPECT_EQ(velocities.LIndex, 2);
    EXPECT_EQ(velocities.ValueL, 90);
    EXPECT_EQ(velocities.ValueH, 90);

    page->ParKT()->PutValue(61);
    click(*page->ButKT(), {5, 5});
    ASSERT_TRUE(KeyTrigWExists());
    EXPECT_EQ(KeyTrigW().model().CurRow, 61);
    releaseNoteCatch();
    releaseVeloCatch();
    releaseKeyTrigW();
}

TEST_F(SetupZonePageTest, Screenshot) {
    editState().CUR_Zone = 0;
    setZoneValue(0, 3, 1), setZoneValue(0, 17, 36), setZoneValue(0, 18, 84);
    setZoneValue(0, 34, 1), setZoneValue(0, 35, 127), setZoneValue(0, 22, 1);
    window->show();
    page->UpdateZN(0);
    page->NoteInd()->set_Left(60);
    const QImage shot = window->grab().toImage();
    EXPECT_GT(widget_events::colourCount(page->grab().toImage()), 20U);
    EXPECT_TRUE(shot.save(setup_effect_panels_fixture::shotPath("setup_zone_page.png")));
}

}  // namespace setup_zone_page_test
