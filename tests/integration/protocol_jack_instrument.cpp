// The simulated instrument as a program of its own on a JACK server (see protocol_jack_session.h).
// It serves until the editor sends MIDI Stop, and exits 0 then; 1 when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/event_loop.h"
#include "protocol_jack_session.h"
#include "support/instrument_ports.h"

int main() {
    platform::ManualEventLoop loop;
    platform::setEventLoop(&loop);
    const auto client = platform::makeRtMidiClient(sim::kInstrumentClient, platform::MidiApi::Jack);
    if (!client->available()) {
        std::printf("instrument: FAILED: no JACK MIDI: %s\n", client->status().c_str());
        return 1;
    }
    sim::InstrumentPorts ports(*client);
    protocol_jack::fill(ports.instrument);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    const auto stopped = [&] {
        const auto& received = ports.instrument.received;
        return !received.empty() && received.back() == protocol_jack::kStop;
    };
    while (!stopped() && std::chrono::steady_clock::now() < deadline) {
        loop.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("instrument: %zu messages received, %zu answered\n", ports.instrument.received.size(),
                ports.instrument.answers.size());
    if (!stopped()) {
        std::printf("instrument: FAILED: the editor never said stop\n");
        return 1;
    }
    loop.runPending();
    std::printf("instrument: passed\n");
    return 0;
}
