// The caller that waits for a transaction hears once how it ended: success only when every section
// (or the object) arrived; an error reply, a refusal or silence is a failure with its reason.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/sections/clock_win.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol_fixture.h"

namespace protocol_test {
namespace {

using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;
using test_support::RecordingResult;

// Reads a program through two engines, section by section through fifo() and as a stored object
// through I_O_I, and hands each a recording result. The recorded ends are compared as a whole
// list, so being told twice fails as surely as not being told. The completion timer is counted
// apart from the result: it fires after a success and stays still after a failure.
constexpr int kChannel = 4;

class TransactionResultTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        instrument().store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(21, 3));
        editState().ZR5OBJ = store.get();
        done = std::make_unique<CompletionTimer>();  // on the test's clock
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        // The timer runs on the test's clock, so it is destroyed before the base fixture is taken
        // down.
        done.reset();
        ProtocolTest::TearDown();
    }

    // Advancing by the full answer timeout serves both outcomes: a completed read gets its timer
    // fired, and an unanswered request expires. The second delivery carries whatever the timers
    // sent.
    void readProgram() {
        fifo().StartRec(RequestTransaction::kWholeProgram, 0, kChannel, &label, &bar, done->get(), &result);
        deliver();
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        deliver();
    }
    void readStoredProgram(int id) {
        IOClass& io = transport().I_O_I;
        io.PREPARE_CONTROLS(&bar, &label, done->get());
        // Set before the request goes out, so that even an immediate refusal has a listener.
        io.Result = &result;
        io.REQUEST_ROM_ONE(ObjectMessages::kKindProgram, id, id, 0, 0);
        deliver();
        clock.advance(1);
        deliver();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingLabel label;
    RecordingBar bar;
    std::unique_ptr<CompletionTimer> done;
    RecordingResult result;
};

TEST_F(TransactionResultTest, AWholeProgramReadIsToldOnceHowItEnded) {
    // The refusal code 0x21 appears in the text as decimal F: 33. In the last case the fault skips
    // three requests, the common section, the info pages and the first layer, and so drops the
    // second layer's.
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        std::string end;
        int fired;
    } const cases[] = {
        {"every section arrives", std::nullopt, "ok", 1},
        {"an error reply", Fault{FaultAction::Refuse, 0x21}, "failed Error  ID#0 D: 2 M: 4 S: 0 I: 0 F: 33", 0},
        {"no answer to the second layer", Fault{FaultAction::Drop, 2, -1, 3},
         "failed " + RequestTransaction::kNoAnswerText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the fault of the case before would still be in force.
        instrument().faults.clear();
        if (c.fault) instrument().faults.set(MessageKind::SectionRequest, *c.fault);
        result.ends.clear();
        done->fired = 0;
        readProgram();
        EXPECT_EQ(result.ends, std::vector<std::string>{c.end});
        EXPECT_EQ(done->fired, c.fired);
        EXPECT_EQ(fifo().RESULT, nullptr) << "the caller is forgotten once told";
    }
}

TEST_F(TransactionResultTest, AStoredObjectReadIsASuccessOnlyWhenTheObjectWasTaken) {
    instrument().store.putProgram(129, sim::ProgramMemory(sim::sampleProgram(9, 2)));
    readStoredProgram(129);
    EXPECT_EQ(result.ends, std::vector<std::string>{"ok"});

    result.ends.clear();
    readStoredProgram(1024);  // the instrument holds no program 1024
    ASSERT_EQ(result.ends.size(), 1u);
    EXPECT_EQ(result.ends[0], "failed Object ID# 1024 was not read: the instrument holds no such object");
    EXPECT_EQ(transport().I_O_I.Result, nullptr);
}

}  // namespace
}  // namespace protocol_test
