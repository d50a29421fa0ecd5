// The SysEx monitor without its window: the rows it lists, the 51-row bound, the byte editor of the
// selected stored message, its send, and the transport's traffic reaching it while it is attached.

#include "devtools/sysex/sysex_monitor.h"

#include <gtest/gtest.h>

#include "devtools/sysex/sysex_monitor_description.h"
#include "midi/ports/inbound_entry.h"
#include "model/core/change_hub.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace {

using platform::ByteBuffer;
using test_support::bytes;

// F0, `length - 2` data bytes counting 1, 2, 3, ... (held to 0..127) and F7.
ByteBuffer counted(std::size_t length) {
    // A length of 12 gives F0, 01 to 0A, F7. The remainder keeps each data byte below 80 hex, so
    // byte 128 of a long message is 0 again. Messages of different lengths are never equal, which
    // lets the tests recognise a slot by its length.
    ByteBuffer message;
    message.append(0xF0);
    for (std::size_t i = 1; i + 1 < length; ++i) message.append(static_cast<std::uint8_t>(i % 128));
    message.append(0xF7);
    return message;
}

// A 13-byte message of the instrument: a program common block of a stored program.
const ByteBuffer kProgramCommon = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x05, 0x20, 0x00, 0x00, 0x01, 0x33, 0xF7});

// Gives the monitor a sender that only records, so these tests need no transport. The sender holds
// this, so a Recorded must stay where it was built, and sent is declared first so that it exists
// before the monitor and outlives it.
struct Recorded {
    std::vector<ByteBuffer> sent;
    Devtools::SysexMonitor monitor{[this](const ByteBuffer& message) { sent.push_back(message); }};
};

TEST(SysexMonitorRows, HexTextShowsAtMostThirtyBytes) {
    const struct {
        std::size_t length;
        std::size_t pairs;
        bool ellipsis;
    } cases[] = {{12, 12, false}, {30, 30, false}, {31, 30, true}, {200, 30, true}};
    for (const auto& row : cases) {
        const std::string text = Devtools::sysexHexText(counted(row.length));
        // Each pair takes three characters with its blank, and the ellipsis three more: 30 bytes
        // give 90 characters, 31 and 200 bytes both give 93.
        EXPECT_EQ(text.size(), row.pairs * 3 + (row.ellipsis ? 3 : 0)) << row.length;
        EXPECT_EQ(text.substr(0, 9), "F0 01 02 ") << row.length;
        EXPECT_EQ(text.ends_with("..."), row.ellipsis) << row.length;
    }
    // Skipping 30 characters skips ten pairs, which leaves the last two bytes.
    EXPECT_EQ(Devtools::sysexHexText(counted(12)).substr(30), "0A F7 ") << "each pair, the last too, ends in a blank";
}

TEST(SysexMonitorRows, ReceivedAndSentRowsCarryTagLengthAndDescription) {
    Recorded r;
    r.monitor.RecSysex(kProgramCommon);
    r.monitor.TrnSysex(kProgramCommon);
    const auto& rows = r.monitor.sysexRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].tag, "REC (13)");
    EXPECT_EQ(rows[0].hex, Devtools::sysexHexText(kProgramCommon));
    EXPECT_EQ(rows[0].description, Devtools::getRecDesc(kProgramCommon));
    // Position 4 is 2, position 7 is 20 hex and position 8 is 0, which read as Prg, ROM and Comm.
    EXPECT_NE(rows[0].description.find("Prg   ROM Comm"), std::string::npos);
    EXPECT_EQ(rows[1].tag, "TRN (13)");
    EXPECT_EQ(rows[1].description, "");
    EXPECT_EQ(r.monitor.selectedRow(), 1u) << "listing selects the new row";
}

TEST(SysexMonitorRows, TheFiftySecondMessageStartsTheListAfresh) {
    Recorded r;
    // Lengths 13 to 63, one for each of the 51 slots, so slot 1 holds the message of 14 bytes.
    for (std::size_t i = 1; i <= 51; ++i) r.monitor.RecSysex(counted(12 + i));
    EXPECT_EQ(r.monitor.sysexRows().size(), 51u);
    EXPECT_EQ(r.monitor.Togg(), 51u);
    r.monitor.RecSysex(counted(100));
    EXPECT_EQ(r.monitor.sysexRows().size(), 1u);
    EXPECT_EQ(r.monitor.sysexRows()[0].tag, "REC (100)");
    // Togg gives the number of slots in use since the list last started: 51 when full, then 1
    // because the new message went into slot 0.
    EXPECT_EQ(r.monitor.Togg(), 1u);
    EXPECT_EQ(r.monitor.slot(0), counted(100));
    EXPECT_EQ(r.monitor.slot(1), counted(14)) << "older slots keep their bytes until overwritten";
    EXPECT_EQ(r.monitor.selectedRow(), 0u);
}

