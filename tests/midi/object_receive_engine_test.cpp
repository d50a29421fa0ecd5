// The receiving side of the object-message engine: routing by op, refusals by reason, the checks
// a data reply passes before it is taken, assembly of an object read in stretches, and the
// repeat time-out of unanswered requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "midi/ports/route_copies.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transfer/sections/clock_win.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/fakes/transaction_display.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

constexpr int kSong = 112;

using test_support::bytes;
using test_support::repeated;
using test_support::join;

void groups(ByteBuffer& m, long v, int count) {
    for (int g = 0; g < count; ++g) m.append(static_cast<std::uint8_t>((v >> (7 * g)) & 0x7F));
}

ByteBuffer head(int op) { return bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, op, 0x00}); }

ByteBuffer info(int kind, int id, long size, const std::string& name) {
    ByteBuffer m = head(0x05);
    groups(m, kind, 2);
    groups(m, id, 2);
    groups(m, size, 3);
    m.append(0x00);
    ByteBuffer field = bytes(name);
    field.resize(20);
    return join({m, field, bytes({0xF7})});
}

// A data reply; `sumChange` damages its checksum, `lengthField` (when not -1) its length field.
ByteBuffer data(int kind, int id, long offset, const ByteBuffer& body, int sumChange = 0, long lengthField = -1) {
    const ByteBuffer packed = MIDI_codec_Module::Data_Pack_NoF7(body);
    int sum = 0;
    for (const std::uint8_t b : packed) sum += b;
    ByteBuffer m = head(0x01);
    groups(m, kind, 2);
    groups(m, id, 2);
    groups(m, offset, 3);
    groups(m, lengthField < 0 ? static_cast<long>(body.size()) : lengthField, 3);
    m.append(packed);
    groups(m, (sum + sumChange) % 16384, 2);
    m.append(0xF7);
    return m;
}

ByteBuffer refusal(int reason) { return join({head(0x03), bytes({reason, 0xF7})}); }

ByteBuffer bare(int op) { return join({head(op), bytes({0x70, 0x00, 0x05, 0x00, 0xF7})}); }

// What a sent object message asks: "open 112 5", "read 112 5 0 300".
std::string describe(const ByteBuffer& m) {
    auto b = [&](std::size_t i) { return static_cast<long>(m.u8(i)); };
    const std::string ids = std::to_string(b(7) + 128 * b(8)) + " " + std::to_string(b(9) + 128 * b(10));
    if (b(5) == 0x20) return "open " + ids;
    if (b(5) == 0x00)
        return "read " + ids + " " + std::to_string(b(11) + 128 * b(12) + 16384 * b(13)) + " " +
               std::to_string(b(14) + 128 * b(15) + 16384 * b(16));
    return "op " + std::to_string(b(5));
}

class ObjectReceiveEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        platform::setNotices(&notices);
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);  // a spool sends only on line
        closeTimer = platform::makeTimer();
        closeTimer->setPeriod(1);
        closeTimer->setAction([this] { ++closed; });
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        closeTimer.reset();
        platform::setNotices(nullptr);
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }

    // The problems posted to the notice channel; received data never opens a message box.
    std::vector<std::string> told() const {
        EXPECT_TRUE(dialogs.messages.empty());
        std::vector<std::string> texts;
        for (const platform::Notice& notice : notices.log.notices()) texts.push_back(notice.text);
        return texts;
    }

    IOClass& io() { return transport().I_O_I; }
    void attach() { io().PREPARE_CONTROLS(&bar, &label, closeTimer.get()); }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const ByteBuffer& m : midi.messages) out.push_back(describe(m));
        return out;
    }
    const ByteBuffer& songData(int id) const { return store->Song(id).DATA; }

    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    platform::RecordingNotices notices;
    test_support::SentMidi midi;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    std::unique_ptr<platform::Timer> closeTimer;
    int closed = 0;
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
};

// --- routing by op ------------------------------------------------------------------------------

struct OpCase {
    const char* name;
    ByteBuffer message;
    std::vector<std::string> sends;  // what the engine sends in answer
    bool stillTimed;                 // the repeat time-out is armed afterwards
};

TEST_F(ObjectReceiveEngineTest, EachOpIsRoutedAndOnlyAnswersStopTheTimeOut) {
    const std::vector<OpCase> cases{
        {"read (editor's own op)", bare(0x00), {}, true},
        {"op 04", bare(0x04), {}, true},
        {"prepare", bare(0x06), {}, true},
        {"open", bare(0x20), {}, true},
        {"op 23", bare(0x23), {}, true},
        {"data acknowledge", bare(0x02), {}, true},
        {"info of another id", info(kSong, 7, 10, "Other"), {}, true},
        {"info of another kind", info(133, 5, 10, "Other"), {}, true},
        {"data with no object being read", data(kSong, 5, 0, bytes("abc")), {}, true},
        {"info of the opened object", info(kSong, 5, 10, "Five"), {"read 112 5 0 10"}, true},
        {"refusal: not found", refusal(4), {"open 112 6"}, true},
        {"5B family byte", [] { auto m = info(kSong, 5, 10, "Five"); m.setU8(4, 0x5B); return m; }(),
         {"read 112 5 0 10"}, true},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetTransport();
        io().REQUEST_ROM_BANK(kSong, 5, 6, 0, 0);
        ASSERT_EQ(sent(), std::vector<std::string>{"open 112 5"});
        midi.messages.clear();
        io().Receive(c.message);
        EXPECT_EQ(sent(), c.sends);
        EXPECT_EQ(io().RepeatReq, c.stillTimed);
        midi.messages.clear();
    }
}

