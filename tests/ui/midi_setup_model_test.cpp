#include <gtest/gtest.h>

#include "midi/ports/midi_status.h"
#include "midi/ports/port_search.h"
#include "midi/transport.h"
#include "midi_setup_fixture.h"
#include "model/objects/edit_state.h"

namespace {

using midi_setup_test::MidiSetupTest;
using MidiSetup::MIDI_IO_Model;

const std::string kInstrumentSource = "Velmarin ZR5N:MIDI Out";
const std::string kInstrumentDest = "Velmarin ZR5N:MIDI In";
const std::string kKeys = "Keys:Out";

// Choosing the instrument's ports connects them, keeps their names, and asks who is there.
TEST_F(MidiSetupTest, ChoosingTheInstrumentPortsConnectsThemAndSendsTheIdentityRequest) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    deliver();
    atInstrument.messages.clear();
    ASSERT_TRUE(rowOf(m.cbi, kInstrumentSource) && rowOf(m.Cbo, kInstrumentDest));
    EXPECT_EQ(m.cbi[0].number, 1);

    m.Cbo_Change(rowOf(m.Cbo, kInstrumentDest));
    m.cbi_Change(rowOf(m.cbi, kInstrumentSource));
    deliver();
    EXPECT_EQ(transport().MIDI_OUT_STRING, kInstrumentDest);
    EXPECT_EQ(transport().MIDI_IN_STRING, kInstrumentSource);
    ASSERT_TRUE(transport().currentSource);
    EXPECT_EQ(transport().currentSource->model, "Velmarin ZR5N");
    EXPECT_GE(identityRequests(), 1);
    EXPECT_EQ(m.StatC.text, "Not Connected");
    EXPECT_TRUE(m.StatC.bold);
    EXPECT_EQ(m.StatC.colour, MidiSetup::kNotConnectedColour);

    m.SetOnLine("Velmarin ZRN OS Software version: 1002");
    EXPECT_FALSE(m.StatC.bold);
    EXPECT_EQ(m.StatC.colour, MidiSetup::kWhite);
    EXPECT_EQ(m.TimerConn().mode(), platform::Timer::Mode::Off);
}

// The instrument's program ended and started again at once under the same port names: the ports
// still count as connected, but the service dropped their links. Clicking the chosen rows connects
// them again and asks who is there; a click on a row whose link stands does nothing.
TEST_F(MidiSetupTest, ClickingTheChosenRowsConnectsAgainPortsWhoseLinksWereDropped) {
    useLosableClient();
    const auto startTheInstrument = [this] {
        instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
        instrumentIn = addDestination("Velmarin ZR5N", "MIDI In", atInstrument);
    };
    startTheInstrument();
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.Cbo_Change(rowOf(m.Cbo, kInstrumentDest));
    m.cbi_Change(rowOf(m.cbi, kInstrumentSource));
    deliver();
    atInstrument.messages.clear();
    m.Cbo_Clicked(*m.CboRow);
    deliver();
    EXPECT_EQ(identityRequests(), 0) << "a click on a row still linked connects nothing";

    instrumentOut.reset();
    instrumentIn.reset();
    startTheInstrument();
    ASSERT_TRUE(transport().outport->connected() && transport().outport->linkLost());
    m.Cbo_Clicked(*m.CboRow);
    m.cbi_Clicked(*m.cbiRow);
    deliver();
    EXPECT_FALSE(transport().outport->linkLost());
    EXPECT_FALSE(transport().MIDIOSXPortIN->linkLost());
    EXPECT_GE(identityRequests(), 1) << "the request reaches the instrument started again";
}

// A choice with no row, or one the window makes while it fills its lists, does nothing.
TEST_F(MidiSetupTest, ListChoicesWithoutARowOrWhileFillingAreIgnored) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    const int before = transport().MIDI_IN_NUMBER;
    m.cbi_Change(std::nullopt);
    editState().GONOT = true;
    m.cbi_Change(rowOf(m.cbi, kKeys));
    m.Cbo_Change(0);
    editState().GONOT = false;
    EXPECT_EQ(transport().MIDI_IN_NUMBER, before);
    EXPECT_FALSE(transport().currentSource);
    EXPECT_FALSE(transport().currentDest);
}

