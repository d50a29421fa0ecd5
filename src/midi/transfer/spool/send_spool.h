#pragma once
// The send spool: the queue of complete SysEx messages that whole objects and banks travel in, and
// the state machine that sends them one at a time.
//
// Producers append every message with its caption (shown while it is sent) and an item type (an
// object kind code for the first message of a whole object, a section number, or -1), then start
// the spool. Start sends the first message at once; every further message leaves only when the
// instrument has acknowledged the one before. An acknowledgement counts only when it answers the
// message in flight: a dump frame is answered by a reply that repeats its header bytes 4 to 9; an
// object message by a data acknowledge naming the same kind and id (and, for a data message, the
// same offset and size). Other acknowledgements change nothing.
//
// The receive side hands replies over while Write_Module::SendSpoolON is true: the dump-family
// acknowledgements and error codes through Write_Module::SpoolAcknowledged and SpoolError (the
// defaults of ReceiveHooks::AcknowledgementHandlers), the object-message receiver its data
// acknowledges and refusals through Write_Module::SpoolObjectReply, and the inbound router what it
// took for copies through Write_Module::SpoolTakenForCopy (an answer may say what an earlier one
// said, and a route may double some messages and not others: acknowledgement_reading.h).
//
// The spool counts as complete only when its last message has been acknowledged. A message that
// gets no answer within RequestTransaction::kAnswerTimeoutMs ends the transfer with
// "No answer from the instrument" in the status line (after an error reply for that message the
// error line stays instead). The transmit dialog then stays open (Halted) and says, as the notice
// channel does, that reason and which whole objects reached the instrument (HaltedText); the small
// progress window, which has no control to close it by, closes, and the notice channel tells why
// (kSpoolStoppedText and the status line). Either way the spool is idle again and the next
// transfer can start. The user can pause, resume and cancel.
//
// Acknowledgement work: when message i is acknowledged, the program's model takes the dump it
// carried (an edit buffer section or a stored effect chain, see spool_model_update.h), and the
// actions producers attached to message i run (for example, mirroring an object into the object
// store once the instrument has saved it). Messages never acknowledged (a cancelled or failed
// transfer) change neither the model nor the store. An answer that may yet prove the copy of an
// earlier one (acknowledgement_reading.h) lets the next message leave, but its work waits until
// it stands: the refusal that shows it a copy stops the transfer at its message.
//
// The progress window of a running spool is reached through SpoolProgress, which windows implement
// and attach to the change hub; with none attached the transfer runs without a display.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "model/views/spool_progress.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace platform {
class Timer;
}

class SpoolClass {
public:
    // Start kinds: the transmit dialog, the small progress window, the transmit dialog without its
    // range fields.
    static constexpr int kStartLarge = SpoolStart::kLarge;
    static constexpr int kStartSmall = SpoolStart::kSmall;
    static constexpr int kStartMixed = SpoolStart::kMixed;

    SpoolClass();
    ~SpoolClass();
    SpoolClass(const SpoolClass&) = delete;
    SpoolClass& operator=(const SpoolClass&) = delete;

    // Appends one message with its caption and item type; sends nothing. Answers its index.
    int Add(const platform::ByteBuffer& message, const std::string& caption, int itemType);

    int Count() const { return static_cast<int>(items_.size()); }
    // Message i, its caption and its item type (i from 0 to Count() - 1; std::out_of_range else).
    const platform::ByteBuffer& Item(int index) const { return at(index).message; }
    const std::string& ItemDesc(int index) const { return at(index).caption; }
    int itemType(int index) const { return at(index).itemType; }

    // Starts sending with the given window kind (0, 1 or 2): Write_Module::SendSpoolON is set, the
    // window opens and message 0 leaves. An empty queue or another kind does nothing. A spool that
    // has been started is not restarted: messages added meanwhile go out in their turn. Off line
    // (MIDI_Module::OnLine() false) nothing leaves: the queue is emptied at once, the off-line text
    // (MIDI_OSX_Module::offLineText) becomes the status and the halted text and goes to the notice
    // channel, and a transmit dialog (kinds 0 and 2) is told Halted; no window opens.
    void Start(int kind);
    // The kind the spool was started with, while it is being sent.
    std::optional<int> StartedKind() const { return startedKind_; }
    // True from Start until the transfer ends (complete, cancelled or failed).
    bool Running() const { return startedKind_.has_value(); }
    // True while a requested pause is in force: nothing is in flight and nothing is sent.
    bool Paused() const { return paused_; }
    // Index of the next message to send.
    int Pointer() const { return pointer_; }
    // The message sent and not yet acknowledged, if any.
    std::optional<int> InFlight() const { return inFlight_; }
    // The last status line shown.
    const std::string& Status() const { return status_; }
    // Once the transfer has stopped unfinished in the transmit dialog: why, and which whole objects
    // reached the instrument, in one text (the notice channel has it too). Empty before.
    const std::string& HaltedText() const { return haltedText_; }

