#pragma once
// Tells when the JACK server goes away under the program.
//
// RtMidi does not pass on JACK's shutdown notice, and its clients simply stop working when the
// server stops. A JackWatch is a JACK client of its own, with no ports, whose shutdown callback
// records that the server is gone. gone() may be asked on any thread.

#include <atomic>
#include <memory>
#include <string>

namespace platform {

class JackWatch {
public:
    // A watch on the server that answers now, as the JACK client clientName; nullptr when this
    // build has no JACK or no server answers.
    static std::unique_ptr<JackWatch> open(const std::string& clientName);
    ~JackWatch();
    JackWatch(const JackWatch&) = delete;
    JackWatch& operator=(const JackWatch&) = delete;

    bool gone() const { return gone_.load(); }

private:
    JackWatch() = default;
    static void serverGone(void* watch);

    void* client_ = nullptr;  // the jack_client_t
    std::atomic<bool> gone_{false};
};

}  // namespace platform
