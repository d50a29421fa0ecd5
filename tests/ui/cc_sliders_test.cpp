// The controller sliders: nine drawbar sliders sending controllers 12, 13 and 22 to 28 on their
// channel and keeping the values in the shared controller table; received controllers of that
// channel move them after one tick; every activation moves them to the current channel; keys in
// the hidden field close the window or play the computer-keyboard piano without touching the title.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/menu_commands.h"
#include "app/shell/app_windows.h"
#include "app/start/qt_app_windows.h"
#include "editing/core/views/controller_slider_views.h"
#include "editing/core/views/window_keys.h"
#include "midi/ports/inbound_entry.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/events/timer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "ui/play/cc_sliders_model.h"
#include "ui/play/cc_sliders_window.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/widget_events.h"

namespace cc_sliders_test {

namespace {

using CCSliders::CCSlidersModel;
using CCSliders::CCSlidersWindow;
using CCSliders::KeyAnswer;
using ControllerSliderViews::CC_DATA;
using platform::ByteBuffer;

// Keeps the key of each note-on in order and drops note-offs, so a test can compare the notes
// played. It is installed by pointer, so the test that installs it must take it out again before
// it goes out of scope.
struct SliderPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

// Feeds a raw three-byte controller change into the receiving side. The channel counts from 0 and
// is added to the status byte: channel 2, controller 22, value 99 goes in as B2 16 63.
void receiveController(int channel, int controller, int value) {
    ZR5_MIDI_Module::SysexFilter(ByteBuffer{static_cast<std::uint8_t>(0xB0 + channel), static_cast<std::uint8_t>(controller),
                                            static_cast<std::uint8_t>(value)});
}

// Runs on a manual clock and on line, with outgoing messages caught in `sent`, so a delayed slider
// update happens when a test advances the clock.
class CCSlidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        MIDI_Module::Set_OnOffLine(true);
    }
    void TearDown() override {
        // The order matters: the window is closed and its deferred deletion is run by hand, as no
        // event loop is running here, while the manual clock is still installed. The factory is
        // then reset before the clock, a member of this fixture, is destroyed.
        CCSliders::CloseCCSliders();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setTimerFactory(nullptr);
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
};

// Sliders count from 0. Sliders 0 and 1 send controllers 12 and 13, and from slider 2 on the
// controller is 20 plus the slider number, so slider 7 sends 27.
TEST_F(CCSlidersTest, EachSliderSendsItsDrawbarControllerOnTheSlidersChannel) {
    struct Case {
        int channel, slider, value;
        ByteBuffer bytes;
        int controller;
    };
    const Case cases[] = {
        {2, 1, 100, {0xB2, 13, 100}, 13},  // B
        {0, 0, 90, {0xB0, 12, 90}, 12},    // A
        {4, 2, 0, {0xB4, 22, 0}, 22},      // C
        {9, 7, 64, {0xB9, 27, 64}, 27},    // H
        {15, 8, 127, {0xBF, 28, 127}, 28}, // I
    };
    for (const Case& c : cases) {
        // The channel has to be set before the activation, because that is when the model takes it
        // over. With channel 9 the status byte becomes B9.
        editState().CUR_CHANNEL = c.channel;
        CCSlidersModel sliders;
        sliders.Event_Activate();
        // Cleared after the activation, so that the comparison with a one-element list proves that
        // the value change alone sent exactly one message.
        sent.messages.clear();
        sent.copies.clear();
        sliders.ParS_ValueChanged(c.slider, c.value);
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{c.bytes}) << c.slider;
        EXPECT_EQ(sent.copies, std::vector<bool>{true}) << "with the copy to the virtual output";
        // The shared table is indexed by channel and controller number, not by slider number.
        EXPECT_EQ(CC_DATA(c.channel, c.controller), c.value);
        EXPECT_EQ(sliders.ParS[static_cast<std::size_t>(c.slider)].value, c.value);
    }
}

