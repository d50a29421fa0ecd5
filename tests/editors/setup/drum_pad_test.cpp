// The drum pad window: the velocity of a press by its height, the notes the pads play and end, and
// the window offscreen: its pads, fields, notice and OK at their places, a press playing the pad's
// note, its release and the window's close ending it, the panel's face taking nothing; one
// screenshot.

#include "editors/setup/frame/drum_pad_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "common_knob_pad_fixture.h"
#include "editors/setup/dialogs/drum_pad_model.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "support/sent_midi.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/paramcontrols/parameter_any.h"

namespace drum_pad_test {

using namespace DrumPads;
using platform::ByteBuffer;
using SetupEditor::DrumPad;

// Follows a pad press from its height to the MIDI bytes it sends, first through the plain
// functions and the player, then through the real window with simulated mouse events. The helper
// builds the three-byte messages the recorder is compared with; status is 0x90 for note-on or 0x80
// for note-off plus the channel. The channel is read from the global edit state, so tests set it
// before pressing. Window tests share one global window, which the fixture deletes between them.
ByteBuffer message(int status, int note, int velocity) {
    ByteBuffer m(3);
    m.setU8(0, static_cast<std::uint8_t>(status));
    m.setU8(1, static_cast<std::uint8_t>(note));
    m.setU8(2, static_cast<std::uint8_t>(velocity));
    return m;
}

// The expected values fit a depth of y * 127 / 90, rounded and held to 0..127, with the velocity
// being 127 less that depth but at least 1. For y = 5 the depth is 7 and the velocity 120; for y =
// 45 it is 63.5, rounded to 64, giving 63. A y above the pad, such as -3, counts as the top edge.
TEST(DrumPadVelocity, FollowsThePressHeightAndNeverReachesZero) {
    struct Case {
        int y, velocity;
    };
    // The bottom 10 pixels would play velocity 0, which is a note-off: they play 1.
    for (const Case& c : {Case{0, 127}, Case{1, 126}, Case{5, 120}, Case{45, 63}, Case{89, 1}, Case{90, 1}, Case{99, 1},
                          Case{-3, 127}}) {
        EXPECT_EQ(VelocityOf(DepthAt(c.y, kPadSize)), c.velocity) << c.y;
    }
    EXPECT_EQ(DepthAt(99, kPadSize), 127);
    EXPECT_EQ(TintRed(0), 254);
    EXPECT_EQ(TintRed(127), 183);
    EXPECT_EQ(LevelText(0), "0%");
}

// A pad's note ends on the channel it began on, once.
TEST(DrumPadPlayer, EndsEachNoteItStartedOnItsChannel) {
    test_support::SentMidi sent;
    editState().MIDI_CH = 3;
    PadPlayer player;
    player.Press(3, 100);
    // Changing the channel while pad 3 sounds shows that the player remembers where the note
    // began: the note-off is 0x83, not 0x85. The second release, and that of pad 2 which never
    // sounded, send nothing.
    editState().MIDI_CH = 5;
    player.Release(3);
    player.Release(3);
    player.Release(2);
    // A press at velocity 0 goes out as 1, since a note-on with 0 would mean note-off.
    player.Press(2, 0);
    player.Press(2, 90);  // pressed again while sounding: the first note ends first
    player.Press(9, 90);  // no such pad
    // Only pad 2 still sounds here, so this adds one note-off and brings the list to six messages.
    player.ReleaseAll();
    const std::vector<ByteBuffer> expected{message(0x93, 43, 100), message(0x83, 43, 0), message(0x95, 47, 1),
                                           message(0x85, 47, 0),   message(0x95, 47, 90), message(0x85, 47, 0)};
    EXPECT_EQ(sent.messages, expected);
}

class DrumPadWindowTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    // Runs before the base destructor, so the window goes while the setup page handlers are still
    // installed. The existence check comes first because DrumPadWin() makes the window when there
    // is none.
    ~DrumPadWindowTest() override {
        if (SetupEditor::DrumPadWinExists()) delete &SetupEditor::DrumPadWin();
    }
};