// --- refusals by reason -------------------------------------------------------------------------

struct ReasonCase {
    int reason;
    bool emptied;
    std::string status;   // the status line afterwards
    bool toldByMessage;
};

TEST_F(ObjectReceiveEngineTest, ARefusalEmptiesTheLocalObjectOnlyWhenItDoesNotExist) {
    const std::vector<ReasonCase> cases{
        {2, false, "", true},  {3, true, "Checking... 0005", false}, {4, true, "Checking... 0005", false},
        {6, false, "", true},  {7, false, "", true},  {8, false, "", true},
        {9, false, "", true},  {10, false, "", true},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE("reason " + std::to_string(c.reason));
        resetTransport();
        store->Song.write(test_seam::key, 5).PUT(bytes("body"), bytes("Kept"));
        label.texts.clear();
        notices.log.clear();
        midi.messages.clear();
        attach();
        io().REQUEST_ROM_BANK(kSong, 5, 6, 0, 0);
        io().Receive(refusal(c.reason));
        EXPECT_EQ(label.last(), c.status);
        // The refused object is skipped; the transfer goes on with the next id.
        EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 5", "open 112 6"}));
        EXPECT_EQ(io().Ob_ID, 6);
        // Emptied once the transfer ends (here with an empty object 6), when no copy can have told it.
        EXPECT_FALSE(store->Song(5).DATA.empty()) << "emptied before the transfer ended";
        io().Receive(info(kSong, 6, 0, "Six"));
        EXPECT_FALSE(io().Receive_ON);
        EXPECT_EQ(store->Song(5).DATA.empty(), c.emptied);
        EXPECT_EQ(told().size(), c.toldByMessage ? 1u : 0u);
        if (c.toldByMessage) {
            EXPECT_NE(told()[0].find(ObjectMessages::NackWords(c.reason)), std::string::npos);
        }
    }
}

TEST_F(ObjectReceiveEngineTest, ARefusalOfTheLastObjectEndsTheTransfer) {
    attach();
    io().REQUEST_ROM_ONE(kSong, 5, 5, 0, 0);
    io().Receive(refusal(4));
    EXPECT_EQ(io().MES, "Done");
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_FALSE(io().RepeatReq);
    clock.advance(5);
    EXPECT_EQ(closed, 1);
}

TEST_F(ObjectReceiveEngineTest, ARefusalWhileNoTransferRunsChangesNothing) {
    store->Song.write(test_seam::key, 5).PUT(bytes("body"), bytes("Kept"));
    io().Ob_Type = kSong;
    io().Ob_ID = 5;
    io().Receive(refusal(4));
    EXPECT_FALSE(store->Song(5).DATA.empty());
    EXPECT_TRUE(midi.messages.empty());
}

// --- checks on data replies ---------------------------------------------------------------------

struct DamageCase {
    const char* name;
    ByteBuffer reply;
};

TEST_F(ObjectReceiveEngineTest, ADamagedDataReplyIsRefusedAndTheLocalCopyStays) {
    const ByteBuffer body = bytes("xxxxxxxxxx");
    const std::vector<DamageCase> cases{
        {"checksum one too high", data(kSong, 5, 0, body, 1)},
        {"wrong offset", data(kSong, 5, 3, body)},
        {"more than the object's size", data(kSong, 5, 0, join({body, bytes("yy")}))},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetTransport();
        store->Song.write(test_seam::key, 5).PUT(bytes("old"), bytes("Kept"));
        const ByteBuffer before = store->Song(5).DATA;
        notices.log.clear();
        midi.messages.clear();
        io().REQUEST_ROM_BANK(kSong, 5, 6, 0, 0);
        io().Receive(info(kSong, 5, 10, "Five"));
        io().Receive(c.reply);
        EXPECT_EQ(store->Song(5).DATA, before);
        ASSERT_EQ(told().size(), 1u);
        EXPECT_EQ(told()[0].rfind("Object ID# 5 was not taken: ", 0), 0u) << told()[0];
        EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 5", "read 112 5 0 10", "open 112 6"}));
    }
}

TEST_F(ObjectReceiveEngineTest, AnIntactReplyIsStoredAfterTheName) {
    io().REQUEST_ROM_ONE(kSong, 5, 5, 0, 0);
    io().Receive(info(kSong, 5, 3, "Five\x01"));
    io().Receive(data(kSong, 5, 0, bytes("abc")));
    // The name is kept as its bytes came, the control byte and the NUL pad of the reply included.
    EXPECT_EQ(songData(5), bytes(std::string("Five\x01", 5) + std::string(15, '\0') + "abc"));
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_TRUE(told().empty());
}