// The controller keyboard never shares the instrument's source: choosing the controller's source
// for the instrument switches the controller port off and disconnects it.
TEST_F(MidiSetupTest, TheInstrumentInputTakesTheControllersSourceAndTheControllerGoesOff) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.cbk_Change(rowOf(m.cbk, kKeys));
    m.ChKbd_Clicked(true);
    ASSERT_TRUE(transport().currentSourceKBD);
    ASSERT_TRUE(MIDI_Module::portSearch().MC_Enabled);
    deliver();
    atInstrument.messages.clear();

    m.cbi_Change(rowOf(m.cbi, kKeys));
    deliver();
    EXPECT_FALSE(m.ChKbd);
    EXPECT_FALSE(MIDI_Module::portSearch().MC_Enabled);
    EXPECT_FALSE(transport().currentSourceKBD);
    EXPECT_EQ(transport().MIDI_KBD_STRING, "");
    EXPECT_EQ(transport().MIDI_IN_STRING, kKeys);
    EXPECT_EQ(identityRequests(), 0);  // no output chosen yet: the request goes nowhere
    EXPECT_EQ(m.StatC.text, "Not Connected");

    // Switching the controller back on with the same row selected connects nothing.
    m.ChKbd_Clicked(true);
    EXPECT_TRUE(MIDI_Module::portSearch().MC_Enabled);
    EXPECT_FALSE(transport().currentSourceKBD);
}

TEST_F(MidiSetupTest, TheControllerListRefusesTheInstrumentsSourceAndAnEmptySwitchConnectsNothing) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.ChKbd_Clicked(true);  // no controller row selected
    EXPECT_TRUE(MIDI_Module::portSearch().MC_Enabled);
    EXPECT_FALSE(transport().currentSourceKBD);

    m.cbi_Change(rowOf(m.cbi, kInstrumentSource));
    m.cbk_Change(rowOf(m.cbk, kInstrumentSource));
    EXPECT_EQ(m.cbkRow, rowOf(m.cbk, kInstrumentSource));  // the list shows the choice
    EXPECT_FALSE(transport().currentSourceKBD);              // and no port moves

    m.cbk_Change(rowOf(m.cbk, kKeys));
    ASSERT_TRUE(transport().currentSourceKBD);
    EXPECT_EQ(transport().MIDI_KBD_STRING, kKeys);
}

// Switching the controller port off disconnects it and forgets its name, but keeps its number.
TEST_F(MidiSetupTest, SwitchingTheControllerOffDisconnectsAndKeepsItsNumber) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    const int keys = *rowOf(m.cbk, kKeys);
    m.ChKbd_Clicked(true);
    m.cbk_Change(keys);
    ASSERT_TRUE(transport().currentSourceKBD);

    m.SetMIDIControlPort(-1);
    EXPECT_FALSE(transport().currentSourceKBD);
    EXPECT_EQ(transport().MIDI_KBD_STRING, "");
    EXPECT_EQ(transport().MIDI_KBD_NUMBER, keys);

    m.SetMIDIControlPort(keys);
    m.ChKbd_Clicked(false);
    EXPECT_FALSE(transport().currentSourceKBD);
    EXPECT_EQ(transport().MIDI_KBD_NUMBER, keys);
}

// Without MIDI (no client, no ports) activation empties the lists, switches the controller off and
// still asks for the instrument, which shows "Not Connected".
TEST_F(MidiSetupTest, WithoutMidiTheListsAreEmptyAndTheStatusSaysNotConnected) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.ChKbd_Clicked(true);
    m.cbk_Change(rowOf(m.cbk, kKeys));
    m.SetOnLine("Connected - Device Unknown");
    MIDI_OSX_Module::reset();

    m.M_Activate();
    EXPECT_TRUE(m.cbi.empty() && m.Cbo.empty() && m.cbk.empty());
    EXPECT_FALSE(m.cbiRow || m.CboRow || m.cbkRow);
    EXPECT_FALSE(m.ChKbd);
    EXPECT_FALSE(MIDI_Module::portSearch().MC_Enabled);
    EXPECT_EQ(m.StatC.text, "Not Connected");
    EXPECT_EQ(m.TimerConn().mode(), platform::Timer::Mode::Multiple);
    EXPECT_FALSE(m.DeviceList_Changed());
}

// The window open while the JACK server stops and is started again, with the instrument on it: the
// lists empty with the service and fill again once it is back, the saved ports' rows chosen.
TEST_F(MidiSetupTest, TheListsFollowAServiceThatGoesAwayAndComesBack) {
    ASSERT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    midi_test::LosableClient& client = useLosableClient();
    const auto startTheInstrument = [this] {
        instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
        instrumentIn = addDestination("Velmarin ZR5N", "MIDI In", atInstrument);
    };
    startTheInstrument();
    saveChoice(kInstrumentSource, "", kInstrumentDest);
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    MIDI_IO_Model& m = open();
    m.M_Activate();
    ASSERT_EQ(m.cbiRow, rowOf(m.cbi, kInstrumentSource));

    client.lose();
    instrumentOut.reset();
    instrumentIn.reset();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_TRUE(m.cbi.empty() && m.Cbo.empty());

    startTheInstrument();
    client.comeBack();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    ASSERT_TRUE(rowOf(m.cbi, kInstrumentSource) && rowOf(m.Cbo, kInstrumentDest));
    EXPECT_EQ(m.cbiRow, rowOf(m.cbi, kInstrumentSource));
    EXPECT_EQ(m.CboRow, rowOf(m.Cbo, kInstrumentDest));
}

