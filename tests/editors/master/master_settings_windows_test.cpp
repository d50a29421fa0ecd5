// MIDI Settings and Master Settings on the offscreen screen: each opens through its opener with its
// panel and "Close" in place and a single instance; coming to the front asks for the master MIDI
// section; an edit on the panel reaches the master page handler, which stores, sends (nothing off
// line) and redraws it; a full refresh shows MST_PAR (a hidden control stays unseen); "General MIDI"
// is never hit while hidden and, shown, its switch asks again 500 ms later; TimerR asks
// again 500 ms after the master page handler arms it; every way of closing clears the window's view,
// and only MIDI Settings asks for the current channel then; a window opened again right after a close
// is a new one; one screenshot of each.

#include "editors/master/master_settings_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "editing/setup/master/master_page_handlers.h"
#include "editors/master/master_panels.h"
#include "editors/master/master_panels_fixture.h"
#include "editors/master/master_settings_show.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_object.h"
#include "platform/dialogs/dialogs.h"
#include "support/edit_steps.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

namespace master_settings_windows_test {

using master_panels_fixture::control;
using master_panels_fixture::masterValue;
using master_panels_fixture::setMasterValue;
using master_panels_fixture::rectOf;

const platform::ByteBuffer kMasterMidiRequest =
    test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7});
const platform::ByteBuffer kChannelQuery = test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x33, 0xF7});

class MasterSettingsWindowsTest : public ::testing::Test {
protected:
    MasterSettingsWindowsTest() {
        platform::setTimerFactory(&clock);
        master_panels_fixture::installMasterControls();
        New_MasterModule::InstallMasterPageHandlers();
        master.Constructor();
        editState().ZR5MASTER = &master;
        editState().offline = true;  // its name is old: true is on line
    }
    ~MasterSettingsWindowsTest() override {
        releaseMasterSettingsWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the windows closed
        New_MasterModule::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
        platform::setTimerFactory(nullptr);
    }

    static void openBoth() {
        ShowMasterMid();
        ShowMasterTab();
        (void)MasterMid().grab();
        (void)MasterTab().grab();
    }
    std::size_t count(const platform::ByteBuffer& message) const {
        return static_cast<std::size_t>(std::count(sent.messages.begin(), sent.messages.end(), message));
    }
    static void pressKey(QWidget& w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString());
        QApplication::sendEvent(&w, &down);
    }

    platform::ManualClock clock;
    MasterClass master;
    test_support::SentMidi sent;
};

TEST_F(MasterSettingsWindowsTest, EachOpensOnceWithItsPanelAndCloseButtonInPlace) {
    EXPECT_FALSE(MasterMid_Win());
    EXPECT_FALSE(MasterTab_Win());
    openBoth();
    struct Case {
        MasterPageWindow* window;
        QWidget* panel;
        const char* title;
        QRect panelPlace;
        QRect closePlace;
    };
    for (const Case& c : {Case{&MasterMid(), MasterMid().CMN_MSTmidi(), "MIDI Settings", {0, 0, 638, 259}, {540, 221, 52, 18}},
                          Case{&MasterTab(), MasterTab().CMN_MSTtab(), "Master Settings", {0, 0, 558, 318}, {486, 274, 52, 18}}}) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_EQ(c.window->windowTitle(), c.title);
        EXPECT_EQ(c.window->size(), c.panelPlace.size());
        EXPECT_EQ(c.window->minimumSize(), c.window->maximumSize()) << "not resizable";
        EXPECT_TRUE(c.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(c.panel->geometry(), c.panelPlace);
        EXPECT_EQ(c.window->ExitC()->geometry(), c.closePlace);
        EXPECT_EQ(c.window->ExitC()->Caption, "Close");
    }
    EXPECT_TRUE(MasterMid_Win());
    EXPECT_TRUE(MasterTab_Win());

    MasterMidWindow* midi = &MasterMid();
    ShowMasterMid();
    EXPECT_EQ(&MasterMid(), midi) << "no second window";

    const QImage midiShot = MasterMid().grab().toImage();
    const QImage tableShot = MasterTab().grab().toImage();
    ASSERT_TRUE(midiShot.save(window_clicks::shotPath("master_midi_settings.png")));
    ASSERT_TRUE(tableShot.save(window_clicks::shotPath("master_settings.png")));
    EXPECT_GT(widget_events::colourCount(midiShot), 50U);
    EXPECT_GT(widget_events::colourCount(tableShot), 50U);
}

// Each activation asks for the master MIDI section once more.
TEST_F(MasterSettingsWindowsTest, ComingToTheFrontAsksForTheMasterMidiSection) {
    ShowMasterMid();
    QApplication::processEvents();
    const std::size_t first = count(kMasterMidiRequest);
    EXPECT_GE(first, 1U);
    ShowMasterTab();
    QApplication::processEvents();
    ShowMasterMid();
    QApplication::processEvents();
    EXPECT_GT(count(kMasterMidiRequest), first);
}

