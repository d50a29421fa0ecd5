#pragma once
// The queue in front of a MIDI port that sends: it hands the port what the port takes, in the
// order the messages came, and loses nothing it was given.
//
// The MIDI services take what they are handed at once and drop what does not fit: RtMidi's JACK
// output drops, without a word, what the port's buffer for a cycle cannot hold, and ALSA refuses
// a send when its pool is full. A mixer file hands over a thousand controller messages in one go.
// What a port takes is its PortIntake's (port_intake.h): a JACK port gets no more over two cycles
// in a row than its buffer holds for one cycle, ALSA and CoreMIDI everything as it comes.
//
// A message longer than the port takes as one event is cut into pieces of at most the intake's
// largest piece, which follow one another in the queue with nothing between them.
//
// send() hands the port at once what it takes; the rest waits, and a platform timer (timer.h)
// offers it again every intake retryMs() while the queue is not empty.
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
#include "platform/midi/port_intake.h"

namespace platform {

class PacedOutput {
public:
    static constexpr int kRefusalPatienceMs = 2000;
    static constexpr int kFlushLimitMs = 3000;

    // Hands one piece to the port: "" when the port took it, otherwise why it did not.
    using Hand = std::function<std::string(const MidiMessage& piece)>;
    // Waits the given milliseconds while flush() lets the port go on; by default it sleeps.
    using Wait = std::function<void(int milliseconds)>;

    // portName names the port in what the user is told.
    PacedOutput(std::string portName, std::unique_ptr<PortIntake> intake, Hand hand, Wait wait = {});
    ~PacedOutput();
    PacedOutput(const PacedOutput&) = delete;
    PacedOutput& operator=(const PacedOutput&) = delete;

    // Queues the message (an empty one is dropped) and hands the port what it takes now.
    void send(const MidiMessage& message);
    // Hands the port everything queued as it takes it, waiting as it goes, before the port
    // closes; after kFlushLimitMs what is left is dropped and the user is told.
    void flush();
    // Drops everything queued without a word: the service that would carry it is gone.
    void clear();

    bool idle() const { return queue_.empty(); }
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
    std::unique_ptr<PortIntake> intake_;
    Hand hand_;
    Wait wait_;
    std::deque<Piece> queue_;
    int refusedForMs_ = -1;   // how long the port has refused the first piece; -1 while it takes them
    std::unique_ptr<Timer> timer_;  // made when first needed
};

}  // namespace platform