TEST_F(ObjectReceiveEngineTest, AReceivedAlgorithmOfAnyLengthButTwentyFourIsRefusedAsDamaged) {
    // A received 36-byte algorithm was once stored as it came and shrank to 31 bytes at the next start.
    constexpr int kAlg = ObjectKinds::kKindAlgorithm;
    for (const std::size_t length : {std::size_t{36}, std::size_t{24}}) {
        SCOPED_TRACE(length);
        resetTransport();
        notices.log.clear();
        const ByteBuffer old = repeated(24, 0x11);
        ASSERT_TRUE(store->Alg.write(test_seam::key, 5).CopyFrom(old));
        const ByteBuffer body = repeated(length, 0x22);
        io().REQUEST_ROM_ONE(kAlg, 5, 5, 0, 0);
        io().Receive(info(kAlg, 5, static_cast<int>(length), "Alg"));
        io().Receive(data(kAlg, 5, 0, body));
        EXPECT_EQ(store->Alg(5).DATA, length == 24 ? body : old);
        if (length == 24) {
            EXPECT_TRUE(told().empty());
        } else {
            ASSERT_EQ(told().size(), 1u);
            EXPECT_EQ(told()[0], "Algorithm ID# 5 was not taken: it is damaged (36 bytes, an algorithm has 24).");
        }
    }
}

// Every kind: an object the kind takes is stored after its name; one too short to be an object of
// its kind (a 40-byte program body once was stored, saved and lost at the next start) is refused
// with a notice naming the kind and the id, and the cell keeps what it held.
TEST_F(ObjectReceiveEngineTest, AReceivedObjectTooShortForItsKindIsRefusedAndTheCellKeepsWhatItHeld) {
    struct Case {
        ObjectKinds::Kind kind;
        std::size_t taken;    // a body the kind takes (behind the name of 20 bytes, algorithms have none)
        std::size_t refused;  // a body too short, 0 when the kind takes any
        const char* told;     // the notice for the refused body
    };
    using ObjectKinds::Kind;
    const Case cases[] = {
        {Kind::Program, 229, 40, "Program ID# 5 was not taken: it is damaged (60 bytes, a program has at least 249)."},
        {Kind::Program, 229, 228, "Program ID# 5 was not taken: it is damaged (248 bytes, a program has at least 249)."},
        {Kind::Setup, 349, 348, "Multi ID# 5 was not taken: it is damaged (368 bytes, a multi has at least 369)."},
        {Kind::FXChain, 202, 46, "FX chain ID# 5 was not taken: it is damaged (66 bytes, an FX chain has at least 222)."},
        {Kind::Alg, 24, 23, "Algorithm ID# 5 was not taken: it is damaged (23 bytes, an algorithm has 24)."},
        {Kind::Song, 3, 0, ""},
        {Kind::Sample, 3, 0, ""},
        {Kind::KeyMap, 3, 0, ""},
        {Kind::PatVel, 3, 0, ""},
        {Kind::PatShift, 3, 0, ""},
        {Kind::PatInt, 3, 0, ""},
        {Kind::FXPreset, 3, 0, ""},
    };
    auto held = [this](Kind kind) { return visitArray(*store, kind, [](auto& cells) { return cells[5].DATA; }); };
    auto receive = [this](int code, std::size_t length) {
        resetTransport();
        notices.log.clear();
        io().REQUEST_ROM_ONE(code, 5, 5, 0, 0);
        io().Receive(info(code, 5, static_cast<long>(length), "Five"));
        io().Receive(data(code, 5, 0, repeated(length, 0x22)));
    };
    for (const Case& c : cases) {
        const int code = ObjectKinds::row(c.kind).objectCode;
        SCOPED_TRACE(ObjectKinds::row(c.kind).storeMember);
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        receive(code, c.taken);
        const ByteBuffer taken = held(c.kind);
        EXPECT_EQ(taken.size(), c.taken + (c.kind == Kind::Alg ? 0 : 20));
        EXPECT_TRUE(told().empty());
        if (c.refused == 0) continue;
        receive(code, c.refused);
        EXPECT_EQ(held(c.kind), taken);
        ASSERT_EQ(told().size(), 1u);
        EXPECT_EQ(told()[0], c.told);
    }
}

TEST_F(ObjectReceiveEngineTest, AnObjectReadInStretchesIsAssembledInOrder) {
    ByteBuffer body;
    for (int i = 0; i < 5000; ++i) body.append(static_cast<std::uint8_t>('a' + i % 26));
    attach();
    io().REQUEST_ROM_ONE(kSong, 9, 9, 0, 0);
    io().Receive(info(kSong, 9, 5000, "Long"));
    io().Receive(data(kSong, 9, 0, body.mid(0, 2048)));
    io().Receive(data(kSong, 9, 2048, body.mid(2048, 2048)));
    EXPECT_TRUE(store->Song(9).DATA.empty()) << "stored before it was whole";
    io().Receive(data(kSong, 9, 4096, test_support::tail(body, 4096)));
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 9", "read 112 9 0 2048", "read 112 9 2048 2048",
                                                "read 112 9 4096 904"}));
    EXPECT_EQ(songData(9), join({bytes("Long" + std::string(16, '\0')), body}));
    const std::string receiving = "Receiving... 0009  Long" + std::string(16, ' ');
    EXPECT_EQ(label.texts, (std::vector<std::string>{receiving, receiving + "-", receiving + "--"}));
}

