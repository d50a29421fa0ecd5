// Reading stored objects out of the simulated instrument through object messages: open, info,
// reads in stretches, data with checksums; and what the editor does with each kind of refusal,
// with a damaged reply and with silence.

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/sections/clock_win.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol/protocol_fixture.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;

constexpr int kSong = sim::kKindSong;
constexpr int kKeyMap = sim::kKindKeyMap;

using test_support::bytes;

ByteBuffer pattern(std::size_t size, int seed) {
    ByteBuffer body;
    for (std::size_t i = 0; i < size; ++i) body.append(static_cast<std::uint8_t>((static_cast<int>(i) * 7 + seed) % 128));
    return body;
}

std::string padded(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

// An object's data as the store holds it: the name as the info reply carried it (NUL padded), then
// the body.
ByteBuffer stored(const std::string& name, const ByteBuffer& body) {
    return test_support::join({bytes(padded(name)), body});
}

class ObjectMessageReadTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
        done = std::make_unique<CompletionTimer>();  // on the test's clock
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        done.reset();
        ProtocolTest::TearDown();
    }

    IOClass& io() { return transport().I_O_I; }
    void attach() { io().PREPARE_CONTROLS(&bar, &label, done->get()); }
    void keep(int kind, int id, const std::string& name, const ByteBuffer& body) {
        instrument().store.objects[{kind, id}] = sim::StoredObject{name, body};
    }
    // Runs the transfer until the instrument has nothing more to say and the close timer had its
    // chance to fire.
    void run() {
        deliver();
        clock.advance(1);
        deliver();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingLabel label;
    RecordingBar bar;
    std::unique_ptr<CompletionTimer> done;
};

TEST_F(ObjectMessageReadTest, ARangeOfSongsIsReadIntoTheStore) {
    transport().Chunk_Size_IN = 128;  // song 3 comes in three stretches
    keep(kSong, 1, "Verse", pattern(40, 1));
    keep(kSong, 3, "Chorus", pattern(300, 3));
    store->Song.write(test_seam::key, 2).PUT(bytes("stale"), bytes(padded("Gone")));
    attach();
    io().REQUEST_ROM_BANK(kSong, 1, 3, 0, 0);
    run();

    EXPECT_EQ(store->Song(1).DATA, stored("Verse", pattern(40, 1)));
    EXPECT_TRUE(store->Song(2).DATA.empty()) << "the instrument has no song 2";
    EXPECT_EQ(store->Song(3).DATA, stored("Chorus", pattern(300, 3)));
    EXPECT_EQ(done->fired, 1);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(bar.maximums, std::vector<int>{2});
    EXPECT_EQ(bar.values, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(label.last(), "Receiving... 0003  Chorus" + std::string(14, ' ') + "--");
}

TEST_F(ObjectMessageReadTest, OneKeyMapAtABankEdgeIsRead) {
    keep(kKeyMap, 128, "Stretch", pattern(2048, 5));  // exactly one full stretch
    attach();
    io().REQUEST_ROM_ONE(kKeyMap, 128, 128, 0, 0);
    run();
    EXPECT_EQ(store->KeyMap(128).DATA, stored("Stretch", pattern(2048, 5)));
    EXPECT_EQ(done->fired, 1);
    // Id 128 travels as number 0 of bank 1.
    const sim::Bytes& open = instrument().received.at(0);
    EXPECT_EQ(sim::at(open, 9), 0);
    EXPECT_EQ(sim::at(open, 10), 1);
}

// A name listing walks the range by opens and info replies alone: no data is read, the stored
// songs take the instrument's names as their bytes came (a control byte too), the progress follows the
// ids, and the transfer ends past the last id.
TEST_F(ObjectMessageReadTest, ANameListingRenamesTheStoredSongsWithProgress) {
    keep(kSong, 1, "Intro", pattern(40, 1));
    keep(kSong, 2, "Bridge\x01", pattern(50, 2));
    keep(kSong, 3, "Coda", pattern(60, 3));
    store->Song.write(test_seam::key, 1).PUT(bytes("body"), bytes(padded("Old")));
    attach();
    io().REQUEST_ROM_BANK_NAME(kSong, 1, 3, 0, 0);
    run();

    EXPECT_EQ(store->Song(1).DATA, stored("Intro", bytes("body")));
    EXPECT_EQ(store->Song(2).Name(), "Bridge\x01");
    EXPECT_EQ(store->Song(3).Name(), "Coda");
    for (const sim::Bytes& m : instrument().received) EXPECT_EQ(sim::at(m, 5), sim::kOpOpen);
    EXPECT_EQ(instrument().received.size(), 3u);
    // The last info reply opens past the range, which ends the transfer and detaches the controls
    // before its progress is shown: the window closes instead.
    EXPECT_EQ(bar.values, (std::vector<int>{0, 1}));
    EXPECT_EQ(label.last(), "Receiving... 0002  Bridge" + std::string(14, ' '));
    EXPECT_EQ(done->fired, 1);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_TRUE(notices.log.notices().empty());
}

// An object larger than a stretch is read in stretches of the set size, the last one holding the
// remainder.
TEST_F(ObjectMessageReadTest, ALongObjectIsReadInStretchesOfTheSetSize) {
    keep(kSong, 9, "Long", pattern(5000, 4));
    attach();
    io().REQUEST_ROM_ONE(kSong, 9, 9, 0, 0);
    run();
    EXPECT_EQ(store->Song(9).DATA, stored("Long", pattern(5000, 4)));
    std::vector<std::pair<int, int>> reads;
    for (const sim::Bytes& m : instrument().received)
        if (sim::at(m, 5) == sim::kOpRead) reads.emplace_back(sim::getGroups(m, 11, 3), sim::getGroups(m, 14, 3));
    EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{0, 2048}, {2048, 2048}, {4096, 904}}));
    EXPECT_EQ(label.last(), "Receiving... 0009  Long" + std::string(16, ' ') + "--");
    EXPECT_EQ(done->fired, 1);
}

