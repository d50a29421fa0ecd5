// The transfers that move several stored objects one after another (or write an object and then
// read it back), against the faults that only such a transfer meets: every answer later than the repeat time-out (so that a request goes
// out twice and may be answered twice) while the range holds empty slots among stored programs (or,
// for a send, while it sends), every answer's copy coming apart in time, after the editor's next
// request (over a route the editor learnt as it connected, one it learns only from the transfer's
// copies, and one that doubles only the answers that name what they answer), and the instrument's
// MIDI ports going away at the first, a middle or the last object. The sends include the loaders', which send a file's objects and what they use.
//
// In every cell: each stored object the instrument holds arrives with the instrument's bytes
// (up to the object where the ports went away), an empty slot is emptied in the editor (both
// refusals of an empty slot say the instrument holds no such object), and nothing else changes; a send leaves on the instrument
// what reached it and tells how many did; a write that the instrument took is read back whole, and
// one it did not take, or whose read-back was cut off, leaves the editor's object as it was; a refusal is told in words, never by its internal name;
// the end is told as a success only when everything held arrived; and no question stands after
// the end. When the ports go away the transfer ends at once and says so, asks nothing, and never
// blames a silent instrument.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "codec/object_kinds.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/notices/received_words.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/objects/edit_state.h"
#include "protocol/fault_table_ranges.h"
#include "protocol/protocol_fixture.h"
#include "support/instrument_samples.h"
#include "support/patient_user.h"