    // --- replies of the instrument -----------------------------------------------------------------
    // An acknowledgement of the dump family (status 0). When it answers the message in flight, that
    // message's acknowledgement work runs and the next message leaves (or the spool completes).
    void Acknowledge(const platform::ByteBuffer& reply);
    // A message of the object-message family: a data acknowledge is taken as Acknowledge takes a
    // dump-family one; a refusal of the message in flight is shown in the status line and the spool
    // advances no further. Other object messages change nothing.
    void ObjectReply(const platform::ByteBuffer& message);
    // An error code of the dump family: the status line shows "Error  ID#" id " D: " ... " F: "
    // status. The spool does not advance; an acknowledgement may still follow.
    void ZR5ERRORMESS(const platform::ByteBuffer& reply);
    // A message the inbound router took for a copy (the route delivers every message more than
    // once). When it is the answer of the message in flight after all (acknowledgement_reading.h), it is taken
    // as Acknowledge takes one; when that cannot be known yet, the answer time-out decides.
    void TakenForCopy(const platform::ByteBuffer& message);

    // --- the user --------------------------------------------------------------------------------
    // The Stop button: the next acknowledgement sends nothing, and the spool waits for Contin.
    void Stop();
    // Resumes a paused spool: the pause ends and the next message leaves.
    void Contin();
    // The Cancel button or the window closed by the user while the spool is being sent: the
    // transfer ends at once and the window closes; the acknowledgement of the message in flight is
    // ignored; the user is told which whole objects reached the instrument. Nothing happens when the
    // spool is not being sent.
    void Cancel();

    // Stops the transfer under way for `reason` (say, the instrument's port went away), as an
    // unanswered message does: the window says why and which whole objects reached the
    // instrument. Nothing happens when the spool is not being sent.
    void Halt(const std::string& reason);

    // Ends the spool: Write_Module::SendSpoolON is cleared, the queue emptied and the window closed.
    void Finish();
    // Empties the queue (and drops the actions of messages not yet acknowledged). The spool is no
    // longer being sent; Write_Module::SendSpoolON is left as it is.
    void Clear();

    // Which whole objects of the queue (a message whose item type is an object kind code begins one;
    // it ends before the next such message) had every message acknowledged, as a sentence naming
    // them (object messages by their ids, in ranges; dump frames by their captions), and the object
    // in flight by its caption; empty when the queue holds no whole object. A cancelled or failed
    // transfer tells it the user (send_spool_reached.cpp).
    std::string ReachedText() const;
    // Runs `action` when the instrument has acknowledged message `index`.
    void OnAcknowledged(int index, std::function<void()> action);
    // The instrument has acknowledged message `index`: its actions run, once.
    void Acknowledged(int index);

private:
    struct Entry {
        platform::ByteBuffer message;
        std::string caption;
        int itemType = 0;
    };
    const Entry& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    void Send();
    void refuseOffLine(int kind);
    void sendItem(int index);
    void answerTaken(const platform::ByteBuffer& answer);
    void messageAnswered(int index);
    void answerWork(int index);
    // The answer of message `unconfirmed_` may yet prove a copy (send_spool_unconfirmed.cpp).
    void confirmEarlier();
    void standUnconfirmed();
    void awaitConfirmation();
    void confirmationDue();
    void refusedUnconfirmed(const platform::ByteBuffer& message);
    void timedOut();
    void watchHeld();
    void heldDecided();
    void takeHeldAnswer();
    void takeHeld(const platform::ByteBuffer& heldBack, bool takenForCopy);
    // What the arrival reading made of a reply to the message in flight is done.
    void act(SendReply reply, const platform::ByteBuffer& message);
    void end();
    void showStatus(const std::string& text);
    void tellReached() const;

    std::vector<Entry> items_;
    std::optional<int> startedKind_;
    int pointer_ = 0;
    std::optional<int> inFlight_;
    bool pause_ = false;            // pause requested
    bool paused_ = false;           // pause in force
    std::string status_;
    std::string haltedText_;
    std::unique_ptr<platform::Timer> answerTimer_;
    std::unique_ptr<platform::Timer> heldTimer_;  // when an arrival held back is decided (watchHeld)
    // The message whose answer may yet prove an earlier answer's copy: its acknowledgement work
    // waits until a later message is answered, or, for the last one, until confirmTimer_ fires.
    std::optional<int> unconfirmed_;
    std::unique_ptr<platform::Timer> confirmTimer_;
    std::map<int, std::vector<std::function<void()>>> onAcknowledged_;
};

namespace Write_Module {

// The current spool, made (empty) when there is none.
SpoolClass& CurrentSpool();
// Puts a new empty spool in place of the current one. Refused (kSpoolBusyText, for the caller to
// tell) while a spool is being sent, so that a running transfer is never lost half way.
platform::Outcome NewSpool();
// The text shown when a new transfer is refused because one is still running.
extern const char* const kSpoolBusyText;
// The notice of a transfer with the small progress window that stopped unfinished, before its
// status line: "The transfer to the instrument stopped: " (then, say, "No answer from the instrument").
extern const char* const kSpoolStoppedText;

// The replies the receive side hands to the current spool while it is being sent (through the
// entries of protocol/spool_reply_entries.h); anything else changes nothing. A dump-family
// acknowledgement, error code, and an object message.
void SpoolAcknowledged(const platform::ByteBuffer& reply);
void SpoolError(const platform::ByteBuffer& reply);
void SpoolObjectReply(const platform::ByteBuffer& message);
// A message the inbound router took for a copy while the spool is being sent.
void SpoolTakenForCopy(const platform::ByteBuffer& message);

// The progress window that running spools show: the one attached to the change hub, else one that
// shows nothing.
SpoolProgress& spoolProgress();

}  // namespace Write_Module