// Every answer arrives twice, through the input as the ports hand it over: the info that comes again
// after its open was answered is a copy, which shows the route doubled and is told once; from then
// on the copy of each stretch is taken for what it is, and the time-out of the read in flight keeps
// running.
TEST_F(ObjectReceiveEngineTest, AStretchThatComesTwiceIsTakenOnce) {
    const ByteBuffer body = repeated(3000, 'q');
    io().REQUEST_ROM_ONE(kSong, 9, 9, 0, 0);
    for (int twice = 0; twice < 2; ++twice) ZR5_MIDI_Module::RouteInbound(info(kSong, 9, 3000, "Long"));
    for (int twice = 0; twice < 2; ++twice) ZR5_MIDI_Module::RouteInbound(data(kSong, 9, 0, body.mid(0, 2048)));
    EXPECT_TRUE(io().RepeatReq) << "a copy switched off the time-out of the read in flight";
    for (int twice = 0; twice < 2; ++twice) ZR5_MIDI_Module::RouteInbound(data(kSong, 9, 2048, body.mid(2048, 952)));
    EXPECT_EQ(songData(9), join({bytes("Long" + std::string(16, '\0')), body}));
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 9", "read 112 9 0 2048", "read 112 9 2048 952"}));
    clock.advance(RouteCopies::kOwedMs);  // told once every copy of what taught it has come
    EXPECT_EQ(told(), (std::vector<std::string>{
                          "Every message from the instrument arrives twice: two routes connect it to the editor's input."}));
}

// A stretch inside what was taken (a stale answer) is dropped: it answers nothing asked now and is no
// reason to give the object up. On a route that delivers each message once, a stretch beyond the next
// byte expected is damage.
TEST_F(ObjectReceiveEngineTest, AStaleStretchIsDroppedAndOneOutOfOrderIsRefused) {
    const ByteBuffer body = repeated(3000, 'q');
    io().REQUEST_ROM_ONE(kSong, 9, 9, 0, 0);
    io().Receive(info(kSong, 9, 3000, "Long"));
    io().Receive(data(kSong, 9, 0, body.mid(0, 2048)));
    io().Receive(data(kSong, 9, 0, body.mid(0, 952)));  // a stale answer of the first offset
    EXPECT_TRUE(io().Receive_ON);
    io().Receive(data(kSong, 9, 2048, body.mid(2048, 952)));
    EXPECT_EQ(songData(9), join({bytes("Long" + std::string(16, '\0')), body}));
    EXPECT_TRUE(told().empty());

    io().REQUEST_ROM_ONE(kSong, 9, 9, 0, 0);
    io().Receive(info(kSong, 9, 3000, "Long"));
    io().Receive(data(kSong, 9, 952, body.mid(0, 952)));  // ahead of the first byte expected
    EXPECT_EQ(told().size(), 1u);
    EXPECT_FALSE(io().Receive_ON);
}

// A refusal names nothing, so on a route that passes some refusals twice the copy of one can come
// as the next object's answer. The named answer of the object told empty shows it: that object is
// asked again before the end, and from then on each refusal's copy is awaited before the next
// request.
TEST_F(ObjectReceiveEngineTest, AnInfoOfAnObjectToldEmptyHasWhatRefusalsDecidedAskedAgain) {
    attach();
    io().REQUEST_ROM_BANK(kSong, 1, 4, 0, 0);
    io().Receive(refusal(3));  // song 1 is empty
    io().Receive(refusal(3));  // the copy of that refusal, taken for song 2's answer
    io().Receive(info(kSong, 2, 4, "Two"));
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 1", "open 112 2", "open 112 3"}))
        << "what came before the copy was asked again";
    io().Receive(refusal(3));  // song 3 is empty, and its copy is awaited
    EXPECT_EQ(sent().back(), "open 112 3") << "asked on before the refusal's copy came";
    io().Receive(refusal(3));
    EXPECT_EQ(sent().back(), "open 112 4");
    io().Receive(info(kSong, 4, 0, "Four"));  // song 4 holds nothing
    EXPECT_EQ(sent().back(), "open 112 2") << "the object told empty on a copy was not asked again";
    io().Receive(info(kSong, 2, 4, "Two"));
    io().Receive(data(kSong, 2, 0, bytes("bcde")));
    EXPECT_TRUE(io().Receive_ON) << "ended before the answers on their way could come";
    clock.advance(transport().routeCopies.copyWaitMs());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 1", "open 112 2", "open 112 3", "open 112 4", "open 112 2",
                                                "read 112 2 0 4"}));
    EXPECT_EQ(songData(2), bytes("Two" + std::string(17, '\0') + "bcde"));
    EXPECT_EQ(io().TakenIds(), std::vector<int>{2});
    EXPECT_EQ(io().EmptyIds(), (std::vector<int>{1, 3}));
}

