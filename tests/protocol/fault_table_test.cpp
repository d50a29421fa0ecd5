// Every transfer of the protocol layer against every fault of the simulated instrument: it loses
// the message, answers within or after the time-out, twice, short, long, with a bad checksum,
// about another object, sends another object first, refuses with each status or reason it has, or
// goes away. A transfer whose answer comes in several pieces meets each fault at its first, a
// middle and its last piece. In every cell the transfer ends and says so once; a failure says why
// in whole words (a refusal by what its reason means); no question of it stands after its end; the editor
// keeps what it had for what did not arrive and takes nothing it was not sent; and the next
// transfer of the same kind, started at once while the stale answers of the first still come in,
// moves its own data. Answers that all come, twice or after the time-out, leave at most one
// notice.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "model/objects/edit_state.h"
#include "protocol/fault_table.h"
#include "protocol/protocol_fixture.h"
#include "support/patient_user.h"

namespace protocol_test::fault_table {
namespace {

using sim::Fault;
using sim::FaultAction;

constexpr int kStepMs = 50;
constexpr int kLongestRunMs = 40000;  // far beyond every time-out and repeat the editor has
constexpr int kReleaseMs = 500;       // a held answer comes this long after its message
// The user leaves a standing question (whether to ask the instrument again) this long, longer
// than a late answer takes, before answering it "No".
constexpr int kUserWaitsMs = 2 * sim::kPastTheTimeOutMs;

// Every answer this late: past the object requests' repeat time-out, within the others' answer time-out.
constexpr int kEveryAnswerLateMs = 2000;

struct FaultRow {
    std::string name;
    Fault fault;
};

// A fault with times 0 never applies: the instrument behaves.
std::vector<FaultRow> commonFaults() {
    return {
        {"WellBehaved", Fault{FaultAction::Drop, 2, -1, 0, 0}},
        {"SilentOnce", Fault{FaultAction::Drop}},
        {"SilentFromNowOn", Fault{FaultAction::Drop, 2, -1, 0, -1}},
        {"AnswersWithinTheTimeOut", Fault{FaultAction::Delay}},
        {"AnswersAfterTheTimeOut", Fault{FaultAction::Late}},
        {"EveryAnswerLate", Fault{.action = FaultAction::Late, .times = -1, .lateMs = kEveryAnswerLateMs}},
        {"AnswersTwice", Fault{FaultAction::Twice}},
        {"ShortAnswer", Fault{FaultAction::WrongSize, 2, -1}},
        {"LongAnswer", Fault{FaultAction::WrongSize, 2, 2}},
        {"BadChecksum", Fault{FaultAction::CorruptChecksum}},
        {"AnswersAnotherId", Fault{FaultAction::OtherId}},
        {"SendsAnotherObjectFirst", Fault{FaultAction::Unasked}},
        {"GoesAway", Fault{FaultAction::GoAway}},
    };
}

std::vector<FaultRow> refusals(Family family) {
    std::vector<FaultRow> out;
    if (family == Family::DumpFrame) {
        for (const auto& [code, name] : {std::pair{sim::kErrorNoObject, "NoObject"}, std::pair{sim::kErrorBadSection, "BadSection"},
                                         std::pair{sim::kErrorNotServed, "NotServed"}}) {
            out.push_back({std::string("ErrorStatus") + std::to_string(code) + name, Fault{FaultAction::Refuse, code}});
        }
        return out;
    }
    for (const auto& reason : ObjectMessages::kNackReasons)
        out.push_back({std::string("Refused_") + reason.name, Fault{FaultAction::Refuse, reason.code}});
    return out;
}

struct Cell {
    Transfer transfer;
    FaultRow fault;
};

// The answers all come, if twice or late: they leave at most one notice.
bool everyAnswerComes(const FaultRow& row) {
    return row.fault.action == FaultAction::Late || row.fault.action == FaultAction::Twice;
}

// The fault at the first piece, and for an answer in several pieces also at a middle and the last.
std::vector<FaultRow> atEachPiece(const FaultRow& row, int pieces) {
    std::vector<FaultRow> out{row};
    if (pieces <= 1 || row.fault.times == 0) return out;
    for (const auto& [where, skip] : {std::pair{"_AtAMiddlePiece", pieces / 2}, std::pair{"_AtTheLastPiece", pieces - 1}}) {
        FaultRow moved = row;
        moved.name += where;
        moved.fault.skip = skip;
        out.push_back(moved);
    }
    return out;
}

void PrintTo(const Cell& c, std::ostream* out) { *out << c.transfer.name << " x " << c.fault.name; }

std::vector<Cell> cells() {
    std::vector<Transfer> transfers = readTransfers();
    for (auto* more : {&writeTransfers, &writeBackTransfers, &boxTransfers})
        for (Transfer& t : (*more)()) transfers.push_back(std::move(t));
    std::vector<Cell> out;
    for (const Transfer& t : transfers) {
        std::vector<FaultRow> faults = commonFaults();
        for (FaultRow& r : refusals(t.family)) faults.push_back(std::move(r));
        for (const FaultRow& f : faults)
            for (const FaultRow& placed : atEachPiece(f, t.pieces)) out.push_back({t, placed});
    }
    return out;
}

// A failure's text says why in words, whole: a refusal by its reason's own name or its status line.
void expectWhyInWords(const Ending& end, const Cell& cell) {
    if (end.succeeded) return;
    const std::string& text = end.text;
    EXPECT_FALSE(text.empty()) << "a failure without a text";
    EXPECT_EQ(text.find("reason"), std::string::npos) << text;
    EXPECT_EQ(text.find("\xE2\x80\xA6"), std::string::npos) << "cut: " << text;
    if (cell.fault.fault.action == FaultAction::OtherId && cell.transfer.family == Family::ObjectMessage) {
        EXPECT_NE(text.find("answered for object ID# "), std::string::npos) << "not said that another object answered: " << text;
    }
    if (cell.fault.fault.action != FaultAction::Refuse) return;
    if (cell.transfer.family == Family::ObjectMessage) {
        // A refusal is told in the words of the message it refuses: a request for an object, or a send of one.
        const sim::MessageKind refused = cell.transfer.faulted;
        const bool sends = refused == sim::MessageKind::ObjectPrepare || refused == sim::MessageKind::ObjectData ||
                           refused == sim::MessageKind::ObjectSave;
        const int code = cell.fault.fault.code;
        EXPECT_NE(text.find(sends ? ObjectMessages::NackWordsOfSend(code) : ObjectMessages::NackWords(code)), std::string::npos)
            << text;
    } else {
        EXPECT_NE(text.find("Error  ID#"), std::string::npos) << text;
    }
}

class FaultTableTest : public ProtocolTest, public ::testing::WithParamInterface<Cell> {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
        editState().ZR5OBJ = store.get();
        bench = std::make_unique<Bench>(Bench{instrument(), *store, dialogs, notices, progress, {}, {}, {}, completion(), {}, 0,
                                              [this](int ms) { advance(ms); }, {}, {}, {}, {}});
        changeHub().attach<SpoolProgress>(&progress);
    }
    void TearDown() override {
        changeHub().detach<SpoolProgress>(&progress);
        bench.reset();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }

