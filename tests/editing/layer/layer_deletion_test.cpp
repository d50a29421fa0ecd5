// Deleting a layer from a channel's program in edit: the layers moved down with their references
// repaired, the count, what goes to the instrument, and the programs and indices refused.

#include "editing/layer/layer_deletion.h"

#include <string>
#include <utility>
#include <vector>

#include "midi/send_spool_fixture.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_common_description.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

constexpr int kChannel = 4;
constexpr std::size_t kAltInputByte = 131;
constexpr std::size_t kFxModeByte = 280;
constexpr std::size_t kFxFromByte = 281;

// The references a layer holds: "Alg Alt Input", "Layer FX Mode", "Use FX From Layer".
struct Refs {
    int altInput;
    int fxMode;
    int fxFrom;
    bool operator==(const Refs&) const = default;
};

ByteBuffer withRefs(ByteBuffer block, const Refs& refs) {
    block.setU8(kAltInputByte, static_cast<std::uint8_t>(refs.altInput));
    block.setU8(kFxModeByte, static_cast<std::uint8_t>(refs.fxMode));
    block.setU8(kFxFromByte, static_cast<std::uint8_t>(refs.fxFrom));
    return block;
}

Refs refsOf(const ByteBuffer& block) {
    return {block.u8(kAltInputByte), block.u8(kFxModeByte), block.u8(kFxFromByte)};
}

class LayerDeletionTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = true;  // on line
    }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kChannel]; }

    // The channel's program in edit from a sample program, its layers given these references.
    void load(const std::vector<Refs>& layers, bool organ = false) {
        ObjProgramClass stored;
        stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(5, static_cast<int>(layers.size()), organ)).bytes());
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, stored));
        for (std::size_t i = 0; i < layers.size(); ++i) {
            ASSERT_TRUE(program().Set_Layer(test_seam::key, static_cast<int>(i), withRefs(program().LAY_X[i]->MLbL, layers[i])));
        }
        before.clear();
        for (std::size_t i = 0; i < layers.size(); ++i) before.push_back(program().LAY_X[i]->MLbL);
    }
    void acknowledgeAll() {
        SpoolClass& spool = Write_Module::CurrentSpool();
        for (int i = 0; i < spool.Count(); ++i) spool.Acknowledge(ackOf(spool.Item(i)));
    }
    std::vector<ByteBuffer> before;
};

// Layer index 1 of six goes; every kind of reference is met once.
TEST_F(LayerDeletionTest, LayersMoveDownWithTheirReferencesRepaired) {
    load({
        {1, 2, 1},    // the removed layer's input and effects: "None", own effects
        {127, 0, 0},  // removed
        {3, 2, 4},    // later layers: one lower
        {127, 2, 0},  // "None" stays; an earlier layer's effects stay
        {40, 1, 3},   // 32..126 stays; mode 1 keeps its layer
        {0, 0, 1},    // an earlier input stays; mode 0 keeps even the removed index
    });
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 1));
    acknowledgeAll();

    EXPECT_EQ(program().ProgramLayerNo, 5);
    EXPECT_EQ(program().DAT_C.u8(35), 5);
    const std::vector<Refs> expectedRefs{{127, 1, 0}, {2, 2, 3}, {127, 2, 0}, {40, 1, 3}, {0, 0, 1}};
    const std::vector<std::size_t> from{0, 2, 3, 4, 5};
    for (std::size_t j = 0; j < expectedRefs.size(); ++j) {
        SCOPED_TRACE(j);
        const ByteBuffer& now = program().LAY_X[j]->MLbL;
        EXPECT_EQ(refsOf(now), expectedRefs[j]);
        // Every other byte is the moved layer's own.
        EXPECT_EQ(withRefs(now, refsOf(before[from[j]])), before[from[j]]);
    }
}

// A common value the program took (a byte and a bit field) goes with the program without the
// layer: the instrument is sent it, and the program in edit holds it once acknowledged.
TEST_F(LayerDeletionTest, TheCommonValuesTheProgramTookGoWithIt) {
    namespace pc = program_common_parameters;
    load({{127, 0, 0}, {127, 0, 0}});
    const std::pair<int, int> taken[] = {{pc::kPortamentoRate, 77},
                                         {pc::kLegatoPlay, program().CMN_E[pc::kLegatoPlay] == 0 ? 1 : 0}};
    for (const auto& [n, value] : taken) program().SetCommonElement(test_seam::key, n, value);
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 1));
    acknowledgeAll();
    EXPECT_EQ(program().ProgramLayerNo, 1);
    for (const auto& [n, value] : taken) EXPECT_EQ(program().CMN_E[static_cast<std::size_t>(n)], value) << n;
}