// On a route known to pass every message twice, refusals too, a refusal's copy is counted as it
// comes while the next object is asked for at once, and is not taken for that object's answer.
// Where a copy counted never comes, the next object's refusal was taken for it: once the copy wait
// has passed, the open still waiting is asked again, and from then on a refusal's copies are
// awaited before the next request.
TEST_F(ObjectReceiveEngineTest, ARefusalsCopiesAreCountedWhileTheNextObjectIsAskedFor) {
    RouteCopies& copies = transport().routeCopies;
    copies.asked("identity");
    (void)copies.answered("identity", refusal(9));
    ASSERT_TRUE(copies.answered("identity", refusal(9)));
    attach();
    io().REQUEST_ROM_BANK(kSong, 1, 5, 0, 0);
    io().Receive(refusal(3));  // song 1 is empty
    EXPECT_EQ(sent().back(), "open 112 2") << "waited for the refusal's copy before asking on";
    io().Receive(refusal(3));  // song 1's copy
    EXPECT_EQ(sent().back(), "open 112 2") << "the copy was taken for song 2's answer";
    io().Receive(refusal(3));  // song 2 is empty
    io().Receive(refusal(3));  // and its copy
    io().Receive(refusal(3));  // song 3 is empty; its copy never comes
    io().Receive(refusal(3));  // song 4 is empty: taken for song 3's copy
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 1", "open 112 2", "open 112 3", "open 112 4"}));
    clock.advance(copies.copyWaitMs());
    EXPECT_EQ(sent().back(), "open 112 4") << "the open whose answer was taken for a copy was not asked again";
    io().Receive(refusal(3));
    EXPECT_EQ(sent().size(), 5u) << "asked on before the refusal's copy could come";
    clock.advance(copies.copyWaitMs());
    EXPECT_EQ(sent().back(), "open 112 5");
    io().Receive(refusal(3));
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(io().EmptyIds(), (std::vector<int>{1, 2, 3, 4, 5}));
    copies.forget();
}

