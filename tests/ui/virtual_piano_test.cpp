// The on-screen keyboard window: it opens from Options > Mouse Piano with its controls in place;
// its keys, wheels and SUSTAIN send on the play channel; notes and wheels received on that channel
// show without anything sent back, and a mouse release never ends a note it did not start;
// closing hides the window and ends the notes its keys started.

#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window/menu_commands.h"
#include "app/shell/app_windows.h"
#include "app/start/qt_app_windows.h"
#include "midi/ports/inbound_entry.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "ui/midi_setup/chord_player.h"
#include "ui/midi_setup/key_piano.h"
#include "ui/play/virtual_piano_window.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/wheel_control.h"
#include "widgets/keyboard/grand_piano.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/widget_events.h"
#include "widgets/windows/window_placement.h"
#include "widgets/windows/window_scrolling.h"

namespace virtual_piano_test {

using VirtualPiano::VirtualPianoWindow;

// The messages sent, as hexadecimal bytes, with "*" after those copied to the virtual output.
std::vector<std::string> sentBytes(const test_support::SentMidi& sent) {
    std::vector<std::string> texts;
    for (std::size_t m = 0; m < sent.messages.size(); ++m) {
        std::string text;
        for (std::size_t i = 0; i < sent.messages[m].size(); ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%s%02X", i ? " " : "", sent.messages[m].u8(i));
            text += byte;
        }
        texts.push_back(text + (sent.copies[m] ? "*" : ""));
    }
    return texts;
}

void receive(std::initializer_list<std::uint8_t> bytes) { ZR5_MIDI_Module::SysexFilter(platform::ByteBuffer(bytes)); }

class VirtualPianoTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().MIDI_CH = 0;
        editState().MIDIVolume = 100;
        editState().offline = true;  // on line
        changeHub().attach<app::AppWindows>(&windows);
        for (const app::MenuCommand& command : app::menuCommands()) {
            if (command.name == "OptionsVPiano") command.action();
        }
        w = VirtualPiano::existingVPiano();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        changeHub().detach<app::AppWindows>(&windows);
        VirtualPiano::releaseVPiano();
    }
    // A press and release on the keyboard at (x, y).
    void click(QPoint at) {
        widget_events::press(*w->GrandP(), at);
        widget_events::release(*w->GrandP(), at);
    }
    void clickLabel(QWidget& label) {
        widget_events::press(label, {3, 3});
        widget_events::release(label, {3, 3});
    }
    app::QtAppWindows windows;
    VirtualPianoWindow* w = nullptr;
};