namespace protocol_test::range_faults {
namespace {

using sim::Fault;
using sim::FaultAction;

constexpr int kStepMs = 50;
constexpr int kLongestRunMs = 600000;  // a bank of answers that each come late, and far more
constexpr int kSettleMs = 1000;        // the window's close delay, and then some
// Every answer this late: past the repeat time-out, within the answer time-out.
constexpr int kEveryAnswerLateMs = 2000;
// Over a route of copies apart in time: each answer comes kAnswerMs after its request, its copy
// kCopyLagMs after it. The table steps its clock 50 ms at a time and the editor sends its next
// request at the end of a step, so each copy comes after the next request has gone and before that
// request's answer: it could be taken for that answer.
constexpr int kAnswerMs = 20;
constexpr int kCopyLagMs = 40;
// What the notices say of the route (how many times messages arrive, or that they arrive once now)
// tells no failure.
bool routeNote(const std::string& text) {
    return text.find(" from the instrument arrive") != std::string::npos;
}
// The ports' going away is found by the connection check; the transfer ends within this of it.
constexpr int kEndsWithinMs = 2 * MIDI_OSX_Module::kConnectionCheckMs + kStepMs;
// A question whether to ask again stands this long before the user answers it "No".
constexpr int kUserWaitsMs = 2 * sim::kPastTheTimeOutMs;

enum class Where { Nowhere, First, Middle, Last };
// Which of the instrument's messages a second route passes.
enum class Picks { Every, OnlyRefusals, OnlyNameless, OnlyAcknowledgements, OnlyNamed, OnlyData, EveryOther, Under32Bytes };
constexpr int kNoRefusal = -1;  // a transfer that meets no empty slot

struct FaultRow {
    std::string name;
    bool late = false;           // every answer kEveryAnswerLateMs late
    bool twice = false;          // every message of the instrument arrives twice (a doubled route)
    int emptyReason = sim::kNackObjectNotFound;  // the refusal of an empty slot
    Where portsGo = Where::Nowhere;              // the object at which the ports go away
    // A send: the message of one object that the instrument refuses (it has no memory free for it).
    std::optional<sim::MessageKind> refused = std::nullopt;
    Where refusedAt = Where::Nowhere;
    // A receive: every info and data answer names the next id (a refusal names none).
    bool aboutAnother = false;
    // Every message of the instrument arrives twice, the copy kCopyLagMs after its first, when the
    // editor has sent its next request; and whether the editor learnt so as it connected (the
    // identity reply came twice) or learns it only from the transfer's own copies.
    bool copiesApart = false;
    bool learntAtConnect = false;
    // Which messages the second route passes (the others come once), how many routes there are,
    // and whether the route turns single after the connect, before the transfer starts.
    Picks picks = Picks::Every;
    int routes = 2;
    bool turnsSingle = false;
};

// The identity reply, an object's info or a stretch of its data.
bool namesWhatItAnswers(const sim::Bytes& m) {
    if (m.size() > 4 && m.u8(1) == 0x7E && m.u8(3) == 0x06 && m.u8(4) == 0x02) return true;
    return m.size() > 5 && m.u8(4) == 0x5A && (m.u8(5) == sim::kOpInfo || m.u8(5) == sim::kOpData);
}

bool isOp(const sim::Bytes& m, int op) { return m.size() > 5 && m.u8(4) == 0x5A && m.u8(5) == op; }

// What a route that passes some messages a second time picks, as a merger that drops what its
// buffer cannot hold, or a loop that passes only some kinds, does.
struct PickedRoute {
    Picks picks;
    const char* name;
    bool doublesTheIdentityReply;
};
constexpr PickedRoute kPickedRoutes[] = {
    {Picks::OnlyRefusals, "_OnlyRefusalsDoubled", false},
    {Picks::OnlyNameless, "_OnlyAcknowledgementsAndRefusalsDoubled", false},
    {Picks::OnlyAcknowledgements, "_OnlyAcknowledgementsDoubled", false},
    {Picks::OnlyNamed, "_OnlyNamedAnswersDoubled", true},
    {Picks::OnlyData, "_OnlyDataDoubled", false},
    {Picks::EveryOther, "_EveryOtherMessageDoubled", true},
    {Picks::Under32Bytes, "_EveryMessageUnder32BytesDoubled", true},
};

std::function<bool(const sim::Bytes&)> picker(Picks picks) {
    switch (picks) {
    case Picks::Every: return nullptr;
    case Picks::OnlyRefusals: return [](const sim::Bytes& m) { return isOp(m, sim::kOpRefusal); };
    case Picks::OnlyNameless: return [](const sim::Bytes& m) { return isOp(m, sim::kOpRefusal) || isOp(m, sim::kOpDataAck); };
    case Picks::OnlyAcknowledgements: return [](const sim::Bytes& m) { return isOp(m, sim::kOpDataAck); };
    case Picks::OnlyNamed: return namesWhatItAnswers;
    case Picks::OnlyData: return [](const sim::Bytes& m) { return isOp(m, sim::kOpData); };
    case Picks::EveryOther: {
        auto count = std::make_shared<int>(0);
        return [count](const sim::Bytes&) { return (*count)++ % 2 == 0; };
    }
    case Picks::Under32Bytes: return [](const sim::Bytes& m) { return m.size() < 32; };
    }
    return nullptr;
}

// A row of copies apart in time, from a row of its faults.
FaultRow copiesApart(FaultRow row, bool learntAtConnect) {
    row.name += learntAtConnect ? "_CopiesApart" : "_CopiesApartOfAnUnknownRoute";
    row.copiesApart = true;
    row.learntAtConnect = learntAtConnect;
    return row;
}

// The routes that double some messages and not others, three routes (learnt at the connect and
// learnt only from the transfer's copies), and a route that turns single after the connect, each
// a row of the faults of `row`.
std::vector<FaultRow> otherRoutes(const FaultRow& row) {
    std::vector<FaultRow> rows;
    for (const PickedRoute& route : kPickedRoutes) {
        FaultRow picked = copiesApart(row, true);
        picked.name += route.name;
        picked.picks = route.picks;
        rows.push_back(picked);
    }
    for (const bool atConnect : {true, false}) {
        FaultRow three = copiesApart(row, atConnect);
        three.name += "_ThreeRoutes";
        three.routes = 3;
        rows.push_back(three);
    }
    FaultRow single = copiesApart(row, true);
    single.name += "_TurnsSingle";
    single.turnsSingle = true;
    rows.push_back(single);
    return rows;
}

std::vector<FaultRow> receiveFaults() {
    std::vector<FaultRow> rows;
    for (const auto& [reason, name] : {std::pair{sim::kNackBadTypeOrId, "BadTypeOrId"},
                                       std::pair{sim::kNackObjectNotFound, "ObjectNotFound"}}) {
        rows.push_back({std::string("EmptySlotsRefused_") + name, false, false, reason});
        rows.push_back({std::string("EveryAnswerLate_EmptySlotsRefused_") + name, true, false, reason});
        rows.push_back({std::string("EveryAnswerTwice_EmptySlotsRefused_") + name, false, true, reason});
        rows.push_back({std::string("EveryAnswerLateAndTwice_EmptySlotsRefused_") + name, true, true, reason});
        rows.push_back({std::string("EveryAnswerAboutAnotherObject_EmptySlotsRefused_") + name, false, false, reason,
                        Where::Nowhere, std::nullopt, Where::Nowhere, true});
        for (const bool atConnect : {true, false})
            rows.push_back(copiesApart({std::string("EmptySlotsRefused_") + name, false, false, reason}, atConnect));
        for (FaultRow& routed : otherRoutes({std::string("EmptySlotsRefused_") + name, false, false, reason}))
            rows.push_back(std::move(routed));
    }
    return rows;
}

std::vector<FaultRow> portFaults() {
    // The instrument refuses an empty slot as the real one does: a bad type or id.
    return {{"WellBehaved", false, false, sim::kNackBadTypeOrId},
            {"PortsGoAtTheFirstObject", false, false, sim::kNackBadTypeOrId, Where::First},
            {"PortsGoAtAMiddleObject", false, false, sim::kNackBadTypeOrId, Where::Middle},
            {"PortsGoAtTheLastObject", false, false, sim::kNackBadTypeOrId, Where::Last}};
}

// A send: every answer late as well.
std::vector<FaultRow> sendFaults() {
    std::vector<FaultRow> rows = portFaults();
    rows.push_back({"EveryAnswerLate", true, false, sim::kNackBadTypeOrId});
    rows.push_back({"EveryAnswerTwice", false, true, sim::kNackBadTypeOrId});
    rows.push_back({"EveryAnswerLateAndTwice", true, true, sim::kNackBadTypeOrId});
    using sim::MessageKind;
    for (const auto& [kind, message] : {std::pair{MessageKind::ObjectPrepare, "Prepare"},
                                        std::pair{MessageKind::ObjectData, "DataPiece"},
                                        std::pair{MessageKind::ObjectSave, "Save"}}) {
        for (const auto& [where, object] : {std::pair{Where::First, "TheFirst"}, std::pair{Where::Middle, "AMiddle"},
                                            std::pair{Where::Last, "TheLast"}}) {
            const FaultRow refusedHere{std::string(message) + "RefusedAt" + object + "Object", false, false,
                                       sim::kNackBadTypeOrId, Where::Nowhere, kind, where};
            rows.push_back(refusedHere);
            FaultRow twice = refusedHere;
            twice.name += "_EveryAnswerTwice";
            twice.twice = true;
            rows.push_back(twice);
            rows.push_back(copiesApart(refusedHere, true));
            for (FaultRow& routed : otherRoutes(refusedHere)) rows.push_back(std::move(routed));
        }
    }
    rows.push_back(copiesApart({"WellBehaved", false, false, sim::kNackBadTypeOrId}, true));
    return rows;
}

// A write and its read-back: the ports go during the one or the other; every answer late.
std::vector<FaultRow> writeFaults() {
    return {{"WellBehaved", false, false, kNoRefusal},
            {"EveryAnswerLate", true, false, kNoRefusal},
            {"EveryAnswerTwice", false, true, kNoRefusal},
            {"EveryAnswerLateAndTwice", true, true, kNoRefusal},
            copiesApart({"WellBehaved", false, false, kNoRefusal}, true),
            {"PortsGoDuringTheWrite", false, false, kNoRefusal, Where::First},
            {"PortsGoDuringTheReadBack", false, false, kNoRefusal, Where::Last}};
}

struct Cell {
    RangeTransfer transfer;
    FaultRow fault;
};

void PrintTo(const Cell& c, std::ostream* out) { *out << c.transfer.name << " x " << c.fault.name; }

std::vector<Cell> cells() {
    std::vector<Cell> out;
    std::vector<RangeTransfer> transfers = rangeTransfers();
    for (RangeTransfer& t : rangeWriteTransfers()) transfers.push_back(std::move(t));
    for (RangeTransfer& t : loaderSendTransfers()) transfers.push_back(std::move(t));
    for (const RangeTransfer& t : transfers) {
        std::vector<FaultRow> rows = t.direction == Direction::WriteReadBack ? writeFaults()
                                     : t.direction == Direction::Send       ? sendFaults()
                                                                            : portFaults();
        if (t.direction == Direction::Receive) {
            for (FaultRow& r : receiveFaults()) rows.push_back(std::move(r));
        }
        for (const FaultRow& f : rows) out.push_back({t, f});
    }
    return out;
}

// The index among the transfer's objects at which the ports go away, the instrument refuses a send's
// object, or (answering about another object) a receive meets its first stored object; none: past
// the last.
std::size_t goneIndex(const Cell& cell) {
    const std::size_t n = cell.transfer.begins.size();
    if (cell.fault.aboutAnother) {
        const auto& ids = cell.transfer.ids;
        const auto first = std::find_if(ids.begin(), ids.end(), [&](int id) { return cell.transfer.held.contains(id); });
        return static_cast<std::size_t>(first - ids.begin());
    }
    switch (cell.fault.portsGo != Where::Nowhere ? cell.fault.portsGo : cell.fault.refusedAt) {
    case Where::First: return 0;
    case Where::Middle: return n / 2;
    case Where::Last: return n - 1;
    case Where::Nowhere: break;
    }
    return n;
}

// A notice that the instrument was slow tells no failure.
bool slowNote(const std::string& text) {
    const std::string slow = ClockWin::SlowAnswersText(1);
    return text.rfind(slow.substr(0, slow.find(':')), 0) == 0;
}

// What the user was told at the end.
struct Told {
    std::vector<std::string> texts;  // the open window's status line, the notices, the message boxes
    bool success = false;            // the window closed and nothing else told of a problem
};

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += "[" + t + "] ";
    return all;
}

bool anyHas(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&part](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The count a send that stopped tells of the objects that reached the instrument.
std::string reachedCount(std::size_t reached, std::size_t objects) {
    if (reached == 0 && objects == 1) return "The object did not reach the instrument";
    if (reached == 0) return "None of the " + std::to_string(objects) + " objects reached the instrument";
    return std::to_string(reached) + " of " + std::to_string(objects) + " objects reached the instrument";
}

class RangeFaultTableTest : public ProtocolTest, public ::testing::WithParamInterface<Cell> {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
        editState().ZR5OBJ = store.get();
        ports->closeWhenGone();
        bench = std::make_unique<RangeBench>(RangeBench{instrument(), *store, dialogs, notices, {}, {}});
    }
    void TearDown() override {
        bench.reset();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }

    void step() {
        user.look();
        clock.advance(kStepMs);
        deliver();
        if (instrument().gone() && !goneAt) goneAt = clock.now();
    }

    void holdPrograms(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        if (t.prepare) t.prepare(*bench);
        if (t.direction == Direction::Receive) {
            for (const int id : t.held)
                instrument().store.objects[{t.kind.instrumentKind, id}] =
                    sim::StoredObject{"Held " + std::to_string(id), t.kind.body(instrumentSeed(id))};
            for (const int id : t.editorHolds) putEditorObject(t, id);
        } else {
            for (const int id : t.held) putEditorObject(t, id);
        }
        if (cell.fault.emptyReason != kNoRefusal) instrument().absentReason = cell.fault.emptyReason;
    }

    void putEditorObject(const RangeTransfer& t, int id) { range_faults::putEditorObject(*store, t.kind, id); }

    void planFaults(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        instrument().doubledRoute = cell.fault.twice || cell.fault.copiesApart;
        if (cell.fault.copiesApart) {
            instrument().copyLagMs = cell.fault.routes > 2 ? kCopyLagMs / 2 : kCopyLagMs;
            instrument().copies = cell.fault.routes - 1;
            instrument().doubles = picker(cell.fault.picks);
            const Fault soon{.action = FaultAction::Late, .times = -1, .lateMs = kAnswerMs};
            for (const sim::MessageKind kind : t.late) instrument().faults.set(kind, soon);
        }
        if (cell.fault.learntAtConnect) connectAsAtStart(cell.fault);
        if (cell.fault.turnsSingle) instrument().doubledRoute = false;
        if (cell.fault.late) {
            const Fault late{.action = FaultAction::Late, .times = -1, .lateMs = kEveryAnswerLateMs};
            for (const sim::MessageKind kind : t.late) instrument().faults.set(kind, late);
        }
        if (cell.fault.aboutAnother) {
            const Fault other{.action = FaultAction::OtherId, .times = -1};
            for (const sim::MessageKind kind : t.late) instrument().faults.set(kind, other);
        }
        if (cell.fault.portsGo != Where::Nowhere) {
            // The ports go at that object's first message: the earlier objects' messages of its kind pass.
            const auto begins = t.begins.begin() + static_cast<std::ptrdiff_t>(goneIndex(cell));
            const int skip = static_cast<int>(std::count(t.begins.begin(), begins, *begins));
            instrument().faults.set(*begins, Fault{.action = FaultAction::GoAway, .skip = skip});
        }
    }

    // The editor asks the instrument who it is, as it does when it connects, and takes the reply
    // and its copy: the route is known to be doubled before the transfer starts.
    void connectAsAtStart(const FaultRow& fault) {
        MIDI_Module::POLL();
        deliver();
        for (int ms = 0; ms < 2 * kCopyLagMs; ms += kStepMs) step();
        const auto picked = std::find_if(std::begin(kPickedRoutes), std::end(kPickedRoutes),
                                         [&](const PickedRoute& r) { return r.picks == fault.picks; });
        const bool shown = picked == std::end(kPickedRoutes) || picked->doublesTheIdentityReply;
        ASSERT_EQ(transport().routeCopies.times(), shown ? fault.routes : 1)
            << "the identity reply's copies did not show the routes";
        ASSERT_TRUE(MIDI_Module::OnLine());
    }

    // The refusal of one object of a send, planned once the transfer knows what it sends.
    void planRefusal(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        if (!cell.fault.refused) return;
        const std::size_t at = goneIndex(cell);
        sim::Fault refusal{.action = FaultAction::Refuse, .code = sim::kNackNoMemToProcess, .times = 1};
        if (t.fileObjects) {
            const SentObject object = t.fileObjects(*bench).at(at);
            refusal.onlyKind = object.instrumentKind;
            refusal.onlyId = object.id;
        } else {
            refusal.onlyKind = t.kind.instrumentKind;
            refusal.onlyId = t.ids.at(at);
        }
        instrument().faults.set(*cell.fault.refused, refusal);
    }

    // Runs the transfer to its end and lets the window settle.
    void runToEnd(const RangeTransfer& t) {
        for (int ms = 0; ms < kLongestRunMs && t.running(*bench); ms += kStepMs) step();
        endedAt = clock.now();
        for (int ms = 0; ms < kSettleMs; ms += kStepMs) step();
    }

    // What a receive must say it took: the held ids up to where it ended, and the empty ones.
    std::string receivedWords(const Cell& cell) const {
        const RangeTransfer& t = cell.transfer;
        std::vector<int> taken;
        std::vector<int> empty;
        const std::size_t end = std::min(goneIndex(cell), t.ids.size());
        for (std::size_t i = 0; i < end; ++i) (t.held.contains(t.ids[i]) ? taken : empty).push_back(t.ids[i]);
        const auto kind = ObjectKinds::kindOfObjectCode(t.kind.instrumentKind);
        return ReceivedWords::ReceivedText(kind ? ObjectKinds::row(*kind).objects : "objects", taken, empty);
    }

    Told told() const {
        Told out;
        const bool open = bench->view.closed == 0;
        if (open && !bench->view.status.empty()) out.texts.push_back(bench->view.status.back());
        bool problem = open;
        const std::string received =
            GetParam().transfer.direction == Direction::Receive ? receivedWords(GetParam()) : std::string();
        for (const platform::Notice& n : notices.log.notices()) {
            out.texts.push_back(n.text);
            problem = problem || !(slowNote(n.text) || n.text == received || routeNote(n.text));
        }
        for (const std::string& m : dialogs.messages) out.texts.push_back(m);
        out.success = !problem && dialogs.messages.empty();
        return out;
    }

    platform::ByteBuffer editorBody(int id) { return range_faults::editorBody(*store, GetParam().transfer.kind, id); }
    bool editorEmpty(int id) { return GetParam().transfer.kind.editorData(*store, id).empty(); }

    // What is wrong with what the editor took, against what the instrument holds; "" when right.
    std::string receiveProblems(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        const std::size_t gone = goneIndex(cell);
        std::string problems;
        const auto body = [&t](int seed) { return t.kind.body(seed); };
        const auto expectBody = [&](int id, const platform::ByteBuffer& expected, const std::string& what) {
            if (editorBody(id) != expected || editorEmpty(id)) problems += "ID# " + std::to_string(id) + " " + what + "; ";
        };
        const auto expectUnchanged = [&](int id, const std::string& why) {
            if (!t.editorHolds.contains(id)) {
                if (!editorEmpty(id)) problems += "ID# " + std::to_string(id) + " took bytes " + why + "; ";
                return;
            }
            expectBody(id, body(editorSeed(id)), "changed " + why);
        };
        for (std::size_t i = 0; i < t.ids.size(); ++i) {
            const int id = t.ids[i];
            if (i >= gone) {
                expectUnchanged(id, "though the ports had gone");
            } else if (t.held.contains(id)) {
                expectBody(id, body(instrumentSeed(id)), "held on the instrument did not arrive with its bytes");
            } else if (!editorEmpty(id)) {
                // Both refusals of an empty slot say the instrument holds no such object.
                problems += "ID# " + std::to_string(id) + " is empty on the instrument but kept; ";
            }
        }
        for (const int id : {t.ids.front() - 1, t.ids.back() + 1}) expectUnchanged(id, "beside the range");
        return problems;
    }

    // What is wrong with what reached the instrument; "" when right.
    std::string sendProblems(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        if (t.fileObjects) return fileSendProblems(cell);
        const std::size_t gone = goneIndex(cell);
        std::string problems;
        for (std::size_t i = 0; i < t.ids.size(); ++i) {
            const int id = t.ids[i];
            const sim::StoredObject* held = instrument().store.object(t.kind.instrumentKind, id);
            if (i < gone && (!held || held->body != editorBody(id)))
                problems += "ID# " + std::to_string(id) + " did not reach the instrument whole; ";
            if (i >= gone && held) problems += "ID# " + std::to_string(id) + " is on an instrument that had gone; ";
        }
        return problems;
    }

    // A send of a file's objects: each one before the ports went away is on the instrument with the
    // file's bytes and in the editor's store, which takes an object once the instrument saved it;
    // none after it is on the instrument or in the store (which held nothing before).
    std::string fileSendProblems(const Cell& cell) {
        const std::vector<SentObject> sent = cell.transfer.fileObjects(*bench);
        const std::size_t gone = goneIndex(cell);
        std::string problems;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const SentObject& o = sent[i];
            const std::string what = "kind " + std::to_string(o.instrumentKind) + " ID# " + std::to_string(o.id);
            const sim::StoredObject* held = instrument().store.object(o.instrumentKind, o.id);
            const platform::ByteBuffer* stored = storeData(o.instrumentKind, o.id);
            // An algorithm has no name: all its bytes travel.
            const platform::ByteBuffer body =
                o.instrumentKind == sim::kKindAlgorithm ? o.data : sim::slice(o.data, sim::kNameLength);
            if (i < gone) {
                if (!held || held->body != body)
                    problems += what + " did not reach the instrument whole; ";
                if (!stored || *stored != o.data) problems += what + " reached the instrument but not the editor's store; ";
            } else {
                if (held) problems += what + " is on an instrument that had gone; ";
                if (stored && !stored->empty()) problems += what + " is in the editor's store though it never arrived; ";
            }
        }
        return problems;
    }