// An object whose info came exists: a refused read of it is asked once more, and a second refusal
// gives it up without emptying the editor's copy. An object told empty that the editor holds is
// asked again before the end, and kept when it answers.
TEST_F(ObjectReceiveEngineTest, NoObjectThatShowedItselfIsEmptiedOnOneRefusal) {
    struct Case {
        const char* name;
        std::vector<ByteBuffer> answers;
        std::vector<std::string> sent;
        ByteBuffer kept;
    };
    const ByteBuffer mine = bytes("Minemine");
    const ByteBuffer theirs = bytes("One" + std::string(17, '\0') + "bcde");
    const std::vector<Case> cases{
        {"read refused once", {info(kSong, 1, 4, "One"), refusal(3), data(kSong, 1, 0, bytes("bcde"))},
         {"open 112 1", "read 112 1 0 4", "read 112 1 0 4"}, theirs},
        {"read refused twice", {info(kSong, 1, 4, "One"), refusal(3), refusal(3)},
         {"open 112 1", "read 112 1 0 4", "read 112 1 0 4"}, mine},
        {"open refused, then answered",
         {refusal(3), info(kSong, 1, 4, "One"), data(kSong, 1, 0, bytes("bcde"))},
         {"open 112 1", "open 112 1", "read 112 1 0 4"}, theirs},
        {"open refused three times", {refusal(3), refusal(3), refusal(3)}, {"open 112 1", "open 112 1", "open 112 1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTransport();
        midi.messages.clear();
        store->Song.write(test_seam::key, 1).PUT(bytes("mine"), bytes("Mine"));
        attach();
        io().REQUEST_ROM_ONE(kSong, 1, 1, 0, 0);
        for (const ByteBuffer& answer : c.answers) io().Receive(answer);
        EXPECT_FALSE(io().Receive_ON);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(songData(1), c.kept);
    }
}

TEST_F(ObjectReceiveEngineTest, AnEarlierLongerObjectLeavesNothingBehind) {
    io().REQUEST_ROM_BANK(kSong, 1, 2, 0, 0);
    io().Receive(info(kSong, 1, 3000, "One"));
    io().Receive(data(kSong, 1, 0, repeated(2048, 'a')));
    // The second stretch is refused, and refused again when asked once more: object 1 is dropped.
    io().Receive(refusal(8));
    io().Receive(refusal(8));
    io().Receive(info(kSong, 2, 4, "Two"));
    io().Receive(data(kSong, 2, 0, bytes("bcde")));
    EXPECT_TRUE(store->Song(1).DATA.empty());
    EXPECT_EQ(songData(2), bytes("Two" + std::string(17, '\0') + "bcde"));
}

TEST_F(ObjectReceiveEngineTest, AnEmptyObjectIsSkippedWithoutARead) {
    io().REQUEST_ROM_BANK(kSong, 1, 2, 0, 0);
    io().Receive(info(kSong, 1, 0, "Empty"));
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 1", "open 112 2"}));
    EXPECT_TRUE(io().RepeatReq);
}

TEST_F(ObjectReceiveEngineTest, AShortProgramIsKeptOutAndReported) {
    // Announced 10 bytes; the reply's length field says 10 but it carries 7.
    store->Program.write(test_seam::key, 3).PUT(bytes("old"), bytes("P"));
    const ByteBuffer before = store->Program(3).DATA;
    io().REQUEST_ROM_ONE(138, 3, 3, 0, 0);
    io().Receive(info(138, 3, 10, "Prog"));
    io().Receive(data(138, 3, 0, bytes("1234567"), 0, 10));
    EXPECT_EQ(store->Program(3).DATA, before);
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told()[0], "Prog                exp Len 10 rec size: 7");
}

// A reply that carries fewer bytes than its length field says ends the object. Of any kind, an
// object 2 or more bytes short of its announced size is not stored (a truncated song once took the
// place of the whole one) and the user is told; one byte short is tolerated.
TEST_F(ObjectReceiveEngineTest, AShortObjectOfAnyKindLeavesTheLocalCopyAndIsReported) {
    struct Case {
        const char* name;
        long announced;
        std::vector<ByteBuffer> replies;
        bool stored;
        std::string told;
    };
    const ByteBuffer first = repeated(2048, 'a');
    const std::vector<Case> cases{
        {"one piece, one byte short", 10, {data(kSong, 5, 0, bytes("123456789"), 0, 10)}, true, ""},
        {"one piece, two bytes short", 10, {data(kSong, 5, 0, bytes("12345678"), 0, 10)}, false,
         "Five                exp Len 10 rec size: 8"},
        {"first stretch short", 3000, {data(kSong, 5, 0, first.mid(0, 2000), 0, 2048)}, false,
         "Five                exp Len 3000 rec size: 2000"},
        {"last stretch short", 3000, {data(kSong, 5, 0, first), data(kSong, 5, 2048, repeated(900, 'b'), 0, 952)},
         false, "Five                exp Len 3000 rec size: 2948"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTransport();
        notices.log.clear();
        store->Song.write(test_seam::key, 5).PUT(bytes("old"), bytes("Kept"));
        const ByteBuffer before = store->Song(5).DATA;
        io().REQUEST_ROM_ONE(kSong, 5, 5, 0, 0);
        io().Receive(info(kSong, 5, c.announced, "Five"));
        for (const ByteBuffer& reply : c.replies) io().Receive(reply);
        EXPECT_FALSE(io().Receive_ON);
        if (c.stored) {
            EXPECT_EQ(songData(5), bytes("Five" + std::string(16, '\0') + "123456789"));
            EXPECT_TRUE(told().empty());
        } else {
            EXPECT_EQ(songData(5), before);
            EXPECT_EQ(told(), std::vector<std::string>{c.told});
        }
    }
}

// While the developer object window is open, a received program, setup or chain is shown there with
// the bytes that arrived and whether the store took them (a refused one never as the bytes the store
// kept); other kinds are not shown.
TEST_F(ObjectReceiveEngineTest, TheDeveloperWindowShowsReceivedProgramsAsReceived) {
    struct Window : DebugObjectView {
        std::vector<std::pair<ByteBuffer, bool>> shown;
        void ObjectReceived(const ByteBuffer& received, bool stored) override { shown.emplace_back(received, stored); }
    } window;
    Subscription windowOpen = Listen(window);
    store->Program.write(test_seam::key, 3).PUT(bytes("old"), bytes("P"));
    const ByteBuffer before = store->Program(3).DATA;
    io().REQUEST_ROM_ONE(138, 3, 3, 0, 0);
    io().Receive(info(138, 3, 10, "Prog"));
    io().Receive(data(138, 3, 0, bytes("1234567"), 0, 10));  // damaged: not taken
    io().REQUEST_ROM_ONE(kSong, 4, 4, 0, 0);
    io().Receive(info(kSong, 4, 3, "S"));
    io().Receive(data(kSong, 4, 0, bytes("xyz")));
    windowOpen.reset();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].first, bytes("1234567"));
    EXPECT_FALSE(window.shown[0].second);
    EXPECT_EQ(store->Program(3).DATA, before);
    EXPECT_EQ(told().size(), 1u);
}

TEST_F(ObjectReceiveEngineTest, AnIdOutsideTheStoreIsNotStored) {
    io().REQUEST_ROM_ONE(kSong, 9000, 9000, 0, 0);
    io().Receive(info(kSong, 9000, 2, "Far"));
    io().Receive(data(kSong, 9000, 0, bytes("zz")));
    ASSERT_EQ(told().size(), 1u);
    EXPECT_FALSE(io().Receive_ON);
}

// --- names --------------------------------------------------------------------------------------

TEST_F(ObjectReceiveEngineTest, ANameListingRenamesSongsAndWalksTheRange) {
    store->Song.write(test_seam::key, 1).PUT(bytes("body"), bytes("Old" + std::string(17, ' ')));
    io().REQUEST_ROM_BANK_NAME(kSong, 1, 2, 0, 0);
    io().Receive(info(kSong, 1, 4, "New"));
    io().Receive(info(kSong, 2, 4, "Next"));
    EXPECT_EQ(store->Song(1).Name(), "New");
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 112 1", "open 112 2"}));
    EXPECT_EQ(io().MES, "Done");
    EXPECT_FALSE(io().Receive_ON);
}

TEST_F(ObjectReceiveEngineTest, AfterADeleteTheInfoReplyHasTheObjectReadAgain) {
    test_support::RecordingTransferWindows windows;
    changeHub().attach<TransferWindows::View>(&windows);
    attach();
    io().DELETE_OBJECT(138, 1030);
    io().Receive(info(138, 1031, 10, "Other"));  // not the deleted object: changes nothing
    io().Receive(info(155, 1030, 10, "Other"));
    io().Receive(info(138, 1030, 10, "Gone"));
    changeHub().detach<TransferWindows::View>(&windows);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowRecR 506 -1 0 0 1030"});
    EXPECT_TRUE(label.texts.empty());
}

