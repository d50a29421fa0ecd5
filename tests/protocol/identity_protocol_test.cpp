// The editor asks who is on the other end, and recognises the simulated instrument as each model
// of the family.

#include "midi/protocol/exchange/request_transaction.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "protocol_fixture.h"
#include "support/byte_literals.h"

namespace protocol_test {
namespace {

// Every connection text shown, as the windows hear it.
struct RecordingConnection {
    RecordingConnection()
        : shown(changeHub().subscribe({Subject::Connection}, [this](const Change&) {
              const auto& text = Identity_Module::ConnectionText();
              states.push_back(text ? *text : "Not Connected");
          })) {}
    std::vector<std::string> states;
    Subscription shown;
};

class IdentityProtocolTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        connection.emplace();
        changeHub().attach<WindowOpeners>(&quit);
    }

    // Records the refusals the application is handed; the application tells each and quits.
    struct RecordingQuit : WindowOpeners {
        void QuitApplication(const platform::Problem& refusal) override { refusals.push_back(refusal.text); }
        std::vector<std::string> refusals;
    };

    std::optional<RecordingConnection> connection;  // after the reset of ProtocolTest::SetUp
    RecordingQuit quit;
    int quits() const { return static_cast<int>(quit.refusals.size()); }
};

TEST_F(IdentityProtocolTest, TheInstrumentAnswersThePollAndTheEditorGoesOnLine) {
    MIDI_Module::POLL();
    EXPECT_FALSE(editState().offline);
    deliver();
    ASSERT_EQ(instrument().received.size(), 1u);
    EXPECT_EQ(instrument().received[0], Identity_Module::kIdentityRequest);
    EXPECT_TRUE(editState().offline);  // the flag's name says off line; true means on line
    EXPECT_EQ(connection->states,
              (std::vector<std::string>{"Not Connected", " Velmarin ZRN OS Software version: 1002"}));
    EXPECT_EQ(quits(), 0);
}

struct ModelCase {
    int code;
    std::string version;
    std::string status;    // the connection status shown, "" when none
    std::string refusal;   // the message shown before quitting, "" when accepted
    bool onLine;
};

