// Sending a whole program in edit: the section messages queued for an edit buffer or a stored id,
// byte by byte in their headers, with captions and item types; the programs refused; and what the
// channel's program in edit holds once the instrument has acknowledged them.

#include "midi/transfer/sections/program_in_edit_sends.h"

#include <functional>
#include <string>
#include <vector>

#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "send_spool_fixture.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

// A program in edit made from a sample program of `layers` layers.
void load(ZR5ProgClass& program, int seed, int layers, bool organ = false) {
    ObjProgramClass stored;
    stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers, organ)).bytes());
    ASSERT_TRUE(program.CopyFrom_Obj(test_seam::key, stored));
    program.Rename(test_seam::key, "Warm Pad");
}

class ProgramInEditSendsTest : public SpoolTest {
protected:
    ZR5ProgClass program;
};

TEST_F(ProgramInEditSendsTest, StandardProgramToAnEditBufferIsQueuedInOrderWithItsCaptions) {
    load(program, 3, 3);
    program.CopyFrom_Info(test_seam::key, ByteBuffer());
    ASSERT_TRUE(ProgramInEditSends::Spool(program, 0, 4));
    const SpoolClass& spool = Write_Module::CurrentSpool();
    const std::vector<Queued> expected{
        {{2, 0, 0, 4, 5, 0, 3}, 5, " Virtual Parameter Table  "},
        {{2, 0, 0, 4, 2, 0, 3}, -1, " *** "},
        {{2, 0, 0, 4, 1, 0, 3}, 1, "Warm Pad Layer 1"},
        {{2, 0, 0, 4, 1, 1, 3}, 1, "Warm Pad Layer 2"},
        {{2, 0, 0, 4, 1, 2, 3}, 1, "Warm Pad Layer 3"},
        {{2, 0, 0, 4, 1, 3, 3}, -1, " *** "},
        {{2, 0, 0, 4, 0, 0, 1}, 0, "Common"},
    };
    EXPECT_EQ(queued(spool), expected);
    EXPECT_EQ(spool.Item(2), Model_Module::Dump_Print(0, 2, 4, 1, 0, program.PackLayer(0), 3));
    EXPECT_EQ(spool.Item(6), Model_Module::Dump_Print(0, 2, 4, 0, 0, program.PackCommon(), 1));
    // The zeroed blocks: the packed size of an all-zero organ block (106) and layer (364), then F7.
    EXPECT_EQ(tail(spool.Item(1), 11), join({repeated(106, 0), bytes({0xF7})}));
    EXPECT_EQ(tail(spool.Item(5), 11), join({repeated(364, 0), bytes({0xF7})}));
    EXPECT_TRUE(sent.messages.empty()) << "Spool only queues";
}

TEST_F(ProgramInEditSendsTest, StoredIdCarriesItsBankNumberAndStoredCaptions) {
    load(program, 3, 3);
    program.DAT_VPS.write(test_seam::key) = ByteBuffer();
    ASSERT_TRUE(ProgramInEditSends::Spool(program, 300, 9));
    const std::vector<Queued> expected{
        {{2, 2, 44, 32, 4, 0, 3}, 4, "0300 Info Page "},
        {{2, 2, 44, 32, 2, 0, 3}, -1, ""},
        {{2, 2, 44, 32, 1, 0, 3}, 1, "0300 Warm Pad Layer 1"},
        {{2, 2, 44, 32, 1, 1, 3}, 1, "0300 Warm Pad Layer 2"},
        {{2, 2, 44, 32, 1, 2, 3}, 1, "0300 Warm Pad Layer 3"},
        {{2, 2, 44, 32, 1, 3, 3}, -1, ""},
        {{2, 2, 44, 32, 0, 0, 1}, 0, "0300 Warm Pad Common "},
    };
    EXPECT_EQ(queued(Write_Module::CurrentSpool()), expected);
}

