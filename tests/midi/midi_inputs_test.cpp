/*
 * Plays MIDI into the instrument, keyboard and virtual inputs through loopback ports and checks
 * what the program routes, forwards or drops. Packets are sent to a port, deliver() lets them
 * arrive, and SentMidi records what the program sends on together with its copy flag. The switches
 * that admit messages live in the shared transport(), and making a SentMidi turns them off, so a
 * test makes its recorder first and sets switches afterwards. The last test skips the ports and
 * feeds the keyboard input's gathering method directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_thru_input.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "midi_ports_fixture.h"
#include "model/core/change_hub.h"
#include "support/installed.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace {

using midi_test::bytes;
using midi_test::repeated;
using platform::ByteBuffer;
using midi_test::Heard;
using midi_test::MidiTransportTest;
using Messages = std::vector<ByteBuffer>;

// The program started with the instrument's output on the instrument input, a controller
// keyboard on the keyboard input, and a world port sending to the virtual input.
class MidiInputsTest : public MidiTransportTest {
protected:
    // The order matters: the sources and the saved choice must exist before the program's ports
    // are initialized, because that is when the choice is looked up. The sender to the virtual
    // input is made last, once the program has opened that input.
    void SetUp() override {
        MidiTransportTest::SetUp();
        instrument = addSource("Dev", "Out");
        keyboard = addSource("Kbd", "Out");
        saveChoice("Dev:Out", "Kbd:Out", "");
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
        sender = sendToVirtualInput();
    }
    // The ports are members and would outlive the base TearDown if they were not released here
    // first.
    void TearDown() override {
        sender.reset();
        instrument.reset();
        keyboard.reset();
        MidiTransportTest::TearDown();
    }

    // All packets go out before the one deliver(), so the pieces of a split message arrive one
    // after another with nothing between them.
    void fromKeyboard(const Messages& packets) {
        for (const auto& packet : packets) keyboard->send(packet);
        deliver();
    }
    void fromVirtualInput(const Messages& packets) {
        for (const auto& packet : packets) sender->send(packet);
        deliver();
    }

    std::unique_ptr<platform::MidiVirtualSource> instrument;
    std::unique_ptr<platform::MidiVirtualSource> keyboard;
    std::unique_ptr<platform::MidiOutputPort> sender;
};

// Controllers and program changes are used because the keyboard input forwards them without a
// switch. An empty `sent` therefore shows that the instrument input has no such path.
TEST_F(MidiInputsTest, TheInstrumentInputHandsEveryMessageToTheRouterInOrderAndPassesNothingOn) {
    midi_test::HeardByHandlers routed;
    test_support::Installed<ZR5_MIDI_Module::PlayMessageHandlers> listening(ZR5_MIDI_Module::installPlayMessageHandlers, routed);
    test_support::SentMidi sent;
    transport().MC_SysexOn = true;
    const Messages packets{bytes({0xB0, 7, 1}), bytes({0xC0, 3}), bytes({0xB1, 7, 2})};
    for (const auto& packet : packets) instrument->send(packet);
    deliver();
    EXPECT_EQ(routed.messages, packets);
    EXPECT_TRUE(sent.messages.empty());
}

struct ThruCase {
    const char* what;
    bool keyboard;   // else the virtual input
    // The pointer is taken when the table is built and used after later resets, so the transport
    // must be reset in place and stay the same object.
    bool* switchOn;  // the one switch turned on, or none
    ByteBuffer packet;
    ByteBuffer sent;  // empty: dropped
    // This is the flag handed on with the message, not proof of a copy. It is true for whatever
    // the keyboard input forwards, but from the virtual input only for controllers. It is not
    // checked for dropped messages.
    bool copy;
};

// The two inputs follow different rules. From the keyboard only SysEx needs a switch, and pitch
// bend and both kinds of pressure are dropped. From the virtual input each kind that can pass
// needs its own switch. The rows that turn on the other input's switch show that the SysEx
// switches are separate.
TEST_F(MidiInputsTest, ThruInputsPassWhatTheirSwitchesAdmitAtTheTrueLength) {
    using namespace MIDI_Module;
    const ByteBuffer sysex = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0xF7});
    const std::vector<ThruCase> cases{
        {"keyboard note", true, nullptr, bytes({0x90, 60, 100}), bytes({0x90, 60, 100}), true},
        {"keyboard controller", true, nullptr, bytes({0xB1, 7, 90}), bytes({0xB1, 7, 90}), true},
        {"keyboard program change", true, nullptr, bytes({0xC0, 5}), bytes({0xC0, 5}), true},
        {"keyboard clock", true, nullptr, bytes({0xF8}), bytes({0xF8}), true},
        {"keyboard song position", true, nullptr, bytes({0xF2, 1, 2}), bytes({0xF2, 1, 2}), true},
        {"keyboard pitch bend", true, nullptr, bytes({0xE0, 0, 64}), {}, false},
        {"keyboard channel pressure", true, nullptr, bytes({0xD0, 10}), {}, false},
        {"keyboard key pressure", true, nullptr, bytes({0xA0, 60, 10}), {}, false},
        {"keyboard sysex, switch off", true, nullptr, sysex, {}, false},
        {"keyboard sysex, switch on", true, &transport().MC_SysexOn, sysex, sysex, true},
        {"keyboard sysex, other input's switch", true, &transport().VF_SysexOn, sysex, {}, false},
        {"virtual note, switch off", false, nullptr, bytes({0x90, 60, 100}), {}, false},
        {"virtual note", false, &transport().VF_NoteOn, bytes({0x90, 60, 100}), bytes({0x90, 60, 100}), false},
        {"virtual controller", false, &transport().VF_CCOn, bytes({0xB0, 7, 100}), bytes({0xB0, 7, 100}), true},
        {"virtual controller, switch off", false, &transport().VF_PRGOn, bytes({0xB0, 7, 100}), {}, false},
        {"virtual program change", false, &transport().VF_PRGOn, bytes({0xC2, 9}), bytes({0xC2, 9}), false},
        {"virtual clock", false, &transport().VF_ClockOn, bytes({0xF8}), bytes({0xF8}), false},
        {"virtual clock, switch off", false, &transport().VF_NoteOn, bytes({0xF8}), {}, false},
        {"virtual sysex", false, &transport().VF_SysexOn, sysex, sysex, false},
        {"virtual sysex, keyboard's switch", false, &transport().MC_SysexOn, sysex, {}, false},
        {"virtual pitch bend", false, &transport().VF_CCOn, bytes({0xE0, 0, 64}), {}, false},
    };
    for (const auto& c : cases) {
        // This must come before the switch is set, or it would turn the switch off again.
        test_support::SentMidi sent;  // also brings every switch back to off
        if (c.switchOn) *c.switchOn = true;
        if (c.keyboard)
            fromKeyboard({c.packet});
        else
            fromVirtualInput({c.packet});
        EXPECT_EQ(sent.messages, c.sent.empty() ? Messages{} : Messages{c.sent}) << c.what;
        if (!c.sent.empty()) {
            EXPECT_EQ(sent.copies, std::vector<bool>{c.copy}) << c.what;
        }
    }
}

TEST_F(MidiInputsTest, ForwardedControllersAndProgramChangesAlsoReachTheProgramsHandlers) {
    Messages accepted;
    const auto record = [&](const platform::ByteBuffer& m) { accepted.push_back(m); };
    MIDI_Module::setLocalEcho({record, record});
    // The program change arrives with two bytes and is echoed with three, C4 07 becoming C4 07 00.
    // The note is forwarded but not echoed, so only two messages are expected.
    fromKeyboard({bytes({0xB0, 1, 2}), bytes({0xC4, 7}), bytes({0x90, 1, 1})});
    EXPECT_EQ(accepted, (Messages{bytes({0xB0, 1, 2}), bytes({0xC4, 7, 0})}));
}

struct GatherCase {
    const char* what;
    Messages packets;
    Messages sent;
};

TEST_F(MidiInputsTest, SysexIsGatheredIntoWholeMessagesFromF0ToF7) {
    // In the row with 0x90 inside, that byte discards F0 01. The 02 and F7 after it then find
    // nothing being gathered and are dropped as well. A clock byte inside is removed without being
    // forwarded on its own, even from the keyboard, which passes a lone clock.
    const std::vector<GatherCase> cases{
        {"one packet", {bytes({0xF0, 1, 0xF7})}, {bytes({0xF0, 1, 0xF7})}},
        {"three packets",
         {bytes({0xF0, 0x07, 1}), bytes({2, 3}), bytes({4, 0xF7})},
         {bytes({0xF0, 0x07, 1, 2, 3, 4, 0xF7})}},
        {"a new start discards the unfinished message",
         {bytes({0xF0, 1, 2}), bytes({0xF0, 3, 0xF7})},
         {bytes({0xF0, 3, 0xF7})}},
        {"a start without an end keeps gathering", {bytes({0xF0, 1, 2})}, {}},
        {"data while nothing is gathered is dropped", {bytes({5, 6, 0xF7}), bytes({0xF7})}, {}},
        {"real-time bytes inside are left out", {bytes({0xF0, 1, 0xF8, 2, 0xF7})}, {bytes({0xF0, 1, 2, 0xF7})}},
        {"a status byte inside ends the message unsent", {bytes({0xF0, 1, 0x90, 2, 0xF7})}, {}},
        {"two messages in one packet",
         {bytes({0xF0, 1, 0xF7, 0xF0, 2, 0xF7})},
         {bytes({0xF0, 1, 0xF7}), bytes({0xF0, 2, 0xF7})}},
    };
    for (const auto& c : cases) {
        for (const bool keyboard : {true, false}) {
            // The row without an end leaves a message half gathered, which must not reach the next
            // run. The reset also takes down the program's ports, so they are opened again and the
            // sender is made anew.
            MIDI_OSX_Module::reset();  // fresh gathering state
            ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
            sender = sendToVirtualInput();
            test_support::SentMidi sent;
            transport().MC_SysexOn = true;
            transport().VF_SysexOn = true;
            if (keyboard)
                fromKeyboard(c.packets);
            else
                fromVirtualInput(c.packets);
            EXPECT_EQ(sent.messages, c.sent) << c.what << (keyboard ? " (keyboard)" : " (virtual)");
            EXPECT_EQ(sent.copies, std::vector<bool>(c.sent.size(), keyboard)) << c.what;
        }
    }
}

TEST_F(MidiInputsTest, GatheringKeepsTheLastMessageAndDiscardsOneThatGrowsTooLarge) {
    test_support::SentMidi sent;
    transport().MC_SysexOn = true;
    // This local name hides the fixture's `keyboard`: it is the program's input object, not the
    // source that plays into it. VMIDIMes holds the message being gathered, and MinmV the last one
    // completed.
    auto& keyboard = *transport().MIDIOSXPortKbd;

    keyboard.SysFilt(bytes({0xF0, 1, 2}));
    EXPECT_EQ(keyboard.VMIDIMes, bytes({0xF0, 1, 2}));
    keyboard.SysFilt(bytes({3, 0xF7}));
    EXPECT_EQ(keyboard.MinmV, bytes({0xF0, 1, 2, 3, 0xF7}));
    EXPECT_TRUE(keyboard.VMIDIMes.empty());

    // The start byte plus kThruSysexLimit data bytes is one byte more than the limit, so the
    // message is discarded. The F7 that follows finds nothing to end, and the count stays at the
    // one message sent before.
    keyboard.SysFilt(bytes({0xF0}));
    keyboard.SysFilt(repeated(MIDI_Module::kThruSysexLimit, 0x01));
    keyboard.SysFilt(bytes({0xF7}));
    EXPECT_EQ(sent.messages.size(), 1u);
    EXPECT_TRUE(keyboard.VMIDIMes.empty());

    // Gathering starts afresh with the next F0, so an oversized message does not block later ones.
    keyboard.SysFilt(bytes({0xF0, 9, 0xF7}));
    EXPECT_EQ(sent.messages.back(), bytes({0xF0, 9, 0xF7}));
}

}  // namespace