TEST_F(DrumPadWindowTest, OpensWithItsPadsAndFieldsInPlace) {
    SetupEditor::ShowDrumPad();
    DrumPad& w = SetupEditor::DrumPadWin();
    EXPECT_EQ(w.windowTitle(), " Drum Pads");
    EXPECT_EQ(w.size(), QSize(910, 203));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    SetupEditor::DrumPadCont& panel = *w.DrumPadCont1();
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 910, 203));
    EXPECT_EQ(panel.CntPCount(), -1);
    // Pads are indexed from 0 but labelled from 1, and each key field starts at its pad's note.
    for (int i = 0; i < kPadCount; ++i) {
        const PadSpec& spec = kPads[static_cast<std::size_t>(i)];
        EXPECT_EQ(panel.Pad(i)->geometry(), QRect(spec.left, 14, 100, 100)) << i;
        EXPECT_EQ(panel.Pad(i)->KNote, spec.note) << i;
        EXPECT_EQ(panel.LabN(i)->text(), QString::number(i + 1));
        EXPECT_EQ(panel.DKey(i)->geometry(), QRect(spec.keyLeft, 135, 53, 18)) << i;
        EXPECT_EQ(panel.DKey(i)->mValue, spec.note) << i;
    }
    EXPECT_EQ(panel.ParD()->geometry(), QRect(20, 165, 187, 18));
    EXPECT_EQ(panel.ParD()->caption, "AUX Send Level Offset");
    (void)w.grab();
    // Read after the grab above has painted the window, so this is the text of a drawn field.
    EXPECT_EQ(panel.ParD()->ValueLabel, "0%");
    EXPECT_EQ(w.StaticText1()->text(), "Do not use - Under construction");
    EXPECT_EQ(w.StaticText1()->geometry(), QRect(242, 161, 466, 26));
    EXPECT_EQ(w.ExitC()->geometry(), QRect(814, 161, 52, 18));
    EXPECT_EQ(w.ExitC()->Caption, "OK");
}

TEST_F(DrumPadWindowTest, APressPlaysThePadsNoteAndTheReleaseOrCloseEndsIt) {
    test_support::SentMidi sent;
    editState().MIDI_CH = 1;
    SetupEditor::ShowDrumPad();
    DrumPad& w = SetupEditor::DrumPadWin();
    SetupEditor::DrumPadCont& panel = *w.DrumPadCont1();
    widget_events::press(*panel.Pad(2), {50, 45});
    EXPECT_TRUE(panel.Pad(2)->Down);
    widget_events::release(*panel.Pad(2), {50, 45});
    EXPECT_FALSE(panel.Pad(2)->Down);
    // y = 95 lies in the bottom strip, so this note plays at velocity 1. It is deliberately not
    // released: closing the window has to end it.
    widget_events::press(*panel.Pad(3), {50, 95});
    // Turning a key field changes no pad's note.
    (void)widget_events::wheel(*panel.DKey(3), {20, 9}, 120);
    EXPECT_EQ(panel.Pad(3)->KNote, 43);
    widget_events::press(*w.ExitC(), {5, 5});
    widget_events::release(*w.ExitC(), {5, 5});
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand. From
    // here on w and panel refer to destroyed objects and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SetupEditor::DrumPadWinExists());
    const std::vector<ByteBuffer> expected{message(0x91, 47, 63), message(0x81, 47, 0), message(0x91, 43, 1),
                                           message(0x81, 43, 0)};
    EXPECT_EQ(sent.messages, expected);
}

TEST_F(DrumPadWindowTest, ThePanelsFaceTakesNothing) {
    test_support::SentMidi sent;
    DrumPad& w = SetupEditor::DrumPadWin();
    w.show();
    SetupEditor::DrumPadCont& panel = *w.DrumPadCont1();
    // Set beforehand so that the hover has something to clear.
    parameterState().ACT_READY = true;
    widget_events::hover(panel, {125, 60});
    EXPECT_FALSE(parameterState().ACT_READY);
    widget_events::press(panel, {125, 60});
    // -1 means no control was picked by the press; the false from the wheel below means the panel
    // left the event unused.
    EXPECT_EQ(panel.Cur_Cnt(), -1);
    EXPECT_FALSE(widget_events::wheel(panel, {125, 60}, 120));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(DrumPadWindowTest, Screenshot) {
    DrumPad& w = SetupEditor::DrumPadWin();
    w.show();
    // The pad is held during the grab so that the picture shows its pressed look. If saving fails
    // the test ends before the release, and the fixture still deletes the window.
    widget_events::press(*w.DrumPadCont1()->Pad(1), {50, 20});
    const QImage shot = w.grab().toImage();
    ASSERT_TRUE(shot.save(common_knob_pad_fixture::shotPath("drum_pad_window.png")));
    // A blank or unpainted window would have only a few colours.
    EXPECT_GT(widget_events::colourCount(shot), 8u);
    widget_events::release(*w.DrumPadCont1()->Pad(1), {50, 20});
}

}  // namespace drum_pad_test
