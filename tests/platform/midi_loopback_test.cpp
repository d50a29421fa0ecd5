// The loopback MIDI client: what one party sends reaches another whole, in order, through the
// event loop; ports connect, disconnect and reconnect by endpoint; virtual ports are reachable.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_loop.h"
#include "platform/midi/incoming_data_scope.h"
#include "platform/midi/loopback_midi.h"
#include "support/byte_literals.h"

namespace platform {
namespace {

using test_support::bytes;

// Drives two parties of one in-process MIDI setup, an editor and its peer "Device", and compares
// the messages recorded at each end. Sending only queues work: handlers run when a test calls
// loop.runPending(), so checks of received data come after that call. Endpoints and ports live as
// long as the pointers the tests hold, and resetting such a pointer plays the part of unplugging
// or closing. A connection is made by passing an endpoint taken from the sources or destinations
// list of the party that connects.
MidiMessage sysex(std::size_t length, int seed) {
    MidiMessage message(length);
    message.setU8(0, 0xF0);
    // The remainder keeps each data byte below 0x80, so none can be mistaken for a status byte:
    // with seed 5, i = 17 gives 124 and i = 18 gives 131 % 128 = 3. The length must be at least 2;
    // at exactly 2 the loop does not run and only F0 F7 remain.
    for (std::size_t i = 1; i + 1 < length; ++i) message.setU8(i, static_cast<std::uint8_t>((i * 7 + seed) % 128));
    message.setU8(length - 1, 0xF7);
    return message;
}

// Every kind and length the program sends or receives, in an order that mixes them.
std::vector<MidiMessage> mixedMessages() {
    return {
        bytes({0x90, 0x3C, 0x64}),  // note on: 3 bytes
        bytes({0xC3, 0x05}),        // program change: 2 bytes
        bytes({0xF8}),              // clock: 1 byte
        sysex(10000, 1),            // long SysEx, whole
        bytes({0xD0, 0x40}),        // channel pressure: 2 bytes
        bytes({0xE0, 0x00, 0x40}),  // pitch bend
        sysex(2, 0),                // the shortest SysEx: F0 F7
        bytes({0xB0, 0x63, 0x01}),
        sysex(300, 5),
        bytes({0xFE}),  // active sensing
        bytes({0x80, 0x3C, 0x00}),
    };
}

class LoopbackMidiTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the loop already exists when its address is
    // handed out.
    LoopbackMidiTest() { setEventLoop(&loop); }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // loop it refers to is still alive.
    ~LoopbackMidiTest() override { setEventLoop(nullptr); }

    MidiHandler recordInto(std::vector<MidiMessage>& received) {
        // The handler keeps a reference to the vector, so the vector has to outlive the port. The
        // tests declare their vectors before the ports for this reason, since locals are destroyed
        // in reverse order.
        return [&received](const MidiMessage& message) { received.push_back(message); };
    }