TEST_F(VirtualPianoTest, TheMenuCommandOpensThePianoWithItsControlsInPlace) {
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Piano");
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "a floating window";
    EXPECT_EQ(w->size(), QSize(841, 120));
    EXPECT_EQ(w->minimumSize(), QSize(200, 120));
    EXPECT_EQ(w->maximumSize(), QSize(1480, 120));
    struct Place {
        QWidget* control;
        QRect place;
    };
    const Place places[] = {
        {w->GrandP(), {70, 8, 639, 108}},   {w->SusBut(), {718, 6, 53, 20}},   {w->MIDIbox(), {719, 29, 40, 13}},
        {w->LabVol(), {719, 48, 46, 13}},   {w->LabOct(), {719, 65, 53, 13}},  {w->LabChor1(), {724, 83, 69, 13}},
        {w->LabChord(), {719, 99, 74, 16}}, {w->CTrans(), {783, 7, 17, 18}},   {w->Slid(), {805, 21, 30, 82}},
    };
    for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.place) << p.control->metaObject()->className();
    EXPECT_EQ(w->SlidWh()->pos(), QPoint(10, 10));
    EXPECT_EQ(w->SlidMd()->pos(), QPoint(37, 10));
    EXPECT_EQ(w->SlidWh()->Value, 64);
    EXPECT_EQ(w->SlidMd()->Value, 0);
    EXPECT_FALSE(w->Slid()->isVisible());
    EXPECT_EQ(w->MIDIbox()->text(), "Chn. 1");
    EXPECT_EQ(w->LabVol()->text(), "Vel.100");
    EXPECT_EQ(w->LabOct()->text(), " Oct + 3");
    EXPECT_EQ(w->LabChord()->Caption(), "NONE");
    EXPECT_EQ(w->LabChor1()->text(), "Play Chord:");
    EXPECT_EQ(w->SusBut()->Caption, "SUSTAIN");
    EXPECT_EQ(w->LabVol()->toolTip(), "Piano Note Velocity");
    EXPECT_EQ(w->MIDIbox()->toolTip(), "MIDI Channel");
    EXPECT_NE(w->LabOct()->toolTip(), "Piano Note Velocity");  // the octave's own tip

    // Widening moves the read-outs with the keyboard's right edge; the chord's caption and the pop-up
    // slider, which would reach past the window's edge, stand just inside it.
    w->resize(1480, 120);
    EXPECT_EQ(w->GrandP()->width(), 1334);
    EXPECT_EQ(w->MIDIbox()->x(), 70 + 1334 + 6);
    EXPECT_EQ(w->CTrans()->x(), 70 + 1334 + 50);
    EXPECT_EQ(w->LabChord()->x(), 1480 - 74);
    EXPECT_EQ(w->Slid()->x(), 1480 - 30);
    EXPECT_EQ(w->SlidWh()->pos(), QPoint(10, 10));
    w->resize(841, 120);

    click({5, 70});  // lights nothing for the picture, but shows a status text
    w->NoteON(48 + 4);
    QDir().mkpath("/tmp/zr5shots63");
    ASSERT_TRUE(w->grab().toImage().save("/tmp/zr5shots63/virtual_piano.png"));
}

TEST_F(VirtualPianoTest, AKeySendsItsNoteOnAndOffOnThePlayChannelAtThePlayVelocity) {
    editState().MIDI_CH = 2;
    editState().MIDIVolume = 90;
    const test_support::SentMidi sent;
    widget_events::press(*w->GrandP(), {5, 70});
    EXPECT_EQ(w->GrandP()->statusText(), "Play Chn: 3 Key: C2 Vel: 90");
    EXPECT_TRUE(w->GrandP()->model().KON(0));
    editState().MIDI_CH = 5;  // changed while the key is held: the note still ends where it began
    widget_events::release(*w->GrandP(), {5, 70});
    EXPECT_EQ(sentBytes(sent), (std::vector<std::string>{"92 24 5A*", "82 24 00*"}));
}

