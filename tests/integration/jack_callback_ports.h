#pragma once
// The simulated instrument's ports opened with the JACK API itself, in a client of the
// instrument's name: each message is handed to the instrument inside the JACK process callback
// that took it in, and the answers it gives there leave in that same cycle. Answers given outside
// the callback (late answers on the timers) leave in the next cycle.
//
// The instrument is shared by the callback's thread and the program's: whoever touches it holds
// lock() (the callback takes it each cycle).

#include <jack/jack.h>

#include <mutex>
#include <string>
#include <vector>

#include "support/simulated_instrument.h"

namespace jack_instrument {

class JackCallbackPorts {
public:
    JackCallbackPorts();
    ~JackCallbackPorts();
    JackCallbackPorts(const JackCallbackPorts&) = delete;
    JackCallbackPorts& operator=(const JackCallbackPorts&) = delete;

    // Opens the client and the ports and starts the callback; false (with status()) when it cannot.
    bool start();
    const std::string& status() const { return status_; }
    // Closes the ports and the client: the instrument is gone from the server.
    void close();

    std::mutex& lock() { return mutex_; }
    sim::SimulatedInstrument instrument;

private:
    static int process(jack_nframes_t frames, void* self);
    void takeIn(void* buffer);
    void take(const unsigned char* bytes, std::size_t size);
    void sendOut(void* buffer);

    std::mutex mutex_;
    jack_client_t* client_ = nullptr;
    jack_port_t* input_ = nullptr;
    jack_port_t* output_ = nullptr;
    sim::Bytes partial_;                // a SysEx message whose end has not come yet
    std::vector<sim::Bytes> outbox_;    // answers waiting for room in the output buffer
    std::size_t sentOfFirst_ = 0;       // bytes of outbox_.front() already written
    std::string status_;
};

}  // namespace jack_instrument