    ManualEventLoop loop;
    LoopbackMidi editor{"Editor"};
    // Declared after editor because its initializer calls it; the peer is therefore also destroyed
    // first.
    std::unique_ptr<LoopbackMidi> device = editor.peer("Device");
};

TEST_F(LoopbackMidiTest, MixedMessagesArriveWholeInOrderBothWays) {
    std::vector<MidiMessage> atDevice;
    std::vector<MidiMessage> atEditor;
    const auto deviceOut = device->makeVirtualSource("Out");
    const auto deviceIn = device->makeVirtualDestination("In", recordInto(atDevice));
    const auto output = editor.makeOutputPort("outport");
    const auto input = editor.makeInputPort("inport", recordInto(atEditor));
    // These asserts end the test before element 0 would be read from an empty list.
    ASSERT_EQ(editor.sources().size(), 1u);
    ASSERT_EQ(editor.destinations().size(), 1u);
    ASSERT_TRUE(output->connect(editor.destinations()[0]));
    ASSERT_TRUE(input->connect(editor.sources()[0]));

    // Each message goes out in both directions before the next one, so the two streams are pending
    // together and any mixing between them would show in the comparisons below.
    for (const MidiMessage& message : mixedMessages()) {
        output->send(message);
        deviceOut->send(message);
    }
    // Handlers run only on the event loop, never inside send().
    EXPECT_TRUE(atDevice.empty());
    EXPECT_TRUE(atEditor.empty());
    loop.runPending();

    // mixedMessages builds equal content on each call, so a fresh list can serve as the expected
    // value.
    EXPECT_EQ(atDevice, mixedMessages());
    EXPECT_EQ(atEditor, mixedMessages());
}

TEST_F(LoopbackMidiTest, EndpointsAreListedAsDescribedAndFoundByTheirIds) {
    std::vector<MidiMessage> first;
    std::vector<MidiMessage> second;
    const auto virtualOut = device->makeVirtualSource("Out");
    const auto plain = device->addSource({"X1", "Port 1", {"A", "B"}, "x1-port-1"});
    // Nothing is given to identify this source, yet it must still be listed with a non-empty id.
    const auto unnamed = device->addSource({"", "", {}, ""});
    // Both twins ask for the id "twin" as well as sharing model and name, so the ids can only
    // differ if the client makes them distinct.
    const auto twinA = device->addDestination({"Same", "Name", {}, "twin"}, recordInto(first));
    const auto twinB = device->addDestination({"Same", "Name", {}, "twin"}, recordInto(second));

    const std::vector<MidiEndpoint> sources = editor.sources();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].model, "Device");
    EXPECT_EQ(sources[0].name, "Out");
    EXPECT_EQ(sources[0].id, "Device:Out");
    EXPECT_EQ(sources[1].model, "X1");
    EXPECT_EQ(sources[1].name, "Port 1");
    EXPECT_EQ(sources[1].connected, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(sources[1].id, "x1-port-1");
    EXPECT_EQ(sources[2].model, "");
    EXPECT_EQ(sources[2].name, "");
    EXPECT_FALSE(sources[2].id.empty());

    // Two destinations with the same model and name stay two endpoints, each reached by its id.
    const std::vector<MidiEndpoint> destinations = editor.destinations();
    ASSERT_EQ(destinations.size(), 2u);
    ASSERT_NE(destinations[0].id, destinations[1].id);
    const auto output = editor.makeOutputPort("outport");
    // Endpoints are listed in the order they were added, so index 1 is twinB and the message must
    // land in second, not in first.
    ASSERT_TRUE(output->connect(destinations[1]));
    output->send(bytes({0xF8}));
    loop.runPending();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<MidiMessage>{bytes({0xF8})});
}

TEST_F(LoopbackMidiTest, InputPortConnectsDisconnectsAndReconnects) {
    std::vector<MidiMessage> received;
    const auto sourceA = device->makeVirtualSource("A");
    const auto sourceB = device->makeVirtualSource("B");
    const auto input = editor.makeInputPort("inport", recordInto(received));
    // Copies of the listed endpoints are kept so that the port can later be connected to A again
    // from the same description.
    const MidiEndpoint a = editor.sources()[0];
    const MidiEndpoint b = editor.sources()[1];

    ASSERT_TRUE(input->connect(a));
    EXPECT_TRUE(input->connected());
    sourceA->send(bytes({0x90, 1, 1}));
    // B is listed but not connected, so this message must reach nobody.
    sourceB->send(bytes({0x90, 2, 2}));
    loop.runPending();
    EXPECT_EQ(received, std::vector<MidiMessage>{bytes({0x90, 1, 1})});

    // A message from A still waiting on the event loop is not handed over once the port has
    // moved on to B.
    received.clear();
    // Of the three messages sent around the switch, 3 was queued while A was connected, 4 left A
    // after the switch and 5 comes from B; only 5 may arrive.
    sourceA->send(bytes({0x90, 3, 3}));
    // Connecting to B needs no disconnect first: the new connection replaces the one to A.
    ASSERT_TRUE(input->connect(b));
    sourceA->send(bytes({0x90, 4, 4}));
    sourceB->send(bytes({0x90, 5, 5}));
    loop.runPending();
    EXPECT_EQ(received, std::vector<MidiMessage>{bytes({0x90, 5, 5})});

    received.clear();
    input->disconnect();
    EXPECT_FALSE(input->connected());
    sourceB->send(bytes({0x90, 6, 6}));
    loop.runPending();
    EXPECT_TRUE(received.empty());

    // The port object is the same one as before, so a disconnect must not use it up.
    ASSERT_TRUE(input->connect(a));
    sourceA->send(bytes({0x90, 7, 7}));
    loop.runPending();
    EXPECT_EQ(received, std::vector<MidiMessage>{bytes({0x90, 7, 7})});

    // An endpoint that is not listed is not connected, and the old connection is gone.
    EXPECT_FALSE(input->connect({"Nobody", "Nothing", {}, "Nobody:Nothing"}));
    EXPECT_FALSE(input->connected());
}

