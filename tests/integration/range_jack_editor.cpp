// The editor's side of the JACK range transfer test (see range_jack_session.h): the receive and
// transmit dialogs' logic over the editor's own MIDI start-up, object-message engine and send
// spool, against the simulated instrument in another process. Exits 0 when every step passed. With
// --probe it only tells, by its exit status, whether a JACK server answers.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/open_window_views.h"
#include "codec/object_kinds.h"
#include "jack_editor.h"
#include "jack_editor_midi.h"
#include "manual_loop_session.h"
#include "midi/ports/midi_status.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "midi/ports/route_copies.h"
#include "platform/notices/notices.h"
#include "support/instrument_objects.h"
#include "range_jack_session.h"
#include "support/write_seam.h"
#include "ui/range/range_dialog_view.h"
#include "ui/range/range_receive.h"
#include "ui/range/range_transmit.h"

using namespace range_jack;
using jack_editor::check;

namespace {

constexpr auto kPatience = std::chrono::seconds(90);
constexpr int kNoMoreAnswer = 1;    // do not ask the silent instrument once more

// The sentence of the MIDI status and the notices while every message arrives twice.
constexpr const char* kTwiceWords =
    "Every message from the instrument arrives twice: two routes connect it to the editor's input.";

// Records the notices, and counts over the whole run those that say every message arrives twice
// (the steps clear the log).
class RunNotices : public platform::RecordingNotices {
public:
    void add(const std::string& text) override {
        twiceTold += text == kTwiceWords ? 1 : 0;
        RecordingNotices::add(text);
    }
    int twiceTold = 0;
};

class Session : public jack_editor::ManualLoopSession {
public:
    Session() : ManualLoopSession(kPatience) { platform::setNotices(&notices_); }
    ~Session() { platform::setNotices(nullptr); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    RunNotices& notices() { return notices_; }

private:
    RunNotices notices_;
};

// What a dialog showed.
class ShownDialog : public RangeDialogView {
public:
    void SetStatus(const std::string& text) override { status = text; }
    void SetBarMaximum(int maximum) override { this->maximum = maximum; }
    void SetBarValue(int value) override {
        steps += value == this->value + 1 ? 1 : 0;
        this->value = value;
    }
    void CloseWindow() override { closed = true; }
    std::string status;
    int maximum = 0;
    int value = 0;
    int steps = 0;  // values that went one up from the one before
    bool closed = false;
};

bool receiveBank(Session& session, ZR5Class& store) {
    ShownDialog shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    dialog.Start();
    session.runUntil([&] { return shown.closed; });
    bool all = true;
    for (int id : kBankPrograms) all = all && !store.Program(id).DATA.empty();
    bool passed = check(shown.closed, "the receive ends and the dialog closes");
    passed = check(all && store.Program(kBankPrograms.front() + 1).DATA.empty(), "the store holds the bank's programs") &&
             passed;
    passed = check(shown.maximum == kBankSize - 1 && shown.value == shown.maximum, "the progress runs to the bank's end") &&
             passed;
    return check(shown.status.rfind("Receiving... 1152", 0) == 0, "the status names the last id") && passed;
}

bool transmitBank(Session& session) {
    ShownDialog shown;
    RangeTransmit::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    dialog.StartSending();
    session.runUntil([&] { return shown.closed; });
    bool passed = check(session.dialogs().questions.empty(), "the transmit starts without a question");
    passed = check(shown.closed && !transport().SendSpoolON, "the send ends and the dialog closes") && passed;
    return check(shown.maximum > 0 && shown.steps == shown.maximum, "every acknowledgement sent the next message") &&
           passed;
}

// How long an answer already on its way takes to arrive, and then some.
constexpr int kAnswersSettleMs = 500;

bool receiveFromSilence(Session& session, ZR5Class& store) {
    store.Song.write(test_seam::key, kSilentSong).PUT(platform::ByteBuffer(150), platform::ByteBuffer::fromString("Mine"));
    const platform::ByteBuffer before = store.Song(kSilentSong).DATA;
    ShownDialog shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(405, 0);
    dialog.FromChanged(std::to_string(kSilentSong));
    dialog.ToChanged(std::to_string(kSilentSong));
    dialog.Start();
    session.runUntil([&] {
        session.dialogs().answerStanding(kNoMoreAnswer);
        return shown.status == RequestTransaction::kNoAnswerText && !transport().I_O_I.Receive_ON;
    });
    bool passed = check(shown.status == RequestTransaction::kNoAnswerText, "a dropped reply ends with no answer");
    passed = check(store.Song(kSilentSong).DATA == before, "the store keeps what it had") && passed;
    return check(!shown.closed, "the dialog stays open with the text") && passed;
}

// Eight programs from an instrument cued to answer late or twice: all eight are taken, the dialog
// closes, no question stands (none is answered here: each must go by itself), the notices say what
// was taken, and at most the one notice besides that the instrument was slow remains.
bool receiveEight(Session& session, ZR5Class& store, const sim::Bytes& cue, const char* how) {
    for (int id = kEightFirst; id <= kEightLast; ++id) store.Program.write(test_seam::key, id).DATA.clear();
    session.notices().log.clear();
    if (transport().outport) transport().outport->send(cue);
    jack_editor::runFor(session, std::chrono::milliseconds(300));  // the cue is taken before the opens come
    ShownDialog shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    dialog.FromChanged(std::to_string(kEightFirst));
    dialog.ToChanged(std::to_string(kEightLast));
    dialog.Start();
    session.runUntil([&] { return shown.closed; });
    // The answers to the last repeats still come: a late one at most kLateMs after its repeat, a
    // doubled one at once.
    jack_editor::runFor(session, std::chrono::milliseconds(cue == kLateCue ? kLateMs + kAnswersSettleMs : kAnswersSettleMs));
    int taken = 0;
    for (int id = kEightFirst; id <= kEightLast; ++id) taken += store.Program(id).DATA.empty() ? 0 : 1;
    std::printf("editor: %s: %d of 8 taken, %zu questions asked\n", how, taken, session.dialogs().questions.size());
    for (const platform::Notice& notice : session.notices().log.notices())
        std::printf("editor: %s: notice: %s\n", how, notice.text.c_str());
    std::size_t others = 0;
    bool saysWhatCame = false;
    for (const platform::Notice& notice : session.notices().log.notices()) {
        const bool received = notice.text == "Received 8 programs: 1025-1032.";
        saysWhatCame = saysWhatCame || received;
        others += received ? 0 : 1;
    }
    bool passed = check(shown.closed && taken == 8, "8 of 8 programs taken and the dialog closed");
    passed = check(session.dialogs().standing().empty(), "no question left standing") && passed;
    passed = check(saysWhatCame, "the notices say what the receive took") && passed;
    return check(others <= 1, "at most one notice besides") && passed;
}

// Sends a cue to the instrument and gives it time to be taken before the opens come.
void cue(Session& session, const sim::Bytes& message) {
    if (transport().outport) transport().outport->send(message);
    jack_editor::runFor(session, std::chrono::milliseconds(300));
}

// Receives `first` to `last` through the receive dialog; answers its window once the engine has
// stopped and the close delay has passed. `eachTurn`, where given, looks at the editor at every turn
// of the loop while the receive runs.
void receiveRange(Session& session, ShownDialog& shown, int first, int last, bool answerQuestions,
                  const std::function<void()>& eachTurn = {}) {
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(3, 0);
    dialog.FromChanged(std::to_string(first));
    dialog.ToChanged(std::to_string(last));
    dialog.Start();
    // A question is left to stand a while (an answer may still withdraw it), then answered "No"
    // when answerQuestions.
    auto asked = std::chrono::steady_clock::now();
    std::size_t questions = session.dialogs().questions.size();
    session.runUntil([&] {
        if (eachTurn) eachTurn();
        const auto now = std::chrono::steady_clock::now();
        if (session.dialogs().questions.size() != questions) {
            questions = session.dialogs().questions.size();
            asked = now;
        } else if (answerQuestions && now - asked > std::chrono::seconds(5)) {
            session.dialogs().answerStanding(kNoMoreAnswer);
        }
        return !transport().I_O_I.Receive_ON;
    });
    jack_editor::runFor(session, std::chrono::milliseconds(2 * RangeReceive::kCloseDelayMs));
}

// What follows a program's name; nothing for a program without data.
sim::Bytes bodyOf(const platform::ByteBuffer& data) {
    return data.size() <= sim::kNameLength ? sim::Bytes() : sim::slice(data, sim::kNameLength);
}

// What a transfer told: the dialog's status line, then the notices.
struct Told {
    std::vector<std::string> texts;
    bool has(const std::string& part) const {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
};

Told toldBy(Session& session, const std::string& status) {
    Told told{{status}};
    for (const platform::Notice& notice : session.notices().log.notices()) told.texts.push_back(notice.text);
    return told;
}

bool toldOnlySlowness(Session& session) {
    for (const platform::Notice& notice : session.notices().log.notices())
        if (notice.text.rfind("The instrument answered slowly", 0) != 0) return false;
    return session.dialogs().messages.empty();
}

// What the notices say the receive of the slots took.
constexpr const char* kSlotsReceived = "Received 2 programs: 1034, 1036. 2 IDs are empty on the instrument.";

// Programs 1033 to 1036 of which the instrument holds 1034 and 1036, the empty slots refused as a
// bad type or id, every answer late, twice, or late and twice: both stored ones arrive with the
// instrument's bytes, the empty ones are empty, no question stands, the notices say what was taken,
// and the end is a success only when nothing was lost.
bool receiveSlots(Session& session, ZR5Class& store, const sim::Bytes& how, const char* name) {
    for (int id = kSlotsFirst; id <= kSlotsLast; ++id) store.Program.write(test_seam::key, id).DATA.clear();
    session.notices().log.clear();
    cue(session, how);
    ShownDialog shown;
    receiveRange(session, shown, kSlotsFirst, kSlotsLast, false);
    jack_editor::runFor(session, std::chrono::milliseconds(kSlotsLateMs + kAnswersSettleMs));  // the late answers still come
    bool arrived = true;
    for (int id : kSlotsHeld) {
        const bool same = bodyOf(store.Program(id).DATA) == bodyOf(slotProgram(id).bytes());
        std::printf("editor: slots %s: ID# %d %s\n", name, id, same ? "arrived" : "did not arrive");
        arrived = arrived && same;
    }
    bool saysWhatCame = false;
    for (const platform::Notice& notice : session.notices().log.notices()) {
        std::printf("editor: slots %s: notice: %s\n", name, notice.text.c_str());
        saysWhatCame = saysWhatCame || notice.text == kSlotsReceived;
    }
    std::printf("editor: slots %s: status \"%s\", window %s\n", name, shown.status.c_str(), shown.closed ? "closed" : "open");
    bool passed = check(arrived, "the stored programs 1034 and 1036 arrive with the instrument's bytes");
    passed = check(store.Program(kSlotsFirst).DATA.empty() && store.Program(kSlotsFirst + 2).DATA.empty(),
                   "the empty slots 1033 and 1035 stay empty") &&
             passed;
    passed = check(session.dialogs().standing().empty(), "no question left standing") && passed;
    passed = check(saysWhatCame, "the notices say what the receive took") && passed;
    const bool toldSuccess = shown.closed && toldOnlySlowness(session);
    return check(!toldSuccess || arrived, "a success is told only when nothing was lost") && passed;
}

bool statusSaysTwice() { return MIDI_OSX_Module::midiStatus().find(kTwiceWords) != std::string::npos; }

// The instrument cued to send each copy kCopyLagMs after its first; the editor connects again as it
// does at start (it asks the instrument who it is) and learns from the reply's copy that the route
// delivers every message twice: the MIDI status says so. The notices said so when the run first
// learnt it (the receive of every answer twice), and say it not again.
bool connectOverCopiesApart(Session& session, const sim::Bytes& how) {
    cue(session, how);
    MIDI_Module::POLL();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    session.runUntil([&] { return editState().offline || std::chrono::steady_clock::now() > end; });
    // The reply's copy comes; the notices say the route once its copies have all had time to come.
    jack_editor::runFor(session, std::chrono::milliseconds(kCopyLagMs + kAnswersSettleMs + RouteCopies::kOwedMs));
    std::printf("editor: connected again: the notices said %d times in the run that every message arrives twice\n",
                session.notices().twiceTold);
    bool passed = check(editState().offline, "connected again over the route whose copies come 50 ms apart");
    passed = check(statusSaysTwice(), "the MIDI status says that every message arrives twice") && passed;
    return check(session.notices().twiceTold == 1, "the notices have said so once in the run, not again at this connect") &&
           passed;
}

// Programs of the editor's own at kApartFirst to kApartLast, unlike the instrument's.
sim::ProgramMemory editorsOwnProgram(int id) { return sim::ProgramMemory(sim::sampleProgram(id % 100 + 40, 1)); }

// What the notices say the receive over that route took.
constexpr const char* kApartReceived = "Received 3 programs: 1154, 1157, 1160. 5 IDs are empty on the instrument.";

// Programs 1153 to 1160 over a route whose copies come 50 ms after their first, learnt at connect,
// so that the copy of an empty slot's refusal comes after the next open has gone: the editor holds
// programs of its own at every id, the instrument holds 1154, 1157 and 1160. The three arrive with
// the instrument's bytes in place of the editor's, which are never emptied on the way; the five
// empty ones are told empty and emptied; the dialog closes with no question standing; the notices
// say what was taken.
bool receiveEightOverTheRoute(Session& session, ZR5Class& store, const char* name);

bool receiveSlotsApart(Session& session, ZR5Class& store) {
    for (int id = kApartFirst; id <= kApartLast; ++id) store.Program.write(test_seam::key, id).DATA = editorsOwnProgram(id).bytes();
    session.notices().log.clear();
    const bool connected = connectOverCopiesApart(session, kSlotsApartCue);
    return receiveEightOverTheRoute(session, store, "slots apart") && connected;
}

// The editor connects again as at start over the route `how` cues.
void connectAgain(Session& session, const sim::Bytes& how) {
    cue(session, how);
    MIDI_Module::POLL();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    session.runUntil([&] { return editState().offline || std::chrono::steady_clock::now() > end; });
    jack_editor::runFor(session, std::chrono::milliseconds(2 * kCopyLagMs + kAnswersSettleMs));  // the reply's copies come
}

// The same over a route that passes only the refusals again (nothing shows it at the connect), the
// editor holding the three from a clean receive and programs of its own at the others: the refusal
// copies that come as the next program's answer are found out by that program's info, so the three
// are taken and kept and never emptied, the five empty ones are told empty.
bool receiveOverOnlyRefusalsDoubled(Session& session, ZR5Class& store) {
    for (int id = kApartFirst; id <= kApartLast; ++id) store.Program.write(test_seam::key, id).DATA = editorsOwnProgram(id).bytes();
    for (int id : kApartHeld) store.Program.write(test_seam::key, id).DATA = apartProgram(id).bytes();
    connectAgain(session, kOnlyRefusalsApartCue);
    session.notices().log.clear();
    return receiveEightOverTheRoute(session, store, "only refusals doubled");
}

// The same over three routes, learnt at the connect from the identity reply's two copies: the
// notices say three times, once, never twice, and the words count each program once.
bool receiveOverThreeRoutes(Session& session, ZR5Class& store) {
    for (int id = kApartFirst; id <= kApartLast; ++id) store.Program.write(test_seam::key, id).DATA = editorsOwnProgram(id).bytes();
    session.notices().log.clear();
    connectAgain(session, kThreeRoutesCue);
    bool passed = receiveEightOverTheRoute(session, store, "three routes");
    jack_editor::runFor(session, std::chrono::milliseconds(RouteCopies::kOwedMs + kAnswersSettleMs));  // the route is told
    int three = 0;
    int twice = 0;
    for (const platform::Notice& notice : session.notices().log.notices()) {
        three += notice.text.find("arrives three times") != std::string::npos ? 1 : 0;
        twice += notice.text.find("arrives twice") != std::string::npos ? 1 : 0;
    }
    std::printf("editor: three routes: told three times %d, twice %d\n", three, twice);
    return check(three == 1 && twice == 0, "the notices say once that every message arrives three times") && passed;
}

// The receive of kApartFirst to kApartLast over the route cued last.
bool receiveEightOverTheRoute(Session& session, ZR5Class& store, const char* name) {
    bool passed = true;
    std::vector<int> emptied;  // stored ids whose copy in the editor was empty at some turn
    ShownDialog shown;
    receiveRange(session, shown, kApartFirst, kApartLast, false, [&] {
        for (int id : kApartHeld)
            if (store.Program(id).DATA.empty() && std::find(emptied.begin(), emptied.end(), id) == emptied.end())
                emptied.push_back(id);
    });
    jack_editor::runFor(session, std::chrono::milliseconds(kCopyLagMs + kAnswersSettleMs));  // the last copies come
    bool arrived = true;
    for (int id : kApartHeld) {
        const bool same = bodyOf(store.Program(id).DATA) == bodyOf(apartProgram(id).bytes());
        std::printf("editor: %s: ID# %d %s\n", name, id, same ? "arrived" : "did not arrive");
        arrived = arrived && same;
    }
    bool emptyOnesEmpty = true;
    for (int id = kApartFirst; id <= kApartLast; ++id)
        if (std::find(kApartHeld.begin(), kApartHeld.end(), id) == kApartHeld.end())
            emptyOnesEmpty = emptyOnesEmpty && store.Program(id).DATA.empty();
    for (int id : emptied) std::printf("editor: %s: the editor's copy of ID# %d was emptied\n", name, id);
    bool saysWhatCame = false;
    for (const platform::Notice& notice : session.notices().log.notices()) {
        std::printf("editor: %s: notice: %s\n", name, notice.text.c_str());
        saysWhatCame = saysWhatCame || notice.text == kApartReceived;
    }
    std::printf("editor: %s: status \"%s\", window %s\n", name, shown.status.c_str(), shown.closed ? "closed" : "open");
    passed = check(arrived, "the stored programs 1154, 1157 and 1160 arrive with the instrument's bytes") && passed;
    passed = check(emptied.empty(), "the editor's copies of them are replaced, never emptied") && passed;
    passed = check(emptyOnesEmpty, "the five empty ones are emptied in the editor") && passed;
    passed = check(shown.closed && session.dialogs().standing().empty(), "the dialog closes and no question stands") && passed;
    return check(saysWhatCame, std::string("the notices say \"") + kApartReceived + "\"") && passed;
}

// The user programs sent again over a doubled route, the save of 1100 among them refused: the send
// stops at it, says the instrument refused it and why, and counts what reached the instrument.
bool sendWithARefusedSave(Session& session, ZR5Class& store, const char* name) {
    // The send takes every user program the editor holds, in rising order; those before the refused
    // one reach the instrument.
    int held = 0;
    int before = 0;
    for (int id = Loader_declar::Bank_USER_Prg_start(); id <= Loader_declar::Bank_USER_Prg_end(); ++id) {
        if (store.Program(id).DATA.empty()) continue;
        ++held;
        before += id < kRefusedSave ? 1 : 0;
    }
    const std::string reached = std::to_string(before) + " of " + std::to_string(held) +
                                " objects reached the instrument before the transfer stopped";
    session.notices().log.clear();
    ShownDialog shown;
    RangeTransmit::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    dialog.StartSending();
    session.runUntil([&] { return !transport().SendSpoolON; });
    jack_editor::runFor(session, std::chrono::milliseconds(kAnswersSettleMs));
    const Told told = toldBy(session, shown.status);
    const auto says = [&told](const std::string& text) { return told.has(text); };
    for (const std::string& t : told.texts) std::printf("editor: %s: told: %s\n", name, t.c_str());
    bool passed = check(says("Refused by the instrument: the instrument has no memory free for it"),
                        "the send says the instrument refused the save, and why");
    return check(says(reached), "it counts what reached the instrument: " + reached) && passed;
}

// The 64 slots of four-layer programs, read in pieces of 300 bytes, over the route `how` cues (the
// editor connects again as at start): every stored one arrives with the instrument's bytes, the
// empty ones are empty, no question stands. Answers how long the receive took.
bool receiveWide(Session& session, ZR5Class& store, const sim::Bytes& how, const char* name, long long& tookMs) {
    for (int id = kWideFirst; id <= kWideLast; ++id) store.Program.write(test_seam::key, id).DATA.clear();
    connectAgain(session, how);
    session.notices().log.clear();
    const int pieces = transport().Chunk_Size_IN;
    transport().Chunk_Size_IN = kWidePieceBytes;
    ShownDialog shown;
    const auto start = std::chrono::steady_clock::now();
    receiveRange(session, shown, kWideFirst, kWideLast, false);
    tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    transport().Chunk_Size_IN = pieces;
    int taken = 0;
    int held = 0;
    bool emptyOnesEmpty = true;
    for (int id = kWideFirst; id <= kWideLast; ++id) {
        const bool stored = (id - kWideFirst) % 3 == 0;
        held += stored ? 1 : 0;
        if (stored) taken += bodyOf(store.Program(id).DATA) == bodyOf(wideProgram(id).bytes()) ? 1 : 0;
        if (!stored) emptyOnesEmpty = emptyOnesEmpty && store.Program(id).DATA.empty();
    }
    for (const platform::Notice& notice : session.notices().log.notices())
        std::printf("editor: %s: notice: %s\n", name, notice.text.c_str());
    std::printf("editor: %s: %d of %d taken in %lld ms, window %s\n", name, taken, held, tookMs, shown.closed ? "closed" : "open");
    bool passed = check(taken == held, "every stored program of the 64 slots arrives with the instrument's bytes");
    passed = check(emptyOnesEmpty, "the empty slots stay empty") && passed;
    return check(shown.closed && session.dialogs().standing().empty(), "the dialog closes and no question stands") && passed;
}

// The 64 slots over a clean route, then over one that passes every message twice 50 ms apart: the
// doubled receive is at most kWideSlowerAtMost times as slow.
bool receiveWideCleanAndDoubled(Session& session, ZR5Class& store) {
    long long clean = 0;
    long long doubled = 0;
    bool passed = receiveWide(session, store, kWideCleanCue, "64 slots, clean route", clean);
    passed = receiveWide(session, store, kWideDoubledCue, "64 slots, every message twice 50 ms apart", doubled) && passed;
    std::printf("editor: 64 slots: clean %lld ms, doubled %lld ms (%.2f times)\n", clean, doubled,
                clean > 0 ? static_cast<double>(doubled) / static_cast<double>(clean) : 0.0);
    return check(static_cast<double>(doubled) <= kWideSlowerAtMost * static_cast<double>(clean),
                 "the doubled receive takes at most 2.5 times the clean one") &&
           passed;
}

// The sixteen programs sent from the transmit dialog over the route `how` cues; what it told, and
// how long it took.
Told sendSixteen(Session& session, ZR5Class& store, const sim::Bytes& how, ShownDialog& shown, long long& tookMs) {
    for (int id = kAckSendFirst; id <= kAckSendLast; ++id) store.Program.write(test_seam::key, id).DATA = wideProgram(id).bytes();
    connectAgain(session, how);
    session.notices().log.clear();
    RangeTransmit::Dialog dialog(shown);
    dialog.ShowMe(3, kBank);
    dialog.FromChanged(std::to_string(kAckSendFirst));
    dialog.ToChanged(std::to_string(kAckSendLast));
    const auto start = std::chrono::steady_clock::now();
    dialog.StartSending();
    session.runUntil([&] { return !transport().SendSpoolON; });
    tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    jack_editor::runFor(session, std::chrono::milliseconds(kAnswersSettleMs));
    return toldBy(session, shown.status);
}

// Sixteen programs sent over a route that passes the acknowledgements and refusals again, each copy
// 10, 18, 24, 28 and 30 ms behind its first, the instrument refusing the last one's save: each send
// is not told as a success, says the instrument refused the save and why, and counts the fifteen
// that reached it.
bool sendOverDoubledAcknowledgements(Session& session, ZR5Class& store) {
    bool passed = true;
    for (const int lag : kAckCopyLagsMs) {
        ShownDialog shown;
        long long took = 0;
        const Told told = sendSixteen(session, store, ackCopiesCue(lag), shown, took);
        const std::string name = "acknowledgements doubled " + std::to_string(lag) + " ms behind";
        for (const std::string& t : told.texts) std::printf("editor: %s: told: %s\n", name.c_str(), t.c_str());
        const int sent = kAckSendLast - kAckSendFirst + 1;
        const std::string reached = std::to_string(sent - 1) + " of " + std::to_string(sent) +
                                    " objects reached the instrument before the transfer stopped";
        passed = check(!shown.closed, name + ": the window stays open: a refused save is not told as a success") && passed;
        passed = check(told.has("Refused by the instrument: the instrument has no memory free for it"),
                       name + ": the send says the instrument refused the save, and why") &&
                 passed;
        passed = check(told.has(reached), name + ": it counts what reached the instrument: " + reached) && passed;
    }
    return passed;
}

// The sixteen sent over a clean route to an instrument that acknowledges a save with what names
// the object only, then to one that repeats the last piece's acknowledgement: both done, the second
// within 1.5 times the first's time.
bool sendToASaveShapedInstrument(Session& session, ZR5Class& store) {
    long long plain = 0;
    long long shaped = 0;
    ShownDialog first;
    ShownDialog second;
    (void)sendSixteen(session, store, saveShapeCue(0), first, plain);
    (void)sendSixteen(session, store, saveShapeCue(1), second, shaped);
    std::printf("editor: sixteen sent, clean route: save acknowledged by its id %lld ms, with the last piece's bytes %lld ms\n",
                plain, shaped);
    bool passed = check(first.closed && second.closed, "both sends end as done");
    return check(static_cast<double>(shaped) <= kShapedSlowerAtMost * static_cast<double>(plain),
                 "a save acknowledged with the last piece's bytes costs at most 1.5 times the time on a clean route") &&
           passed;
}

// Every message twice 5 ms apart, the identity reply too: from the connect on the bottom bar and
// the notices say that every message arrives twice, never that some do, through a receive too.
bool connectOverEveryMessageTwiceFiveApart(Session& session, ZR5Class& store) {
    for (int id = kApartFirst; id <= kApartLast; ++id) store.Program.write(test_seam::key, id).DATA = editorsOwnProgram(id).bytes();
    session.notices().log.clear();
    cue(session, kSlotsApartCue);  // the slots the receive reads
    connectAgain(session, kEveryFiveCue);
    bool passed = receiveEightOverTheRoute(session, store, "every message twice 5 ms apart");
    jack_editor::runFor(session, std::chrono::milliseconds(RouteCopies::kOwedMs + kAnswersSettleMs));  // the route is told
    bool some = false;
    for (const platform::Notice& notice : session.notices().log.notices()) some = some || notice.text.starts_with("Some messages");
    std::printf("editor: every message twice 5 ms apart: bottom bar \"%s\"\n", transport().routeCopies.words().c_str());
    passed = check(transport().routeCopies.words() == kTwiceWords, "the bottom bar says every message arrives twice") && passed;
    return check(!some, "no notice says that only some messages arrive twice") && passed;
}

// The eight programs again; the instrument's program closes its ports at the open of the fifth:
// the receive ends within a few seconds, says that the port went away, asks nothing, and keeps
// the four that came.
bool receiveUntilTheInstrumentGoes(Session& session, ZR5Class& store) {
    for (int id = kEightFirst; id <= kEightLast; ++id) store.Program.write(test_seam::key, id).DATA.clear();
    session.notices().log.clear();
    const std::size_t questionsBefore = session.dialogs().questions.size();
    cue(session, kGoneCue);
    ShownDialog shown;
    const auto start = std::chrono::steady_clock::now();
    receiveRange(session, shown, kEightFirst, kEightLast, true);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    int kept = 0;
    for (int id = kEightFirst; id < kEightFirst + kGoneAtOpen; ++id)
        kept += bodyOf(store.Program(id).DATA) == bodyOf(eightProgram(id).bytes()) ? 1 : 0;
    const Told told = toldBy(session, shown.closed ? "" : shown.status);
    const auto says = [&told](const std::string& text) { return told.has(text); };
    for (const std::string& t : told.texts) std::printf("editor: gone: told: %s\n", t.c_str());
    std::printf("editor: gone: ended after %lld ms, %d of %d kept\n", static_cast<long long>(took.count()), kept, kGoneAtOpen);
    bool passed = check(took < std::chrono::seconds(4), "the receive ends within a few seconds of the ports going away");
    passed = check(says(RequestTransaction::kPortGoneText), "it says that the instrument's port went away") && passed;
    passed = check(!says(RequestTransaction::kNoAnswerText), "it does not blame a silent instrument") && passed;
    passed = check(session.dialogs().questions.size() == questionsBefore, "it asks nothing") && passed;
    return check(kept == kGoneAtOpen, "the programs that came before are kept") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    Session session;
    if (!jack_editor::openJackClient(kEditorClient)) return 1;
    jack_editor::resetEditor();
    app::installWindowViews();  // as the start-up does: the dialog is the spool's progress while open
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();

    // A receive starts only once the instrument is identified (on line).
    bool passed = jack_editor::startMidi(session) && jack_editor::identify(session);
    // The copies part: a wide receive over a clean and a doubled route, a send over doubled
    // acknowledgements with a refused save (copies_jack_test.sh).
    if (const char* part = std::getenv("RANGE_JACK_PART"); part != nullptr && std::string(part) == "copies") {
        passed = passed && receiveWideCleanAndDoubled(session, *store);
        passed = sendOverDoubledAcknowledgements(session, *store) && passed;
        passed = sendToASaveShapedInstrument(session, *store) && passed;
        passed = connectOverEveryMessageTwiceFiveApart(session, *store) && passed;
        jack_editor::stopInstrument(session);
        editState().ZR5OBJ = nullptr;
        return jack_editor::report(session, passed);
    }
    passed = passed && receiveBank(session, *store);
    passed = passed && transmitBank(session);
    passed = passed && receiveFromSilence(session, *store);
    passed = receiveEight(session, *store, kLateCue, "every answer late") && passed;
    passed = receiveEight(session, *store, kTwiceCue, "every answer twice") && passed;
    passed = receiveSlots(session, *store, kSlotsCue, "late") && passed;
    passed = receiveSlots(session, *store, kSlotsTwiceCue, "twice") && passed;
    passed = receiveSlots(session, *store, kSlotsLateTwiceCue, "late and twice") && passed;
    cue(session, kRefusedSaveCue);  // copies right after their first
    passed = sendWithARefusedSave(session, *store, "refused save") && passed;
    passed = receiveSlotsApart(session, *store) && passed;
    passed = connectOverCopiesApart(session, kRefusedSaveApartCue) && passed;
    passed = sendWithARefusedSave(session, *store, "refused save, copies apart") && passed;
    passed = receiveOverOnlyRefusalsDoubled(session, *store) && passed;
    passed = receiveOverThreeRoutes(session, *store) && passed;
    passed = receiveUntilTheInstrumentGoes(session, *store) && passed;  // last: the instrument is gone

    jack_editor::stopInstrument(session);
    editState().ZR5OBJ = nullptr;
    return jack_editor::report(session, passed);
}