    static std::unique_ptr<platform::Timer> completion() {
        std::unique_ptr<platform::Timer> timer = platform::makeTimer();
        timer->setPeriod(1);
        timer->setAction([] {});
        return timer;
    }

    void advance(int ms) {
        deliver();
        for (int done = 0; done < ms; done += kStepMs) {
            // Asked whether to delete, the user says yes; a question whether to ask the instrument
            // again stands until its answer comes, or the user tires of it.
            if (dialogs.questionAnswers.empty()) dialogs.questionAnswers.push_back(1);
            user.look();
            clock.advance(std::min(kStepMs, ms - done));
            deliver();
        }
    }


    // Runs until the transfer reports its end (a held answer is released after kReleaseMs).
    std::optional<Ending> runToEnd(const Transfer& t, bool releaseHeld) {
        for (int ms = 0; ms <= kLongestRunMs; ms += kStepMs) {
            if (std::optional<Ending> end = t.ending(*bench)) return end;
            if (releaseHeld && ms == kReleaseMs) instrument().releaseDelayed();
            advance(kStepMs);
        }
        return t.ending(*bench);
    }

    std::optional<Ending> runOnce(const Transfer& t, int v, const Fault& fault) {
        bench->version = v;
        bench->ended.reset();
        bench->result.ends.clear();
        t.hold(*bench, v);
        instrument().faults.clear();
        instrument().faults.set(t.faulted, fault);
        t.start(*bench);
        return runToEnd(t, fault.action == FaultAction::Delay);
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    test_support::RecordingSpoolProgress progress;
    std::unique_ptr<Bench> bench;
    test_support::PatientUser user{dialogs, clock, kUserWaitsMs, 1};  // "No"
};

TEST_P(FaultTableTest, EndsSaysWhyAndKeepsWhatDidNotArrive) {
    const Cell& cell = GetParam();
    const Transfer& t = cell.transfer;
    if (const auto gap = t.knownGaps.find(cell.fault.name); gap != t.knownGaps.end()) GTEST_SKIP() << gap->second;
    ASSERT_NO_FATAL_FAILURE(t.prepare(*bench));

    const std::optional<Ending> first = runOnce(t, 1, cell.fault.fault);
    ASSERT_TRUE(first) << "no end reported";
    EXPECT_EQ(first->told, 1) << "the end was told more than once";
    EXPECT_EQ(dialogs.standing(), std::vector<std::string>{}) << "a question outlived the transfer";
    if (everyAnswerComes(cell.fault) && t.waitsForLateAnswers) {
        EXPECT_TRUE(first->succeeded) << "answers that all came did not make it: " << first->text;
    }
    if (everyAnswerComes(cell.fault)) {
        EXPECT_LE(notices.log.notices().size(), 1u) << "more than one notice: " << notices.log.notices().front().text;
    }
    expectWhyInWords(*first, cell);
    EXPECT_EQ(t.dataProblem(*bench, *first, 0, 1), "");
    if (cell.fault.name == "WellBehaved") {
        EXPECT_TRUE(first->succeeded) << first->text;
    }

    // The next transfer of the kind starts at once; its own first answer is held back, so that
    // the stale answers of the first transfer come in while it waits.
    const int before = first->succeeded ? 1 : 0;
    const bool gone = instrument().gone();
    const std::optional<Ending> next = runOnce(t, 2, Fault{FaultAction::Delay});
    ASSERT_TRUE(next) << "the next transfer reported no end";
    expectWhyInWords(*next, cell);
    if (gone) {
        EXPECT_FALSE(next->succeeded) << "told a success by an instrument that went away";
        return;
    }
    EXPECT_TRUE(next->succeeded) << "the next transfer failed: " << next->text;
    EXPECT_EQ(t.dataProblem(*bench, *next, before, 2), "");
    // Whatever still comes in takes nothing.
    advance(kLongestRunMs / 4);
    EXPECT_EQ(t.dataProblem(*bench, *next, before, 2), "") << "after the stale answers";
    const std::optional<Ending> last = t.ending(*bench);
    EXPECT_EQ(last ? last->told : 0, 1) << "the end was told more than once";
}

INSTANTIATE_TEST_SUITE_P(Cells, FaultTableTest, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& tested) {
                             return tested.param.transfer.name + "_" + tested.param.fault.name;
                         });

}  // namespace
}  // namespace protocol_test::fault_table