TEST_F(LoopbackMidiTest, UnpluggedEndpointsLeaveThePortsHarmless) {
    std::vector<MidiMessage> received;
    // These two are not const because the test destroys them itself, as if the device were
    // unplugged.
    auto deviceOut = device->makeVirtualSource("Out");
    auto deviceIn = device->makeVirtualDestination("In", recordInto(received));
    const auto output = editor.makeOutputPort("outport");
    const auto input = editor.makeInputPort("inport", [](const MidiMessage&) {});
    ASSERT_TRUE(output->connect(editor.destinations()[0]));
    ASSERT_TRUE(input->connect(editor.sources()[0]));

    output->send(bytes({0xC0, 1}));
    deviceIn.reset();  // its pending message goes with it
    deviceOut.reset();
    EXPECT_TRUE(editor.sources().empty());
    EXPECT_TRUE(editor.destinations().empty());
    // Neither port was told to disconnect; each has to notice by itself that its endpoint is gone.
    EXPECT_FALSE(output->connected());
    EXPECT_FALSE(input->connected());
    // A send after the unplugging must be dropped quietly, without reaching for the destroyed
    // destination.
    output->send(bytes({0xC0, 2}));
    loop.runPending();
    EXPECT_TRUE(received.empty());
}

TEST_F(LoopbackMidiTest, EditorVirtualPortsAreReachedByAnotherParty) {
    std::vector<MidiMessage> atEditor;
    std::vector<MidiMessage> atPeer;
    // The roles are swapped here: the editor owns the virtual endpoints, and the device finds and
    // connects to them through its own lists.
    const auto virtualOutput = editor.makeVirtualSource("Virtual-Output Port");
    const auto virtualInput = editor.makeVirtualDestination("Virtual-Input Port", recordInto(atEditor));

    const auto peerIn = device->makeInputPort("in", recordInto(atPeer));
    const auto peerOut = device->makeOutputPort("out");
    ASSERT_EQ(device->sources().size(), 1u);
    ASSERT_EQ(device->destinations().size(), 1u);
    EXPECT_EQ(device->sources()[0].name, "Virtual-Output Port");
    EXPECT_EQ(device->destinations()[0].name, "Virtual-Input Port");
    // The editor never lists its own ports.
    EXPECT_TRUE(editor.sources().empty());
    EXPECT_TRUE(editor.destinations().empty());
    ASSERT_TRUE(peerIn->connect(device->sources()[0]));
    ASSERT_TRUE(peerOut->connect(device->destinations()[0]));

    virtualOutput->send(sysex(5000, 3));
    peerOut->send(bytes({0xB0, 7, 100}));
    loop.runPending();
    EXPECT_EQ(atPeer, std::vector<MidiMessage>{sysex(5000, 3)});
    EXPECT_EQ(atEditor, std::vector<MidiMessage>{bytes({0xB0, 7, 100})});
}

