#pragma once
// The editor against the simulated instrument, in one process: the editor's MIDI is started on a
// loopback client as at start-up, with saved settings that name the instrument's ports, and the
// instrument sits on the same loopback network. Messages travel through the event loop, which a
// test runs with deliver(); timers run on a manual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/setup_in_edit.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/event_loop.h"
#include "platform/events/timer.h"
#include "platform/midi/loopback_midi.h"
#include "platform/notices/notices.h"
#include "support/fakes/transaction_display.h"
#include "support/instrument_ports.h"
#include "support/instrument_samples.h"

namespace protocol_test {

using test_support::RecordingBar;
using test_support::RecordingLabel;

// A caller's completion timer: it counts how often the transaction armed it and it fired.
class CompletionTimer {
public:
    CompletionTimer() : timer_(platform::makeTimer()) {
        timer_->setPeriod(1);
        timer_->setAction([this] { ++fired; });
    }
    platform::Timer* get() { return timer_.get(); }
    int fired = 0;

private:
    std::unique_ptr<platform::Timer> timer_;
};

// The block of layer k of a program in edit.
inline const platform::ByteBuffer& layerBlock(const ZR5ProgClass& program, int k) {
    return program.LAY_X[static_cast<std::size_t>(k)]->MLbL;
}

// The simulated instrument's sample program of that seed and layer count, under the name, as the
// editor stores a program.
inline ObjProgramClass storedSample(int seed, int layers, const std::string& name) {
    sim::ProgramParts parts = sim::sampleProgram(seed, layers);
    parts.name = name;
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(parts).bytes());
    return program;
}

// The dump-frame requests the instrument received, each as "domain id mode segment instance".
inline std::vector<std::string> requestsReceived(const sim::SimulatedInstrument& instrument) {
    std::vector<std::string> out;
    for (const sim::Bytes& m : instrument.received) {
        if (m.size() != 12 || sim::at(m, 1) != 0x07 || sim::at(m, 10) != 0) continue;
        out.push_back(std::to_string(sim::at(m, 4)) + " " + std::to_string(sim::at(m, 5) * 128 + sim::at(m, 6)) + " " +
                      std::to_string(sim::at(m, 7)) + " " + std::to_string(sim::at(m, 8)) + " " +
                      std::to_string(sim::at(m, 9)));
    }
    return out;
}

class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setEventLoop(&loop);
        platform::setDialogs(&dialogs);
        platform::setNotices(&notices);
        platform::setTimerFactory(&clock);
        MIDI_Module::setLocalEcho({});
        Program_Banks_Module::MakeEditPrograms();
        auto program = std::make_unique<platform::LoopbackMidi>("ZR5N");
        instrumentClient = program->peer(sim::kInstrumentClient);
        ports = std::make_unique<sim::InstrumentPorts>(*instrumentClient);
        platform::setMidiClient(std::move(program));
        saveInstrumentPorts();
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
        ASSERT_TRUE(transport().currentDest.has_value()) << "the instrument's input was not found";
        ASSERT_TRUE(transport().currentSource.has_value()) << "the instrument's output was not found";
    }

    void TearDown() override {
        resetTransport();  // the ports close before their client goes
        ports.reset();
        instrumentClient.reset();
        platform::setMidiClient(nullptr);
        loop.runPending();
        MIDI_Module::setLocalEcho({});
        std::error_code ignored;
        std::filesystem::remove(MIDI_Module::midiSettingsFile(), ignored);
        platform::setTimerFactory(nullptr);
        platform::setNotices(nullptr);
        platform::setDialogs(nullptr);
        platform::setEventLoop(nullptr);
    }

    // The settings file of an earlier run that chose the instrument's ports; every switch is off.
    static void saveInstrumentPorts() {
        ASSERT_EQ(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), sim::instrumentPortChoice()), "");
    }

    // Runs the event loop until every message and answer has arrived.
    void deliver() { loop.runPending(); }

    // Reads the whole setup in the instrument's edit buffer, which then holds `setup`, into the
    // setup in edit; answers how often the caller's completion timer fired (1 when it ended).
    int readSetupInEdit(const sim::SetupMemory& setup) {
        instrument().store.editSetup = setup;
        RecordingLabel label;
        RecordingBar bar;
        CompletionTimer done;
        fifo().StartRec(RequestTransaction::kWholeSetup, 0, 0, &label, &bar, done.get());
        deliver();
        clock.advance(1);
        return done.fired;
    }

    sim::SimulatedInstrument& instrument() { return ports->instrument; }
    FIFOClass& fifo() { return *transport().FIFO; }
    ZR5ProgClass& editProgram(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

    platform::ManualEventLoop loop;
    platform::ScriptedDialogs dialogs;
    platform::RecordingNotices notices;
    platform::ManualClock clock;
    std::unique_ptr<platform::LoopbackMidi> instrumentClient;
    std::unique_ptr<sim::InstrumentPorts> ports;
};

}  // namespace protocol_test