TEST_F(VirtualPianoTest, OffLineTheKeysWheelsAndSustainSendNothing) {
    editState().offline = false;
    const test_support::SentMidi sent;
    click({5, 70});
    widget_events::press(*w->SlidWh(), {9, 45});
    widget_events::drag(*w->SlidWh(), {9, 0});
    widget_events::release(*w->SlidWh(), {9, 0});
    clickLabel(*w->SusBut());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(VirtualPianoTest, TheOctaveSliderMovesTheKeyboardAndNotesAbove127AreNeverSent) {
    const test_support::SentMidi sent;
    clickLabel(*w->LabOct());
    ASSERT_TRUE(w->Slid()->isVisible());
    EXPECT_EQ(w->Slid()->minimum(), 0);
    EXPECT_EQ(w->Slid()->maximum(), 6);
    EXPECT_EQ(w->Slid()->value(), 3);
    w->Slid()->setValue(0);
    EXPECT_EQ(w->LabOct()->text(), " Oct + 0");
    click({5, 70});
    w->Slid()->setValue(6);
    click({5, 70});
    click({4 * 126 + 80, 70});  // key 55: note 127
    click({4 * 126 + 88, 30});  // key 56: note 128, nothing
    EXPECT_EQ(sentBytes(sent),
              (std::vector<std::string>{"90 00 64*", "80 00 00*", "90 48 64*", "80 48 00*", "90 7F 64*", "80 7F 00*"}));
}

// A velocity of 0 would turn every note-on into a note-off.
TEST_F(VirtualPianoTest, TheVelocityAndChannelPopUpsKeepTheirRanges) {
    clickLabel(*w->LabVol());
    EXPECT_EQ(w->Slid()->minimum(), 1);
    EXPECT_EQ(w->Slid()->maximum(), 127);
    EXPECT_EQ(w->Slid()->value(), 100);
    w->Slid()->setValue(0);
    EXPECT_EQ(editState().MIDIVolume, 1);
    EXPECT_EQ(w->LabVol()->text(), "Vel.1");

    clickLabel(*w->MIDIbox());
    EXPECT_EQ(w->Slid()->maximum(), 15);
    EXPECT_EQ(w->Slid()->value(), 0);
    EXPECT_EQ(editState().MIDIVolume, 1);  // opening the channel slider changed nothing else
    w->Slid()->setValue(15);
    EXPECT_EQ(w->MIDIbox()->text(), "Chn. 16");
    editState().Pref_Control[0] = 1;
    widget_events::wheel(*w->MIDIbox(), {3, 3}, 120);  // past channel 16: unchanged
    EXPECT_EQ(editState().MIDI_CH, 15);
    widget_events::wheel(*w->MIDIbox(), {3, 3}, -120);
    EXPECT_EQ(editState().MIDI_CH, 14);
    EXPECT_EQ(w->MIDIbox()->text(), "Chn. 15");
}

TEST_F(VirtualPianoTest, TheWheelsSendPitchBendAndModulationAndThePitchWheelReturnsToTheCentre) {
    editState().MIDI_CH = 1;
    const test_support::SentMidi sent;
    widget_events::press(*w->SlidWh(), {9, 45});
    widget_events::drag(*w->SlidWh(), {9, 0});
    ASSERT_EQ(w->SlidWh()->Value, 127);
    EXPECT_EQ(w->GrandP()->statusText(), "Pitch: 127");
    widget_events::release(*w->SlidWh(), {9, 0});
    EXPECT_EQ(w->SlidWh()->Value, 64);
    widget_events::press(*w->SlidMd(), {9, 45});
    widget_events::drag(*w->SlidMd(), {9, 0});
    EXPECT_EQ(w->GrandP()->statusText(), "Modulation: 127");
    const std::vector<std::string> bytes = sentBytes(sent);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[bytes.size() - 3], "E1 00 7F");
    EXPECT_EQ(bytes[bytes.size() - 2], "E1 00 40");
    EXPECT_EQ(bytes.back(), "B1 01 7F");
}

TEST_F(VirtualPianoTest, WithAChordChosenAKeyPlaysTheChordAndItsReleaseEndsExactlyThoseNotes) {
    test_support::ScriptedMenus menus;
    menus.dialogs.menuAnswers.push_back(std::nullopt);  // dismissed: no change
    menus.dialogs.menuAnswers.push_back(3);              // "Major"
    clickLabel(*w->LabChord());
    EXPECT_EQ(w->LabChord()->Caption(), "NONE");
    clickLabel(*w->LabChord());
    EXPECT_EQ(w->LabChord()->Caption(), "Major");
    const test_support::SentMidi sent;
    widget_events::press(*w->GrandP(), {5, 70});
    Declaration_Module::Chord().ChordNo = 3;  // another chord chosen while the key is held
    Declaration_Module::Chord().SetChord(3);
    widget_events::release(*w->GrandP(), {5, 70});
    EXPECT_EQ(sentBytes(sent), (std::vector<std::string>{"90 24 64*", "90 28 64*", "90 2B 64*", "80 24 00*",
                                                         "80 28 00*", "80 2B 00*"}));
}

TEST_F(VirtualPianoTest, TwoSustainClicksSendTheSustainOnAndOff) {
    const test_support::SentMidi sent;
    clickLabel(*w->SusBut());
    EXPECT_TRUE(w->SusBut()->mValue);
    EXPECT_TRUE(Key_Piano_Module::keyPiano().SUS_ON);
    clickLabel(*w->SusBut());
    EXPECT_FALSE(w->SusBut()->mValue);
    EXPECT_FALSE(Key_Piano_Module::keyPiano().SUS_ON);
    EXPECT_EQ(sentBytes(sent), (std::vector<std::string>{"B0 40 7F", "B0 40 00"}));
}

