#pragma once
// The table of transfers the fault table test runs against each fault of the simulated instrument.
// A transfer moves one thing (a section, an object, a store or a delete) between the editor and the
// instrument; it says how it starts, how its end is reported, and whether the editor's data agree
// with that end. Versions name contents: the editor starts from version 0, the instrument holds
// (or is sent) version 1, and the next transfer moves version 2.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"
#include "support/fakes/spool_progress.h"
#include "support/fakes/transaction_display.h"
#include "support/instrument_effect_chains.h"
#include "support/simulated_instrument.h"

namespace protocol_test::fault_table {

// What the editor reported at the end of a transfer.
struct Ending {
    bool succeeded = false;
    std::string text;  // why it failed, as shown
    int told = 1;      // how many ends were reported
};

// What a transfer reaches of the test's world.
struct Bench {
    sim::SimulatedInstrument& instrument;
    ZR5Class& store;  // the editor's object store
    platform::ScriptedDialogs& dialogs;
    platform::RecordingNotices& notices;
    test_support::RecordingSpoolProgress& progress;
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
    test_support::RecordingResult result;
    std::unique_ptr<platform::Timer> done;  // the caller's completion timer
    std::optional<Ending> ended;            // set by transfers told through a callback
    int version = 0;                        // the version the running transfer moves
    // Runs the event loop, then the clock for ms milliseconds with the loop run after each step.
    std::function<void(int ms)> advance;
    // What a read's clean run of each version left in the editor, and what sat next to its target.
    std::map<int, platform::ByteBuffer> versions;
    std::map<int, std::vector<platform::ByteBuffer>> sectionVersions;  // the same, section by section
    platform::ByteBuffer neighbour;
    std::shared_ptr<void> running;  // what a transfer keeps while it runs (a dialog), gone with the bench
};

// Which answers a transfer's refusals carry: dump-frame error statuses or object-message reasons.
enum class Family { DumpFrame, ObjectMessage };

struct Transfer {
    std::string name;
    sim::MessageKind faulted;  // the message whose answer the fault changes
    Family family;
    // Sets the editor's own data (version 0) and what sits next to it.
    std::function<void(Bench&)> prepare;
    // The instrument holds (for reads and deletes), or the editor is to send (for writes), version v.
    std::function<void(Bench&, int v)> hold;
    std::function<void(Bench&)> start;
    // The end, once the editor has reported one.
    std::function<std::optional<Ending>(Bench&)> ending;
    // What is wrong with the editor's (or the instrument's) data after an end; "" when they agree
    // with it: `before` is the version held before the transfer, `v` the one it moved.
    std::function<std::string(Bench&, const Ending&, int before, int v)> dataProblem;
    // Faults (by their row's name) whose cell shows a fault not mended yet, with why: the cell is
    // skipped with that text.
    std::map<std::string, std::string> knownGaps = {};
    // How many messages of `faulted` a clean run sends: a transfer whose answer comes in several
    // pieces has each fault at its first, a middle and its last piece.
    int pieces = 1;
    // Its requests wait past their repeat time-out (the object reads): answers that all come, late
    // or twice, make it succeed.
    bool waitsForLateAnswers = false;
};

std::vector<Transfer> readTransfers();
std::vector<Transfer> writeTransfers();
std::vector<Transfer> writeBackTransfers();
std::vector<Transfer> boxTransfers();

// Version v of the chain in edit the box operations act on: three boxes, each marked by v.
sim::EffectChain rackChain(int v);
constexpr int kRackChannel = 0;  // the channel whose chains the simulated instrument keeps in edit
constexpr int kRackChain = 33;   // the program's Aux 2 chain

// The end a request transaction told its waiting caller.
std::optional<Ending> resultEnding(const Bench& bench);

}  // namespace protocol_test::fault_table
