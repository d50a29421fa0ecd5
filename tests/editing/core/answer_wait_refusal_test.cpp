// An editor window's answer wait against the simulated instrument when it refuses the request: a
// dump frame answered with an error status, an object message answered with a refusal. The wait
// ends at once with the reason in words, and the time-out adds no "No answer" text; silence still
// gets it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/instrument/answer_wait.h"
#include "editing/core/views/object_io_door.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/views/transaction_views.h"
#include "protocol/protocol_fixture.h"

namespace {

struct RecordingPlace : StatusLabel {
    std::vector<std::string> texts;
    void SetText(const std::string& text) override { texts.push_back(text); }
};

class AnswerWaitRefusal : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
    }
};

TEST_F(AnswerWaitRefusal, ARefusalEndsTheWaitAtOnceWithItsReason) {
    struct Case {
        const char* name;
        sim::MessageKind kind;
        sim::FaultAction action;
        int code;
        void (*ask)();
        std::vector<std::string> says;
    };
    const auto askSection = [] { (void)DumpReq_Module::Dump_Request(5, 2, 0, 0, 0); };
    const auto openObject = [] { (void)ObjectIoDoor::OpenObjectTest(ObjectMessages::kKindProgram, 5); };
    const Case cases[] = {
        {"error status", sim::MessageKind::SectionRequest, sim::FaultAction::Refuse, 33, askSection,
         {"Error  ID#5 D: 2 M: 0 S: 0 I: 0 F: 33"}},
        {"object refusal", sim::MessageKind::ObjectOpen, sim::FaultAction::Refuse, ObjectMessages::kNackNoMemToProcess,
         openObject, {"the instrument has no memory free for it"}},
        {"silence", sim::MessageKind::SectionRequest, sim::FaultAction::Drop, 0, askSection,
         {RequestTransaction::kNoAnswerText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPlace place;
        AnswerWait::Wait wait(place);
        instrument().faults.set(c.kind, {c.action, c.code});
        wait.Expect();
        c.ask();
        deliver();
        const bool refused = c.action == sim::FaultAction::Refuse;
        EXPECT_EQ(place.texts, refused ? c.says : std::vector<std::string>{});
        EXPECT_EQ(wait.Waiting(), !refused);
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_EQ(place.texts, c.says);
        wait.Arrived();  // the answer to a later request takes the text back
        EXPECT_EQ(place.texts.back(), "");
        instrument().faults.clear();
    }
}

// A refusal that comes while nothing waits, or after the answer, says nothing.
TEST_F(AnswerWaitRefusal, ARefusalAfterTheAnswerSaysNothing) {
    RecordingPlace place;
    AnswerWait::Wait wait(place);
    wait.Expect();
    wait.Arrived();
    instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Refuse, 8});
    (void)DumpReq_Module::Dump_Request(5, 2, 0, 0, 0);
    deliver();
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_TRUE(place.texts.empty());
}

}  // namespace
