#pragma once
// The send spool: the queue of complete SysEx messages that whole objects and banks travel in.
// Producers append every message with its caption (shown while it is sent) and an item type (an
// object kind code for the first message of a whole object, a section number, or -1), then start
// the spool.
//
// This is the queue and its life cycle flags. Pacing the messages (one per acknowledgement of the
// instrument), the progress windows, pause and cancel belong to the sending state machine that
// drives this queue; until it runs, Start only records that the queue was started, and the
// acknowledgements are reported to the spool by whoever receives them (tests drive them by hand).
//
// Acknowledgement actions: a producer can ask for an action to run once the instrument has
// acknowledged a given message (for example, mirroring an object into the object store once the
// instrument has saved it). The actions of messages that are never acknowledged (a cancelled or
// failed transfer) never run.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SpoolClass {
public:
    // Start kinds: the transmit list window, the small progress window, the mixed form.
    static constexpr int kStartLarge = 0;
    static constexpr int kStartSmall = 1;
    static constexpr int kStartMixed = 2;

    // Appends one message with its caption and item type; sends nothing. Answers its index.
    int Add(const std::string& message, const std::string& caption, int itemType);

    int Count() const { return static_cast<int>(items_.size()); }
    // Message i, its caption and its item type (i from 0 to Count() - 1; std::out_of_range else).
    const std::string& Item(int index) const { return at(index).message; }
    const std::string& ItemDesc(int index) const { return at(index).caption; }
    int itemType(int index) const { return at(index).itemType; }

    // Starts sending with the given window kind (0, 1 or 2). An empty queue or another kind does
    // nothing. A spool that is already being sent is not restarted: messages added meanwhile go
    // out in their turn. Starting sets Write_Module::SendSpoolON.
    void Start(int kind);
    // The kind the spool was started with; nothing while it has not been started.
    std::optional<int> StartedKind() const { return startedKind_; }
    bool Running() const { return startedKind_.has_value(); }

    // Ends the spool: Write_Module::SendSpoolON is cleared and the queue emptied.
    void Finish();
    // Empties the queue and drops the actions of messages not yet acknowledged.
    void Clear();

    // Runs `action` when the instrument has acknowledged message `index`.
    void OnAcknowledged(int index, std::function<void()> action);
    // The instrument has acknowledged message `index`: its actions run, once.
    void Acknowledged(int index);

private:
    struct Entry {
        std::string message;
        std::string caption;
        int itemType = 0;
    };
    const Entry& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    std::vector<Entry> items_;
    std::optional<int> startedKind_;
    std::map<int, std::vector<std::function<void()>>> onAcknowledged_;
};

namespace Write_Module {

// The current send spool; none until a sender makes one.
extern std::shared_ptr<SpoolClass> SendSpool;
// True from the start of a spool until it ends.
extern bool SendSpoolON;

// The current spool, made (empty) when there is none.
SpoolClass& CurrentSpool();
// Puts a new empty spool in place of the current one. Refused (false, with a message to the user)
// while a spool is being sent, so that a running transfer is never lost half way.
bool NewSpool();
// The text shown when a new transfer is refused because one is still running.
extern const char* const kSpoolBusyText;

// Back to the start-up state: no spool, not sending.
void resetSendSpool();

}  // namespace Write_Module