    // The editor's store's bytes of an object; none when the store holds no such object.
    const platform::ByteBuffer* storeData(int kind, int id) const {
        const auto find = [id](const auto& array) -> const platform::ByteBuffer* {
            return array.contains(id) ? &array[id].DATA : nullptr;
        };
        switch (kind) {
            case sim::kKindSetup: return find(store->Setup);
            case sim::kKindProgram: return find(store->Program);
            case sim::kKindEffectChain: return find(store->FXXChain);
            default: return find(store->Alg);
        }
    }

    // What is wrong after a write and its read-back; "" when right. The instrument holds what it
    // took of the write (for a chain: what it answers a read with); the editor's object is the
    // instrument's only when the read-back came whole, and its own otherwise.
    std::string writeProblems(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        const int id = t.ids.front();
        const sim::StoredObject* held = instrument().store.object(t.kind.instrumentKind, id);
        const bool stored = held && held->name.rfind("Written " + std::to_string(id), 0) == 0;
        std::string problems;
        if (goneIndex(cell) == 0 && stored && t.kind.instrumentKind != sim::kKindEffectChain)
            problems += "stored on an instrument whose ports had gone; ";
        if (goneIndex(cell) > 0 && !stored) problems += "the write did not reach the instrument; ";
        const bool readBack = goneIndex(cell) == t.begins.size();
        if (readBack && (!held || editorBody(id) != held->body)) problems += "the read-back did not bring the instrument's object; ";
        if (!readBack && editorBody(id) != t.kind.body(editorSeed(id))) problems += "the editor's object changed without a read-back; ";
        return problems;
    }

