// The simulated instrument misbehaves as it is told, against real transfers of the editor: a read
// of a program in edit (section requests) and a read of one stored song (object open and read).
// Each case compares what the instrument answered with what a well-behaved instrument holding
// the same objects answers to the same messages.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol/protocol_fixture.h"

namespace protocol_test::misbehaviour {
namespace {

using sim::Bytes;
using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

constexpr int kChannel = 6;  // the program read; channel 7 holds another one
constexpr int kSongId = 3;   // the song read; song 4 is another one

// Selects the request that run() sends, and with it where the faulted answer lies: index 0 for a
// section request, index 1 for a song read, which follows the answer to its open.
enum class Transfer { ProgramInEdit, StoredSong };

// What the instrument did in a case.
struct Outcome {
    std::vector<Bytes> answers;    // what it answered, in order
    // Covers the messages the faulty instrument left unanswered too, so this list can be longer
    // than answers and its indexes can run ahead.
    std::vector<Bytes> wellBehaved;  // what a well-behaved instrument answers to the same messages
    // Both counts are running totals since the transfer began, not the answers of one interval.
    std::size_t byTimeOut = 0;     // answers out when the editor's answer time-out ran out
    std::size_t justAfter = 0;     // answers out 1 ms later
    // Points at the fixture's instrument, so it is valid only while the test runs.
    const sim::SimulatedInstrument* instrument = nullptr;
    int goneCalls = 0;
};

// expect gets the finished Outcome and does its own assertions. It returns void, as the ASSERT
// macros require.
struct Case {
    std::string name;
    Transfer transfer;
    MessageKind kind;
    Fault fault;
    std::function<void(const Outcome&)> expect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

Bytes pattern(std::size_t size, int seed) {
    Bytes body;
    // The modulo keeps each value within 0 to 127, as MIDI data bytes must be. With seed 1 the
    // body runs 1, 6, 11 up to 126 and then goes on at 3.
    for (std::size_t i = 0; i < size; ++i) sim::put(body, (static_cast<int>(i) * 5 + seed) % 128);
    return body;
}

// The message must have at least two bytes, because the unsigned position would wrap below that.
// The closing 0xF7 stays in place.
Bytes withoutByteBeforeEnd(const Bytes& m) { return sim::spliced(m, m.size() - 2, 1, Bytes()); }
Bytes withZerosBeforeEnd(const Bytes& m, std::size_t n) { return sim::spliced(m, m.size() - 1, 0, Bytes(n)); }
// Replaces one byte and keeps the length. For song 3 answered as song 4, changing byte 9 is
// enough: the id takes two groups from there, and so small a number alters only the first.
Bytes withByte(const Bytes& m, std::size_t i, int value) {
    Bytes byte;
    sim::put(byte, value);
    return sim::spliced(m, i, 1, byte);
}
// The reason sits at index 7, just before the closing 0xF7; the other bytes are the same for each
// refusal.
Bytes refusal(int reason) {
    Bytes m;
    for (const int b : {0xF0, sim::kMaker, sim::kFrameModel, 0, 0x5A, sim::kOpRefusal, 0, reason, 0xF7}) sim::put(m, b);
    return m;
}
std::vector<Bytes> firstOf(const std::vector<Bytes>& all, std::size_t n) {
    // The cap keeps the range inside the list, so too few answers make the comparison fail instead
    // of reading past the end.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

std::vector<Case> cases() {
    std::vector<Case> all{
        {"SilentOnce", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::Drop},
         [](const Outcome& o) {
             // The editor opens the song again after its repeat time; that open's answer has the read
             // sent again, which is answered.
             ASSERT_EQ(o.wellBehaved.size(), 4u);
             // The messages are open, read, open, read. The dropped first read leaves out index 1,
             // and the other three answers must be unchanged and in order.
             EXPECT_EQ(o.answers, (std::vector<Bytes>{o.wellBehaved[0], o.wellBehaved[2], o.wellBehaved[3]}));
         }},
        {"SilentFromNowOn", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::Drop, 2, -1, 0, -1},
         [](const Outcome& o) {
             // Every read the editor sends goes unanswered; its opens are answered.
             std::vector<Bytes> opens;
             // Byte 5 holds the operation, which separates the answers to opens from the song data
             // that only the well-behaved instrument sends.
             for (const Bytes& m : o.wellBehaved)
                 if (sim::at(m, 5) == sim::kOpInfo) opens.push_back(m);
             EXPECT_GE(opens.size(), 2u) << "the editor asked again";
             EXPECT_LT(opens.size(), o.wellBehaved.size()) << "a read was sent";
             // Together with the two checks above, this shows that the opens were repeated, that a
             // read was sent, and that no read was answered.
             EXPECT_EQ(o.answers, opens);
         }},
        {"ShortReply", Transfer::ProgramInEdit, MessageKind::SectionRequest, Fault{FaultAction::WrongSize, 2, -1},
         [](const Outcome& o) { EXPECT_EQ(o.answers.at(0), withoutByteBeforeEnd(o.wellBehaved.at(0))); }},
        {"LongReply", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::WrongSize, 2, 2},
         [](const Outcome& o) { EXPECT_EQ(o.answers.at(1), withZerosBeforeEnd(o.wellBehaved.at(1), 2)); }},
        {"CorruptReply", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::CorruptChecksum},
         [](const Outcome& o) {
             const Bytes& good = o.wellBehaved.at(1);
             // The frame ends with a checksum of two groups and then 0xF7, so the checksum starts
             // three bytes from the end: at index 37 in a frame of 40 bytes.
             const std::size_t sum = good.size() - 3;
             Bytes corrupt = sim::slice(good, 0, sum);
             // Raising the sum by one leaves length and data intact, so the checksum alone is
             // wrong.
             sim::putGroups(corrupt, sim::getGroups(good, sum, 2) + 1, 2);
             sim::put(corrupt, 0xF7);
             EXPECT_EQ(o.answers.at(1), corrupt);
         }},
        {"AfterTheTimeOut", Transfer::ProgramInEdit, MessageKind::SectionRequest, Fault{FaultAction::Late},
         [](const Outcome& o) {
             // No answer is out when the time-out itself is reached, and one is a millisecond
             // later, which places the late answer just past the limit.
             EXPECT_EQ(o.byTimeOut, 0u);
             EXPECT_EQ(o.justAfter, 1u);
             EXPECT_EQ(o.answers, std::vector<Bytes>{o.wellBehaved.at(0)});
         }},
        {"Twice", Transfer::ProgramInEdit, MessageKind::SectionRequest, Fault{FaultAction::Twice},
         [](const Outcome& o) {
             // Only the first two answers are compared, so whatever the read goes on to receive
             // does not matter here.
             EXPECT_EQ(firstOf(o.answers, 2), (std::vector<Bytes>{o.wellBehaved.at(0), o.wellBehaved.at(0)}));
         }},
        {"AnotherChannel", Transfer::ProgramInEdit, MessageKind::SectionRequest, Fault{FaultAction::OtherId},
         [](const Outcome& o) { EXPECT_EQ(o.answers.at(0), withByte(o.wellBehaved.at(0), 7, kChannel + 1)); }},
        {"AnotherObjectId", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::OtherId},
         [](const Outcome& o) { EXPECT_EQ(o.answers.at(1), withByte(o.wellBehaved.at(1), 9, kSongId + 1)); }},
        {"UnaskedSection", Transfer::ProgramInEdit, MessageKind::SectionRequest, Fault{FaultAction::Unasked},
         [](const Outcome& o) {
             // The same section of the program in edit of the next channel, then the answer.
             ASSERT_GE(o.answers.size(), 2u);
             // The first ten bytes match the real answer except for the channel at index 7. The
             // rest is not compared byte for byte, since channel 7 holds another program.
             EXPECT_EQ(sim::slice(o.answers[0], 0, 10), sim::slice(withByte(o.wellBehaved.at(0), 7, kChannel + 1), 0, 10));
             EXPECT_EQ(sim::at(o.answers[0], 10), 1) << "section data";
             EXPECT_NE(o.answers[0], o.wellBehaved.at(0));
             EXPECT_EQ(o.answers[1], o.wellBehaved.at(0));
         }},
        {"UnaskedObject", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::Unasked},
         [](const Outcome& o) {
             ASSERT_GE(o.answers.size(), 3u);
             // Index 0 is the answer to the open, so the unasked data comes at 1 and pushes the
             // real answer to 2.
             EXPECT_EQ(sim::at(o.answers[1], 5), sim::kOpData);
             EXPECT_EQ(sim::getGroups(o.answers[1], 9, 2), kSongId + 1);
             // 20 is the length of the body SetUp gives song 4, while song 3 has 30, so the size
             // also tells whose data this is.
             EXPECT_EQ(sim::getGroups(o.answers[1], 14, 3), 20) << "the whole of song 4";
             EXPECT_EQ(o.answers[2], o.wellBehaved.at(1));
         }},
        {"GoesAwayHalfWay", Transfer::StoredSong, MessageKind::ObjectRead, Fault{FaultAction::GoAway},
         [](const Outcome& o) {
             EXPECT_TRUE(o.instrument->gone());
             EXPECT_EQ(o.goneCalls, 1);
             EXPECT_EQ(o.answers, std::vector<Bytes>{o.wellBehaved.at(0)}) << "nothing after the open's info";
             // The instrument goes on recording what it receives after it has gone, which is why
             // the replay can show a repeated read that got no answer.
             EXPECT_GE(o.wellBehaved.size(), 3u) << "the editor read again, unanswered";
         }},
    };
    for (const auto& reason : ObjectMessages::kNackReasons) {
        // The reason's name becomes part of the test name, so it must be unique and made of
        // letters, digits and underscores.
        all.push_back({std::string("Refuses_") + reason.name, Transfer::StoredSong, MessageKind::ObjectRead,
                       Fault{FaultAction::Refuse, reason.code}, [code = reason.code](const Outcome& o) {
                           EXPECT_EQ(o.answers.at(1), refusal(code));
                       }});
    }
    return all;
}

