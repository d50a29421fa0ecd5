// The simulated instrument of the JACK main window test (see main_window_jack_session.h). It serves
// until the editor sends MIDI Stop, then checks what it received: the identity request, the program
// change to the chosen program on the current channel and the request of that program's layer
// summary. Exits 0 when all came; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <thread>

#include "main_window_jack_session.h"
#include "platform/event_loop.h"
#include "support/instrument_ports.h"

using namespace main_window_jack;

namespace {

int bank() { return kChosenId / 128; }
int number() { return kChosenId % 128; }

bool ours(const sim::Bytes& m) {
    return m.size() > 5 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(2) == sim::kFrameModel;
}

bool isIdentityRequest(const sim::Bytes& m) {
    return m.size() == 6 && m.u8(0) == 0xF0 && m.u8(1) == 0x7E && m.u8(3) == 0x06 && m.u8(4) == 0x01;
}

// F0 07 18 device 20 channel bank number F7
bool isProgramChange(const sim::Bytes& m) {
    return ours(m) && m.size() == 9 && m.u8(4) == 0x20 && m.u8(5) == kChannel && m.u8(6) == bank() && m.u8(7) == number();
}

// F0 07 18 device domain bank number mode segment instance function ... F7: a request (function 0)
// of the program domain (2), segment 3 (the layer summary).
bool isSummaryRequest(const sim::Bytes& m) {
    return ours(m) && m.size() >= 12 && m.u8(4) == 2 && m.u8(5) == bank() && m.u8(6) == number() && m.u8(8) == 3 &&
           m.u8(10) == 0;
}

bool check(bool ok, const char* what) {
    std::printf("instrument: %s: %s\n", what, ok ? "passed" : "FAILED");
    return ok;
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
    ports.instrument.store.putProgram(kChosenId, sim::ProgramMemory(sim::sampleProgram(kChosenId, 2)));

    const auto& received = ports.instrument.received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
    const auto stopped = [&] { return !received.empty() && received.back() == kStop; };
    while (!stopped() && std::chrono::steady_clock::now() < deadline) {
        loop.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("instrument: %zu messages received, %zu answered\n", received.size(), ports.instrument.answers.size());
    if (!check(stopped(), "the editor said stop")) return 1;

    std::size_t change = received.size();
    bool identity = false;
    bool summary = false;
    for (std::size_t i = 0; i < received.size(); ++i) {
        identity = identity || isIdentityRequest(received[i]);
        if (change == received.size() && isProgramChange(received[i])) change = i;
        summary = summary || (i > change && isSummaryRequest(received[i]));
    }
    bool passed = check(identity, "the editor asked who is there");
    passed = check(change < received.size(), "the chosen program was changed to on the current channel") && passed;
    passed = check(summary, "then its layer summary was asked for") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