// The four refused calls lie one step outside the limits: values 128 and -1 around 0 to 127, and
// sliders 9 and -1 around 0 to 8. They must leave both the table and the slider untouched.
TEST_F(CCSlidersTest, AValueOutOfRangeOrOffLineSendsNothing) {
    CCSlidersModel sliders;
    sliders.Event_Activate();
    sliders.ParS_ValueChanged(0, 128);
    sliders.ParS_ValueChanged(0, -1);
    sliders.ParS_ValueChanged(9, 50);
    sliders.ParS_ValueChanged(-1, 50);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(CC_DATA(0, 12), 0);
    EXPECT_EQ(sliders.ParS[0].value, 0);

    // Being off line stops the sending but not the keeping: slider 3 still writes 70 under
    // controller 23.
    MIDI_Module::Set_OnOffLine(false);
    sliders.ParS_ValueChanged(3, 70);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(CC_DATA(0, 23), 70) << "the value is kept off line";
    EXPECT_EQ(sliders.ParS[3].value, 70);
}

// A later activation moves the sliders to the current channel too, so that the read-out and the
// channel they send on agree; the pop-up moves them to its choice, and a dismissed pop-up reloads.
TEST_F(CCSlidersTest, EachActivationAndThePopUpGiveTheSlidersAChannelAndReloadThem) {
    // Controller 24 belongs to slider 4 and controller 12 to slider 0, so these two values show
    // which channel's table the sliders were loaded from.
    ControllerSliderViews::Store_CC_DATA(4, 24, 33);
    ControllerSliderViews::Store_CC_DATA(6, 12, 55);
    CCSlidersModel sliders;
    EXPECT_EQ(sliders.MIDIbox, "Ch");
    sliders.Event_Activate();
    EXPECT_EQ(sliders.MIDIbox, "Chn. 1");
    EXPECT_TRUE(sliders.NoDump);

    // The choice is a channel counted from 0, while the read-out counts from 1: 4 shows as "Chn.
    // 5" and sends with status B4.
    sliders.MIDIbox_MouseDown(4);
    EXPECT_EQ(sliders.MIDIbox, "Chn. 5");
    EXPECT_EQ(sliders.ParS[4].value, 33) << "channel 4's table";
    sliders.ParS_ValueChanged(0, 10);
    EXPECT_EQ(sent.messages.back(), (ByteBuffer{0xB4, 12, 10}));

    // Writing to the table does not move the sliders by itself; the dismissed pop-up below is what
    // picks up the 44.
    ControllerSliderViews::Store_CC_DATA(4, 24, 44);
    sliders.MIDIbox_MouseDown(std::nullopt);
    EXPECT_EQ(sliders.MIDIbox, "Chn. 5") << "dismissed: the read-out stays";
    EXPECT_EQ(sliders.ParS[4].value, 44) << "but the sliders reload";

    // The activation overrides the pop-up's choice of channel 4. Slider 4 must fall from 44 to 0,
    // as nothing was stored for controller 24 on channel 6, which shows that a reload also clears
    // old values.
    editState().CUR_CHANNEL = 6;
    sliders.Event_Activate();
    EXPECT_EQ(sliders.MIDIbox, "Chn. 7");
    for (const CCSlidersModel::Slider& s : sliders.ParS) EXPECT_EQ(s.Channel, 6);
    EXPECT_EQ(sliders.ParS[0].value, 55);
    EXPECT_EQ(sliders.ParS[4].value, 0);
    sliders.ParS_ValueChanged(8, 1);
    EXPECT_EQ(sent.messages.back(), (ByteBuffer{0xB6, 28, 1}));
}

