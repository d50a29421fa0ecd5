// The shift-pattern, velocity-pattern and intonation-table choosers on the screen: each opens with
// its controls in place, a press on a row writes the parameter, the list-mode button and
// "SELECT NONE " reach their handlers, Escape closes, and while open each is the pattern editor a
// write refreshes. One screenshot each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <string>

#include "editing/core/views/pattern_editor_views.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/patterns/step_pattern_panel.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "support/write_seam.h"

namespace pattern_chooser_window_test {

using platform::ByteBuffer;
using Patterns::PatternChooserWindow;

using window_clicks::click;
using window_clicks::shotPath;

// The y of 34 + 20 * row lands on rows 20 pixels high, counted from 0: row 0 is pressed at y 34
// and row 2 at y 74.
void pressRow(Widgets::StsGridControl& grid, int row) { window_clicks::clickAt(grid, {60, 34 + 20 * row}); }

// Builds a whole stored pattern of 31 bytes: the name brought to 20 bytes, five fixed bytes, the
// count 2, the steps 3 and 4, and three closing zeros. The count is what the test later reads back
// as a pattern length of 2.
ByteBuffer named(const std::string& name) {
    ByteBuffer data = ByteBuffer::fromString(name);
    data.resize(20);
    return test_support::join({data, test_support::bytes({0, 1, 1, 0, 0, 2, 3, 4, 0, 0, 0})});
}

// The places of one window's controls.
struct Places {
    // The title is both an expected value and the label on failures, so a failed check tells which
    // of the three windows it came from.
    const char* title;
    QSize size;
    QRect grid;
    QRect selectNone;
    QRect ok;
    QRect panel;  // empty: no panel
    const char* shot;
};

class PatternChooserWindowTest : public ::testing::Test {
protected:
    // The store and its entries are in place before the modules are set up, and all of it before a
    // test opens a chooser.
    void SetUp() override {
        editState().offline = false;  // off line: edits change the editor's copy only
        editState().ZR5OBJ = &store;
        // The ids have gaps, so a row number cannot pass for an id: row 0 is 4, row 1 is 9 and row
        // 2 is 260. The last one also needs more than one byte.
        for (const int id : {4, 9, 260}) {
            store.Patt_Shift.write(test_seam::key, id).DATA = named("Shift " + std::to_string(id));
            store.Patt_Vel.write(test_seam::key, id).DATA = named("Velocity " + std::to_string(id));
            store.Patt_Int.write(test_seam::key, id).DATA = named("Table " + std::to_string(id));
        }
        Program_Banks_Module::MakeEditPrograms();
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        platform::setDialogs(&dialogs);
    }
    // The windows go first, while the store, the handlers and the dialogs still exist. A chooser
    // that a test has already closed gives a null pointer here, which delete accepts. The global
    // pointers to the store and the dialogs are then cleared, because both objects are members
    // that end with the fixture.
    void TearDown() override {
        delete Patterns::PatShiftEdit::existing();
        delete Patterns::PatVelEdit::existing();
        delete Patterns::PatIntEdit::existing();
        platform::setDialogs(nullptr);
        New_SetupModule::RemoveSetupPageHandlers();
        editState().ZR5OBJ = nullptr;
    }
    // The list-mode and MANAGER buttons have one position in all three windows, so they are
    // written here; what differs from window to window comes from Places.
    static void expectPlaces(PatternChooserWindow& w, const Places& p) {
        EXPECT_TRUE(w.isVisible()) << p.title;
        EXPECT_TRUE(w.isModal()) << p.title;
        EXPECT_EQ(w.windowTitle(), p.title);
        EXPECT_EQ(w.size(), p.size) << p.title;
        EXPECT_EQ(w.SnGrid().geometry(), p.grid) << p.title;
        EXPECT_EQ(w.ButF().geometry(), QRect(131, 2, 62, 18)) << p.title;
        EXPECT_EQ(w.ButLib().geometry(), QRect(10, 2, 70, 18)) << p.title;
        EXPECT_EQ(w.ButSelNone().geometry(), p.selectNone) << p.title;
        EXPECT_EQ(w.ExitC().geometry(), p.ok) << p.title;
        // A window without a panel counts as an empty rectangle, which equals the {} that its
        // Places entry gives.
        EXPECT_EQ(w.PSC() == nullptr ? QRect() : w.PSC()->geometry(), p.panel) << p.title;
        EXPECT_EQ(w.ButF().Caption, "A...Z") << p.title;
        EXPECT_EQ(w.ButLib().Caption, "MANAGER") << p.title;
        EXPECT_FALSE(w.LibC().isVisible()) << p.title;
    }
    // Other code reaches this object through the pointer set in SetUp, so it has to outlive the
    // windows.
    ZR5Class store;
    platform::ScriptedDialogs dialogs;
};

TEST_F(PatternChooserWindowTest, EachOpensWithItsControlsInPlaceAndARowWritesItsParameter) {
    const Places shift{"Shift Pattern Select", {854, 428}, {0, 22, 193, 384}, {222, 388, 95, 18},
                       {794, 388, 52, 18}, {197, 2, 1039, 390}, "pattern_shift_chooser.png"};
    Patterns::PatShiftEdit::ShowMe(9, 2);
    PatternChooserWindow* w = Patterns::PatShiftEdit::existing();
    ASSERT_NE(w, nullptr);
    expectPlaces(*w, shift);
    EXPECT_NE(changeHub().view<PatternEditors::PatShiftEdit>(), nullptr) << "open: a write refreshes it";
    // The current zone is moved away after opening, so the write below can reach zone 2 only if
    // the window kept the zone it was given.
    editState().CUR_Zone = 6;
    pressRow(w->SnGrid(), 1);
    EXPECT_EQ(New_SetupModule::SetupValue(2, setup_parameters::kArpShiftPattern), 9) << "the zone it opened for";
    EXPECT_EQ(w->model().Cur_Obj, 9);
    auto* panel = qobject_cast<Patterns::PattShiftControl*>(w->PSC());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->model().PatType(), 163);
    EXPECT_EQ(panel->model().PNX(), 9) << "the chosen pattern is in the panel";
    EXPECT_EQ(panel->model().PatLen(), 2);
    // The caption changes from "A...Z" to "All", and the same three patterns stay listed.
    click(w->ButF());
    EXPECT_EQ(w->ButF().Caption, "All");
    EXPECT_EQ(w->SnGrid().getRows(), 3);
    EXPECT_TRUE(w->grab().save(shotPath(shift.shot)));
    // The grid takes a height of whole rows: 24 + 20 * 97 = 1964, as 24 + 20 * 18 = 384 at the
    // opening size. The OK button keeps its distance of 60 from the right edge and 40 from the
    // bottom, which gives 840 and 1960.
    w->resize(900, 2000);
    EXPECT_EQ(w->SnGrid().height(), 1964) << "97 rows";
    EXPECT_EQ(w->ExitC().geometry().topLeft(), QPoint(840, 1960));
    click(w->ButSelNone());
    // Pending events are run before the window is expected to be gone. From here w points at a
    // closed window and must not be used until it is set again.
    QApplication::processEvents();
    EXPECT_EQ(New_SetupModule::SetupValue(2, setup_parameters::kArpShiftPattern), 0) << "SELECT NONE";
    EXPECT_EQ(Patterns::PatShiftEdit::existing(), nullptr) << "and closes";
    EXPECT_EQ(changeHub().view<PatternEditors::PatShiftEdit>(), nullptr);