    bool everythingArrived(const Cell& cell) {
        const RangeTransfer& t = cell.transfer;
        if (t.direction == Direction::Send) return goneIndex(cell) == t.ids.size() && sendProblems(cell).empty();
        if (t.direction == Direction::WriteReadBack) return goneIndex(cell) == t.begins.size() && writeProblems(cell).empty();
        return goneIndex(cell) == t.ids.size() &&
               std::all_of(t.held.begin(), t.held.end(),
                           [&](int id) { return editorBody(id) == t.kind.body(instrumentSeed(id)); });
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    std::unique_ptr<RangeBench> bench;
    test_support::PatientUser user{dialogs, clock, kUserWaitsMs, 1};  // "No"
    std::int64_t goneAt = 0;
    std::int64_t endedAt = 0;
};

TEST_P(RangeFaultTableTest, TakesWhatIsHeldAndTellsTheEndInWords) {
    const Cell& cell = GetParam();
    const RangeTransfer& t = cell.transfer;
    holdPrograms(cell);
    planFaults(cell);
    const std::int64_t startedAt = clock.now();
    t.start(*bench);
    planRefusal(cell);
    deliver();
    runToEnd(t);
    ASSERT_FALSE(t.running(*bench)) << "still running after " << (clock.now() - startedAt) << " ms";

    const Told end = told();
    SCOPED_TRACE("told: " + joined(end.texts));
    EXPECT_EQ(dialogs.standing(), std::vector<std::string>{}) << "a question outlived the transfer";
    EXPECT_FALSE(anyHas(end.texts, "Nack_")) << "a refusal told by its internal name";
    if (t.direction == Direction::Receive) {
        EXPECT_TRUE(anyHas(end.texts, receivedWords(cell))) << "did not say what it took: " << receivedWords(cell);
    }
    const std::string problems = t.direction == Direction::Receive ? receiveProblems(cell)
                                 : t.direction == Direction::Send  ? sendProblems(cell)
                                                                   : writeProblems(cell);
    EXPECT_EQ(problems, "");
    if (end.success) {
        EXPECT_TRUE(everythingArrived(cell)) << "told as a success, but not everything held arrived";
    }
    if (cell.fault.aboutAnother && goneIndex(cell) < t.ids.size()) {
        // The stored object's answers name the next id: the receive ends there, after the user
        // declined to ask again, and says which object the instrument answered for.
        const int asked = t.ids[goneIndex(cell)];
        EXPECT_FALSE(end.success) << "told as a success though the instrument answered for another object";
        EXPECT_TRUE(anyHas(end.texts, RequestTransaction::AnsweredForAnotherText(asked + 1, asked)))
            << "did not say which object the instrument answered for";
        return;
    }
    if (cell.fault.refused) {
        EXPECT_FALSE(end.success) << "told as a success though the instrument refused an object";
        EXPECT_TRUE(anyHas(end.texts, "Refused by the instrument: " + ObjectMessages::NackWords(sim::kNackNoMemToProcess)))
            << "did not say the instrument refused it, and why";
        EXPECT_TRUE(anyHas(end.texts, reachedCount(goneIndex(cell), t.ids.size())))
            << "did not count what reached the instrument: " << reachedCount(goneIndex(cell), t.ids.size());
        return;
    }
    if (cell.fault.portsGo == Where::Nowhere) {
        EXPECT_TRUE(end.success) << "everything arrived, but the end was not told as a success";
        return;
    }

    // The ports went away.
    ASSERT_NE(goneAt, 0) << "the instrument never went away";
    EXPECT_FALSE(end.success) << "told as a success by an instrument whose ports went away";
    EXPECT_LE(endedAt - goneAt, kEndsWithinMs) << "the transfer went on after the ports went away";
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{}) << "asked a question of an instrument that went away";
    EXPECT_TRUE(anyHas(end.texts, RequestTransaction::kPortGoneText)) << "did not say that the port went away";
    EXPECT_FALSE(anyHas(end.texts, RequestTransaction::kNoAnswerText)) << "blamed a silent instrument";
    if (t.direction == Direction::Send) {
        EXPECT_TRUE(anyHas(end.texts, reachedCount(goneIndex(cell), t.ids.size())))
            << "did not count what reached the instrument: " << reachedCount(goneIndex(cell), t.ids.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, RangeFaultTableTest, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& tested) {
                             return tested.param.transfer.name + "_" + tested.param.fault.name;
                         });

}  // namespace
}  // namespace protocol_test::range_faults
