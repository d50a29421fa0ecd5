/*
 * Checks what the MIDI setup model does on its timers: the status blinks, new ports are noticed,
 * the instrument is searched for, received notes are shown and cleared, released keys end their
 * notes and queued speech is spoken. Time moves through clock.advance(), so a test can stop one
 * millisecond before a tick is due. Settings go in through the shared transport and edit state,
 * and the model made by open() acts on them when its timers fire. Results are read back from the
 * model, from views attached to the change hub, or from atInstrument once deliver() has run.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "midi/ports/incoming_notes.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/port_search.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "midi_setup_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "ui/received_note_views.h"

namespace {

using midi_setup_test::MidiSetupTest;
using MidiSetup::MIDI_IO_Model;
using Mode = platform::Timer::Mode;

struct Strip : ReceivedNoteViews::NoteStripView {
    std::vector<int> notes;
    int resets = 0;
    void set_Left(int note) override { notes.push_back(note); }
    void Reset() override { ++resets; }
};
struct LayerStrip : ReceivedNoteViews::LayerSummaryNotes {
    Strip s;
    void set_Left(int note) override { s.set_Left(note); }
    void Reset() override { s.Reset(); }
};
// Zone 4 plays channel 2 and the other zones channel 0, counted from 0. A note on channel 2 can
// therefore light zone 4 alone, and one on channel 9 lights nothing.
struct ZoneStrips : ReceivedNoteViews::ZoneSummaryNotes {
    std::vector<std::pair<int, int>> lit;  // zone, note
    int resets = 0;
    int Chan(int zone) const override { return zone == 4 ? 2 : 0; }
    void SetKeyNoteSm(int zone, int note, bool) override { lit.emplace_back(zone, note); }
    void ResetKeys(int) override { ++resets; }
};

TEST_F(MidiSetupTest, TheStatusBlinksWhileNotConnectedAndSettlesOnceConnected) {
    MIDI_IO_Model& m = open();
    EXPECT_EQ(m.StatC.text, MidiSetup::kInterfaceHint);
    clock.advance(500);  // the first tick shows the hint plainly and stops
    EXPECT_FALSE(m.StatC.bold);
    EXPECT_EQ(m.StatC.colour, MidiSetup::kWhite);
    EXPECT_EQ(m.TimerConn().mode(), Mode::Off);

    // Going off line starts the stopped timer again; each 500 ms tick then flips the visibility,
    // hidden first.
    m.SetOffLine();
    clock.advance(500);
    EXPECT_FALSE(m.StatC.visible);
    clock.advance(500);
    EXPECT_TRUE(m.StatC.visible);
    m.SetOnLine("Connected - Device Unknown");
    // Three tick lengths, an odd number on purpose: the text is visible here, so blinking that
    // went on would leave it hidden. After 1000 ms it would be visible either way and prove
    // nothing.
    clock.advance(1500);
    EXPECT_TRUE(m.StatC.visible);
    EXPECT_EQ(m.StatC.text, "Connected - Device Unknown");
}

// While not connected, a new interface is noticed: the lists are filled again and the instrument
// is asked again.
TEST_F(MidiSetupTest, APluggedInInterfaceRefillsTheListsAndAsksAgainWhileNotConnected) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.Cbo_Change(rowOf(m.Cbo, "Velmarin ZR5N:MIDI In"));
    deliver();
    // Choosing the output already sent messages; they are dropped so that the count below covers
    // what the new interface causes.
    atInstrument.messages.clear();
    const std::size_t sources = m.cbi.size();

    midi_test::Heard ignored;
    // The returned handles keep the two ports present, so they must live until the checks are
    // done.
    auto plugged = addSource("USB", "In");
    auto pluggedOut = addDestination("USB", "Out", ignored);
    clock.advance(500);
    deliver();
    EXPECT_EQ(m.cbi.size(), sources + 1);
    EXPECT_TRUE(rowOf(m.Cbo, "USB:Out"));
    EXPECT_EQ(identityRequests(), 1);
}

TEST_F(MidiSetupTest, TheInstrumentSearchConnectsPortsByTheNameSetting) {
    struct Case {
        const char* what;
        std::string wanted;
        bool online;
        bool sourceFound, destinationFound, asked;
    };
    // The wanted text may be any part of a port's name. "midi out" occurs in "Velmarin ZR5N:MIDI
    // Out" but not in "Velmarin ZR5N:MIDI In", so a source is found without a destination and
    // nothing is asked.
    const Case cases[] = {
        {"both ports match", "velmarin zr5n", false, true, true, true},
        {"letter case aside", "VELMARIN ZR5N:MIDI", false, true, true, true},
        {"only the source matches", "midi out", false, true, false, false},
        {"already connected", "velmarin zr5n", true, false, false, false},
        {"an empty name finds nothing", "", false, false, false, false},
        {"the program's own virtual ports are never taken", "velmarin zr5 lx", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ports connected by an earlier case must not carry over, as the checks compare the names
        // left in the transport.
        transport().MIDI_IN_NUMBER = transport().MIDI_OUT_NUMBER = -1;
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_IO_Model& m = open();
        MIDI_Module::portSearch().USBIF_NAME = c.wanted;
        // Here offline is true while the program is connected, the reverse of its name; the search
        // then leaves the ports alone.
        editState().offline = c.online;
        deliver();
        atInstrument.messages.clear();
        m.SearchForIF().setMode(Mode::Single);
        clock.advance(1000);
        deliver();
        // Port names are from the instrument's side: the program's input connects to the port
        // called MIDI Out, its output to MIDI In.
        EXPECT_EQ(transport().MIDI_IN_STRING == "Velmarin ZR5N:MIDI Out", c.sourceFound);
        EXPECT_EQ(transport().MIDI_OUT_STRING == "Velmarin ZR5N:MIDI In", c.destinationFound);
        EXPECT_EQ(identityRequests(), c.asked ? 1 : 0);
        // The master MIDI request follows the identity request.
        EXPECT_EQ(atInstrument.messages.size(), c.asked ? 2u : 0u);
        // The search runs once and does not arm itself again, even when it found nothing.
        EXPECT_EQ(m.SearchForIF().mode(), Mode::Off);
    }
}

TEST_F(MidiSetupTest, ReceivedNotesAreShownByDisplayModeAndClearedASecondLater) {
    MIDI_IO_Model& m = open();
    LayerStrip layer;
    changeHub().attach<ReceivedNoteViews::LayerSummaryNotes>(&layer);
    transport().Accept_Note = 1;
    ZR5_MIDI_Module::Accept_NT(0, 60, 100);
    clock.advance(5);
    ZR5_MIDI_Module::Accept_NT(0, 64, 100);
    ZR5_MIDI_Module::Accept_NT(3, 70, 100);  // another channel: not shown
    // The wait of 10 ms counts from the latest note: notes at 0 and 5 ms are shown together at 15
    // ms.
    clock.advance(10);
    EXPECT_EQ(layer.s.notes, (std::vector<int>{60, 64}));
    // The tick empties the whole queue, including the note on channel 3 that was not shown.
    EXPECT_EQ(transport().PRMC.Count, 0);
    // Shown at 15 ms, the notes are due to clear at 1015 ms; this stops at 1014.
    clock.advance(999);
    EXPECT_EQ(layer.s.resets, 0);
    clock.advance(1);
    EXPECT_EQ(layer.s.resets, 1);
    // The hub was given the address of a local, which must be detached before it goes out of
    // scope.
    changeHub().detach<ReceivedNoteViews::LayerSummaryNotes>(&layer);

    ZoneStrips strips;
    changeHub().attach<ReceivedNoteViews::ZoneSummaryNotes>(&strips);
    transport().Accept_Note = 3;
    ZR5_MIDI_Module::Accept_NT(9, 50, 100);  // no zone plays channel 10
    ZR5_MIDI_Module::Accept_NT(2, 52, 100);
    clock.advance(10);
    EXPECT_EQ(strips.lit, (std::vector<std::pair<int, int>>{{4, 52}}));
    clock.advance(1000);
    // One clear resets the keys of 16 zones, not just the one that was lit.
    EXPECT_EQ(strips.resets, 16);
    changeHub().detach<ReceivedNoteViews::ZoneSummaryNotes>(&strips);
    (void)m;
}

TEST_F(MidiSetupTest, ClosingTheWindowDropsPendingTicks) {
    LayerStrip layer;
    changeHub().attach<ReceivedNoteViews::LayerSummaryNotes>(&layer);
    transport().Accept_Note = 1;
    open();
    ZR5_MIDI_Module::Accept_NT(0, 60, 100);
    // The model goes while the note's display tick is still pending, so that tick must not reach
    // the attached view.
    model.reset();
    clock.advance(2000);
    EXPECT_TRUE(layer.s.notes.empty());
    ZR5_MIDI_Module::Accept_NT(0, 61, 100);  // no window: queued only
    clock.advance(20);
    EXPECT_TRUE(layer.s.notes.empty());
    changeHub().detach<ReceivedNoteViews::LayerSummaryNotes>(&layer);
}

// Notes of released keys end while the release timer runs; only keys 0..50 keep it running.
TEST_F(MidiSetupTest, TheReleaseTimerEndsTheNotesOfReleasedKeys) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.Cbo_Change(rowOf(m.Cbo, "Velmarin ZR5N:MIDI In"));
    editState().MIDI_CH = 2;
    editState().MIDIVolume = 90;
    MIDI_Module::Set_OnOffLine(true);
    Key_Piano_Module::KeyPressed(6);   // z: note 60
    Key_Piano_Module::KeyPressed(7);   // x: note 62
    // The argument counts semitones from note 60, so 0 and 2 start the notes of the two keys held.
    Key_Piano_Module::Trigger_Note_ON(0);
    Key_Piano_Module::Trigger_Note_ON(2);
    EXPECT_EQ(m.TimerNote().mode(), Mode::Multiple);
    deliver();
    atInstrument.messages.clear();

    Key_Piano_Module::KeyReleased(6);
    clock.advance(10);
    deliver();
    // A note off: 0x80 plus channel 2 gives 0x82, followed by the note and the volume of 90 set
    // above.
    EXPECT_EQ(atInstrument.messages, (std::vector<platform::ByteBuffer>{{0x82, 60, 90}}));
    EXPECT_EQ(m.TimerNote().mode(), Mode::Multiple);  // key 7 is still held

    Key_Piano_Module::KeyPressed(56);  // above 50: does not keep the timer running
    Key_Piano_Module::KeyReleased(7);
    clock.advance(10);
    deliver();
    // The list was not cleared in between, so two messages mean one note off per released key:
    // note 60 is not ended again, and key 56 adds nothing.
    EXPECT_EQ(atInstrument.messages.size(), 2u);
    EXPECT_EQ(m.TimerNote().mode(), Mode::Off);
}

TEST_F(MidiSetupTest, SpeechInQuickSuccessionSpeaksTheLastText) {
    open();
    editState().SpeachON = true;
    Speech_Module::Talk("first");
    clock.advance(5);
    Speech_Module::Talk("second");
    // The second text came at 5 ms, before the first was spoken, and took its place.
    clock.advance(10);
    EXPECT_EQ(speech.spoken, (std::vector<std::string>{"second"}));
    // The blanks around the text do not make it a new one.
    Speech_Module::Talk(" second ");  // the window's timer speaks through SpeakNow: no repeat
    clock.advance(10);
    EXPECT_EQ(speech.spoken, (std::vector<std::string>{"second"}));
}

}  // namespace