class InstrumentMisbehaviourTest : public ProtocolTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        // The edit state gets a plain pointer to the fixture's objects, so TearDown clears it
        // before they are destroyed.
        editState().ZR5OBJ = objects.get();
        instrument().store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(40, 2));
        // Neighbouring channels and songs get different contents, so an answer for the wrong one
        // cannot pass for the right one.
        instrument().store.editPrograms[kChannel + 1] = sim::ProgramMemory(sim::sampleProgram(41, 1));
        instrument().store.objects[{sim::kKindSong, kSongId}] = sim::StoredObject{"Verse", pattern(30, 1)};
        instrument().store.objects[{sim::kKindSong, kSongId + 1}] = sim::StoredObject{"Other", pattern(20, 2)};
        dialogs.questionAnswers = {1, 1, 1, 1};  // no more repeats when the editor asks
        // Created after the base class is set up and destroyed before it is torn down, so it lives
        // only inside the base fixture's lifetime.
        done = std::make_unique<CompletionTimer>();
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        done.reset();
        ProtocolTest::TearDown();
    }

    Outcome run(const Case& c) {
        Outcome o;
        // The callback refers to the local o, so it is cleared again before run() returns.
        instrument().whenGone = [&o] { ++o.goneCalls; };
        instrument().faults.set(c.kind, c.fault);
        // Copied before the transfer starts, so the well-behaved instrument replays the messages
        // from the same objects.
        const sim::InstrumentStore before = instrument().store;
        if (c.transfer == Transfer::ProgramInEdit) {
            fifo().StartRec(RequestTransaction::kWholeProgram, 0, kChannel, &label, &bar, done->get());
        } else {
            transport().I_O_I.REQUEST_ROM_ONE(sim::kKindSong, kSongId, kSongId, 0, 0);
        }
        deliver();
        // The clock stops exactly at the time-out, then moves on by 1 ms, with the pending
        // messages delivered each time. One longer step would lose the boundary that the
        // late-answer case checks.
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        deliver();
        o.byTimeOut = instrument().answers.size();
        clock.advance(1);
        deliver();
        o.justAfter = instrument().answers.size();
        // Eight more seconds in steps of one, delivering after each, give the editor time to
        // repeat its requests and have them answered.
        for (int i = 0; i < 8; ++i) {
            clock.advance(1000);
            deliver();
        }
        o.answers = instrument().answers;
        o.instrument = &instrument();
        sim::SimulatedInstrument wellBehaved;
        wellBehaved.store = before;
        // The editor's messages are replayed in the order they arrived, with no fault set, so any
        // difference between the two answer lists comes from the fault.
        for (const Bytes& m : instrument().received) wellBehaved.receive(m);
        o.wellBehaved = wellBehaved.answers;
        instrument().whenGone = {};
        return o;
    }

    std::unique_ptr<ZR5Class> objects = std::make_unique<ZR5Class>();
    RecordingLabel label;
    RecordingBar bar;
    std::unique_ptr<CompletionTimer> done;
};

TEST_P(InstrumentMisbehaviourTest, AnswersAsTold) { GetParam().expect(run(GetParam())); }

// cases() runs while the tests are being registered, before any SetUp, so its checks can use only
// constants and the Outcome they are handed.
INSTANTIATE_TEST_SUITE_P(Faults, InstrumentMisbehaviourTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& tested) { return tested.param.name; });

}  // namespace
}  // namespace protocol_test::misbehaviour
