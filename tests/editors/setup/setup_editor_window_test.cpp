// The setup editor window ("Setup"): it opens with its buttons, LCD, zone chooser and zone page in
// place, the Drum Pads button hidden and no page embedded; a page button embeds its page in the page
// area, a zone button makes its zone current and the window presses it, a menu button pops its
// menu; the setup in edit shown fills the LCD and the zone buttons; one screenshot.

#include "editors/setup/setup_editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "editing/setup/base/setup_display.h"
#include "editing/setup/zone/zone_channel.h"
#include "editors/setup/frame/setup_placeholder_page.h"
#include "editors/setup/zone/setup_riff_page.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "support/scripted_menus.h"
#include "support/setup_in_edit_fixture.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace setup_editor_window_test {

using namespace SetupEditor;

QRect rectOf(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

void click(Button_Class& b) {
    widget_events::press(b, {5, 5});
    widget_events::release(b, {5, 5});
}

// Where the screenshots go: the build folder, beside the test programs' resources.
QString shotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

class SetupEditorWindowTest : public ::testing::Test {
protected:
    SetupEditorWindowTest() {
        editState().offline = false;  // off line: the window shows the editor's own setup
        setup_in_edit_fixture::fill(editState().ZR5SET, "Live Split",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2),
                                     setup_in_edit_fixture::zone(3)});
        editState().CUR_SetNo = 130;
        editState().CUR_Zone = 2;
        SetupDisplay::Install();
    }
    static SetupEditorWin& window() { return SetupWin(); }
};

TEST_F(SetupEditorWindowTest, OpensWithItsControlsInPlace) {
    SetupEditorWin& w = window();
    EXPECT_EQ(w.windowTitle(), "Setup");
    EXPECT_EQ(w.size(), QSize(970, 654));
    EXPECT_EQ(w.minimumSize(), QSize(64, 64));
    EXPECT_EQ(w.model().Setup_Win, 1);
    EXPECT_EQ(editState().CUR_Zone, 0);

    for (const ButtonSpec& spec : kMenuButtons) {
        ASSERT_NE(w.ButtM(spec.index), nullptr);
        EXPECT_EQ(w.ButtM(spec.index)->geometry(), rectOf(spec.place));
        EXPECT_EQ(w.ButtM(spec.index)->Caption, spec.caption);
    }
    for (const ButtonSpec& spec : kPageButtons) {
        ASSERT_NE(w.Butt(spec.index), nullptr);
        EXPECT_EQ(w.Butt(spec.index)->geometry(), rectOf(spec.place));
    }
    EXPECT_EQ(w.Butt(3)->Caption, "Program SW ");
    EXPECT_TRUE(w.Butt(20)->isHidden());
    EXPECT_FALSE(w.Butt(10)->isHidden());
    EXPECT_EQ(w.ButZ(0)->geometry(), QRect(129, 33, 40, 18));
    EXPECT_EQ(w.ButZ(15)->geometry(), QRect(754, 33, 40, 18));
    EXPECT_EQ(w.ButZ(15)->Caption, "16");
    EXPECT_TRUE(w.ButZ(0)->mValue);
    for (int i = 0; i < kZoneButtons; ++i) EXPECT_TRUE(w.ButZ(i)->isHidden()) << i;
    EXPECT_EQ(w.LCD()->geometry(), QRect(19, 6, 220, 20));
    EXPECT_EQ(w.LCD()->Count, 1);
    EXPECT_EQ(w.SwZones()->geometry(), QRect(19, 32, 70, 20));
    EXPECT_EQ(w.SwZones()->CommandType, 2);
    EXPECT_EQ(w.model().pages().shownPage(), std::nullopt);
    EXPECT_EQ(&SetupWin(), &w);
}

// Showing the window activates it; off line it shows the setup in edit at once.
TEST_F(SetupEditorWindowTest, ShowsTheSetupAndEmbedsAPageAskedFor) {
    SetupEditorWin& w = window();
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.model().ActivateMe();  // the offscreen platform may not hand out the focus
    EXPECT_EQ(w.LCD()->Caption[0], "0130   Live Split");
    EXPECT_EQ(w.LCD()->nameCap, "Live Split");
    for (int i = 0; i < kZoneButtons; ++i) EXPECT_EQ(w.ButZ(i)->isVisible(), i < 3) << i;
    EXPECT_EQ(w.SwZones()->Max, 2);

    click(*w.Butt(7));
    auto* riff = dynamic_cast<SetupRiffCon*>(w.model().pages().slot(7));
    ASSERT_NE(riff, nullptr);
    EXPECT_EQ(riff->parentWidget(), &w);
    EXPECT_EQ(riff->objectName(), "SetupRiff");
    EXPECT_EQ(riff->geometry(), QRect(110, 250, 786, 420));
    EXPECT_TRUE(riff->isVisible());

    click(*w.Butt(1));
    EXPECT_FALSE(riff->isVisible());
    EXPECT_EQ(riff->geometry(), QRect(70, -1001, 20, 10));
    EXPECT_TRUE(w.model().pages().shown(1));

    click(*w.ButZ(2));
    EXPECT_EQ(editState().CUR_Zone, 2);
    EXPECT_TRUE(w.ButZ(2)->mValue);
    EXPECT_FALSE(w.ButZ(0)->mValue);
    EXPECT_EQ(w.SwZones()->Value(), 2);

    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(shotPath("setup_editor_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
}

// A zone channel edit that the AUX FX Channel follows shows the Common page of the open editor, and
// reaches no editor once it is closed.
TEST_F(SetupEditorWindowTest, TheZoneChannelHandlerShowsItsPageOnlyWhileTheWindowIsOpen) {
    SetupEditorWin& w = window();
    w.show();
    QApplication::processEvents();
    click(*w.Butt(1));
    ASSERT_TRUE(changeHub().isSubscribed(Subject::SetupEditorPage));
    changeHub().notify({Subject::SetupEditorPage, kAny, kAny, kAny, 0});
    EXPECT_TRUE(w.model().pages().shown(0));
    EXPECT_FALSE(w.model().pages().shown(1));
    w.close();
    EXPECT_FALSE(changeHub().isSubscribed(Subject::SetupEditorPage));
}

TEST_F(SetupEditorWindowTest, MenuButtonsPopTheirMenusUnderTheButton) {
    test_support::ScriptedMenus menus;
    SetupEditorWin& w = window();
    click(*w.ButtM(kMenuFile));
    click(*w.ButtM(kMenuMidi));
    ASSERT_EQ(menus.dialogs.menus.size(), 2u);
    EXPECT_EQ(menus.dialogs.menus[0][0].text, "Save Live Split As...");
    EXPECT_EQ(menus.dialogs.menus[1][0].text, "Receive Current Setup");
}

// The window hears the setup in edit shown and takes the zone-channel continuation while it is
// open; closing it ends the instance.
TEST_F(SetupEditorWindowTest, RedrawsTheBaseShownAndClosesForGood) {
    SetupEditorWin& w = window();
    EXPECT_TRUE(changeHub().isSubscribed(Subject::ZoneChannelAcknowledged));
    editState().ZR5SET.Rename(test_seam::key, "Organ Layer");
    changeHub().notify({Subject::SetupInEditBase});
    EXPECT_EQ(w.LCD()->Caption[0], "0130   Organ Layer");
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SetupWinExists());
    EXPECT_FALSE(changeHub().isSubscribed(Subject::ZoneChannelAcknowledged));
    SetupEditorWin& again = SetupWin();
    EXPECT_EQ(again.model().pages().slot(0), nullptr);
}

}  // namespace setup_editor_window_test
