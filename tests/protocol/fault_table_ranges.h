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

#include "model/objects/store/object_store.h"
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

enum class Direction {
    Receive,       // stored objects read one after another into the editor's store
    Send,          // stored objects spooled to the instrument one after another
    WriteReadBack  // an object in edit stored under an id, then read back into the editor's store
};

// How the editor keeps the kind of object a transfer moves.
struct MovedKind {
    int instrumentKind;  // the simulated instrument's object kind
    // The editor's bytes at an id, name first; empty when it holds none.
    std::function<platform::ByteBuffer&(ZR5Class&, int id)> editorData;
    // The bytes of an object (what follows its name) of a seed.
    std::function<platform::ByteBuffer(int seed)> body;
};
MovedKind programs();
MovedKind setups();

// The receive range dialog and the transmit range dialog, shown for the kind (and bank), the
// range typed in when one is given, and started.
std::function<void(RangeBench&)> receiveFrom(int kind, int bank, std::optional<std::pair<int, int>> range);
std::function<void(RangeBench&)> sendFrom(int kind, std::optional<std::pair<int, int>> range);

// An object a send of a file moves: the instrument's kind, the id it goes to, its bytes (name first).
struct SentObject {
    int instrumentKind;
    int id;
    platform::ByteBuffer data;
};

struct RangeTransfer {
    std::string name;
    Direction direction;
    // The ids it moves, in the order it moves them.
    std::vector<int> ids;
    // A receive: the ids the instrument holds (the others are empty slots); a send: the ids the
    // editor holds, which are the ones sent.
    std::set<int> held;
    // The ids the editor holds an object of its own at before a receive (some of them are the
    // instrument's empty slots); the ids beside the range are among them.
    std::set<int> editorHolds;
    // The message that begins each of its objects (a read-back's write and read are two), in
    // order: where the ports go away.
    std::vector<sim::MessageKind> begins;
    std::function<void(RangeBench&)> start;
    // Whether the transfer still runs.
    std::function<bool(RangeBench&)> running;
    MovedKind kind = programs();
    // The messages whose answers all come late in the late rows.
    std::vector<sim::MessageKind> late = {sim::MessageKind::ObjectOpen, sim::MessageKind::ObjectRead};
    // A write: what the instrument holds in edit before it; the rest of the world it needs.
    std::function<void(RangeBench&)> prepare = {};
    // A send of a file's objects (of several kinds, with what they use): each object it sends, in
    // order, read once it has started. Without it a send sends the editor's objects of `kind`.
    std::function<std::vector<SentObject>(RangeBench&)> fileObjects = {};
};

std::vector<RangeTransfer> rangeTransfers();

std::vector<RangeTransfer> rangeWriteTransfers();

std::vector<RangeTransfer> loaderSendTransfers();

// Puts an object of the editor's own at `id` of the store: named "Mine <id>", its bytes of the
// editor's seed.
void putEditorObject(ZR5Class& store, const MovedKind& kind, int id);
// What follows the name of the editor's object at `id`; empty when it holds none.
platform::ByteBuffer editorBody(ZR5Class& store, const MovedKind& kind, int id);

// The bytes of a program (what follows its name), of the seed.
platform::ByteBuffer programBody(int seed);
// The seeds of what the instrument, and the editor before a receive, hold at an id.
int instrumentSeed(int id);
int editorSeed(int id);

}  // namespace protocol_test::range_faults
