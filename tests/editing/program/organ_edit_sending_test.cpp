/*
 * Checks what one call of UpDateQH7 does with an organ parameter edit: the byte it leaves in the
 * program's 92-byte block DAT_K, the value that goes out as MIDI, and the line a listening monitor
 * shows. The three outcomes are tested apart, because an edit can be stored without being sent, or
 * sent without being stored. The tests load a block with CopyFrom_QH7 and choose the channel with
 * BindChannel before they edit, except where the absence of one of these is the case under test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/program/organ/organ_edit_sending.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/protocol/views/parameter_monitor.h"
#include "midi/transfer/spool/organ_addresses.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/program_organ_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

using program_organ_fixture::ProgramOrganBlockTest;

struct RecordingMonitor : Debug_Module::ParameterMonitorView {
    // The two parts are joined with no separator, so the space in an expected "NRPN 72" has to
    // come from the caller.
    void showParameterMessage(const std::string& mt, const std::string& ci) override { shown.push_back(mt + ci); }
    std::vector<std::string> shown;
};

}  // namespace

TEST_F(ProgramOrganBlockTest, EditsAreKeptInTheBlockAndSentCoded) {
    p.BindChannel(6);
    editState().CUR_CHANNEL = 2;  // another channel: the program's own channel is used
    struct Case {
        int n, v;
        int stored;
        // Empty means that no message at all may go out, which differs from an expected value of
        // 0.
        std::optional<int> sent;
    };
    // The stored byte and the sent value are listed apart because they can differ: for 15, -3 is
    // kept as 253 (256 - 3) but sent as -3. Switches are coded too, and not alike: 5 turns 0 into
    // 255 and 3 into 0, while 9 turns 1 into 255 and 2 into 0.
    const Case cases[] = {
        {5, 0, 255, 255},  {5, 3, 0, 0},      {7, 1, 255, 255}, {8, 0, 0, 0},     {9, 1, 255, 255},
        {9, 2, 0, 0},      {15, -3, 253, -3}, {40, 100, 100, 100},
        {72, 100, 100, 100},  // a drawbar: kept in the block too
        {12, -1, 255, -1},    {87, 4, 4, 4},
        {88, 9, 9, std::nullopt},  // a byte without address: kept, nothing sent
        {1, 3, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        // Parameters 5 and 9 occur twice, so each case starts from a new block and an empty log;
        // otherwise an earlier result could pass for this one.
        p.CopyFrom_QH7(test_seam::key, ByteBuffer(92));
        sent.messages.clear();
        ZR5ProgEditing::UpDateQH7(test_seam::key, p, c.n, c.v, true);
        EXPECT_EQ(p.DAT_K.u8(static_cast<std::size_t>(c.n)), c.stored) << c.n << " " << c.v;
        if (c.sent) {
            ASSERT_FALSE(sent.messages.empty()) << c.n;
            EXPECT_EQ(lastSentValue(), c.sent) << c.n << " " << c.v;
            // 0xB6 is a control change (0xB0) on channel 6; using CUR_CHANNEL would give 0xB2.
            for (const platform::ByteBuffer& m : sent.messages) EXPECT_EQ(m.u8(0), 0xB6);
        } else {
            EXPECT_TRUE(sent.messages.empty()) << c.n;
        }
    }
}

TEST_F(ProgramOrganBlockTest, SendFlagChannelAndMonitor) {
    p.CopyFrom_QH7(test_seam::key, ByteBuffer(92));
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 100, true);
    EXPECT_EQ(p.DAT_K.u8(72), 100);
    EXPECT_TRUE(sent.messages.empty()) << "a program that is no channel's program in edit sends nothing";

    // With a channel bound, the false send flag is the only thing left that keeps the next edit
    // silent.
    p.BindChannel(0);
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 73, 5, false);
    EXPECT_EQ(p.DAT_K.u8(73), 5);
    EXPECT_TRUE(sent.messages.empty());

    RecordingMonitor monitor;
    const Subscription open = Listen(monitor);
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 1, true);
    EXPECT_TRUE(monitor.shown.empty()) << "with the status switch off the monitor is left alone";

    transport().DEBUGNRPN_WIN = true;
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 72, 1, true);
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 90, 1, true);   // no address: nothing shown
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 74, 1, false);  // not sent: nothing shown
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 73, 1, true);
    // The exact list also proves that the edit of 72 made before the switch was on is not shown
    // later.
    EXPECT_EQ(monitor.shown, (std::vector<std::string>{"NRPN 72", "NRPN 73"}));
}

TEST_F(ProgramOrganBlockTest, ParametersOutsideTheBlockWriteNothing) {
    p.BindChannel(0);
    // The missing block must not be created by the edit, nor hold back the message.
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 40, 7, true);  // no organ block yet
    EXPECT_TRUE(p.DAT_K.empty());
    EXPECT_FALSE(sent.messages.empty()) << "the edit still reaches the instrument";
    p.CopyFrom_QH7(test_seam::key, ByteBuffer(92));
    // Valid indexes run from 0 to 91, so 120 and -1 miss the block on either side.
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, 120, 7, true);
    ZR5ProgEditing::UpDateQH7(test_seam::key, p, -1, 7, true);
    // Comparing whole buffers catches a stray byte anywhere as well as a change of length.
    EXPECT_EQ(p.DAT_K, ByteBuffer(92));
}
