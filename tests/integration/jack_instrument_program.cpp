#include "jack_instrument_program.h"

#include <cstdio>
#include <thread>

namespace jack_instrument {

bool isIdentityRequest(const sim::Bytes& m) {
    return m.size() == 6 && m.u8(0) == 0xF0 && m.u8(1) == 0x7E && m.u8(3) == 0x06 && m.u8(4) == 0x01;
}

bool check(bool ok, const char* what) {
    std::printf("instrument: %s: %s\n", what, ok ? "passed" : "FAILED");
    return ok;
}

Program::Program() = default;

Program::~Program() {
    ports_.reset();
    client_.reset();
}

bool Program::start() {
    client_ = platform::makeRtMidiClient(sim::kInstrumentClient, platform::MidiApi::Jack);
    if (!client_->available()) {
        std::printf("instrument: FAILED: no JACK MIDI: %s\n", client_->status().c_str());
        return false;
    }
    ports_ = std::make_unique<sim::InstrumentPorts>(*client_);
    return true;
}

bool Program::stopped() const { return !received().empty() && received().back() == kStop; }

bool Program::serveUntilStop(std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!stopped() && std::chrono::steady_clock::now() < deadline) {
        loop_.turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    loop_.events.runPending();
    std::printf("instrument: %zu messages received, %zu answered\n", received().size(),
                ports_->instrument.answers.size());
    return stopped();
}

}  // namespace jack_instrument
