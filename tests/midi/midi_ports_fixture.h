#pragma once
// A fixture for the MIDI transport: the program's MIDI client is a LoopbackMidi, and `world`
// stands for the devices and other programs on the same computer. Posted MIDI input runs when a
// test calls deliver(). The MIDI settings file starts absent.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "midi/losable_client.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/event_loop.h"
#include "platform/midi/loopback_midi.h"
#include "support/byte_literals.h"

namespace midi_test {

using platform::ByteBuffer;
using test_support::bytes;
using test_support::repeated;

// Collects what reaches an endpoint or port of the world.
struct Heard {
    std::vector<ByteBuffer> messages;
    platform::MidiHandler handler() {
        return [this](const ByteBuffer& message) { messages.push_back(message); };
    }
};

// Records the controllers and program changes that reach the program's handlers, in order.
struct HeardByHandlers : ZR5_MIDI_Module::PlayMessageHandlers {
    std::vector<ByteBuffer> messages;
    void Accept_CC(const ByteBuffer& message) override { messages.push_back(message); }
    void Accept_PC(const ByteBuffer& message) override { messages.push_back(message); }
};

class MidiTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setEventLoop(&loop);
        platform::setDialogs(&dialogs);
        auto program = std::make_unique<platform::LoopbackMidi>("ZR5N");
        world = program->peer("world");
        platform::setMidiClient(std::move(program));
        forgetSettings();
    }

    void TearDown() override {
        resetTransport();  // the ports close before their client goes
        forgetSettings();
        platform::setMidiClient(nullptr);
        loop.runPending();
        platform::setEventLoop(nullptr);
        platform::setDialogs(nullptr);
    }

    static void forgetSettings() {
        MIDI_Module::setLocalEcho({});
        std::error_code ignored;
        std::filesystem::remove(MIDI_Module::midiSettingsFile(), ignored);
    }

    static void writeSettings(const std::string& text) {
        ASSERT_EQ(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), text), "");
    }

    // A settings file that names the chosen ports; every switch line reads "off".
    static void saveChoice(const std::string& in, const std::string& keyboard, const std::string& out) {
        std::string text = "0\n0\n0\n" + in + "\n" + keyboard + "\n" + out + "\n";
        for (int line = 7; line <= 24; ++line) text += "off\n";
        writeSettings(text);
    }

    std::unique_ptr<platform::MidiVirtualSource> addSource(const std::string& model, const std::string& name,
                                                           std::vector<std::string> connected = {}) {
        return world->addSource({model, name, std::move(connected), ""});
    }

    std::unique_ptr<platform::MidiVirtualDestination> addDestination(const std::string& model, const std::string& name,
                                                                     Heard& heard) {
        return world->addDestination({model, name, {}, ""}, heard.handler());
    }

    // The program's endpoint of the given name, as the world lists it.
    platform::MidiEndpoint programEndpoint(const std::vector<platform::MidiEndpoint>& listing, const std::string& name) {
        for (const auto& endpoint : listing)
            if (endpoint.model == "ZR5N" && endpoint.name == name) return endpoint;
        ADD_FAILURE() << "no endpoint " << name;
        return {};
    }

    // A port of the world listening to the program's virtual output.
    std::unique_ptr<platform::MidiInputPort> listenToVirtualOutput(Heard& heard) {
        auto port = world->makeInputPort("listener", heard.handler());
        EXPECT_TRUE(port->connect(programEndpoint(world->sources(), MIDI_OSX_Module::kVirtualOutputName)));
        return port;
    }

    // A port of the world sending to the program's virtual input.
    std::unique_ptr<platform::MidiOutputPort> sendToVirtualInput() {
        auto port = world->makeOutputPort("sender");
        EXPECT_TRUE(port->connect(programEndpoint(world->destinations(), MIDI_OSX_Module::kVirtualInputName)));
        return port;
    }

    // The program's client becomes a LosableClient on a new set of endpoints, which `world` sees.
    LosableClient& useLosableClient() {
        auto inner = std::make_unique<platform::LoopbackMidi>("ZR5N");
        world = inner->peer("world");
        auto losable = std::make_unique<LosableClient>(std::move(inner));
        LosableClient& client = *losable;
        platform::setMidiClient(std::move(losable));
        return client;
    }

    void deliver() { loop.runPending(); }

    platform::ManualEventLoop loop;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<platform::LoopbackMidi> world;
};

}  // namespace midi_test
