// The RtMidi client with no MIDI service, the endpoint names it lists, and the program's client.
// These tests hold on a machine with or without an ALSA sequencer or a JACK server: where a
// service is there, they check only what holds either way.

#include <gtest/gtest.h>

#include <string>

#include "platform/events/event_loop.h"
#include "platform/midi/loopback_midi.h"
#include "platform/midi/midi_client.h"
#include "platform/midi/rtmidi_client_names.h"
#include "platform/midi/rtmidi_port_names.h"
#include "support/byte_literals.h"

namespace platform {
namespace {

// A service the MIDI library is never built with on this platform.
#ifdef __APPLE__
constexpr MidiApi kMissingApi = MidiApi::Alsa;
#else
constexpr MidiApi kMissingApi = MidiApi::CoreMidi;
#endif

// An unavailable client says why, lists nothing, and its ports take every call and do nothing.
void expectOffLine(MidiClient& client) {
    EXPECT_FALSE(client.available());
    EXPECT_FALSE(client.status().empty());
    EXPECT_TRUE(client.sources().empty());
    EXPECT_TRUE(client.destinations().empty());

    int calls = 0;
    const auto count = [&calls](const MidiMessage&) { ++calls; };
    const MidiEndpoint somewhere{"Model", "Port", {}, "Model:Port"};
    const auto output = client.makeOutputPort("outport");
    const auto input = client.makeInputPort("inport", count);
    const auto virtualSource = client.makeVirtualSource("Virtual-Output Port");
    const auto virtualDestination = client.makeVirtualDestination("Virtual-Input Port", count);
    ASSERT_TRUE(output && input && virtualSource && virtualDestination);
    EXPECT_FALSE(output->connect(somewhere));
    EXPECT_FALSE(output->connected());
    output->send(test_support::bytes("\xF0\x7E\x7F\x06\x01\xF7"));
    output->disconnect();
    EXPECT_FALSE(input->connect(somewhere));
    EXPECT_FALSE(input->connected());
    input->disconnect();
    virtualSource->send(test_support::bytes("\xF8"));
    EXPECT_EQ(calls, 0);
}

TEST(RtMidiClientTest, AServiceTheLibraryLacksLeavesTheClientOffLine) {
    ManualEventLoop loop;
    setEventLoop(&loop);
    const auto client = makeRtMidiClient("zr5n-test", kMissingApi);
    expectOffLine(*client);
    EXPECT_EQ(client->status().rfind("No MIDI service: ", 0), 0u) << client->status();
    loop.runPending();
    setEventLoop(nullptr);
}

TEST(RtMidiClientTest, EveryChoiceOfServiceOpensOrSaysWhyNot) {
    ManualEventLoop loop;
    setEventLoop(&loop);
    for (const MidiApi api : {MidiApi::Automatic, MidiApi::Alsa, MidiApi::Jack, MidiApi::CoreMidi}) {
        SCOPED_TRACE(static_cast<int>(api));
        const auto client = makeRtMidiClient("zr5n-test", api);
        if (client->available()) {
            EXPECT_EQ(client->status(), "");
        } else {
            EXPECT_EQ(client->status().rfind("No MIDI service: ", 0), 0u) << client->status();
            expectOffLine(*client);
        }
    }
    loop.runPending();
    setEventLoop(nullptr);
}

TEST(RtMidiPortNamesTest, PlatformNamesSplitIntoModelAndName) {
    struct Case {
        const char* portName;
        MidiApi api;
        const char* model;
        const char* name;
    };
    const Case cases[] = {
        {"zr5-peer:peer-out", MidiApi::Jack, "zr5-peer", "peer-out"},
        {"system:midi_capture_1", MidiApi::Jack, "system", "midi_capture_1"},
        {"a2j:Synth [20] (capture): Port 1", MidiApi::Jack, "a2j", "Synth [20] (capture): Port 1"},
        {"Midi Through:Midi Through Port-0 14:0", MidiApi::Alsa, "Midi Through", "Midi Through Port-0"},
        {"Synth:Synth MIDI 1 20:0", MidiApi::Alsa, "Synth", "Synth MIDI 1"},
        {"Synth:Port 12:34b", MidiApi::Alsa, "Synth", "Port 12:34b"},  // not an address: kept
        {"IAC Driver Bus 1", MidiApi::CoreMidi, "", "IAC Driver Bus 1"},
        {":", MidiApi::Jack, "", ""},
        {"", MidiApi::Jack, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portName);
        const MidiEndpoint endpoint = rtmidi::endpointFromPortName(c.portName, c.api);
        EXPECT_EQ(endpoint.model, c.model);
        EXPECT_EQ(endpoint.name, c.name);
        EXPECT_EQ(endpoint.id, c.portName);
        EXPECT_TRUE(endpoint.connected.empty());
    }
}

// Each RtMidi object is a client of the service of its own; its name must be the same at every
// start and distinct from the program's other clients, within JACK's 32 characters.
TEST(RtMidiClientNamesTest, EachRoleHasAFixedDistinctNameWithinJacksLimit) {
    struct Case {
        const char* program;
        const char* role;
        int copy;
        const char* name;
    };
    const Case cases[] = {
        {"ZR5N Editor", "outport", 1, "ZR5N Editor outport"},
        {"ZR5N Editor", "inport", 2, "ZR5N Editor inport 2"},
        {"ZR5N Editor", "", 1, "ZR5N Editor"},
        {"ZR5N Editor", "Velmarin ZR5 LX Virtual-Output Port", 1, "ZR5N Editor Velmarin ZR5 LX Virt"},
        {"ZR5N Editor", "Velmarin ZR5 LX Virtual-Output Port", 12, "ZR5N Editor Velmarin ZR5 LX V 12"},
        {"A program with a name longer than JACK allows", "", 1, "A program with a name longer tha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rtmidi::roleClientName(c.program, c.role, c.copy), c.name);
    }

    const auto names = std::make_shared<rtmidi::ClientNames>("ZR5N Editor");
    auto instrumentIn = names->take("inport");
    const auto keyboardIn = names->take("inport");
    const auto output = names->take("outport");
    EXPECT_EQ(*instrumentIn, "ZR5N Editor inport");
    EXPECT_EQ(*keyboardIn, "ZR5N Editor inport 2");
    EXPECT_EQ(*output, "ZR5N Editor outport");
    instrumentIn.reset();  // the port closed: its name is free for the next one
    EXPECT_EQ(*names->take("inport"), "ZR5N Editor inport");
}

// The ports of the program's own clients are never listed to it: a choice of them would wire the
// program to itself.
TEST(RtMidiClientNamesTest, TheProgramsOwnClientsAreToldByTheirNames) {
    struct Case {
        const char* client;
        bool own;
    };
    const Case cases[] = {
        {"ZR5N Editor", true},
        {"ZR5N Editor outport", true},
        {"ZR5N Editor inport 2", true},
        {"ZR5N Editor virtual out", true},
        {"ZR5N Editor-01", false},  // another program's name that begins alike
        {"ZR5N Editors", false},
        {"Velmarin ZR5N Editor", false},
        {"ZR5N", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        EXPECT_EQ(rtmidi::ownClientName("ZR5N Editor", c.client), c.own);
    }
    EXPECT_FALSE(rtmidi::ownClientName("", "ZR5N Editor"));
}

TEST(MidiClientTest, TheProgramIsOffLineUntilAClientIsInstalled) {
    setMidiClient(nullptr);
    EXPECT_FALSE(midiClient().available());
    EXPECT_EQ(midiClient().status(), "MIDI is not opened");
    expectOffLine(midiClient());

    setMidiClient(std::make_unique<LoopbackMidi>("Editor"));
    EXPECT_TRUE(midiClient().available());
    EXPECT_EQ(midiClient().status(), "");

    setMidiClient(nullptr);
    EXPECT_FALSE(midiClient().available());
    EXPECT_EQ(midiClient().status(), "MIDI is not opened");
}

}  // namespace
}  // namespace platform