// --- repeat time-out ----------------------------------------------------------------------------

TEST_F(ObjectReceiveEngineTest, AnAnsweredRequestAsksNothing) {
    io().REQUEST_ROM_ONE(138, 12, 12, 0, 0);
    clock.advance(500);
    io().Receive(info(138, 12, 3, "P"));
    io().Receive(data(138, 12, 0, bytes("abc")));
    clock.advance(5000);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(ObjectReceiveEngineTest, AnUnansweredRequestIsRepeatedThenTheUserMayEndIt) {
    attach();
    io().REQUEST_ROM_ONE(138, 12, 12, 0, 0);
    clock.advance(ClockWin::kTimerRRPeriodMs);
    EXPECT_EQ(sent(), (std::vector<std::string>{"open 138 12", "open 138 12"}));
    EXPECT_TRUE(dialogs.questions.empty());

    clock.advance(ClockWin::kTimerRRPeriodMs);
    EXPECT_EQ(dialogs.standing(), std::vector<std::string>{"Request object ID# 12 again?"});
    clock.advance(10 * ClockWin::kTimerRRPeriodMs);
    EXPECT_EQ(dialogs.questions.size(), 1u) << "a second question while the first stands";
    ASSERT_TRUE(dialogs.answerStanding(1));  // No
    EXPECT_EQ(label.texts.back(), "No answer from the instrument");
    EXPECT_FALSE(io().Receive_ON);
    clock.advance(10 * ClockWin::kTimerRRPeriodMs);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

// An instrument that answers after the repeat time-out: the question about a request stands only
// until its answer comes, the transfer goes on meanwhile, and a transfer that reaches its end says
// once that the instrument was slow. The question answered after that changes nothing.
TEST_F(ObjectReceiveEngineTest, TheAnswerWithdrawsTheQuestionAndTheEndSaysOnceThatItWasSlow) {
    attach();
    io().REQUEST_ROM_BANK(kSong, 4, 5, 0, 0);
    clock.advance(2 * ClockWin::kTimerRRPeriodMs);
    ASSERT_EQ(dialogs.standing(), std::vector<std::string>{"Request object ID# 4 again?"});
    io().Receive(info(kSong, 4, 3, "S"));
    EXPECT_TRUE(dialogs.standing().empty()) << "the question outlived its request's answer";
    clock.advance(ClockWin::kTimerRRPeriodMs);  // the read waits too: asked at once (object 4 was repeated)
    EXPECT_EQ(dialogs.standing().size(), 1u);
    io().Receive(info(kSong, 4, 3, "S"));  // the repeated open's answer: no open waits for it
    EXPECT_EQ(dialogs.standing().size(), 1u);
    io().Receive(data(kSong, 4, 0, bytes("xyz")));
    EXPECT_TRUE(dialogs.standing().empty());
    io().Receive(info(kSong, 5, 2, "T"));
    io().Receive(data(kSong, 5, 0, bytes("uv")));
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(songData(4), bytes("S" + std::string(19, '\0') + "xyz"));
    EXPECT_EQ(songData(5), bytes("T" + std::string(19, '\0') + "uv"));
    EXPECT_EQ(told(), std::vector<std::string>{ClockWin::SlowAnswersText(3)});
    EXPECT_FALSE(dialogs.answerStanding(1));
    clock.advance(10 * ClockWin::kTimerRRPeriodMs);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

// The user declines to ask again: the question is the one box; the end is told once, on the notice
// channel.
TEST_F(ObjectReceiveEngineTest, WithoutControlsNoAnswerIsANotice) {
    io().REQUEST_ROM_ONE(kSong, 4, 4, 0, 0);
    transport().nOb_Type = kSong;  // this object was repeated before: the next time-out asks
    transport().nOb_ID = 4;
    clock.advance(ClockWin::kTimerRRPeriodMs);
    ASSERT_TRUE(dialogs.answerStanding(1));
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_EQ(notices.log.countOf("No answer from the instrument"), 1u);
    EXPECT_FALSE(io().Receive_ON);
}

// A transfer that ends another way withdraws its question too.
TEST_F(ObjectReceiveEngineTest, AStoppedTransferLeavesNoQuestion) {
    io().REQUEST_ROM_ONE(kSong, 4, 4, 0, 0);
    clock.advance(2 * ClockWin::kTimerRRPeriodMs);
    ASSERT_EQ(dialogs.standing().size(), 1u);
    io().STOP_RECEIVE();
    EXPECT_TRUE(dialogs.standing().empty());
    EXPECT_TRUE(told().empty());
}

// --- answers cut off by a status byte -----------------------------------------------------------

// `message` with `status` put in before its byte `at`: the input ends the SysEx there, as MIDI says.
ByteBuffer cutAt(const ByteBuffer& message, std::size_t at, int status = 0x85) {
    return join({message.mid(0, at), bytes({status}), message.mid(at, message.size() - at)});
}

struct CutCase {
    const char* name;
    ByteBuffer arrives;  // what the instrument input delivers while song 12's first stretch is read
    std::string end;     // the status line once the user declines to ask again
};

// The engine reads song 12 (its info came) and a message cut off before its F7 arrives; the read
// is asked again, the question comes as ever, and No ends the transfer. Only a cut message that
// may be the awaited answer (as far as its bytes name anything) makes the end say it came damaged;
// nothing of it is taken.
TEST_F(ObjectReceiveEngineTest, AnAnswerCutOffByAStatusByteIsToldAsDamaged) {
    const std::string damaged = RequestTransaction::kDamagedAnswerText;
    const std::string silent = RequestTransaction::kNoAnswerText;
    const ByteBuffer piece = data(kSong, 12, 0, bytes("abc"));
    const ByteBuffer frame = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x01, 0xF7});
    const std::vector<CutCase> cases{
        {"the awaited data piece, cut in its data", cutAt(piece, 18), damaged},
        {"the awaited data piece, cut after its id", cutAt(piece, 11), damaged},
        {"the awaited data piece, cut by a new F0", cutAt(piece, 18, 0xF0), damaged},
        {"a refusal, cut before its reason", cutAt(refusal(4), 7), damaged},
        {"too short to name anything", bytes({0xF0, 0x90, 0x3C, 0x40}), damaged},
        {"the object family, cut after its family byte", cutAt(piece, 5), damaged},
        {"the same kind, its id cut after its low group", cutAt(piece, 10), damaged},
        {"a data piece of another id", cutAt(data(kSong, 13, 0, bytes("abc")), 18), silent},
        {"a data piece of another id in its high group", cutAt(data(kSong, 12 + 128, 0, bytes("abc")), 18), silent},
        {"a data piece of another kind", cutAt(data(133, 12, 0, bytes("abc")), 18), silent},
        {"a data acknowledge", cutAt(bare(0x02), 9), silent},
        {"an open (the editor's own op)", cutAt(bare(0x20), 9), silent},
        {"a dump frame", cutAt(frame, 8), silent},
        {"another maker's message", cutAt(bytes({0xF0, 0x41, 0x10, 0x42, 0x12, 0x00, 0xF7}), 5), silent},
        {"another model's message", cutAt(join({bytes({0xF0, 0x07, 0x19}), piece.mid(3, piece.size() - 3)}), 18), silent},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetTransport();
        label.texts.clear();
        attach();
        io().REQUEST_ROM_ONE(kSong, 12, 12, 0, 0);
        io().Receive(info(kSong, 12, 3, "P"));
        ZR5_MIDI_Module::RouteInbound(c.arrives);
        clock.advance(ClockWin::kTimerRRPeriodMs);  // asked again without a question
        EXPECT_TRUE(dialogs.standing().empty());
        clock.advance(ClockWin::kTimerRRPeriodMs);
        ASSERT_EQ(dialogs.standing(), std::vector<std::string>{"Request object ID# 12 again?"});
        ASSERT_TRUE(dialogs.answerStanding(1));  // No
        EXPECT_EQ(label.texts.back(), c.end);
        EXPECT_FALSE(io().Receive_ON);
        EXPECT_TRUE(songData(12).empty()) << "a cut message was taken as data";
    }
}

// A damaged answer tells only of the request it answered: once the request asked again after it
// is answered, a later silence is told as silence.
TEST_F(ObjectReceiveEngineTest, AnAnswerTakenAfterADamagedOneLeavesSilenceToldAsSilence) {
    attach();
    io().REQUEST_ROM_ONE(kSong, 12, 12, 0, 0);
    io().Receive(info(kSong, 12, 3, "P"));
    ZR5_MIDI_Module::RouteInbound(cutAt(data(kSong, 12, 0, bytes("abc")), 18));
    clock.advance(ClockWin::kTimerRRPeriodMs);  // the open asked again
    io().Receive(info(kSong, 12, 3, "P"));      // answered: the read goes out once more
    clock.advance(ClockWin::kTimerRRPeriodMs);
    ASSERT_TRUE(dialogs.answerStanding(1));
    EXPECT_EQ(label.texts.back(), RequestTransaction::kNoAnswerText);
}

// --- acknowledges -------------------------------------------------------------------------------

TEST_F(ObjectReceiveEngineTest, OnlyTheAcknowledgeOfTheMessageInFlightAdvancesTheSpool) {
    transport().I_O_I.SPOOL_OBJECT(bytes("abc"), "S", kSong, 7, "Song 7");
    Write_Module::CurrentSpool().Start(SpoolClass::kStartSmall);
    ASSERT_EQ(midi.messages.size(), 1u);  // the prepare message
    ByteBuffer stray = head(0x02);
    groups(stray, kSong, 2);
    groups(stray, 8, 2);
    groups(stray, 0, 6);
    stray.append(0xF7);
    io().Receive(stray);
    EXPECT_EQ(midi.messages.size(), 1u);
    ByteBuffer answer = head(0x02);
    groups(answer, kSong, 2);
    groups(answer, 7, 2);
    groups(answer, 0, 3);
    groups(answer, 3, 3);
    answer.append(0xF7);
    io().Receive(answer);
    EXPECT_EQ(midi.messages.size(), 2u);
}

}  // namespace