    const Places velocity{"Velocity Pattern Select", {843, 428}, {0, 22, 193, 384}, {222, 388, 95, 18},
                          {783, 388, 52, 18}, {197, 2, 1039, 386}, "pattern_velocity_chooser.png"};
    Patterns::PatVelEdit::ShowMe(10, 4);
    w = Patterns::PatVelEdit::existing();
    ASSERT_NE(w, nullptr);
    expectPlaces(*w, velocity);
    EXPECT_TRUE(w->ExitC().Bold);
    // Row 2 holds id 260, so this also checks that an id above 255 arrives whole in the parameter
    // and in the panel.
    pressRow(w->SnGrid(), 2);
    EXPECT_EQ(New_SetupModule::SetupValue(4, setup_parameters::kArpVelocityPattern), 260);
    EXPECT_EQ(qobject_cast<Patterns::PattShiftControl*>(w->PSC())->model().PatType(), 164);
    EXPECT_EQ(qobject_cast<Patterns::PattShiftControl*>(w->PSC())->model().PNX(), 260);
    EXPECT_TRUE(w->grab().save(shotPath(velocity.shot)));

    // This window has no step panel, hence the empty last rectangle and the narrower size.
    const Places intonation{"Intonation Select", {384, 400}, {0, 22, 193, 364}, {214, 360, 95, 18},
                            {324, 360, 52, 18}, {}, "pattern_intonation_chooser.png"};
    Patterns::PatIntEdit::ShowMe(14, 0);
    w = Patterns::PatIntEdit::existing();
    ASSERT_NE(w, nullptr);
    expectPlaces(*w, intonation);
    pressRow(w->SnGrid(), 0);
    // The intonation choice is read from the MST_PAR array, not from a zone's setup values as with
    // the two patterns.
    EXPECT_EQ(parameterState().MST_PAR[12], 4);
    EXPECT_TRUE(w->grab().save(shotPath(intonation.shot)));
}

TEST_F(PatternChooserWindowTest, AWriteRefreshesTheOpenListAndEscapeCloses) {
    Patterns::PatShiftEdit::ShowMe(9, 0);
    PatternChooserWindow* w = Patterns::PatShiftEdit::existing();
    ASSERT_NE(w, nullptr);
    // The entry is added after the window opened, so the fourth row can appear only when the list
    // is filled again.
    store.Patt_Shift.write(test_seam::key, 77).DATA = named("Written");
    // The calls go through the view registered with the change hub, the way a writer reaches the
    // open window without knowing its class.
    changeHub().view<PatternEditors::PatShiftEdit>()->GridShowType(PatternEditors::kSortedView);
    changeHub().view<PatternEditors::PatShiftEdit>()->SelectObject(77);
    EXPECT_EQ(w->SnGrid().getRows(), 4) << "the written pattern is listed";
    EXPECT_EQ(w->ButF().Caption, "All");
    EXPECT_EQ(New_SetupModule::SetupValue(0, setup_parameters::kArpShiftPattern), 77);

    // Earlier messages are dropped so that the count of one belongs to the refused id alone.
    dialogs.messages.clear();
    // 3000 lies above the upper limit of 2560 that the message names.
    w->SelectObject(3000);
    ASSERT_EQ(dialogs.messages.size(), 1U) << "a refused id is said once";
    EXPECT_EQ(dialogs.messages[0], "ID# 3000 is outside the range of Shift Pattern (0 to 2560) and was not chosen.");

    // The key event is sent straight to the window, so the test does not depend on which widget
    // has the keyboard focus.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString("\x1b"));
    QApplication::sendEvent(w, &escape);
    QApplication::processEvents();
    EXPECT_EQ(Patterns::PatShiftEdit::existing(), nullptr);
    EXPECT_EQ(changeHub().view<PatternEditors::PatShiftEdit>(), nullptr);
}

}  // namespace pattern_chooser_window_test