// What goes out: the whole program to the channel's edit buffer, layer by layer, common last with
// the lowered count; the program in edit changes only as the instrument acknowledges.
TEST_F(LayerDeletionTest, WholeProgramIsSentAndTakenOnlyWhenAcknowledged) {
    load({{127, 0, 0}, {127, 0, 0}, {127, 0, 0}});
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 2));
    const SpoolClass& spool = Write_Module::CurrentSpool();
    std::vector<std::vector<int>> headers;
    for (const Queued& q : queued(spool)) headers.push_back(q.header);
    const std::vector<std::vector<int>> expected{
        {2, 0, 0, kChannel, 4, 0, 3}, {2, 0, 0, kChannel, 5, 0, 3}, {2, 0, 0, kChannel, 2, 0, 3},
        {2, 0, 0, kChannel, 1, 0, 3}, {2, 0, 0, kChannel, 1, 1, 3}, {2, 0, 0, kChannel, 1, 2, 3},
        {2, 0, 0, kChannel, 0, 0, 1},
    };
    EXPECT_EQ(headers, expected);
    EXPECT_EQ(sent.messages.size(), 1u) << "one message per acknowledgement";
    EXPECT_EQ(program().ProgramLayerNo, 3) << "nothing taken before the instrument acknowledges";
    EXPECT_EQ(program().LAY_X[2]->MLbL, before[2]);

    // The last layer removed: nothing moves, only the count drops.
    acknowledgeAll();
    EXPECT_EQ(program().ProgramLayerNo, 2);
    EXPECT_EQ(program().LAY_X[0]->MLbL, before[0]);
    EXPECT_EQ(program().LAY_X[1]->MLbL, before[1]);
}

TEST_F(LayerDeletionTest, AnUnansweredTransferLeavesTheProgramAsItWas) {
    load({{2, 0, 0}, {127, 0, 0}, {127, 0, 0}});
    const ByteBuffer common = program().DAT_C;
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 0));
    clock.advance(60000);
    EXPECT_EQ(progress.lastStatus(), "No answer from the instrument");
    EXPECT_EQ(program().DAT_C, common);
    EXPECT_EQ(program().ProgramLayerNo, 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(program().LAY_X[i]->MLbL, before[i]) << i;
}

TEST_F(LayerDeletionTest, OffLineTheProgramChangesAndNothingIsSent) {
    editState().offline = false;
    load({{1, 2, 1}, {127, 0, 0}});
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 1));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(program().ProgramLayerNo, 1);
    EXPECT_EQ(refsOf(program().LAY_X[0]->MLbL), (Refs{127, 1, 0}));
}

// Refusals change nothing and send nothing; an organ-mode program is silently left alone.
TEST_F(LayerDeletionTest, RefusedIndicesAndProgramsChangeNothing) {
    struct Case {
        int layers;
        int channel;
        int layer;
        std::string problem;
    };
    const std::vector<Case> cases{
        {1, kChannel, 0, "Layer 1 cannot be removed!"},
        {1, kChannel, 1, "Layer 2 does not exist!"},
        {3, kChannel, 3, "Layer 4 does not exist!"},
        {3, kChannel, -1, "Layer 0 does not exist!"},
        {3, 16, 0, "MIDI channel 17 does not exist!"},
        {3, -1, 0, "MIDI channel 0 does not exist!"},
        {3, kChannel + 1, 0, "Only a layer of the program in edit can be removed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        load(std::vector<Refs>(static_cast<std::size_t>(c.layers), Refs{127, 0, 0}));
        EXPECT_EQ(Paste_Module_Layer::DeleteLayer(program(), c.channel, c.layer).text(), c.problem);
        EXPECT_EQ(program().ProgramLayerNo, c.layers);
        EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
    }
    load({{127, 0, 0}, {127, 0, 0}}, true);
    ASSERT_TRUE(program().QH7on);
    EXPECT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 5));
    EXPECT_TRUE(Paste_Module_Layer::DeleteLayer(program(), kChannel, 0));
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace spool_test
