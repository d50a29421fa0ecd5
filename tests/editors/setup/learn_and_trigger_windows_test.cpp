// The key-range and velocity-range learn dialogs and the key-trigger editor on screen: each opens
// with its controls at their places, a click or an edit reaches its handler, Escape closes a learn
// dialog without writing; one screenshot each, saved in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/zone/zone_key_triggers.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "editors/setup/learn/key_trigger_editor_window.h"
#include "editors/setup/learn/velocity_learn_window.h"
#include "editors/setup/zone/setup_zone_page_calls.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "support/scripted_menus.h"
#include "support/setup_in_edit_fixture.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/widget_events.h"
#include "support/setup_value_seed.h"

namespace learn_and_trigger_windows_test {
namespace {

// Drives the real learn and key trigger windows with synthetic mouse and key events, then reads
// the results back from the setup values and the trigger tables. Each test opens a window through
// the zone page's calls or its own ShowMe, feeds played values straight into the model, and
// finishes with a button or Escape. The windows are reached through free functions and deleted
// later than they close, so a test drains the deferred deletes before asking whether one still
// exists, and the fixture releases what is left.
QString windowShotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    // An unset or empty variable falls back to the current folder. With /b/res the picture goes to
    // /b/res/../name, which is /b/name.
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

// The press and the release share one point, inside even the smallest button used here, 52 by 18.
void clickButton(Button_Class& b) {
    widget_events::press(b, {5, 5});
    widget_events::release(b, {5, 5});
}

// The event goes straight to the widget, so the test does not depend on keyboard focus. Escape
// also carries its character, as a real key press would, for a handler that looks at the text
// instead of the key code.
void pressKey(QWidget& w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString());
    QApplication::sendEvent(&w, &press);
}

QRect rect(int l, int t, int w, int h) { return {l, t, w, h}; }

// A failed ASSERT leaves this helper but not the test that called it. The colour count rejects a
// picture that is blank or nearly so.
void shoot(QWidget& w, const QString& name) {
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(windowShotPath(name)));
    EXPECT_GT(widget_events::colourCount(shot), 3U);
}

class LearnAndTriggerWindows : public ::testing::Test {
protected:
    LearnAndTriggerWindows() {
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        // Zones count from 0, so the two blocks are zones 0 and 1, and the current zone 1 is the
        // second block.
        setup_in_edit_fixture::fill(editState().ZR5SET, "Windows",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
        editState().CUR_Zone = 1;
    }
    // A test may stop at a failed ASSERT or end without draining the deferred deletes. Releasing
    // all three windows keeps one test's window and its learnt range out of the next.
    ~LearnAndTriggerWindows() override {
        releaseNoteCatch();
        releaseVeloCatch();
        releaseKeyTrigW();
    }
};

TEST_F(LearnAndTriggerWindows, TheKeyRangeDialogOpensFromTheZonePageAndOkWritesTheRange) {
    // The arguments are the tag, channel 0, zone 1 and the range 36 to 96. The zone given here is
    // the one OK writes to.
    SetupZonePage::ShowKeyRangeLearn("Szone", 0, 1, 36, 96);
    ASSERT_TRUE(NoteCatchExists());
    NoteCatchWindow& w = NoteCatch();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(692, 91));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.KeyZone()->pos(), QPoint(10, 23));  // the widget takes its keyboard's own size
    EXPECT_EQ(w.KeyZone()->height(), 59);
    EXPECT_EQ(w.Cancel()->geometry(), rect(624, 35, 57, 20));
    EXPECT_EQ(w.OK()->geometry(), rect(624, 60, 57, 20));
    EXPECT_EQ(w.StatUse()->geometry(), rect(10, 1, 274, 16));
    EXPECT_TRUE(w.StatUse()->isHidden());  // the zone page's tag
    EXPECT_EQ(w.KeyZone()->ValueL(0), 36);
    EXPECT_EQ(w.KeyZone()->ValueR(0), 96);
    EXPECT_TRUE(w.model().open());

    // The higher key comes first on purpose: the pair is sorted, so 72 then 48 gives the range 48
    // to 72.
    w.model().SetValue(72);
    w.model().SetValue(48);
    EXPECT_EQ(w.KeyZone()->ValueL(0), 48);
    shoot(w, "key_range_learn.png");
    clickButton(*w.OK());
    // No event loop runs in the test, so the pending delete has to be carried out by hand. After
    // this line w refers to a destroyed window and must not be used.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NoteCatchExists());
    EXPECT_EQ(New_SetupModule::SetupValue(1, 17), 48);
    EXPECT_EQ(New_SetupModule::SetupValue(1, 18), 72);
}