// A drag on "Transpose" (62) reaches the master page handler: stored, sent as a master MIDI
// parameter, and drawn on the panel; off line it is stored and drawn and nothing is sent.
TEST_F(MasterSettingsWindowsTest, AnEditOnThePanelIsStoredSentAndShown) {
    for (const bool onLine : {false, true}) {
        SCOPED_TRACE(onLine);
        editState().offline = onLine;
        setMasterValue(62, 0);
        ShowMasterMid();
        MasterPanels::CMN_MSTmidiCon& panel = *MasterMid().CMN_MSTmidi();
        (void)panel.grab();
        const QImage before = panel.buffer().copy(rectOf(control(62)));
        sent.messages.clear();
        const StSVirPRGCont& transpose = control(62);
        const QPoint grip(transpose.Left + transpose.width - 20, transpose.Top + 12);
        widget_events::press(panel, grip);
        widget_events::drag(panel, grip + QPoint(3, 0));
        widget_events::release(panel, grip + QPoint(3, 0));
        EXPECT_EQ(masterValue(62), 3) << "three pixels to the right";
        EXPECT_NE(panel.buffer().copy(rectOf(control(62))), before);
        const std::vector<test_support::SentNrpn> changes = test_support::takeNrpn(sent.messages);
        if (onLine) {
            ASSERT_FALSE(changes.empty());
            EXPECT_EQ(changes.back().value(), masterValue(62));
        } else {
            EXPECT_TRUE(changes.empty());
        }
        MasterMid().close();
    }
}

// The full refresh shows the values MST_PAR holds; the hidden General MIDI stays unseen.
// An edit from a control, with both windows open and on line: one range check, one write, one
// message sent, and one picture of the control drawn again by the panel that shows it, none by the
// other, as the edit returns (the repaints Qt joins could not show a second redraw). Tune and Tempo
// on "Master Settings", the transmitted Velocity Map on "MIDI Settings".
TEST_F(MasterSettingsWindowsTest, AnEditIsCheckedWrittenRedrawnAndSentOnce) {
    openBoth();
    MasterPanels::CMN_MSTmidiCon& midi = *MasterMid().CMN_MSTmidi();
    MasterPanels::CMN_MSTtabCon& table = *MasterTab().CMN_MSTtab();
    const struct {
        int parameter, value;
        bool onTable;
    } kCases[] = {{4, -10, true}, {21, 150, true}, {45, 4, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.parameter);
        QApplication::processEvents();
        sent.messages.clear();
        const test_support::EditSteps steps = test_support::countEditSteps(
            {[&] { return table.controlsDrawn(); }, [&] { return midi.controlsDrawn(); }},
            [&] { control(c.parameter).PutValue(0, 0, c.value); });
        EXPECT_EQ(steps, (test_support::EditSteps{1, 1, {c.onTable ? 1 : 0, c.onTable ? 0 : 1}}))
            << "checked and written once, redrawn once on Master Settings or MIDI Settings";
        EXPECT_EQ(masterValue(c.parameter), c.value);
        EXPECT_EQ(test_support::takeNrpn(sent.messages).size(), 1U) << "sent once";
    }
}

TEST_F(MasterSettingsWindowsTest, AFullRefreshShowsTheMasterValues) {
    openBoth();
    MasterPanels::CMN_MSTmidiCon& midi = *MasterMid().CMN_MSTmidi();
    MasterPanels::CMN_MSTtabCon& table = *MasterTab().CMN_MSTtab();
    const QImage progChange = midi.buffer().copy(rectOf(control(48)));
    const QImage tune = table.buffer().copy(rectOf(control(4)));
    const QImage underGm = table.buffer().copy(rectOf(control(18)));
    setMasterValue(48, 1);
    setMasterValue(4, 30);
    setMasterValue(18, 1);
    New_MasterModule::RedrawMasterMidiSection();
    EXPECT_NE(midi.buffer().copy(rectOf(control(48))), progChange);
    EXPECT_NE(table.buffer().copy(rectOf(control(4))), tune);
    EXPECT_EQ(table.buffer().copy(rectOf(control(18))), underGm);
}

// A value the instrument holds outside the texts of its field (0 where the texts start at 1) shows
// as its number, never as a blank field; a value with a text shows that text.
TEST_F(MasterSettingsWindowsTest, AValueWithoutATextShowsItsNumber) {
    openBoth();
    const struct {
        int n;
        const char* what;
        const char* one;  // the text of value 1
    } fields[] = {
        {43, "Destination", "LOCAL"},       {45, "Velocity Map (transmit)", "1 Linear"},
        {47, "Pressure Map (transmit)", "1 Linear"}, {51, "MIDI Mode", "OMNI"},
        {55, "Velocity Map (receive)", "1 Linear"},  {57, "Pressure Map (receive)", "1 Linear"},
        {59, "Bank Select", "Ctl 0"},        {8, "Velocity Map (master)", "1 Linear"},
        {10, "Pressure Map (master)", "1 Linear"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.what);
        for (const int v : {1, 0}) {
            setMasterValue(f.n, v);
            New_MasterModule::RedrawMasterMidiSection();
            EXPECT_EQ(control(f.n).ValueLabel, v == 0 ? std::string("0") : std::string(f.one));
        }
    }
}