struct RefusalCase {
    int reason;
    bool emptied;
    bool told;  // a notice names the reason
};

TEST_F(ObjectMessageReadTest, ARefusalIsHandledByItsReason) {
    const std::vector<RefusalCase> cases{{2, false, true},  {3, true, false}, {4, true, false},
                                         {6, false, true},  {7, false, true},  {10, false, true}};
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE("reason " + std::to_string(c.reason));
        ObjectModule::resetObjectMessages();
        notices.log.clear();
        done->fired = 0;
        keep(kSong, 5, "Live", pattern(30, 9));
        keep(kSong, 6, "Next", pattern(20, 2));
        store->Song.write(test_seam::key, 5).PUT(bytes("mine"), bytes(padded("Mine")));
        store->Song.clear(test_seam::key, 6);
        instrument().faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Refuse, c.reason});
        attach();
        io().REQUEST_ROM_BANK(kSong, 5, 6, 0, 0);
        run();

        EXPECT_EQ(store->Song(5).DATA.empty(), c.emptied);
        if (!c.emptied) {
            EXPECT_EQ(store->Song(5).DATA, stored("Mine", bytes("mine")));
        }
        EXPECT_TRUE(dialogs.messages.empty()) << "received data never opens a box";
        ASSERT_EQ(notices.log.notices().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(notices.log.notices().front().text,
                      "Object ID# 5 was not read: " + ObjectMessages::NackWords(c.reason));
            EXPECT_EQ(notices.log.notices().front().count, 1u);
        }
        // The refused song is skipped and the transfer still reads the next one and ends.
        EXPECT_EQ(store->Song(6).DATA, stored("Next", pattern(20, 2)));
        EXPECT_EQ(done->fired, 1);
    }
}

TEST_F(ObjectMessageReadTest, ADamagedChecksumLeavesTheLocalCopy) {
    keep(kSong, 5, "Live", pattern(30, 9));
    store->Song.write(test_seam::key, 5).PUT(bytes("mine"), bytes(padded("Mine")));
    instrument().faults.set(sim::MessageKind::ObjectRead, {sim::FaultAction::CorruptChecksum});
    attach();
    io().REQUEST_ROM_ONE(kSong, 5, 5, 0, 0);
    run();
    EXPECT_EQ(store->Song(5).DATA, stored("Mine", bytes("mine")));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(notices.log.countOf("Object ID# 5 was not taken: bad checksum"), 1u);
    EXPECT_EQ(done->fired, 1);
}