TEST_F(LearnAndTriggerWindows, EscapeAndCancelCloseTheLearnDialogsWithoutWriting) {
    const auto values = &test_support::setupSeed;
    // Starting from 0 makes an unwanted write visible, since the keys 30 and 40 or the velocity 90
    // would replace it.
    values(1, 34) = 0;  // zone 2's block holds its Velocity Low and arpeggiator Key Zone Low
    values(1, 1032) = 0;
    NoteCatch().ShowMe("S432", 0, 1, 10, 20);
    EXPECT_FALSE(NoteCatch().StatUse()->isHidden());
    // Two keys complete a range, so there is something that OK would have written when Escape
    // closes the dialog.
    NoteCatch().model().SetValue(30);
    NoteCatch().model().SetValue(40);
    pressKey(NoteCatch(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NoteCatchExists());
    EXPECT_EQ(New_SetupModule::SetupValue(1, 1032), 0);

    SetupZonePage::ShowVelocityLearn("Szone", 0, 1, 1, 127);
    VeloCatch().model().SetValue(90);
    clickButton(*VeloCatch().Cancel());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(VeloCatchExists());
    EXPECT_EQ(New_SetupModule::SetupValue(1, 34), 0);
}

TEST_F(LearnAndTriggerWindows, TheVelocityDialogShowsWhatIsPlayedAndOkWritesIt) {
    SetupZonePage::ShowVelocityLearn("Szone", 0, 1, 10, 120);
    VeloCatchWindow& w = VeloCatch();
    EXPECT_EQ(w.size(), QSize(201, 167));
    EXPECT_EQ(w.VelZone()->geometry(), rect(5, 2, 55, 163));
    EXPECT_EQ(w.StatUse()->geometry(), rect(67, 14, 124, 71));
    EXPECT_EQ(w.Cancel()->geometry(), rect(128, 112, 63, 20));
    EXPECT_EQ(w.StatV()->geometry(), rect(67, 127, 56, 20));
    EXPECT_EQ(w.OK()->geometry(), rect(128, 137, 63, 20));
    EXPECT_EQ(w.StatV()->text(), "-");
    EXPECT_EQ(w.VelZone()->Caption, "Vel Zone");
    // The text names the latest end alone: 40 sets the low end, then 100 sets the high end and
    // replaces the text with "Hi 100".
    w.model().SetValue(40);
    w.model().SetValue(100);
    EXPECT_EQ(w.StatV()->text(), "Hi 100");
    EXPECT_EQ(w.VelZone()->mValueB, 40);
    EXPECT_EQ(w.VelZone()->mValueT, 100);
    shoot(w, "velocity_learn.png");
    clickButton(*w.OK());
    // The values are read without draining the deferred delete, because OK writes them during the
    // click itself.
    EXPECT_EQ(New_SetupModule::SetupValue(1, 34), 40);
    EXPECT_EQ(New_SetupModule::SetupValue(1, 35), 100);
}

TEST_F(LearnAndTriggerWindows, TheKeyTriggerEditorOpensOnTheZonePagesKeyAndEditsIt) {
    New_SetupModule::APL_Zone_KeyTriggers(1, editState().ZR5SET.DAT_Z[1]);  // no triggers: every key -1
    (void)ZoneKeyTriggers::SetDestination(1, 60, 7);
    (void)ZoneKeyTriggers::SetValue(1, 60, 100);
    SetupZonePage::ShowKeyTriggerEditor(1, 60);
    ASSERT_TRUE(KeyTrigWExists());
    KeyTrigWindow& w = KeyTrigW();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Key Triggers");
    EXPECT_EQ(w.size(), QSize(510, 318));
    EXPECT_EQ(w.GridKT()->geometry(), rect(10, 10, 280, 300));
    EXPECT_EQ(w.ParKTD()->geometry(), rect(310, 10, 180, 22));
    EXPECT_EQ(w.ParVal()->geometry(), rect(375, 41, 50, 174));
    EXPECT_EQ(w.ExitC()->geometry(), rect(438, 292, 52, 18));
    // Row 0 stands for no key, so a key's row is its number plus one: key 60 is on row 61, while
    // CurRow holds the key.
    EXPECT_EQ(w.GridKT()->GetValue(), 61);
    EXPECT_EQ(w.model().CurRow, 60);
    EXPECT_EQ(w.ParVal()->caption, "C4");
    EXPECT_EQ(w.ParKTD()->mValue, 7);
    EXPECT_EQ(w.ParVal()->mValue, 100);
    shoot(w, "key_trigger_editor.png");

    // A press on row 3 of the list loads key 2; the slider's edit stores its value.
    w.GridKT()->SetValue(1, true);
    // With row 1 at the top and rows 20 pixels high, y = 45 falls in the third row, which is key
    // 2.
    widget_events::press(*w.GridKT(), {20, 2 * 20 + 5});
    widget_events::release(*w.GridKT(), {20, 2 * 20 + 5});
    EXPECT_EQ(w.model().CurRow, 2);
    // Emitting the signal leaves out the slider's mouse handling and tests the connection from the
    // control to the model.
    emit w.ParVal()->ValueChanged(33);
    EXPECT_EQ(ZoneKeyTriggers::Value(1, 2), 33);
    emit w.ParKTD()->ValueChanged(-1);
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig(1, 2));

    // A press on the destination box pops the destination menu; its choice becomes the destination.
    test_support::ScriptedMenus menus;
    // One answer is queued for one menu. It is 12 and the destination was just set to -1, so the
    // check cannot pass on an old value.
    menus.dialogs.menuAnswers = {12};
    widget_events::press(*w.ParKTD(), {120, 10});
    widget_events::release(*w.ParKTD(), {120, 10});
    EXPECT_EQ(ZoneKeyTriggers::Destination(1, 2), 12);
    EXPECT_EQ(w.ParKTD()->mValue, 12);

    clickButton(*w.ExitC());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(KeyTrigWExists());
}

}  // namespace
}  // namespace learn_and_trigger_windows_test