TEST_F(VirtualPianoTest, ReceivedNotesAndWheelsShowOnThePlayChannelAndAreNeverEndedByTheMouse) {
    const test_support::SentMidi sent;
    receive({0x90, 60, 100});  // key 24
    receive({0x91, 62, 100});  // another channel
    receive({0x90, 20, 100});  // below the keyboard
    EXPECT_TRUE(w->GrandP()->model().KON(24));
    EXPECT_FALSE(w->GrandP()->model().KON(26));
    receive({0xB0, 1, 77});
    receive({0xE0, 0, 100});
    EXPECT_EQ(w->SlidMd()->Value, 77);
    EXPECT_EQ(w->SlidWh()->Value, 100);
    receive({0x80, 60, 0});
    EXPECT_FALSE(w->GrandP()->model().KON(24));
    receive({0x90, 60, 100});
    click({5, 70});  // the release draws the lit key up but ends only its own note
    EXPECT_FALSE(w->GrandP()->model().KON(24));
    EXPECT_EQ(sentBytes(sent), (std::vector<std::string>{"90 24 64*", "80 24 00*"}));
}

TEST_F(VirtualPianoTest, ClosingHidesTheWindowAndEndsTheNotesItsKeysStarted) {
    const test_support::SentMidi sent;
    widget_events::press(*w->GrandP(), {5, 70});
    clickLabel(*w->LabOct());
    w->Slid()->setValue(5);
    EXPECT_TRUE(w->close() || !w->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(VirtualPiano::existingVPiano(), w);
    EXPECT_EQ(Key_Piano_Module::keyPiano().VPiano_Win, 0);
    EXPECT_EQ(sentBytes(sent), (std::vector<std::string>{"90 24 64*", "80 24 00*"}));
    receive({0x90, 70, 100});  // hidden: nothing lit
    EXPECT_FALSE(w->GrandP()->model().KON(10));

    w->ShowMe();
    EXPECT_EQ(w->LabOct()->text(), " Oct + 5");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(w, &escape);
    EXPECT_FALSE(w->isVisible());
    w->ShowMe();
    EXPECT_EQ(Key_Piano_Module::keyPiano().VPiano_Win, 1);
    receive({0x90, 70, 100});
    EXPECT_TRUE(w->GrandP()->model().KON(10));
}

// Made as narrow as a small screen leaves it (800 x 600 at twice the size) or narrower still, the
// window takes the height its parts need: the read-outs and "Play Chord:" with the chord show whole
// in view without scrolling down, a scroll bar along the bottom (where the window scrolls) below
// them.
TEST_F(VirtualPianoTest, NarrowedThePianoTakesTheHeightItsReadOutsNeedAtAnyScale) {
    // Opened again, as the program opens it, fitted into the screen (at scale two narrower than it).
    Widgets::keepEveryWindowOnScreen();
    VirtualPiano::releaseVPiano();
    for (const app::MenuCommand& command : app::menuCommands()) {
        if (command.name == "OptionsVPiano") command.action();
    }
    w = VirtualPiano::existingVPiano();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    for (const int width : {w->width(), 396, 300, 200}) {
        SCOPED_TRACE(width);
        w->resize(width, w->height());
        QApplication::processEvents();
        QApplication::processEvents();
        QWidget* view = w;
        if (QScrollArea* scroll = Widgets::windowScroll(*w)) {
            view = scroll->viewport();
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "no scrolling down";
        }
        for (QWidget* part : std::initializer_list<QWidget*>{w->LabChor1(), w->LabChord(), w->LabOct(), w->GrandP()}) {
            const QRect shown(part->mapTo(view, QPoint(0, 0)), part->size());
            EXPECT_GE(shown.top(), 0) << part->metaObject()->className();
            EXPECT_LE(shown.bottom(), view->height() - 1) << part->metaObject()->className();
        }
        EXPECT_LE(w->LabChor1()->fontMetrics().horizontalAdvance(w->LabChor1()->text()), w->LabChor1()->width());
        EXPECT_LE(w->Slid()->geometry().right(), w->width() - 1) << "the pop-up slider shows inside the window too";
    }
    delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
}

}  // namespace virtual_piano_test