// The master page handler arms TimerR: 500 ms later the master MIDI section is asked for again; a
// window closed meanwhile takes its timer with it.
TEST_F(MasterSettingsWindowsTest, TimerRAsksAgainHalfASecondAfterItIsArmed) {
    ShowMasterTab();
    sent.messages.clear();
    New_MasterModule::ArmGeneralMidiTimer();
    clock.advance(499);
    EXPECT_EQ(count(kMasterMidiRequest), 0U);
    clock.advance(1);
    EXPECT_EQ(count(kMasterMidiRequest), 1U);

    New_MasterModule::ArmGeneralMidiTimer();
    MasterTab().close();
    QApplication::processEvents();
    clock.advance(1000);
    EXPECT_EQ(count(kMasterMidiRequest), 1U);
}

// "General MIDI" is built hidden, so no click reaches it on the panel; shown, a click on its value
// switches it and the master MIDI section is asked for again 500 ms later.
TEST_F(MasterSettingsWindowsTest, SwitchingGeneralMidiAsksForTheSectionHalfASecondLater) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    ShowMasterTab();
    MasterPanels::CMN_MSTtabCon& table = *MasterTab().CMN_MSTtab();
    const StSVirPRGCont& gm = control(18);
    const QPoint onValue(gm.Left + gm.width - 10, gm.Top + 12);
    window_clicks::clickAt(table, onValue);
    EXPECT_EQ(table.Cur_Cnt(), -1) << "hidden: never hit";
    EXPECT_EQ(masterValue(18), 0);

    control(18).Visible = true;
    sent.messages.clear();
    window_clicks::clickAt(table, onValue);
    EXPECT_EQ(masterValue(18), 1);
    const std::size_t before = count(kMasterMidiRequest);
    clock.advance(499);
    EXPECT_EQ(count(kMasterMidiRequest), before);
    clock.advance(1);
    EXPECT_EQ(count(kMasterMidiRequest), before + 1);
    platform::setDialogs(nullptr);
}

// The close button, Escape and the title bar's close box each clear the window's view; only MIDI
// Settings asks for the current channel on its way out.
TEST_F(MasterSettingsWindowsTest, EveryWayOfClosingClearsTheWindowAndOnlyMidiAsksForTheChannel) {
    enum class Way { Button, Escape, CloseBox };
    for (const Way way : {Way::Button, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        openBoth();
        sent.messages.clear();
        for (MasterPageWindow* w : {static_cast<MasterPageWindow*>(&MasterMid()), static_cast<MasterPageWindow*>(&MasterTab())}) {
            switch (way) {
                case Way::Button: window_clicks::click(*w->ExitC()); break;
                case Way::Escape: pressKey(*w, Qt::Key_Escape); break;
                case Way::CloseBox: w->close(); break;
            }
        }
        QApplication::processEvents();
        EXPECT_FALSE(MasterMid_Win());
        EXPECT_FALSE(MasterTab_Win());
        EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{kChannelQuery}));
    }
}

// The first press on the value of "Destination" shows the communication warning in a message box of
// the window and changes nothing; closed, the window shows it no more.
TEST_F(MasterSettingsWindowsTest, MidiSettingsShowsTheCommunicationWarning) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    New_MasterModule::ResetWarnings();
    ShowMasterMid();
    const StSVirPRGCont& destination = control(43);
    window_clicks::clickAt(*MasterMid().CMN_MSTmidi(), {destination.Left + destination.width - 10, destination.Top + 12});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{New_MasterModule::kCommunicationWarning});
    EXPECT_EQ(masterValue(43), 0);
    EXPECT_TRUE(sent.messages.empty() || test_support::takeNrpn(sent.messages).empty());
    MasterMid().close();
    EXPECT_FALSE(changeHub().isSubscribed(Subject::CommunicationWarning));
    platform::setDialogs(nullptr);
}

// Opened again at once after a close, before the closed window is deleted, a window is a new one
// that the edit and receive paths redraw, not the closing one.
TEST_F(MasterSettingsWindowsTest, OpeningRightAfterACloseMakesANewWindow) {
    ShowMasterMid();
    QPointer<MasterMidWindow> closing = &MasterMid();
    closing->close();
    ShowMasterMid();
    EXPECT_NE(&MasterMid(), closing.data());
    EXPECT_TRUE(MasterMid_Win());
    EXPECT_TRUE(MasterMid().isVisible());
}

}  // namespace master_settings_windows_test
