// Transfers started while the program is off line (its ports open, the instrument silent so far):
// each ends at once, says so in the common off-line words (with what became of the change where
// it has something to say), sends nothing to the instrument and asks the user nothing; nothing
// more comes once the answer time-out has passed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing/banks/all_data_send.h"
#include "editing/core/instrument_link.h"
#include "editing/core/spool_control.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/spool/send_spool.h"
#include "support/write_seam.h"
#include "ui/range/range_receive.h"
#include "ui/range/range_transmit.h"
#include "ui/range_dialog_fixture.h"
#include "ui/write/write_program_model.h"
#include "ui/write_dialog_fixture.h"

namespace {

using range_dialog_test::RecordingRangeView;
using write_dialog_test::WriteDialogTest;

class OffLineTransfersTest : public WriteDialogTest {
protected:
    void SetUp() override {
        WriteDialogTest::SetUp();
        MIDI_Module::Set_OnOffLine(false);
        // A user program, so that a send would have something to send.
        ObjProgramClass program = protocol_test::storedSample(3, 2, "Held");
        store->Program.write(test_seam::key, 1030).CopyFrom(program.DATA);
    }
    std::string lastNotice() const {
        return notices.log.notices().empty() ? "" : notices.log.notices().back().text;
    }
    // A spool with one message, started with the window of `kind`.
    void startSpool(int kind) {
        ASSERT_TRUE(Write_Module::NewSpool());
        SpoolClass& spool = Write_Module::CurrentSpool();
        spool.Add(platform::ByteBuffer::fromString("\xF0\x07\x24\x00\xF7"), "One", 138);
        spool.Start(kind);
    }
    std::size_t instrumentReceived() const { return ports->instrument.received.size(); }

    WritePRG::Model writer{{}};
};

struct Case {
    const char* transfer;
    std::function<void()> open;          // opens its window, if any
    std::function<std::string()> start;  // starts it, answers what it said
    std::string consequence;                                 // what became of the change, if told
};

TEST_F(OffLineTransfersTest, EachTransferEndsAtOnceInTheCommonWordsAndSendsNothing) {
    const std::vector<Case> cases{
        {"MIDI > Transmit Data > Programs", nullptr,
         [] {
             RecordingRangeView shown;
             RangeTransmit::Dialog dialog(shown);
             dialog.ShowMe(3, 0);
             dialog.StartSending();
             EXPECT_EQ(shown.closed, 0) << "the dialog stays for a start on line";
             return shown.lastStatus();
         },
         ""},
        {"MIDI > Receive Data > Programs", nullptr,
         [] {
             RecordingRangeView shown;
             RangeReceive::Dialog dialog(shown);
             dialog.ShowMe(3, 0);
             dialog.Start();
             return shown.lastStatus();
         },
         ""},
        {"Write Program to a factory id (no question first)",
         [this] { writer.ShowMe(1, 2, "Piano", 0); },
         [this] {
             writer.WriteB_Action();
             EXPECT_FALSE(writer.writing);
             return dialogs.messages.empty() ? "" : dialogs.messages.back();
         },
         "The program was not written."},
        {"send of all user data", nullptr,
         [this] { return Loader_Functions::Spool_USER_ALL(*store).text(); }, ""},
        {"a spool with the small progress window", nullptr,
         [this] {
             startSpool(SpoolStart::kSmall);
             return lastNotice();
         },
         ""},
        {"a spool with the transmit dialog", nullptr,
         [this] {
             startSpool(SpoolStart::kLarge);
             EXPECT_EQ(Write_Module::CurrentSpool().HaltedText(), lastNotice());
             return lastNotice();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transfer);
        if (c.open) c.open();
        run();
        dialogs.messages.clear();
        const std::size_t receivedBefore = instrumentReceived();
        const std::size_t noticesBefore = notices.log.notices().size();
        const std::string said = c.start();
        EXPECT_EQ(said, InstrumentLink::OffLineText(c.consequence));
        EXPECT_FALSE(SpoolControl::Running()) << "nothing waits";
        EXPECT_TRUE(dialogs.questions.empty()) << "the user is asked nothing";
        const std::size_t noticesNow = notices.log.notices().size();
        run(RequestTransaction::kAnswerTimeoutMs + 1);
        EXPECT_EQ(instrumentReceived(), receivedBefore) << "nothing reached the instrument";
        EXPECT_EQ(notices.log.notices().size(), noticesNow) << "nothing more is told later";
        EXPECT_LE(noticesNow, noticesBefore + 1) << "it is told once";
    }
}

// With the instrument's ports in use the words say the instrument has not answered; with MIDI
// closed, that it is.
TEST_F(OffLineTransfersTest, TheWordsNameWhyTheInstrumentCannotBeReached) {
    EXPECT_EQ(InstrumentLink::OffLineText(),
              "The program is off line: nothing is sent to the instrument or received from it. "
              "No instrument has answered on the chosen ports.");
    resetTransport();
    EXPECT_EQ(InstrumentLink::OffLineText(),
              "The program is off line: nothing is sent to the instrument or received from it. "
              "MIDI is off line: MIDI has not been started.");
}

}  // namespace
