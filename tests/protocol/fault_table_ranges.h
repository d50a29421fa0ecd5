#pragma once
// The transfers of the range fault table: the ones that move several stored programs one after
// another, through the object messages (a receive opens each id in turn and reads what it holds;
// a send spools each one's prepare, data and save). Each is started as the user starts it, from
// its window, and ends there.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/objects/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"
#include "support/simulated_instrument.h"
#include "ui/range/range_dialog_view.h"

namespace protocol_test::range_faults {

// What a range window shows.
class RecordingRangeView : public RangeDialogView {
public:
    void SetStatus(const std::string& text) override { status.push_back(text); }
    void CloseWindow() override { ++closed; }
    std::vector<std::string> status;
    int closed = 0;
};

// What a transfer reaches of the test's world.
struct RangeBench {
    sim::SimulatedInstrument& instrument;
    ZR5Class& store;  // the editor's object store
    platform::ScriptedDialogs& dialogs;
    platform::RecordingNotices& notices;
    RecordingRangeView view;
    std::shared_ptr<void> window;  // the running transfer's window logic, gone with the bench
};

enum class Direction { Receive, Send };

struct RangeTransfer {
    std::string name;
    Direction direction;
    // The ids it moves, in the order it moves them.
    std::vector<int> ids;
    // A receive: the ids the instrument holds (the others are empty slots); a send: the ids the
    // editor holds, which are the ones sent.
    std::set<int> held;
    // The ids the editor holds a program of its own at before a receive (some of them are the
    // instrument's empty slots); the ids beside the range are among them.
    std::set<int> editorHolds;
    // The message that begins each object of the transfer: where the port goes away.
    sim::MessageKind begins;
    std::function<void(RangeBench&)> start;
    // Whether the transfer still runs.
    std::function<bool()> running;
};

std::vector<RangeTransfer> rangeTransfers();

// The bytes of a program (what follows its name), of the seed.
platform::ByteBuffer programBody(int seed);
// The seeds of what the instrument, and the editor before a receive, hold at an id.
int instrumentSeed(int id);
int editorSeed(int id);

}  // namespace protocol_test::range_faults
