/*
 * Runs the simulated instrument on one of two port back ends, chosen at construction and opened by
 * start(). Serving alternates locked turns of the event loop with unlocked waits until a stop
 * condition or the deadline, and the remaining methods reach the instrument through whichever back
 * end exists.
 */
#include "jack_instrument_program.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace jack_instrument {

// The size test comes first so that the byte reads stay in range. The device byte is not compared,
// so a request to any device number matches.
bool isIdentityRequest(const sim::Bytes& m) {
    return m.size() == 6 && m.u8(0) == 0xF0 && m.u8(1) == 0x7E && m.u8(3) == 0x06 && m.u8(4) == 0x01;
}

bool check(bool ok, const char* what) {
    std::printf("instrument: %s: %s\n", what, ok ? "passed" : "FAILED");
    return ok;
}

// Unset or any other value means OwnThread.
AnswerFrom answersFromEnvironment() {
    const char* from = std::getenv("ZR5_INSTRUMENT_ANSWERS");
    return from && std::string(from) == "process-callback" ? AnswerFrom::ProcessCallback : AnswerFrom::OwnThread;
}

Program::Program(AnswerFrom from) : from_(from) {}

// The ports were built on *client_, so they go before it.
Program::~Program() {
    ports_.reset();
    client_.reset();
    callbackPorts_.reset();
}

// With OwnThread, ports_ is null until start() has succeeded.
sim::SimulatedInstrument& Program::instrument() { return callbackPorts_ ? callbackPorts_->instrument : ports_->instrument; }

bool Program::start() {
    if (from_ == AnswerFrom::ProcessCallback) {
        callbackPorts_ = std::make_unique<JackCallbackPorts>();
        if (callbackPorts_->start()) {
            std::printf("instrument: it answers from inside its JACK process callback\n");
            return true;
        }
        std::printf("instrument: FAILED: %s\n", callbackPorts_->status().c_str());
        return false;
    }
    client_ = platform::makeRtMidiClient(sim::kInstrumentClient, platform::MidiApi::Jack);
    if (!client_->available()) {
        std::printf("instrument: FAILED: no JACK MIDI: %s\n", client_->status().c_str());
        return false;
    }
    ports_ = std::make_unique<sim::InstrumentPorts>(*client_);
    return true;
}

// The empty lock owns no mutex, so callers need not ask which mode runs.
std::unique_lock<std::mutex> Program::hold() {
    return callbackPorts_ ? std::unique_lock<std::mutex>(callbackPorts_->lock()) : std::unique_lock<std::mutex>();
}

// Takes the non-recursive lock itself: never call it while holding hold().
bool Program::stopped() {
    const auto held = hold();
    return instrument().gone() || (!received().empty() && received().back() == kStop);
}

void Program::closePorts() {
    if (callbackPorts_) {
        // The answers written in the last cycles leave before the ports go.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        callbackPorts_->close();
    }
    if (ports_) ports_->close();
}

bool Program::serveUntilStop(std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!stopped() && std::chrono::steady_clock::now() < deadline) {
        {
            const auto held = hold();
            loop_.turn();
        }
        // Waits with the lock released, so the process callback can take it.
        loop_.waitForWork();
    }
    {
        const auto held = hold();
        loop_.events.runPending();
    }
    const bool gone = instrument().gone();
    if (gone || callbackPorts_) closePorts();
    if (gone) std::printf("instrument: gone away, its ports closed\n");
    std::printf("instrument: %zu messages received, %zu answered\n", received().size(), instrument().answers.size());
    // Asked afresh, so a Stop taken in after the deadline ended the loop still counts.
    return stopped();
}

}  // namespace jack_instrument