TEST_F(ObjectMessageReadTest, ALostRequestIsRepeated) {
    keep(kSong, 5, "Live", pattern(30, 9));
    instrument().faults.set(sim::MessageKind::ObjectRead, {sim::FaultAction::Drop});
    io().REQUEST_ROM_ONE(kSong, 5, 5, 0, 0);
    deliver();
    EXPECT_TRUE(store->Song(5).DATA.empty());
    clock.advance(ClockWin::kTimerRRPeriodMs);
    deliver();
    EXPECT_EQ(store->Song(5).DATA, stored("Live", pattern(30, 9)));
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(ObjectMessageReadTest, ASilentInstrumentEndsWithNoAnswer) {
    keep(kSong, 5, "Live", pattern(30, 9));
    instrument().faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Drop, 2, -1, 0, -1});
    attach();
    io().REQUEST_ROM_ONE(kSong, 5, 5, 0, 0);
    for (const int answer : {-1, -1, 0, 1}) {  // once more, then no
        if (answer >= 0) {
            EXPECT_TRUE(dialogs.answerStanding(answer));
        }
        deliver();
        clock.advance(ClockWin::kTimerRRPeriodMs);
    }
    deliver();
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(label.last(), "No answer from the instrument");
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(done->fired, 1);
    EXPECT_EQ(instrument().received.size(), 3u);  // the open, sent again twice
}

// A program's first data piece comes with a byte of bit 7 inside, each time it is asked for (the
// input cuts the SysEx there), or never comes: the question about it comes as ever, and No ends the
// receive without asking for the rest of the range; the end says which of the two it was.
struct FirstPieceRow {
    const char* name;
    sim::FaultAction fault;
    std::string end;
};

void PrintTo(const FirstPieceRow& row, std::ostream* out) { *out << row.name; }

class FirstDataPieceTest : public ObjectMessageReadTest, public ::testing::WithParamInterface<FirstPieceRow> {};

TEST_P(FirstDataPieceTest, ADamagedPieceIsToldApartFromSilence) {
    for (const int id : {1025, 1026}) instrument().store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(id % 100, 2)));
    sim::Fault fault{GetParam().fault};
    fault.times = -1;
    fault.onlyKind = sim::kKindProgram;
    fault.onlyId = 1025;
    instrument().faults.set(sim::MessageKind::ObjectRead, fault);
    attach();
    io().REQUEST_ROM_BANK(sim::kKindProgram, 1025, 1026, 0, 0);
    for (int timeOut = 0; timeOut < 2; ++timeOut) {
        deliver();
        clock.advance(ClockWin::kTimerRRPeriodMs);
    }
    deliver();
    EXPECT_EQ(instrument().faults.seen(sim::MessageKind::ObjectRead), 2) << "the first piece was asked for twice";
    ASSERT_EQ(dialogs.standing(), std::vector<std::string>{"Request object ID# 1025 again?"});
    ASSERT_TRUE(dialogs.answerStanding(1));  // No
    run();
    EXPECT_EQ(label.last(), GetParam().end);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(done->fired, 1);
    EXPECT_TRUE(store->Program(1025).DATA.empty());
    for (const sim::Bytes& m : instrument().received)
        EXPECT_NE(sim::getGroups(m, 9, 2), 1026) << "the rest of the range was asked for";
}

INSTANTIATE_TEST_SUITE_P(
    FirstDataPiece, FirstDataPieceTest,
    ::testing::Values(FirstPieceRow{"Damaged", sim::FaultAction::StatusInside, RequestTransaction::kDamagedAnswerText},
                      FirstPieceRow{"Silent", sim::FaultAction::Drop, RequestTransaction::kNoAnswerText}),
    [](const ::testing::TestParamInfo<FirstPieceRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace protocol_test
