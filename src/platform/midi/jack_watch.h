#pragma once
// Tells when the JACK server goes away under the program, and then stops every client of the
// program that still talks to it.
//
// RtMidi does not pass on JACK's shutdown notice, and its clients simply stop working when the
// server stops. A JackWatch is a JACK client of its own, with no ports, whose shutdown callback
// records that the server is gone. gone() may be asked on any thread.
//
// A server that dies without a word (killed, crashed) calls no shutdown callback for seconds:
// meanwhile the JACK library's thread of every client of the program reads the dead server's
// socket over and over and prints "cannot read server event" each time, many thousand lines a
// second. So the watch also takes the library's error messages (jack_set_error_function): while
// the server is known to be there, a message is printed as the library would print it and makes
// the watch ask, on the event loop, whether the server still answers (it opens a client for a
// moment); while that question is open, and once the server is known gone, messages are not
// printed.
//
// Once the server is gone the watch says so once on the standard error, runs, on the event loop,
// what its client and ports registered with whenGone() (each closes its RtMidi objects, which ends
// their JACK clients and the library's threads reading the server), and closes its own client.
// A watch that has stopped so stays stopped: reopened() opens a new one under the same name once
// a server answers again, and the library's messages are then taken for the new one. Until then
// the messages of each try (the library says twice that it found no server) are not printed.

#include <cstddef>
#include <cstdint>
#include <functional>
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

    bool gone() const;
    // A new watch, under this one's name, on the server that answers now; nullptr while this watch
    // has not yet stopped everything registered with it, or while no server answers. Cheap: one
    // attempt to open a client. On the event loop's thread.
    std::unique_ptr<JackWatch> reopened() const;
    // The length of the server's cycle, rounded up; 0 once the watch's client is closed.
    int cycleMilliseconds() const;
    // The bytes a MIDI port's buffer holds for one cycle, as the server gives them; 0 once the
    // watch's client is closed.
    std::size_t midiBufferBytes() const;
    // The server's frame time at the start of its current cycle: it moves on by cycleFrames()
    // once a cycle, and wraps round.
    std::uint32_t cycleStart() const;
    // The frames of one cycle; 0 once the watch's client is closed.
    std::uint32_t cycleFrames() const;
    // Whether the port named ownPort (a full JACK port name, "client:port") is linked to the port
    // named other: JACK drops a link when either port is unregistered. True when the watch cannot
    // tell (its client is closed, or no port is registered under ownPort). Asks the server; on the
    // event loop's thread.
    bool linked(const std::string& ownPort, const std::string& other) const;

    // close runs once, on the event loop, when the server is found gone; forget(owner) takes back
    // what owner registered (an owner calls it before it goes). Both on the event loop's thread.
    void whenGone(const void* owner, std::function<void()> close) const;
    void forget(const void* owner) const;

    struct State;

private:
    explicit JackWatch(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

// Registers stop with the watch (whenGone) for as long as the hook lives; with no watch it does
// nothing. An object that talks to the server keeps one as its last member, so that the hook is
// taken back before anything stop uses goes.
class JackWatchHook {
public:
    JackWatchHook(std::shared_ptr<const JackWatch> watch, std::function<void()> stop);
    ~JackWatchHook();
    JackWatchHook(const JackWatchHook&) = delete;
    JackWatchHook& operator=(const JackWatchHook&) = delete;

private:
    std::shared_ptr<const JackWatch> watch_;
};

}  // namespace platform
