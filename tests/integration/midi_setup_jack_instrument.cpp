// The simulated instrument of the JACK MIDI set-up test (see midi_setup_jack_editor.cpp). It serves
// until the editor sends MIDI Stop, then checks that the editor asked who is there. Exits 0 then;
// 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/event_loop.h"
#include "platform/midi_client.h"
#include "support/instrument_ports.h"

namespace {

const sim::Bytes kStop{0xFC};

bool isIdentityRequest(const sim::Bytes& m) {
    return m.size() == 6 && m.u8(0) == 0xF0 && m.u8(1) == 0x7E && m.u8(3) == 0x06 && m.u8(4) == 0x01;
}

}  // namespace

int main() {
    platform::ManualEventLoop loop;
    platform::setEventLoop(&loop);
    const auto client = platform::makeRtMidiClient(sim::kInstrumentClient, platform::MidiApi::Jack);
    if (!client->available()) {
        std::printf("instrument: FAILED: no JACK MIDI: %s\n", client->status().c_str());
        return 1;
    }
    sim::InstrumentPorts ports(*client);
    const auto& received = ports.instrument.received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
    const auto stopped = [&] { return !received.empty() && received.back() == kStop; };
    while (!stopped() && std::chrono::steady_clock::now() < deadline) {
        loop.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bool identity = false;
    for (const auto& m : received) identity = identity || isIdentityRequest(m);
    const bool passed = stopped() && identity;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
