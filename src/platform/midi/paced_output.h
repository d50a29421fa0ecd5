#pragma once
// The queue in front of a MIDI port that sends: it hands the port no more than a MIDI cable
// carries, in the order the messages came.
//
// The MIDI services take what they are handed at once and drop what does not fit. RtMidi's JACK
// output keeps messages in a ring that the server empties once a cycle into the port's buffer for
// that cycle (2 KiB with jackd1's defaults, about 250 short messages) and drops, without a word,
// what that buffer cannot hold; ALSA refuses a send when its pool is full. A mixer file hands over
// a thousand controller messages in one go, so most of them vanished.
//
// The rule: the port gets messages at the rate of a MIDI cable, 31 250 baud with ten bits a byte,
// so 320 microseconds a byte. A message goes when the cable would be free and keeps it busy for
// its length; in any stretch of time the port gets no more than a cable carries in it, plus the
// one message on its way. That is what the instrument's own MIDI input is built for, and far below
// what any service takes in a cycle (about 70 bytes in a JACK cycle of 21 ms).
//
// A message longer than the port takes as one event is cut into pieces of at most largestPiece
// bytes, which follow one another in the queue with nothing between them.
//
// The pace is kept by a platform timer (timer.h) that ticks every kTickMs while the queue is busy:
// each tick gives the cable kTickMs of time, so a late tick only slows the queue. The first
// message after a pause goes at once, inside send().
//
// A piece the port refuses (hand answers why) stays first and is offered again at the next ticks;
// the user is told once (notices.h). When the port has refused for kRefusalPatienceMs, everything
// queued is dropped and the user is told how many messages were not sent.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/timer.h"
#include "platform/midi/midi_client.h"

namespace platform {

class PacedOutput {
public:
    static constexpr int kTickMs = 10;
    static constexpr std::int64_t kMicrosPerByte = 320;  // ten bits at 31 250 baud
    static constexpr int kRefusalPatienceMs = 2000;
    static constexpr int kFlushLimitMs = 3000;

    // Hands one piece to the port: "" when the port took it, otherwise why it did not.
    using Hand = std::function<std::string(const MidiMessage& piece)>;
    // Waits the given milliseconds while flush() lets the cable go on; by default it sleeps.
    using Wait = std::function<void(int milliseconds)>;

    // portName names the port in what the user is told.
    PacedOutput(std::string portName, std::size_t largestPiece, Hand hand, Wait wait = {});
    ~PacedOutput();
    PacedOutput(const PacedOutput&) = delete;
    PacedOutput& operator=(const PacedOutput&) = delete;

    // Queues the message (an empty one is dropped) and hands the port what the cable takes now.
    void send(const MidiMessage& message);
    // Hands the port everything queued at the cable's pace, waiting as it goes, before the port
    // closes; after kFlushLimitMs what is left is dropped and the user is told.
    void flush();
    // Drops everything queued without a word: the service that would carry it is gone.
    void clear();

    bool idle() const;  // nothing queued and the cable free
    std::size_t queuedPieces() const { return queue_.size(); }

private:
    struct Piece {
        MidiMessage bytes;
        bool first;  // the first piece of its message
    };

    void drain();
    void tick();
    void keepTicking();
    // A refused piece: tells the user at the first refusal, drops the queue once the patience
    // is out.
    void refused(const std::string& why);
    void dropAll(const std::string& what);
    std::size_t messagesQueued() const;

    std::string portName_;
    std::size_t largestPiece_;
    Hand hand_;
    Wait wait_;
    std::deque<Piece> queue_;
    std::int64_t credit_;     // microseconds the cable has been free; negative while a message is on it
    int refusedForMs_ = -1;   // how long the port has refused the first piece; -1 while it takes them
    std::unique_ptr<Timer> timer_;  // made when first needed
};

}  // namespace platform
