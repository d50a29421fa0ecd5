// The simulated instrument of the JACK range transfer test (see range_jack_session.h). It serves
// until the editor sends MIDI Stop, or until it goes away as the editor cued it to (then it closes
// its ports at once), answering late, twice (the copy at once or kCopyLagMs later) or with empty
// slots once the editor cues it; then it checks that the programs of the bank were saved back to it
// in rising order and nothing else, and that each send cued to have a save refused sent no save
// after the refused one.
// Exits 0 when so; 1 otherwise or when neither came in time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "manual_loop.h"
#include "range_jack_session.h"
#include "support/instrument_ports.h"

using namespace range_jack;

namespace {

// F0 07 18 device 5A 21 00 kind(2) id(2) F7: a save of an object.
bool isProgramSave(const sim::Bytes& m, int& id) {
    if (m.size() < 11 || m.u8(1) != sim::kMaker || m.u8(4) != 0x5A || m.u8(5) != sim::kOpSave) return false;
    if (m.u8(7) + 128 * m.u8(8) != 138) return false;
    id = m.u8(9) + 128 * m.u8(10);
    return true;
}

// A cue of the copies part that carries a number: F0 maker `kind` number F7.
std::optional<int> numberedCue(const sim::Bytes& m, std::uint8_t kind) {
    if (m.size() != 5 || m.u8(0) != 0xF0 || m.u8(1) != sim::kTestMaker || m.u8(2) != kind) return std::nullopt;
    return m.u8(3);
}

// One of the editor's cues.
bool isCue(const sim::Bytes& m) {
    for (const sim::Bytes* cue : {&kSlotsCue, &kSlotsTwiceCue, &kSlotsLateTwiceCue, &kRefusedSaveCue, &kSlotsApartCue,
                                  &kRefusedSaveApartCue, &kOnlyRefusalsApartCue, &kThreeRoutesCue, &kGoneCue, &kLateCue,
                                  &kTwiceCue, &kWideCleanCue, &kWideDoubledCue, &kEveryFiveCue})
        if (m == *cue) return true;
    return numberedCue(m, kAckCopiesCueByte) || numberedCue(m, kSaveShapeCueByte);
}

// With no faults, holds `held` of `first` to `last` and refuses the others as a bad type or id (as
// the real instrument refuses an empty slot).
void holdSlots(sim::SimulatedInstrument& instrument, int first, int last, const std::vector<int>& held,
               sim::ProgramMemory (*program)(int)) {
    instrument.faults.clear();
    instrument.absentReason = sim::kNackBadTypeOrId;
    for (int id = first; id <= last; ++id) instrument.store.objects.erase({sim::kKindProgram, id});
    for (int id : held) instrument.store.putProgram(id, program(id));
}

// A cue of the editor, among what came since `seen`, sets the faults of what follows.
void followCues(sim::InstrumentPorts& ports, std::size_t& seen) {
    sim::SimulatedInstrument& instrument = ports.instrument;
    for (; seen < instrument.received.size(); ++seen) {
        const sim::Bytes& m = instrument.received[seen];
        const bool apart = m == kSlotsApartCue || m == kRefusedSaveApartCue || m == kOnlyRefusalsApartCue;
        if (isCue(m)) {
            instrument.doubledRoute = m == kSlotsTwiceCue || m == kSlotsLateTwiceCue || m == kRefusedSaveCue || apart ||
                                      m == kThreeRoutesCue || m == kEveryFiveCue;
            instrument.copyLagMs = apart ? kCopyLagMs : m == kThreeRoutesCue ? kThreeRoutesLagMs : m == kEveryFiveCue ? kEveryFiveLagMs : 0;
            instrument.copies = m == kThreeRoutesCue ? 2 : 1;
            instrument.doubles = nullptr;
            instrument.saveAcknowledgement = sim::SimulatedInstrument::SaveAcknowledgement::IdOnly;
            if (m == kOnlyRefusalsApartCue)
                instrument.doubles = [](const sim::Bytes& r) { return r.size() > 5 && r.u8(4) == 0x5A && r.u8(5) == sim::kOpRefusal; };
        }
        if (const auto shape = numberedCue(m, kSaveShapeCueByte)) {
            instrument.faults.clear();
            instrument.saveAcknowledgement = *shape == 0 ? sim::SimulatedInstrument::SaveAcknowledgement::IdOnly
                                                         : sim::SimulatedInstrument::SaveAcknowledgement::LastPiece;
            continue;
        }
        if (m == kWideCleanCue || m == kWideDoubledCue) {
            instrument.doubledRoute = m == kWideDoubledCue;
            instrument.copyLagMs = kCopyLagMs;
            std::vector<int> held;
            for (int id = kWideFirst; id <= kWideLast; id += 3) held.push_back(id);
            holdSlots(instrument, kWideFirst, kWideLast, held, wideProgram);
            continue;
        }
        if (const auto lag = numberedCue(m, kAckCopiesCueByte)) {
            instrument.doubledRoute = true;
            instrument.copyLagMs = *lag;
            instrument.doubles = [](const sim::Bytes& r) {
                return r.size() > 5 && r.u8(4) == 0x5A && (r.u8(5) == sim::kOpDataAck || r.u8(5) == sim::kOpRefusal);
            };
            instrument.faults.clear();
            instrument.faults.set(sim::MessageKind::ObjectSave, {.action = sim::FaultAction::Refuse,
                                                                 .code = sim::kNackNoMemToProcess,
                                                                 .onlyKind = sim::kKindProgram,
                                                                 .onlyId = kAckSendLast});
            continue;
        }
        if (m == kSlotsApartCue || m == kOnlyRefusalsApartCue || m == kThreeRoutesCue) {
            holdSlots(instrument, kApartFirst, kApartLast, kApartHeld, apartProgram);
            continue;
        }
        if (m == kSlotsCue || m == kSlotsTwiceCue || m == kSlotsLateTwiceCue) {
            holdSlots(instrument, kSlotsFirst, kSlotsLast, kSlotsHeld, slotProgram);
            if (m == kSlotsTwiceCue) continue;
            const sim::Fault late{.action = sim::FaultAction::Late, .times = -1, .lateMs = kSlotsLateMs};
            for (const auto kind : {sim::MessageKind::ObjectOpen, sim::MessageKind::ObjectRead}) instrument.faults.set(kind, late);
            continue;
        }
        if (m == kRefusedSaveCue || m == kRefusedSaveApartCue) {
            instrument.faults.clear();
            instrument.faults.set(sim::MessageKind::ObjectSave, {.action = sim::FaultAction::Refuse,
                                                                 .code = sim::kNackNoMemToProcess,
                                                                 .onlyKind = sim::kKindProgram,
                                                                 .onlyId = kRefusedSave});
            continue;
        }
        if (m == kGoneCue) {
            instrument.faults.clear();
            for (int id = kEightFirst; id <= kEightLast; ++id) instrument.store.putProgram(id, eightProgram(id));
            instrument.faults.set(sim::MessageKind::ObjectOpen, {.action = sim::FaultAction::GoAway, .skip = kGoneAtOpen});
            continue;
        }
        if (m != kLateCue && m != kTwiceCue) continue;
        instrument.faults.clear();
        for (int id = kEightFirst; id <= kEightLast; ++id) instrument.store.putProgram(id, eightProgram(id));
        const sim::Fault fault = m == kLateCue ? sim::Fault{.action = sim::FaultAction::Late, .times = -1, .lateMs = kLateMs}
                                               : sim::Fault{.action = sim::FaultAction::Twice, .times = -1};
        for (const auto kind : {sim::MessageKind::ObjectOpen, sim::MessageKind::ObjectRead}) instrument.faults.set(kind, fault);
    }
}

bool check(bool ok, const char* what) {
    std::printf("instrument: %s: %s\n", what, ok ? "passed" : "FAILED");
    return ok;
}

// The programs saved from the message after `from` up to the next cue, in order.
std::vector<int> savesAfter(const std::vector<sim::Bytes>& received, std::size_t from) {
    std::vector<int> saved;
    for (std::size_t i = from + 1; i < received.size() && !isCue(received[i]); ++i) {
        int id = 0;
        if (isProgramSave(received[i], id)) saved.push_back(id);
    }
    return saved;
}

// Each send cued to have the save of kRefusedSave refused sent the programs before it once each,
// in rising order, then that save, and nothing after it.
bool sendsStoppedAtTheRefusal(const std::vector<sim::Bytes>& received) {
    bool stopped = true;
    int sends = 0;
    for (std::size_t i = 0; i < received.size(); ++i) {
        if (received[i] != kRefusedSaveCue && received[i] != kRefusedSaveApartCue) continue;
        ++sends;
        const std::vector<int> saved = savesAfter(received, i);
        std::string ids;
        for (int id : saved) ids += " " + std::to_string(id);
        std::printf("instrument: saves after the %s cue:%s\n", received[i] == kRefusedSaveCue ? "refused-save" : "refused-save-apart",
                    ids.c_str());
        const bool rising = std::adjacent_find(saved.begin(), saved.end(), std::greater_equal<int>()) == saved.end();
        stopped = stopped && rising && !saved.empty() && saved.back() == kRefusedSave;
    }
    return stopped && sends == 2;
}

}  // namespace