TEST_F(ProgramInEditSendsTest, LayerCountDecidesTheLayersAndTheZeroedLayer) {
    // Each message after the parameter table: section, layer, item type.
    using Messages = std::vector<std::vector<int>>;
    Messages all32{{2, 0, -1}};
    for (int k = 0; k < 32; ++k) all32.push_back({1, k, 1});
    all32.push_back({0, 0, 0});
    struct Case {
        int layers;
        bool organ;
        Messages expected;
    };
    const Case cases[] = {
        {0, false, {{2, 0, -1}, {1, 0, -1}, {0, 0, 0}}},
        {32, false, all32},  // no zeroed layer
        {4, true, {{1, 0, 1}, {1, 1, -1}, {2, 0, 2}, {0, 0, 0}}},  // layer 0 alone, then the organ block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layers) + (c.organ ? " organ" : ""));
        ZR5ProgClass p;
        load(p, 5, c.layers, c.organ);
        p.CopyFrom_Info(test_seam::key, ByteBuffer());
        ASSERT_EQ(p.QH7on, c.organ);
        ASSERT_TRUE(Write_Module::NewSpool());
        ASSERT_TRUE(ProgramInEditSends::Spool(p, 0, 2));
        const SpoolClass& spool = Write_Module::CurrentSpool();
        Messages got;
        for (int i = 1; i < spool.Count(); ++i) got.push_back({spool.Item(i).u8(8), spool.Item(i).u8(9), spool.itemType(i)});
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(ProgramInEditSendsTest, AProgramThatCannotTravelWholeIsRefusedWithNothingQueued) {
    struct Case {
        const char* what;
        int id, channel;
        std::function<void(ZR5ProgClass&)> damage;
        std::string problem;
    };
    editState().offline = true;  // on line
    const Case cases[] = {
        {"channel 16", 0, 16, [](ZR5ProgClass&) {}, "There is no MIDI channel 17."},
        {"id beyond the store", 5121, 0, [](ZR5ProgClass&) {}, "Cannot save object with ID# 5121!"},
        {"no common block", 0, 1, [](ZR5ProgClass& p) { ProgramInEditWrites::putCommonBlock(test_seam::key, p, ByteBuffer()); },
         "Program \"Warm Pad\" was not sent to the edit buffer of channel 2: its common block has not been received."},
        {"a counted layer missing", 12, 0, [](ZR5ProgClass& p) { (void)p.Set_Layer(test_seam::key, 1, ByteBuffer()); },
         "Program \"Warm Pad\" was not sent to ID# 12: its layer 2 has not been received."},
        {"layer count above 32", 0, 0, [](ZR5ProgClass& p) { p.SetLayerCount(test_seam::key, 40); },
         "Program \"Warm Pad\" was not sent to the edit buffer of channel 1: it counts 40 layers (at most 32)."},
        {"organ mode without its block", 0, 0,
         [](ZR5ProgClass& p) {
             p.QH7on.write(test_seam::key) = true;
             p.CopyFrom_QH7(test_seam::key, ByteBuffer());
         },
         "Program \"Warm Pad\" was not sent to the edit buffer of channel 1: its organ-mode block has not been received."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZR5ProgClass p;
        load(p, 7, 3);
        c.damage(p);
        const platform::Outcome sentOut = ProgramInEditSends::Send(p, c.channel, c.id, true);
        EXPECT_EQ(sentOut.text(), c.problem);
        EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
        EXPECT_TRUE(sent.messages.empty());
    }
}

TEST_F(ProgramInEditSendsTest, SendStartsAFreshSpoolOrAppendsToTheRunningOne) {
    editState().offline = true;  // on line
    load(program, 3, 1);
    ASSERT_TRUE(ProgramInEditSends::Send(program, 5, 0, true));
    SpoolClass& first = Write_Module::CurrentSpool();
    ASSERT_TRUE(first.Running());
    const int count = first.Count();
    ASSERT_EQ(sent.messages.size(), 1u) << "the first message leaves at once";

    // A fresh send while this one runs is refused and changes nothing.
    EXPECT_EQ(ProgramInEditSends::Send(program, 5, 0, true).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(&Write_Module::CurrentSpool(), &first);
    EXPECT_EQ(first.Count(), count);

    // Not fresh: the messages join the running spool and leave in their turn.
    ASSERT_TRUE(ProgramInEditSends::Send(program, 6, 0, false));
    EXPECT_EQ(first.Count(), 2 * count);
    EXPECT_EQ(first.Item(count).u8(7), 6);
    EXPECT_EQ(sent.messages.size(), 1u);
}

// The channel's program in edit takes each section once the instrument acknowledges it, the zeroed
// ones included; a transfer that ends unanswered leaves it as it was.
TEST_F(ProgramInEditSendsTest, TheChannelTakesWhatTheInstrumentAcknowledged) {
    editState().offline = true;
    load(program, 3, 2);
    ZR5ProgClass& channel = *editState().ZR5EDIT[3];
    load(channel, 40, 4);
    channel.Rename(test_seam::key, "Old Lead");
    const ByteBuffer commonBefore = channel.DAT_C;
    ASSERT_TRUE(ProgramInEditSends::Send(program, 3, 0, true));
    SpoolClass& spool = Write_Module::CurrentSpool();

    // Info, table, zeroed organ block and layers 1 and 2 acknowledged: the common is not yet taken.
    for (int i = 0; i < 5; ++i) spool.Acknowledge(ackOf(spool.Item(i)));
    ASSERT_EQ(spool.itemType(5), -1);
    EXPECT_EQ(channel.DAT_K, ByteBuffer(92)) << "the zeroed organ block was taken";
    EXPECT_EQ(channel.DAT_C, commonBefore);
    EXPECT_EQ(channel.LAY_X[1]->MLbL, program.LAY_X[1]->MLbL);
    // No answer to the zeroed layer: the transfer ends and says why.
    clock.advance(60000);
    EXPECT_FALSE(spool.Running());
    EXPECT_EQ(progress.lastStatus(), "No answer from the instrument");
    EXPECT_EQ(channel.DAT_C, commonBefore);
    EXPECT_EQ(channel.ProgramName(), "Old Lead");
}

}  // namespace
}  // namespace spool_test