TEST_F(LoopbackMidiTest, OneSourceFeedsEveryPortConnectedToIt) {
    std::vector<MidiMessage> instrument;
    std::vector<MidiMessage> keyboard;
    const auto source = device->makeVirtualSource("Out");
    // Both ports carry the same name, which must not make one replace the other.
    const auto first = editor.makeInputPort("inport", recordInto(instrument));
    const auto second = editor.makeInputPort("inport", recordInto(keyboard));
    ASSERT_TRUE(first->connect(editor.sources()[0]));
    ASSERT_TRUE(second->connect(editor.sources()[0]));
    // One send has to yield one delivery per connected port.
    source->send(bytes({0x90, 60, 1}));
    loop.runPending();
    EXPECT_EQ(instrument, std::vector<MidiMessage>{bytes({0x90, 60, 1})});
    EXPECT_EQ(keyboard, instrument);
}

// Input ports and virtual destinations mark the handling of each message, so that problems found
// meanwhile go to the notices instead of a box per message.
TEST_F(LoopbackMidiTest, HandlersRunInsideTheIncomingDataScope) {
    std::vector<bool> marked;
    // The flag is read inside the handler, because it holds only while a message is being handled.
    const auto record = [&marked](const MidiMessage&) { marked.push_back(handlingIncomingData()); };
    const auto source = device->makeVirtualSource("Out");
    const auto input = editor.makeInputPort("inport", record);
    const auto virtualInput = editor.makeVirtualDestination("Virtual-Input Port", record);
    const auto peerOut = device->makeOutputPort("out");
    ASSERT_TRUE(input->connect(editor.sources()[0]));
    ASSERT_TRUE(peerOut->connect(device->destinations()[0]));
    // The two sends take the two delivery paths, one through an input port and one through a
    // virtual destination, so each contributes one true to the result.
    source->send(bytes({0xF8}));
    peerOut->send(bytes({0xF8}));
    loop.runPending();
    EXPECT_EQ(marked, (std::vector<bool>{true, true}));
    // The mark must be lifted again once the handlers have returned, or later problems would still
    // count as incoming-data ones.
    EXPECT_FALSE(handlingIncomingData());
}

TEST_F(LoopbackMidiTest, NoHandlerRunsAfterItsPortIsGone) {
    const auto source = device->makeVirtualSource("Out");
    int calls = 0;
    auto input = editor.makeInputPort("inport", [&calls](const MidiMessage&) { ++calls; });
    ASSERT_TRUE(input->connect(editor.sources()[0]));
    source->send(bytes({0xF8}));
    input.reset();
    // The delivery queued before the reset still runs and is counted as 1, but it finds its port
    // gone and leaves calls at 0.
    EXPECT_EQ(loop.runPending(), 1);
    EXPECT_EQ(calls, 0);

    // A handler may destroy its own port; the messages after it are not handed over.
    std::unique_ptr<MidiInputPort> selfClosing;
    selfClosing = editor.makeInputPort("inport", [&](const MidiMessage&) {
        ++calls;
        // The reset stands last in the handler, since it may destroy the function object that is
        // running along with the port.
        selfClosing.reset();
    });
    ASSERT_TRUE(selfClosing->connect(editor.sources()[0]));
    // Two messages are pending when the loop runs: the first raises calls from 0 to 1 and destroys
    // the port, so the second must not raise it to 2.
    source->send(bytes({0xF8}));
    source->send(bytes({0xF8}));
    loop.runPending();
    EXPECT_EQ(calls, 1);
}

TEST_F(LoopbackMidiTest, SendingWithoutADestinationDoesNothing) {
    const auto output = editor.makeOutputPort("outport");
    EXPECT_FALSE(output->connected());
    output->send(bytes({0x90, 1, 1}));
    // An empty message is accepted in the same way as a filled one.
    output->send(MidiMessage());
    // The loop is checked without running it, so this shows that neither send queued anything at
    // all.
    EXPECT_TRUE(loop.idle());
}

}  // namespace
}  // namespace platform