TEST(SysexMonitorRows, ClearListsFromSlotZeroAgainAndDescriptionsChangeOnlyTheLastRow) {
    Recorded r;
    // With no last row to change, the call must do nothing.
    r.monitor.ChangeDescription("nothing to change");
    EXPECT_TRUE(r.monitor.sysexRows().empty());
    r.monitor.RecSysex(counted(40));
    r.monitor.RecSysex(counted(41));
    r.monitor.ChangeDescription("answer");
    EXPECT_EQ(r.monitor.sysexRows()[0].description, Devtools::getRecDesc(counted(40)));
    EXPECT_EQ(r.monitor.sysexRows()[1].description, "answer");

    // Clear empties the rows and the selection and returns to slot 0, but leaves the stored bytes.
    // Slot 1 therefore still holds the 41-byte message further down.
    r.monitor.BevelButton3_Action();
    EXPECT_TRUE(r.monitor.sysexRows().empty());
    EXPECT_EQ(r.monitor.selectedRow(), std::nullopt);
    r.monitor.TrnSysex(counted(12));
    EXPECT_EQ(r.monitor.sysexRows().size(), 1u);
    EXPECT_EQ(r.monitor.slot(0), counted(12));
    EXPECT_EQ(r.monitor.slot(1), counted(41));
}

TEST(SysexMonitorRows, ParameterChangeRowsAccumulateUntilTheirClear) {
    Recorded r;
    // Sixty rows exceed the 51 of the SysEx list, which shows that this list has no such bound.
    // The last row has i = 59, and 59 % 16 is 11.
    for (int i = 0; i < 60; ++i) r.monitor.PrintNRPN(i % 16, 1, 2, 3, 4, 5, 6, i);
    r.monitor.RecSysex(counted(12));
    ASSERT_EQ(r.monitor.nrpnRows().size(), 60u);
    EXPECT_EQ(r.monitor.nrpnRows()[59], (Devtools::NrpnRow{11, 1, 2, 3, 4, 5, 6, 59}));
    r.monitor.BevelButton2_Action();
    EXPECT_TRUE(r.monitor.nrpnRows().empty());
    EXPECT_EQ(r.monitor.sysexRows().size(), 1u) << "the SysEx list is the other Clear's";
}

TEST(SysexMonitorByteEditor, TheSliderEditsTheStoredCopyAndSendSendsIt) {
    Recorded r;
    r.monitor.RecSysex(kProgramCommon);
    // The 13 bytes have F7 at index 12, so 11 is the highest position that may be edited.
    EXPECT_EQ(r.monitor.bytePositionMaximum(), 11) << "the last data byte: F0 and F7 stay";
    r.monitor.SB_ValueChanged(3);
    // The move writes straight into slot 0 and shows the value in hex in one field and in decimal
    // in the other.
    r.monitor.SliderV_ValueChanged(127);
    EXPECT_EQ(r.monitor.slot(0).u8(3), 0x7F);
    EXPECT_EQ(r.monitor.editText(), "7F");
    EXPECT_EQ(r.monitor.statText(), "127");
    // The hex text is made when the message is listed and is not refreshed by an edit, so row and
    // slot can differ from here on.
    EXPECT_EQ(r.monitor.sysexRows()[0].hex, Devtools::sysexHexText(kProgramCommon)) << "the row keeps its first bytes";

    r.monitor.BevelButton6_Action();
    // A separate copy takes the same edit, so the check covers the whole message: one byte
    // changed, all others as received.
    ByteBuffer edited = kProgramCommon;
    edited.setU8(3, 0x7F);
    ASSERT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0], edited);
}

