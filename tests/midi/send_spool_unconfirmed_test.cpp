// A send over a route that has shown no copy yet, to an instrument whose acknowledgement of a save
// says what its prepare's said: an arrival with those bytes answers the save, and the next object
// leaves at once, but it may still prove the prepare's first copy, come just after the save left.
// The save stands once a later message is answered, or, for the last, once twice the longest
// answer has passed. A refusal before that stops the transfer at the object whose save it
// refuses: the one answered (it came before the next message left, or the next was answered
// after it) or the next (nothing answered it before the time-out).

#include <set>
#include <string>
#include <vector>

#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "platform/midi/midi_moments.h"
#include "send_spool_fixture.h"
#include "support/byte_literals.h"

namespace spool_test::unconfirmed_saves {
namespace {

constexpr int kFirst = 300;
constexpr int kRoundTripMs = 10;
const ByteBuffer kRefusal = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, 0x04, 0xF7});

enum class Step {
    AnswerObject,  // the instrument answers the prepare, the piece and the save of the object in flight
    RefuseEarly,   // a refusal that arrived before the message now in flight left
    Refuse,        // a refusal after it left
    AnswerNext,    // the instrument answers the message in flight
    Wait,          // almost a round trip passes
    TimeOut,       // the answer time-out passes
};

struct Case {
    const char* name;
    int objects;
    std::vector<Step> steps;
    std::set<int> saved;  // the objects the store took as saved
    std::string told;     // the halted text; empty: the transfer completed
};

std::string refused() { return "Refused by the instrument: " + ObjectMessages::NackWordsOfSend(4) + ". "; }

class SendSpoolUnconfirmedTest : public SpoolTest {
protected:
    static SpoolClass& spool() { return Write_Module::CurrentSpool(); }

    void start(int objects) {
        transport().Chunk_Size_OUT = 8;
        for (int id = kFirst; id < kFirst + objects; ++id) {
            const int save = io.SPOOL_OBJECT(ByteBuffer::fromString("abcdefgh"), "Pad", ObjectMessages::kKindProgram, id,
                                             "Program " + std::to_string(id));
            spool().OnAcknowledged(save, [this, id] { saved.insert(id); });
        }
        spool().Start(SpoolClass::kStartLarge);
    }

    // Answers the message in flight a round trip after it left. A refusal may arrive just after
    // the answer, before what the answer lets leave.
    void answer() {
        clock.advance(kRoundTripMs);
        const platform::MidiMoment arrived = platform::nextMidiMoment();
        refusalAfterIt = platform::nextMidiMoment();
        const platform::IncomingMoment handled(arrived);
        Write_Module::SpoolObjectReply(objectAck(sent.messages.back()));
    }

    void run(Step step) {
        switch (step) {
        case Step::AnswerObject:
            for (int message = 0; message < 3; ++message) answer();
            break;
        case Step::RefuseEarly: {
            const platform::IncomingMoment handled(refusalAfterIt);
            Write_Module::SpoolObjectReply(kRefusal);
            break;
        }
        case Step::Refuse: Write_Module::SpoolObjectReply(kRefusal); break;
        case Step::AnswerNext: answer(); break;
        case Step::Wait: clock.advance(kRoundTripMs - 1); break;
        case Step::TimeOut: clock.advance(RequestTransaction::kAnswerTimeoutMs); break;
        }
    }

    IOClass io;
    std::set<int> saved;
    platform::MidiMoment refusalAfterIt = 0;
};

TEST_F(SendSpoolUnconfirmedTest, ASaveAnsweredWithItsPreparesBytesStandsOnlyOnceNoRefusalCanComeForIt) {
    using enum Step;
    const std::vector<Case> cases{
        {"the next object's answer confirms the save: a refusal after it is the next's", 2, {AnswerObject, AnswerNext, Refuse, TimeOut},
         {kFirst}, refused() + "1 of 2 objects reached the instrument before the transfer stopped: ID# 300. It stopped at Program 301."},
        {"the whole send, the last save once no refusal came in twice the longest answer", 2,
         {AnswerObject, AnswerObject, Wait, Wait}, {kFirst, kFirst + 1}, ""},
        {"a refusal that came before the next object left refuses the save", 2, {AnswerObject, RefuseEarly, AnswerNext, TimeOut},
         {}, refused() + "None of the 2 objects reached the instrument. It stopped at Program 300."},
        {"a refusal after it left, then the next object's answer: the save was refused", 2, {AnswerObject, Refuse, AnswerNext, TimeOut},
         {}, refused() + "None of the 2 objects reached the instrument. It stopped at Program 300."},
        {"a refusal after it left, and nothing answers the next: the next was refused", 2, {AnswerObject, Refuse, TimeOut},
         {kFirst}, refused() + "1 of 2 objects reached the instrument before the transfer stopped: ID# 300. It stopped at Program 301."},
        {"a refusal of the last save while the send waits for one", 1, {AnswerObject, Wait, Refuse, TimeOut}, {},
         refused() + "The object did not reach the instrument. It stopped at Program 300."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved.clear();
        spool().Clear();
        start(c.objects);
        for (const Step step : c.steps) run(step);
        EXPECT_FALSE(spool().Running());
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(spool().HaltedText(), c.told);
        EXPECT_EQ(progress.calls.back(), c.told.empty() ? "close" : "halted");
    }
}

}  // namespace
}  // namespace spool_test::unconfirmed_saves