class IdentityModelsTest : public IdentityProtocolTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(IdentityModelsTest, EachModelOfTheFamilyIsRecognisedAsTheTableSays) {
    const ModelCase& model = GetParam();
    instrument().identity.model = model.code;
    instrument().identity.version = model.version;
    MIDI_Module::POLL();
    deliver();
    std::vector<std::string> expected{"Not Connected"};
    if (!model.status.empty()) expected.push_back(model.status);
    EXPECT_EQ(connection->states, expected);
    EXPECT_EQ(editState().offline, model.onLine);
    // The core shows nothing: the refusal goes to the application, which tells it as it quits.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(notices.log.notices().empty());
    if (model.refusal.empty()) {
        EXPECT_EQ(quits(), 0);
    } else {
        EXPECT_EQ(quit.refusals, std::vector<std::string>{model.refusal});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, IdentityModelsTest,
    ::testing::Values(
        ModelCase{sim::kModelZR5, "1234", " Velmarin ZR5 OS Software version: 1234", "", true},
        ModelCase{sim::kModelZR5, std::string("125\0", 4), " Velmarin ZR5 OS Software version: 1205", "", true},
        ModelCase{sim::kModelZR5N, std::string("102\0", 4), " Velmarin ZR5N OS Software version: 1002", "", true},
        ModelCase{sim::kModelZR5V, "2000", " Velmarin ZR5V OS Software version: 2000", "", true},
        ModelCase{sim::kModelCorva, "1100", " Velmarin Corva OS Software version: 1100", "", true},
        ModelCase{sim::kModelCorvaVT, "1100", " Velmarin Corva VT OS Software version: 1100", "", true},
        ModelCase{sim::kModelZR5MS, "1000", "", "This vesion will not work correctly with the ZR5MS.", false},
        ModelCase{sim::kModelHV4, "1000", "", "This vesion will not work correctly with the HV4.", true},
        ModelCase{sim::kModelHV5, "1000", "", "This vesion will not work correctly with the HV5.", false},
        ModelCase{0x41, "1000", Identity_Module::kUnknownDevice, "", false}));

TEST_F(IdentityProtocolTest, AnotherMakersDeviceNeverMakesTheEditorQuitOrGoOnLine) {
    // A device of another maker whose model byte happens to be a refused code of the family.
    const platform::ByteBuffer reply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x41, 0x00, 0x00, 0x00, 0x0A, 0x31, 0x30, 0x30, 0x30, 0xF7};
    MIDI_Module::POLL();
    ZR5_MIDI_Module::SysexFilter(reply);
    EXPECT_EQ(quits(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(editState().offline);
    EXPECT_EQ(connection->states, std::vector<std::string>{"Not Connected"});
}

TEST_F(IdentityProtocolTest, AnUnansweredPollLeavesTheEditorOffLineUntilAPollIsAnswered) {
    instrument().faults.set(sim::MessageKind::Identity, {sim::FaultAction::Drop});
    MIDI_Module::POLL();
    deliver();
    EXPECT_FALSE(editState().offline);
    EXPECT_EQ(connection->states, std::vector<std::string>{"Not Connected"});
    MIDI_Module::POLL();
    deliver();
    EXPECT_TRUE(editState().offline);
}

TEST_F(IdentityProtocolTest, TwoPollsBeforeAnyReplyShowNotConnectedUntilTheFirstReply) {
    instrument().faults.set(sim::MessageKind::Identity, {sim::FaultAction::Delay, 0, 0, 0, -1});
    MIDI_Module::POLL();
    MIDI_Module::POLL();
    deliver();
    EXPECT_EQ(connection->states, (std::vector<std::string>{"Not Connected", "Not Connected"}));
    EXPECT_FALSE(editState().offline);
    instrument().releaseDelayed();
    deliver();
    EXPECT_TRUE(editState().offline);
    // The first reply answers the request; the second then comes unasked and changes nothing.
    EXPECT_EQ(connection->states, (std::vector<std::string>{"Not Connected", "Not Connected",
                                                           " Velmarin ZRN OS Software version: 1002"}));
}

// An identity reply of the family's maker naming model `code`, as another device might send it.
platform::ByteBuffer makersReply(int code) {
    platform::ByteBuffer reply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x00, 0x00, 0x00, 0x0A, 0x31, 0x30, 0x30, 0x32, 0xF7};
    reply.setU8(9, static_cast<std::uint8_t>(code));
    return reply;
}

class UnaskedIdentityTest : public IdentityProtocolTest, public ::testing::WithParamInterface<int> {
protected:
    // An unasked reply leaves no message, no quit, and the window and the flag as they were.
    void expectUnasked(int code, const std::vector<std::string>& states, bool onLine) {
        ZR5_MIDI_Module::SysexFilter(makersReply(code));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(quits(), 0);
        EXPECT_EQ(connection->states, states);
        EXPECT_EQ(editState().offline, onLine);
    }
};

TEST_P(UnaskedIdentityTest, RepliesThatNoRequestWaitsForChangeNothing) {
    const int code = GetParam();
    {
        SCOPED_TRACE("before any request");
        expectUnasked(code, {}, false);
    }
    {
        SCOPED_TRACE("after the request has timed out");
        instrument().faults.set(sim::MessageKind::Identity, {sim::FaultAction::Drop});
        MIDI_Module::POLL();
        deliver();
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        expectUnasked(code, {"Not Connected"}, false);
    }
    {
        SCOPED_TRACE("after the request has been answered");
        MIDI_Module::POLL();
        deliver();
        expectUnasked(code, {"Not Connected", "Not Connected", " Velmarin ZRN OS Software version: 1002"}, true);
    }
}

// The refused models of the replies, an accepted one and an unknown one.
INSTANTIATE_TEST_SUITE_P(Models, UnaskedIdentityTest,
                         ::testing::Values(sim::kModelZR5MS, sim::kModelHV4, sim::kModelHV5, sim::kModelZR5,
                                           0x41));

TEST_F(IdentityProtocolTest, TheRequestWaitsForTheMakersReplyUntilTheAnswerTimeIsUp) {
    instrument().faults.set(sim::MessageKind::Identity, {sim::FaultAction::Drop});
    MIDI_Module::POLL();
    deliver();
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    // Neither another maker's reply nor a short one uses the request up.
    ZR5_MIDI_Module::SysexFilter(test_support::bytes("\xF0\x7E\x00\x06\x02\x41\x00\x00\x00\x0A\x31\x30\x30\x30\xF7"));
    ZR5_MIDI_Module::SysexFilter(test_support::bytes("\xF0\x7E\x00\x06\x02\x07\x00\x00\x00\x0A\xF7"));
    ZR5_MIDI_Module::SysexFilter(makersReply(sim::kModelHV5));
    EXPECT_EQ(quit.refusals, std::vector<std::string>{"This vesion will not work correctly with the HV5."});
}

TEST_F(IdentityProtocolTest, AShortIdentityShapedMessageIsIgnored) {
    ZR5_MIDI_Module::SysexFilter(test_support::bytes("\xF0\x7E\x00\x06\x02\x07\x00\x00\x00\x0A\xF7"));
    EXPECT_EQ(quits(), 0);
    EXPECT_FALSE(editState().offline);
    EXPECT_TRUE(connection->states.empty());
}

}  // namespace
}  // namespace protocol_test