// Chosen ports are found again by name in a new listing; a port no longer listed is not replaced
// by whatever now sits in its row.
TEST_F(MidiSetupTest, AListingFindsTheChosenPortsByNameAndNeverFallsBackToAnotherPort) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.cbi_Change(rowOf(m.cbi, kInstrumentSource));
    m.cbk_Change(rowOf(m.cbk, kKeys));
    m.ChKbd_Clicked(true);

    auto other = addSource("Other", "Port");  // another port joins the list
    instrumentOut.reset();                     // the instrument is unplugged
    m.DisplayDevices();
    EXPECT_FALSE(m.cbiRow);
    EXPECT_EQ(transport().MIDI_IN_NUMBER, -1);
    EXPECT_EQ(transport().MIDI_IN_STRING, kInstrumentSource);  // kept for the next listing
    EXPECT_EQ(m.cbkRow, rowOf(m.cbk, kKeys));
    EXPECT_TRUE(m.ChKbd);
    EXPECT_EQ(transport().MIDI_KBD_NUMBER, *rowOf(m.cbk, kKeys));

    instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
    m.DisplayDevices();
    EXPECT_EQ(m.cbiRow, rowOf(m.cbi, kInstrumentSource));
    EXPECT_EQ(transport().MIDI_IN_NUMBER, *rowOf(m.cbi, kInstrumentSource));
}

// The instrument unplugged and plugged in again: its rows are chosen again by name but its ports
// are not connected. A click on a chosen row connects its port again and asks who is there; a
// click on a chosen row whose port is connected does nothing.
TEST_F(MidiSetupTest, AClickOnTheChosenRowConnectsItsPortAgain) {
    MIDI_IO_Model& m = open();
    m.M_Activate();
    m.Cbo_Change(rowOf(m.Cbo, kInstrumentDest));
    m.cbi_Change(rowOf(m.cbi, kInstrumentSource));
    m.cbk_Change(rowOf(m.cbk, kKeys));
    m.ChKbd_Clicked(true);
    instrumentIn.reset();  // unplugged
    instrumentOut.reset();
    keys.reset();
    instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");  // plugged in again
    instrumentIn = addDestination("Velmarin ZR5N", "MIDI In", atInstrument);
    keys = addSource("Keys", "Out");
    m.DisplayDevices();
    ASSERT_EQ(m.CboRow, rowOf(m.Cbo, kInstrumentDest));
    ASSERT_EQ(m.cbiRow, rowOf(m.cbi, kInstrumentSource));
    ASSERT_EQ(m.cbkRow, rowOf(m.cbk, kKeys));
    ASSERT_FALSE(transport().outport->connected());
    ASSERT_FALSE(transport().MIDIOSXPortIN->connected());
    ASSERT_FALSE(transport().MIDIOSXPortKbd->connected());
    deliver();
    atInstrument.messages.clear();

    m.Cbo_Clicked(*m.CboRow);
    m.cbi_Clicked(*m.cbiRow);
    m.cbk_Clicked(*m.cbkRow);
    deliver();
    EXPECT_TRUE(transport().outport->connected());
    EXPECT_TRUE(transport().MIDIOSXPortIN->connected());
    EXPECT_TRUE(transport().MIDIOSXPortKbd->connected());
    EXPECT_GE(identityRequests(), 1);

    atInstrument.messages.clear();
    m.Cbo_Clicked(*m.CboRow);
    m.cbi_Clicked(*m.cbiRow);
    deliver();
    EXPECT_EQ(identityRequests(), 0);
    EXPECT_TRUE(transport().MIDIOSXPortIN->connected());
}

TEST_F(MidiSetupTest, ChunkSizesVelocityAndChannel) {
    transport().Chunk_Size_IN = 300;  // not a row of the boxes
    MIDI_IO_Model& m = open();
    m.M_Activate();
    EXPECT_FALSE(m.chunkInRow);
    EXPECT_EQ(m.chunkOutRow, 3);
    EXPECT_EQ(transport().Chunk_Size_IN, 300);

    m.ChunkIN_Change(4);
    EXPECT_EQ(transport().Chunk_Size_IN, 2048);
    m.ChunkOUT_Change(std::nullopt);
    EXPECT_EQ(transport().Chunk_Size_OUT, 1024);
    m.ChunkOUT_Change(0);
    EXPECT_EQ(transport().Chunk_Size_OUT, 128);
    m.MSButBuff_Changed();
    EXPECT_EQ(transport().Chunk_Size_IN, 1024);
    EXPECT_EQ(transport().Chunk_Size_OUT, 1024);

    m.SliderVol_ValueChanged(0);
    EXPECT_EQ(editState().MIDIVolume, 0);
    EXPECT_EQ(m.LabVol, "0");
    m.MChannel_Changed(15);
    EXPECT_EQ(editState().MIDI_CH, 15);
    m.MChannel_Changed(16);
    EXPECT_EQ(editState().MIDI_CH, 15);
}

}  // namespace