TEST(SysexMonitorByteEditor, TheFrameBytesStayAndNothingHappensWithoutASelection) {
    Recorded r;
    // No message is listed yet, so neither the slider nor Send has a slot to work on.
    r.monitor.SliderV_ValueChanged(5);
    r.monitor.BevelButton6_Action();
    EXPECT_TRUE(r.sent.empty());
    EXPECT_EQ(r.monitor.editText(), "");

    r.monitor.RecSysex(counted(12));
    // Positions are held to the data bytes: for 12 bytes that is 1 to 10, so 11 becomes 10 and 0
    // becomes 1.
    r.monitor.SB_ValueChanged(11);  // F7
    EXPECT_EQ(r.monitor.bytePosition(), 10);
    r.monitor.SB_ValueChanged(0);  // F0
    EXPECT_EQ(r.monitor.bytePosition(), 1);

    r.monitor.RecSysex(counted(40));
    r.monitor.SB_ValueChanged(38);
    // Position 38 was valid for the 40-byte message. Listing a shorter one selects it, and the
    // position must come down to 10 or the next edit would fall outside its data.
    r.monitor.RecSysex(counted(12));
    EXPECT_EQ(r.monitor.bytePositionMaximum(), 10) << "the range is the new message's, not the slot's old one";
    EXPECT_EQ(r.monitor.bytePosition(), 10);

    r.monitor.ListSysex_Change(std::nullopt);
    r.monitor.SliderV_ValueChanged(99);
    EXPECT_EQ(r.monitor.slot(2), counted(12));
}

// The text is read as a leading whole number: blanks before it and anything after it are ignored,
// and no digits at all give 0. A result outside 0 to 126, whether 127, -3 or a number too large
// for an int, leaves the slider at its earlier 9.
TEST(SysexMonitorByteEditor, ReturnInTheValueFieldSetsTheSliderFromZeroTo126) {
    const struct {
        const char* typed;
        int slider;
    } cases[] = {{"64", 64}, {"127", 9}, {"126", 126}, {"0", 0}, {"abc", 0}, {"12.9", 12},
                 {" 33x", 33}, {"-3", 9}, {"99999999999", 9}};
    for (const auto& row : cases) {
        Recorded r;
        r.monitor.RecSysex(counted(20));
        r.monitor.SB_ValueChanged(2);
        // The start value 9 is typed in none of the cases, so a slider still at 9 proves a
        // refusal.
        r.monitor.SliderV_ValueChanged(9);
        r.monitor.EditV_Return(row.typed);
        EXPECT_EQ(r.monitor.sliderValue(), row.slider) << row.typed;
        EXPECT_EQ(r.monitor.slot(0).u8(2), row.slider) << row.typed;
    }
    Recorded r;
    r.monitor.RecSysex(counted(20));
    r.monitor.EditV_Return("64");
    EXPECT_EQ(r.monitor.editText(), "40");
    EXPECT_EQ(r.monitor.statText(), "64");
    // Without a selected row the field is ignored completely; even the slider keeps its 64.
    r.monitor.ListSysex_Change(std::nullopt);
    r.monitor.EditV_Return("70");
    EXPECT_EQ(r.monitor.sliderValue(), 64) << "nothing without a selected row";
}

// The monitor as the attached view hears the transport: every SysEx sent, every whole one received.
TEST(SysexMonitorTraffic, HearsWhatIsSentAndReceivedOnlyWhileAttached) {
    test_support::SentMidi sent;
    // Built without a sender, so Send goes through the default one to the transport that sent
    // records.
    Devtools::SysexMonitor monitor;
    const ByteBuffer foreign = bytes({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0x01, 0xF7});
    {
        // The monitor hears traffic for as long as this guard lives. It is declared inside the
        // block, after the monitor, so it detaches before the monitor is destroyed.
        const Debug_Module::DebugWinListening open = Debug_Module::Listen(monitor);
        EXPECT_TRUE(Debug_Module::Listening());
        Debug_Module::SendSysexAgain(kProgramCommon);
        // The second byte is not 07, yet the message is listed: the monitor takes any complete
        // SysEx, not just the instrument's own.
        ZR5_MIDI_Module::SysexFilter(foreign);
        ASSERT_EQ(monitor.sysexRows().size(), 2u);
        EXPECT_EQ(monitor.sysexRows()[0].tag, "TRN (13)");
        EXPECT_EQ(monitor.sysexRows()[1].tag, "REC (12)");
        EXPECT_EQ(monitor.slot(1), foreign);

        monitor.BevelButton6_Action();  // the received message, sent again by the default sender
        // Two in all: the program message sent above and the received one sent again.
        ASSERT_EQ(sent.messages.size(), 2u);
        EXPECT_EQ(sent.messages[1], foreign);
        EXPECT_EQ(monitor.sysexRows().size(), 3u) << "its send is listed too";
    }
    EXPECT_FALSE(Debug_Module::Listening());
    Debug_Module::SendSysexAgain(kProgramCommon);
    // The message still goes to the transport, but the detached monitor adds no fourth row and
    // keeps the three it has.
    EXPECT_EQ(monitor.sysexRows().size(), 3u);
}

}  // namespace