int main() {
    jack_editor::ManualLoop loop;
    const auto client = platform::makeRtMidiClient(sim::kInstrumentClient, platform::MidiApi::Jack);
    if (!client->available()) {
        std::printf("instrument: FAILED: no JACK MIDI: %s\n", client->status().c_str());
        return 1;
    }
    sim::InstrumentPorts ports(*client);
    for (int id : kBankPrograms) ports.instrument.store.putProgram(id, bankProgram(id));
    ports.instrument.store.objects[{sim::kKindSong, kSilentSong}] = sim::StoredObject{"Jack Song", sim::Bytes(150)};
    // Every open after those of the bank receive is lost.
    ports.instrument.faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Drop, 2, -1, kBankSize, -1});

    const auto& received = ports.instrument.received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(400);
    const auto stopped = [&] { return !received.empty() && received.back() == kStop; };
    std::size_t seen = 0;
    while (!stopped() && !ports.instrument.gone() && std::chrono::steady_clock::now() < deadline) {
        loop.turn();
        followCues(ports, seen);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Gone, as cued: its ports leave the JACK graph now, while the editor still receives.
    if (ports.instrument.gone()) ports.close();
    std::printf("instrument: %zu messages received, %zu answered\n", received.size(), ports.instrument.answers.size());
    if (!check(stopped() || ports.instrument.gone(), "the editor said stop, or cued the instrument to go away")) return 1;

    // The copies part (copies_jack_test.sh) sends no bank: each of its sends saved the sixteen
    // programs in rising order, once each; over doubled acknowledgements the last one's save was
    // refused, and nothing followed it.
    if (std::find(received.begin(), received.end(), kRefusedSaveCue) == received.end()) {
        std::vector<int> expected;
        for (int id = kAckSendFirst; id <= kAckSendLast; ++id) expected.push_back(id);
        int sends = 0;
        bool passed = true;
        for (std::size_t i = 0; i < received.size(); ++i) {
            if (!numberedCue(received[i], kAckCopiesCueByte) && !numberedCue(received[i], kSaveShapeCueByte)) continue;
            ++sends;
            const bool saved = savesAfter(received, i) == expected;
            std::printf("instrument: the send after cue %d %d saved the sixteen: %s\n", received[i].u8(2), received[i].u8(3),
                        saved ? "yes" : "no");
            passed = passed && saved;
        }
        const std::size_t expectedSends = kAckCopyLagsMs.size() + 2;
        passed = check(passed && sends == static_cast<int>(expectedSends), "each send saved the sixteen and stopped at the refused save");
        std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
        return passed ? 0 : 1;
    }
    // The saves of the first send of the bank: those before the refused-save cue.
    std::vector<int> saved;
    for (const sim::Bytes& m : received) {
        if (m == kRefusedSaveCue) break;
        int id = 0;
        if (isProgramSave(m, id)) saved.push_back(id);
    }
    bool passed = check(saved == kBankPrograms, "the bank's programs were saved back in rising order");
    for (int id : kBankPrograms) {
        const auto program = ports.instrument.store.program(id);
        passed = passed && program.has_value();
    }
    passed = check(passed, "the instrument holds them") && passed;
    passed = check(sendsStoppedAtTheRefusal(received), "both sends with a refused save stopped at it") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