TEST_F(CCSlidersTest, KeysCloseTheWindowPlayOrStayInTheField) {
    const std::pair<const char*, KeyAnswer> fieldKeys[] = {
        {"w", KeyAnswer::Close},         {"W", KeyAnswer::Close}, {"\x1b", KeyAnswer::Close},
        {"\r", KeyAnswer::LeaveToField}, {"\t", KeyAnswer::LeaveToField}, {"\b", KeyAnswer::LeaveToField},
        {"", KeyAnswer::LeaveToField},   {"z", KeyAnswer::Play},  {" ", KeyAnswer::Play},
        {"Z", KeyAnswer::Play},
    };
    for (const auto& [key, answer] : fieldKeys) EXPECT_EQ(CCSliders::CloseField_KeyDown(key), answer) << key;
    // The window's own key handler differs from the field's: Escape closes in both, but "w" closes
    // from the field and plays here.
    EXPECT_EQ(CCSliders::Event_KeyDown("\x1b"), KeyAnswer::Close);
    EXPECT_EQ(CCSliders::Event_KeyDown("w"), KeyAnswer::Play);
}

// Options > CC Sliders opens the window with its controls in place; the first activation shows the
// current channel; a drag on a slider sends; received controllers of its channel move it after a
// tick and send nothing; the channel pop-up moves the sliders.
TEST_F(CCSlidersTest, TheMenuCommandOpensTheWindowWhichFollowsItsChannel) {
    app::QtAppWindows windows;
    changeHub().attach<app::AppWindows>(&windows);
    // If no command had this name, nothing would open and the assertion below would end the test.
    for (const app::MenuCommand& command : app::menuCommands())
        if (command.name == "OptionsCCSliders") command.action();
    // Detached as soon as the command has run, so the hub does not keep a pointer to a local
    // object.
    changeHub().detach<app::AppWindows>(&windows);
    ASSERT_TRUE(CCSliders::CCSlidersOpen());
    CCSlidersWindow& w = CCSliders::ShowCCSliders();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Controller Sliders");
    EXPECT_EQ(w.size(), QSize(576, 218));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    // The read-out has no number yet because the first activation has not reached the window.
    EXPECT_EQ(w.MIDIbox()->text(), "Ch");

    for (int i = 0; i < CCSliders::kSliders; ++i) {
        // Nine sliders of width 50 starting at 20 end at 470, the same right edge as the strip
        // CanH below them.
        const Widgets::ParameterANY* s = w.ParS(i);
        EXPECT_EQ(s->geometry(), QRect(20 + 50 * i, 22, 50, 174)) << i;
        EXPECT_EQ(s->CntType, 4);
        EXPECT_EQ(std::make_pair(s->Min, s->Max), std::make_pair(0, 127));
        // Sliders refuse the focus so that a click on one leaves it with the hidden field, which
        // receives the keys.
        EXPECT_EQ(s->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(s->LabP.kind, ParamControls::LabPicture::Black);
    }
    EXPECT_EQ(w.ParS(0)->caption, "12");
    EXPECT_EQ(w.ParS(8)->CCNumber, 28);
    EXPECT_EQ(w.CanH()->geometry(), QRect(20, 198, 450, 13));
    EXPECT_EQ(w.CanH1()->geometry(), QRect(20, -25, 450, 44));
    EXPECT_EQ(w.MIDIbox()->geometry(), QRect(496, 22, 50, 13));
    EXPECT_EQ(w.MIDIbox()->toolTip(), "MIDI Channel");
    // From -45 with height 22 the field ends above the window's top edge: out of sight, yet able
    // to hold the focus.
    EXPECT_EQ(w.CloseField()->geometry(), QRect(558, -45, 80, 22));

    // Both are set before the activation, which is delivered by processEvents and loads channel
    // 2's table.
    editState().CUR_CHANNEL = 2;
    ControllerSliderViews::Store_CC_DATA(2, 13, 77);
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 3");
    EXPECT_EQ(w.ParS(1)->mValue, 77);
    EXPECT_TRUE(w.CloseField()->hasFocus());

    sent.messages.clear();
    widget_events::press(*w.ParS(0), {25, 100});
    widget_events::drag(*w.ParS(0), {25, 60});
    widget_events::release(*w.ParS(0), {25, 60});
    ASSERT_EQ(sent.messages.size(), 1u) << "a drag on the track sets a value";
    // The value is read back from the slider, so the test does not depend on how pixels map to
    // values; the message and the table must agree with it.
    const int dragged = w.ParS(0)->mValue;
    EXPECT_EQ(sent.messages[0], (ByteBuffer{0xB2, 12, static_cast<std::uint8_t>(dragged)}));
    EXPECT_EQ(CC_DATA(2, 12), dragged);

    sent.messages.clear();
    receiveController(2, 22, 99);
    receiveController(5, 22, 11);  // another channel: kept, not shown
    EXPECT_EQ(w.model().ParS[2].mValue, 99) << "pending";
    EXPECT_EQ(w.model().ParS[2].value, 0) << "shown after the tick";
    // Until the clock moves, the received 99 waits in `mValue`; the tick then carries it into
    // `value`.
    clock.advance(10);
    EXPECT_EQ(w.model().ParS[2].value, 99);
    EXPECT_EQ(w.ParS(2)->mValue, 99);
    EXPECT_TRUE(sent.messages.empty()) << "a received value sends nothing back";
    EXPECT_EQ(CC_DATA(5, 22), 11);

    const QImage shot = w.grab().toImage();
    QDir().mkpath("/tmp/zr5shots63");
    shot.save("/tmp/zr5shots63/cc_sliders.png");
    // More than eight colours tells a drawn window from a blank one.
    EXPECT_GT(widget_events::colourCount(shot), 8u);

    test_support::ScriptedMenus menus;
    // The answer is queued before the click that asks for it. Entries count from 1, so 6 gives
    // channel 5, whose controller 22 still holds the 11 received above.
    menus.dialogs.menuAnswers.push_back(6);  // "Channel 6"
    widget_events::press(*w.MIDIbox(), {3, 3});
    widget_events::release(*w.MIDIbox(), {3, 3});
    ASSERT_EQ(menus.dialogs.menus.size(), 1u);
    EXPECT_EQ(menus.dialogs.menus[0].front().text, "Channel 1");
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 6");
    EXPECT_EQ(w.SlidersChannel(), 5);
    EXPECT_EQ(w.model().ParS[2].value, 11) << "channel 5's table";
}

// A note key plays and leaves the title alone; w closes; a received controller makes no window.
TEST_F(CCSlidersTest, KeysPlayWithoutRenamingTheWindowAndAClosedWindowIsNotMadeAgain) {
    SliderPiano piano;
    Key_Piano_Module::installKeyPiano(&piano);
    CCSlidersWindow& w = CCSliders::ShowCCSliders();
    // The event goes straight to the field, so the window need not be active.
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QCoreApplication::sendEvent(w.CloseField(), &z);
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});
    EXPECT_EQ(w.windowTitle(), "Controller Sliders");
    EXPECT_TRUE(w.CloseField()->text().isEmpty());

    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QCoreApplication::sendEvent(w.CloseField(), &tab);
    EXPECT_EQ(piano.played.size(), 1u) << "control keys play nothing";

    QKeyEvent shiftW(QEvent::KeyPress, Qt::Key_W, Qt::ShiftModifier, "W");
    QCoreApplication::sendEvent(w.CloseField(), &shiftW);
    EXPECT_FALSE(CCSliders::CCSlidersOpen());
    EXPECT_EQ(piano.played.size(), 1u);
    Key_Piano_Module::installKeyPiano(nullptr);
    // The closed window is deleted now; otherwise it could still be among the top-level widgets
    // counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    receiveController(0, 12, 40);
    // Lets a pending tick run, since that is when a received controller could bring a window back.
    clock.advance(10);
    EXPECT_EQ(CC_DATA(0, 12), 40) << "still kept";
    int windowsLeft = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) windowsLeft += qobject_cast<CCSlidersWindow*>(top) ? 1 : 0;
    EXPECT_EQ(windowsLeft, 0);
    // NoDump becomes true on activation, so false marks a window that has not been activated yet.
    // TearDown closes it.
    EXPECT_EQ(CCSliders::ShowCCSliders().model().NoDump, false) << "a new window";
}

}  // namespace

}  // namespace cc_sliders_test
