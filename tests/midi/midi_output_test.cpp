/*
 * Sends short messages and SysEx through the program's send functions and compares what arrives at
 * the instrument, at the virtual output and at the local echo handlers. The instrument gets each
 * valid message, while the copy to the virtual output depends on the copy flag and on switches in
 * the shared transport(). Most tests run over loopback ports and need deliver() before they look
 * at what arrived. The last one installs a client whose port throws, to follow what a failed
 * hand-over leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_send.h"
#include "midi/transport.h"
#include "midi_ports_fixture.h"
#include "platform/midi/midi_offline_client.h"
#include "support/sent_midi.h"

namespace {

using midi_test::bytes;
using midi_test::Heard;
using midi_test::MidiTransportTest;
using Messages = std::vector<platform::ByteBuffer>;

// The program started with the instrument's input as its output destination, and a listener on
// its virtual output.
class MidiOutputTest : public MidiTransportTest {
protected:
    // The destination and the saved choice come first, so that initializing finds "Dev:In" and
    // selects it as number 0; -1 would mean no destination. The listener can attach only after the
    // program has opened its virtual output.
    void SetUp() override {
        MidiTransportTest::SetUp();
        instrumentIn = addDestination("Dev", "In", instrument);
        saveChoice("", "", "Dev:In");
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
        ASSERT_EQ(transport().MIDI_OUT_NUMBER, 0);
        listener = listenToVirtualOutput(virtualOutput);
    }
    void TearDown() override {
        listener.reset();
        instrumentIn.reset();
        MidiTransportTest::TearDown();
    }

    // Both records are declared before the ports that write into them, so they are destroyed after
    // them.
    Heard instrument;
    Heard virtualOutput;
    std::unique_ptr<platform::MidiVirtualDestination> instrumentIn;
    std::unique_ptr<platform::MidiInputPort> listener;
};

struct LengthCase {
    // These are ints so that a row can hold values outside a byte, such as -5 or 0x1B0.
    int status, data1, data2;
    platform::ByteBuffer sent;  // empty: nothing leaves
};

TEST_F(MidiOutputTest, ShortMessagesLeaveAtTheirTrueLengthWithDataBytesHeldTo7Bits) {
    // Data bytes are clamped, not masked: 200 becomes 127, where keeping the low 7 bits would give
    // 72, and -5 becomes 0, not 123. The status is not cut to a byte either: 0x1B0 would turn into
    // the valid controller status 0xB0, but nothing may leave for it.
    const std::vector<LengthCase> cases{
        {0x90, 60, 100, bytes({0x90, 60, 100})},
        {0xB2, 7, 200, bytes({0xB2, 7, 127})},
        {0xA1, -5, 3, bytes({0xA1, 0, 3})},
        {0xC0, 5, 0, bytes({0xC0, 5})},  // program change: two bytes, no second change to program 0
        {0xD3, 40, 99, bytes({0xD3, 40})},
        {0xE0, 0, 64, bytes({0xE0, 0, 64})},
        {0xF1, 0x23, 9, bytes({0xF1, 0x23})},
        {0xF2, 1, 2, bytes({0xF2, 1, 2})},
        {0xF3, 4, 9, bytes({0xF3, 4})},
        {0xF8, 0, 0, bytes({0xF8})},
        {0xFE, 1, 1, bytes({0xFE})},
        {0x40, 1, 1, {}},  // not a status byte
        {0xF0, 1, 1, {}},  // SysEx has its own sender
        {0x1B0, 1, 1, {}},
    };
    for (const auto& c : cases) {
        test_support::SentMidi sent;
        instrument.messages.clear();
        MIDI_Module::Send_CC(false, c.status, c.data1, c.data2);
        deliver();
        const Messages expected = c.sent.empty() ? Messages{} : Messages{c.sent};
        EXPECT_EQ(instrument.messages, expected) << std::hex << c.status;
        EXPECT_EQ(sent.messages, expected) << std::hex << c.status;
    }
}

struct CopyCase {
    const char* what;
    bool copy;
    bool* switchOn;  // the one switch turned on, or none
    bool sysex;
    int status;
    // Only the copy varies from row to row; the instrument must receive the message in each of
    // them.
    bool copied;
};

TEST_F(MidiOutputTest, CopiesReachTheVirtualOutputOnlyWithTheCopyFlagAndTheSwitchForTheirKind) {
    using namespace MIDI_Module;
    // Program changes have no switch of their own here and follow VFO_CCOn, as controllers do.
    // SysEx follows VF_SysexOn, the same switch that admits it at the virtual input, and not
    // VFO_SysexOn.
    const std::vector<CopyCase> cases{
        {"sysex without copy flag", false, &transport().VF_SysexOn, true, 0, false},
        {"sysex, switch off", true, nullptr, true, 0, false},
        {"sysex, VFO_SysexOn is not its switch", true, &transport().VFO_SysexOn, true, 0, false},
        {"sysex, switch on", true, &transport().VF_SysexOn, true, 0, true},
        {"pitch bend needs no switch", true, nullptr, false, 0xE0, true},
        {"key pressure needs no switch", true, nullptr, false, 0xA5, true},
        {"pitch bend without copy flag", false, nullptr, false, 0xE0, false},
        {"program change, switch off", true, nullptr, false, 0xC3, false},
        {"program change, VFO_CCOn", true, &transport().VFO_CCOn, false, 0xC3, true},
        {"controller, VFO_CCOn", true, &transport().VFO_CCOn, false, 0xB0, true},
        {"controller, note switch", true, &transport().VFO_NoteOn, false, 0xB0, false},
        {"note, VFO_NoteOn", true, &transport().VFO_NoteOn, false, 0x80, true},
        {"clock, switch off", true, nullptr, false, 0xF8, false},
        {"clock, VFO_ClockOn", true, &transport().VFO_ClockOn, false, 0xF8, true},
    };
    const platform::ByteBuffer sysex = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0xF7});
    for (const auto& c : cases) {
        // The reset precedes the switch, so that a row has at most its own switch on and the
        // "switch off" rows do not inherit one.
        test_support::resetSendSide();
        if (c.switchOn) *c.switchOn = true;
        instrument.messages.clear();
        virtualOutput.messages.clear();
        if (c.sysex)
            Send_sysex(c.copy, sysex);
        else
            Send_CC(c.copy, c.status, 5, 6);
        deliver();
        // The expected message comes from the program's own builder, so it has the true length: a
        // program change is C3 05, without the 6.
        const platform::ByteBuffer message = c.sysex ? sysex : MIDI_OSX_Module::shortMessage(c.status, 5, 6);
        EXPECT_EQ(instrument.messages, Messages{message}) << c.what;
        EXPECT_EQ(virtualOutput.messages, c.copied ? Messages{message} : Messages{}) << c.what;
    }
}

TEST_F(MidiOutputTest, AShortMessageSentFromWithinTheSendOfAnotherLeavesTheOtherWhole) {
    test_support::resetSendSide();
    transport().VFO_NoteOn = true;
    instrument.messages.clear();
    virtualOutput.messages.clear();
    bool nested = false;
    MIDI_OSX_Module::setSendTap([&nested](const platform::ByteBuffer&, bool) {
        // The second send calls this tap as well. The exchange returns false only the first time,
        // which keeps the nesting to one level; without it the tap would call itself without end.
        if (std::exchange(nested, true)) return;
        MIDI_OSX_Module::MSBMIDIActionOutCC(true, 0x91, 61, 101);  // sent while the first is on its way
    });
    MIDI_OSX_Module::MSBMIDIActionOutCC(true, 0x90, 60, 100);
    // The tap refers to the local `nested`, so it must be removed before the test ends.
    MIDI_OSX_Module::setSendTap(nullptr);
    deliver();
    const platform::ByteBuffer first = bytes({0x90, 60, 100});
    const platform::ByteBuffer second = bytes({0x91, 61, 101});
    EXPECT_EQ(instrument.messages, (Messages{first, second}));
    // The tap runs after the first message went to the instrument and before its copy, so the
    // second message completes both steps in between. If the two shared one buffer, the first's
    // copy would come out as 91 61 101.
    EXPECT_EQ(virtualOutput.messages, (Messages{second, first}));  // the first's copy goes after its send
}

TEST_F(MidiOutputTest, ControllersAndProgramChangesAreEchoedToTheProgramsOwnHandlers) {
    Messages acceptedCC, acceptedPC;
    MIDI_Module::setLocalEcho({[&](const platform::ByteBuffer& m) { acceptedCC.push_back(m); },
                               [&](const platform::ByteBuffer& m) { acceptedPC.push_back(m); }});
    MIDI_Module::Send_CC(true, 0xB2, 7, 100);
    // The copy flag is false here and true above, and both messages are echoed: the echo does not
    // depend on the flag.
    MIDI_Module::Send_CC(false, 0xC0, 5, 0);
    // 0xAF lies just below the controller range and 0xD0 just above the program changes, so the
    // edges of the echoed range 0xB0 to 0xCF are covered.
    for (const int status : {0x90, 0xE0, 0xAF, 0xD0, 0xF8}) MIDI_Module::Send_CC(true, status, 1, 2);
    deliver();

    EXPECT_EQ(acceptedCC, Messages{bytes({0xB2, 7, 100})});
    EXPECT_EQ(acceptedPC, Messages{bytes({0xC0, 5, 0})});  // the handlers take three bytes
    // This guards the index below. The program change reaches the instrument with two bytes,
    // although its echo has three.
    ASSERT_GE(instrument.messages.size(), 2u);
    EXPECT_EQ(instrument.messages[1], bytes({0xC0, 5}));
}

TEST_F(MidiOutputTest, ControllersAreEchoedEvenWithNoDestination) {
    transport().MIDI_OUT_NUMBER = -1;
    // The call follows the change of number so that it acts on -1 and leaves the output without a
    // destination.
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    Messages accepted;
    MIDI_Module::setLocalEcho({[&](const platform::ByteBuffer& m) { accepted.push_back(m); }, nullptr});
    MIDI_Module::Send_CC(true, 0xBF, 1, 2);
    MIDI_Module::Send_CC(true, 0xC1, 3, 4);  // no program-change handler: no echo, no fault
    deliver();
    EXPECT_EQ(accepted, Messages{bytes({0xBF, 1, 2})});
    EXPECT_TRUE(instrument.messages.empty());
}

TEST_F(MidiOutputTest, SilenceSendsAllNotesOffOnTheSixteenChannelsInOrder) {
    test_support::SentMidi sent;
    MIDI_Module::Set_Silence();
    Messages expected;
    for (int channel = 0; channel < 16; ++channel) expected.push_back(bytes({0xB0 + channel, 123, 0}));
    EXPECT_EQ(sent.messages, expected);
    // All sixteen carry the copy flag. The recorder notes the flag itself, so this holds although
    // the controller switch is off.
    EXPECT_EQ(sent.copies, std::vector<bool>(16, true));
}

// A MIDI client whose output port fails while `failing` is set.
class FailingOutputClient final : public platform::MidiClient {
public:
    bool failing = false;
    bool available() const override { return true; }
    std::string status() const override { return {}; }
    std::vector<platform::MidiEndpoint> sources() override { return {}; }
    std::vector<platform::MidiEndpoint> destinations() override { return {}; }
    std::unique_ptr<platform::MidiOutputPort> makeOutputPort(const std::string&) override {
        return std::make_unique<Port>(*this);
    }
    // Only the output port matters to the test; the offline ports let the program open the rest of
    // its set as usual.
    std::unique_ptr<platform::MidiInputPort> makeInputPort(const std::string&, platform::MidiHandler) override {
        return platform::makeOfflineInputPort();
    }
    std::unique_ptr<platform::MidiVirtualSource> makeVirtualSource(const std::string&) override {
        return platform::makeOfflineVirtualSource();
    }
    std::unique_ptr<platform::MidiVirtualDestination> makeVirtualDestination(const std::string&,
                                                                            platform::MidiHandler) override {
        return platform::makeOfflineVirtualDestination();
    }

private:
    struct Port final : platform::MidiOutputPort {
        explicit Port(FailingOutputClient& owner) : client(owner) {}
        bool connect(const platform::MidiEndpoint&) override { return true; }
        void disconnect() override {}
        bool connected() const override { return true; }
        void send(const platform::MidiMessage&) override {
            if (client.failing) throw std::runtime_error("port gone");
        }
        // The port reads `failing` through this reference at each send, so a test can switch the
        // failure on after the port was made. The client must outlive its ports.
        FailingOutputClient& client;
    };
};

// This does not build on MidiOutputTest, whose SetUp would already have opened the ports on the
// loopback client.
class MidiOutputHandOverTest : public MidiTransportTest {};

TEST_F(MidiOutputHandOverTest, TheLastSysexWhoseHandOverSucceededIsRemembered) {
    auto owned = std::make_unique<FailingOutputClient>();
    // The reference is taken before ownership moves to the platform, and stays valid while this
    // client is the installed one.
    FailingOutputClient& client = *owned;
    // The client must be in place before initializing, which makes the ports from it.
    platform::setMidiClient(std::move(owned));
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    test_support::SentMidi sent;
    Messages accepted;
    MIDI_Module::setLocalEcho({[&](const platform::ByteBuffer& m) { accepted.push_back(m); }, nullptr});

    const platform::ByteBuffer m1 = bytes({0xF0, 1, 0xF7});
    const platform::ByteBuffer m2 = bytes({0xF0, 2, 0xF7});
    MIDI_Module::Send_sysex(true, m1);
    EXPECT_EQ(transport().SysexSend, m1);

    // A failed hand-over passes its error to the caller, keeps the remembered message and makes
    // no echo.
    client.failing = true;
    EXPECT_THROW(MIDI_Module::Send_sysex(true, m2), std::runtime_error);
    EXPECT_THROW(MIDI_Module::Send_CC(true, 0xB0, 1, 2), std::runtime_error);
    EXPECT_EQ(transport().SysexSend, m1);
    EXPECT_TRUE(accepted.empty());
    // Neither failed message was recorded, so the recorder too hears of a message only after its
    // hand-over succeeded.
    EXPECT_EQ(sent.messages, Messages{m1});

    // An empty message sends nothing and becomes the remembered one.
    client.failing = false;
    MIDI_Module::Send_sysex(true, platform::ByteBuffer());
    EXPECT_TRUE(transport().SysexSend.empty());
    EXPECT_EQ(sent.messages, Messages{m1});
}

}  // namespace
