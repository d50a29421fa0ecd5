/*
 * Drives the MIDI port layer against loopback endpoints: a test adds devices to `world`,
 * Initialize_MIDI_OSX lists and connects them, and the results are read from the shared
 * transport() state and from the messages that arrive. A port is chosen either by a name saved in
 * the settings file before the start, or by a row number put into transport() before an ACTIVATE
 * call. Input sent to the program is handled inside deliver(), so checks on received messages come
 * after it. A restart is played as KillMIDI_OSX, then resetTransport, then a new read of the
 * settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "midi_ports_fixture.h"
#include "model/core/change_hub.h"
#include "platform/data/folders.h"
#include "support/byte_literals.h"

namespace {

using midi_test::bytes;
using platform::ByteBuffer;
using midi_test::Heard;
using midi_test::MidiTransportTest;
using namespace MIDI_Module;

class MidiPortsTest : public MidiTransportTest {
protected:
    // Slot 0 of the name table is skipped: row n of the listing has its name in slot n + 1. With a
    // count of 2 the slice covers slots 1 and 2, and whatever stands beyond the count is ignored.
    std::vector<std::string> sourceNames() const {
        return {transport().MIDIPORT_IN_NAME.begin() + 1, transport().MIDIPORT_IN_NAME.begin() + 1 + transport().MIDIPORT_IN_COUNT};
    }
    std::vector<std::string> destinationNames() const {
        return {transport().MIDIPORT_OUT_NAME.begin() + 1, transport().MIDIPORT_OUT_NAME.begin() + 1 + transport().MIDIPORT_OUT_COUNT};
    }
    // What the instrument input hands to the router, as the router's handlers hear it.
    midi_test::HeardByHandlers heardAtInstrumentInput;
    // Without this call heardAtInstrumentInput stays empty, so a test that checks it must call
    // this before deliver().
    void listenAtInstrumentInput() { ZR5_MIDI_Module::installPlayMessageHandlers(&heardAtInstrumentInput); }
};

// A listed name is model, colon, name, then a second colon and the connected devices if there are
// some. The blank device between A and B is left out of the joined text, and a source without
// model or name still gets a row, shown as ":".
TEST_F(MidiPortsTest, ListsEndpointsUnderModelNameAndConnectedDevices) {
    auto plain = addSource("X1", "Port 1");
    auto withDevices = addSource("X1", "Port 1", {"A", "", "B"});
    auto blank = addSource("", "");
    Heard ignored;
    auto destination = addDestination("X2", "In", ignored);
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");

    // The program's own virtual ports are not listed: choosing them would wire it to itself.
    EXPECT_EQ(sourceNames(), (std::vector<std::string>{"X1:Port 1", "X1:Port 1:A, B", ":"}));
    EXPECT_EQ(destinationNames(), (std::vector<std::string>{"X2:In"}));
    // realSources has no unused first slot, unlike the name table: index 1 here is the source
    // whose name stands in slot 2. The endpoint keeps its blank device, since only the displayed
    // text drops it.
    ASSERT_EQ(transport().realSources.size(), 3u);
    EXPECT_EQ(transport().realSources[1].connected, (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(transport().realDestinations.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(MIDI_OSX_Module::offlineStatus(), "");
}

TEST_F(MidiPortsTest, ListsNoMoreEndpointsThanTheNameTableHolds) {
    std::vector<std::unique_ptr<platform::MidiVirtualSource>> many;
    // Three sources more than the table can list, each named by its position from 0.
    for (int k = 0; k < kMaxListedPorts + 3; ++k) many.push_back(addSource("M", std::to_string(k)));
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    EXPECT_EQ(transport().MIDIPORT_IN_COUNT, kMaxListedPorts);
    EXPECT_EQ(transport().realSources.size(), static_cast<std::size_t>(kMaxListedPorts));
    // Slot 0 is unused and names count from 0, so the last usable slot holds the source numbered
    // one less than the limit. The surplus is cut from realSources as well, which keeps rows and
    // endpoints in step.
    EXPECT_EQ(transport().MIDIPORT_IN_NAME[kMaxListedPorts], "M:" + std::to_string(kMaxListedPorts - 1));
}

TEST_F(MidiPortsTest, StartFindsSavedPortsByNameAndTheLastOfEqualNamesWins) {
    auto first = addSource("Dev", "Out");
    auto second = addSource("Dev", "Out");
    Heard early, late;
    auto instrumentA = addDestination("Dev", "In", early);
    auto instrumentB = addDestination("Dev", "In", late);
    saveChoice("Dev:Out", "Dev:Out", "Dev:In");
    listenAtInstrumentInput();

    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    // saveChoice writes 0 for all three port numbers, so a 1 here can only come from the search by
    // name, which settles on the second of the two equal rows.
    EXPECT_EQ(transport().MIDI_IN_NUMBER, 1);
    EXPECT_EQ(transport().MIDI_KBD_NUMBER, 1);  // one source can feed both inputs
    EXPECT_EQ(transport().MIDI_OUT_NUMBER, 1);

    // A controller from the later source reaches the instrument input and, through the keyboard
    // thru, the later destination; the earlier source is heard by neither input.
    first->send(bytes({0xB0, 60, 1}));
    second->send(bytes({0xB0, 62, 2}));
    deliver();
    // One entry on each side: although the same source feeds both inputs, the handlers do not hear
    // the keyboard's copy and the destination does not get a second one.
    EXPECT_EQ(heardAtInstrumentInput.messages, (std::vector<ByteBuffer>{bytes({0xB0, 62, 2})}));
    EXPECT_TRUE(early.messages.empty());
    EXPECT_EQ(late.messages, (std::vector<ByteBuffer>{bytes({0xB0, 62, 2})}));
}

TEST_F(MidiPortsTest, SavedPortThatIsAbsentIsNotChosenButKeptForTheNextStart) {
    auto other = addSource("Dev", "Other");
    saveChoice("Gone:Out", "", "Gone:In");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    // The file holds 0 for this number, which would be the row of Dev:Other. A failed search by
    // name must replace it with -1, or an unrelated device would be connected.
    EXPECT_EQ(transport().MIDI_IN_NUMBER, -1);
    EXPECT_EQ(transport().MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(transport().MIDI_KBD_NUMBER, -1);
    EXPECT_FALSE(transport().currentSource.has_value());
    EXPECT_TRUE(dialogs.messages.empty());

    ASSERT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    // Clears the names in memory, so those checked below can only come from the settings file.
    resetTransport();
    ASSERT_EQ(ReadWriteMIDI("R"), "");
    EXPECT_EQ(transport().MIDI_IN_STRING, "Gone:Out");
    EXPECT_EQ(transport().MIDI_OUT_STRING, "Gone:In");
}

TEST_F(MidiPortsTest, RelistingFollowsDevicesAndActivatesExactlyTheRowShown) {
    auto a = addSource("Dev", "A");
    auto b = addSource("Dev", "B");
    listenAtInstrumentInput();
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    ASSERT_EQ(transport().MIDIPORT_IN_COUNT, 2);

    a.reset();  // unplugged
    auto c = addSource("Dev", "C");
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_EQ(sourceNames(), (std::vector<std::string>{"Dev:B", "Dev:C"}));
    // Row 1 was Dev:B before the relisting and is Dev:C now. Activation has to go by the new
    // listing, or the user would get a different device from the one shown.
    transport().MIDI_IN_NUMBER = 1;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(transport().MIDI_IN_STRING, "Dev:C");

    b->send(bytes({0xB0, 1, 1}));
    c->send(bytes({0xB0, 2, 2}));
    deliver();
    EXPECT_EQ(heardAtInstrumentInput.messages, (std::vector<ByteBuffer>{bytes({0xB0, 2, 2})}));
}

TEST_F(MidiPortsTest, ActivatingAnInputLeavesTheSourceItHadAndDeactivationKeepsTheName) {
    auto a = addSource("Dev", "A");
    auto b = addSource("Dev", "B");
    listenAtInstrumentInput();
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");

    transport().MIDI_IN_NUMBER = 0;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    // There is no deactivation between the two choices, so the second activation must itself let
    // go of source A. Otherwise A's program change would be recorded along with B's.
    transport().MIDI_IN_NUMBER = 1;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    a->send(bytes({0xC0, 1}));
    b->send(bytes({0xC0, 2}));
    deliver();
    EXPECT_EQ(heardAtInstrumentInput.messages, (std::vector<ByteBuffer>{bytes({0xC0, 2})}));

    MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE();
    b->send(bytes({0xC0, 3}));
    deliver();
    // The count stays at the one message heard earlier. Deactivation stops the input but leaves
    // both the name and currentSource in place.
    EXPECT_EQ(heardAtInstrumentInput.messages.size(), 1u);
    EXPECT_EQ(transport().MIDI_IN_STRING, "Dev:B");
    EXPECT_TRUE(transport().currentSource.has_value());
}

TEST_F(MidiPortsTest, ChoosingNoneClearsTheSavedNameSoTheNextStartChoosesNothing) {
    auto source = addSource("Dev", "Out");
    Heard instrument;
    auto destination = addDestination("Dev", "In", instrument);
    saveChoice("Dev:Out", "", "Dev:In");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    // Makes sure the output really was connected, since the silence checked further down would
    // otherwise prove nothing.
    ASSERT_EQ(transport().MIDI_OUT_NUMBER, 0);

    // Choosing -1 is a deliberate "none" and clears the saved name, whereas a saved port that is
    // merely absent keeps its name.
    transport().MIDI_OUT_NUMBER = -1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    transport().MIDI_IN_NUMBER = -1;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    MIDI_Module::Send_CC(false, 0x90, 60, 1);
    deliver();
    EXPECT_TRUE(instrument.messages.empty());  // the output no longer sends to the old destination

    ASSERT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    resetTransport();
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    EXPECT_EQ(transport().MIDI_OUT_STRING, "");
    EXPECT_EQ(transport().MIDI_IN_STRING, "");
    EXPECT_EQ(transport().MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(transport().MIDI_IN_NUMBER, -1);
}

// One source is listed, so 0 is the only valid row. Row 7 ends with no current source, but unlike
// -1 it does not count as a choice of "none", so the saved name stays.
TEST_F(MidiPortsTest, ANumberOutsideTheListingChoosesNothingAndKeepsTheName) {
    auto source = addSource("Dev", "Out");
    saveChoice("Dev:Out", "", "");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    transport().MIDI_IN_NUMBER = 7;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_FALSE(transport().currentSource.has_value());
    EXPECT_EQ(transport().MIDI_IN_STRING, "Dev:Out");
}

TEST_F(MidiPortsTest, OtherProgramsSeeTheVirtualPortsUnderTheirNames) {
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    // Compares the name alone, whatever the model. The port names are spelled out below instead of
    // taken from the constants, so a change to a constant fails here.
    const auto named = [](const std::vector<platform::MidiEndpoint>& listing, const std::string& name) {
        for (const auto& endpoint : listing)
            if (endpoint.name == name) return true;
        return false;
    };
    EXPECT_TRUE(named(world->sources(), "Velmarin ZR5 LX Virtual-Output Port"));
    EXPECT_TRUE(named(world->destinations(), "Velmarin ZR5 LX Virtual-Input Port"));

    EXPECT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    EXPECT_FALSE(named(world->sources(), "Velmarin ZR5 LX Virtual-Output Port"));
    EXPECT_FALSE(named(world->destinations(), "Velmarin ZR5 LX Virtual-Input Port"));
}

TEST_F(MidiPortsTest, WithoutAMidiServiceStartSaysSoOnceAndTheProgramRunsOffLine) {
    platform::setMidiClient(nullptr);  // the platform's off-line client
    saveChoice("Dev:Out", "", "Dev:In");
    // The problem comes back as the returned text and not in a message box, leaving the caller to
    // show it once.
    EXPECT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "Couldn't create a MIDI Client...");
    EXPECT_TRUE(dialogs.messages.empty()) << "the start-up step tells it";
    EXPECT_NE(MIDI_OSX_Module::offlineStatus(), "");
    EXPECT_EQ(transport().MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(transport().MIDIPORT_OUT_COUNT, 0);

    // Sending with no client must do no harm, and the system exclusive message, a standard
    // identity request, is still kept in SysexSend.
    MIDI_Module::Send_sysex(true, bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    MIDI_Module::Send_CC(true, 0xB0, 7, 100);
    EXPECT_EQ(transport().SysexSend, bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));

    // The saved choice survives the off-line run.
    EXPECT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    resetTransport();
    // Neither the failed start nor the shut-down may blank the names, although no port could be
    // found.
    ASSERT_EQ(ReadWriteMIDI("R"), "");
    EXPECT_EQ(transport().MIDI_IN_STRING, "Dev:Out");
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
