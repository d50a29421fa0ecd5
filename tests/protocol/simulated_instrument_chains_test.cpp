// The simulated instrument's effect chains in edit: the chain base and box requests answered from
// what it holds, and its box commands (enter, leave, insert, delete, bypass, box change) changing
// the chain as the editor's box operations expect, checked against bytes written out by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "support/byte_literals.h"
#include "support/simulated_instrument.h"

namespace {

using sim::Bytes;
using test_support::bytes;

// The requests and answers carry this number at byte 9 and the channel at byte 7, while the short
// box commands carry the two right behind their command byte, channel first.
constexpr int kChainAux2 = 33;
constexpr int kChainChannel = 2;

// A box block whose first byte tells the boxes apart.
Bytes markedBox(int mark) {
    Bytes box(40);
    box.setU8(0, static_cast<std::uint8_t>(mark));
    return box;
}

// A chain of boxes with presets 100, 101, ... marked 1, 2, ...
sim::EffectChain chainOf(int boxes) {
    sim::EffectChain chain;
    chain.name = "Rack Chain";
    chain.block = Bytes(sim::kChainBlockLength);
    for (int n = 0; n < boxes; ++n) {
        // Each preset takes two bytes, so box 2 has its 102 at kChainPresetByte + 4. Its mark is
        // 3, one more than its index, which leaves 0 free to show up as an inserted box.
        chain.block.setU16(static_cast<std::size_t>(sim::kChainPresetByte + 2 * n), static_cast<std::uint16_t>(100 + n));
        chain.boxes.push_back(markedBox(n + 1));
    }
    return chain;
}

// An instrument holding a three-box chain, with whatever it sends gathered in `out`. The output
// callback keeps `this`, so an object of this type must stay where it was built; a copy's
// instrument would still write into the first one's `out`.
struct ChainInstrument {
    ChainInstrument() {
        instrument.setOutput([this](const Bytes& m) { out.push_back(m); });
        sim::putEditChain(instrument.store, kChainAux2, chainOf(3));
    }
    // Takes the command byte and its arguments only; the header and the closing 0xF7 are put round
    // them here.
    void command(std::vector<int> tail) {
        Bytes m = bytes({0xF0, 0x07, 0x18, 0x00});
        for (const int b : tail) m.append(static_cast<std::uint8_t>(b));
        m.append(0xF7);
        instrument.receive(m);
    }
    sim::EffectChain chain() const { return *sim::editChain(instrument.store, kChainAux2); }
    // Reads the chain afresh on each call. The loop binds straight to a member of the temporary
    // chain, which keeps that copy alive until the loop ends. An empty box gives -1, so it can't
    // pass for an inserted box, whose mark is 0. The local `out` hides the member of the same
    // name.
    std::vector<int> marks() const {
        std::vector<int> out;
        for (const Bytes& box : chain().boxes) out.push_back(box.empty() ? -1 : box.u8(0));
        return out;
    }
    sim::SimulatedInstrument instrument;
    std::vector<Bytes> out;
};

TEST(SimulatedInstrumentChains, AnswersTheChainBaseAndABoxOfTheChainInEdit) {
    ChainInstrument t;
    // Byte 8 picks the part wanted: 0 asks for the base, 16 + n for box n, so the 17 below asks
    // for box 1.
    t.instrument.receive(bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x00, 0x00, kChainChannel, 0x00, kChainAux2, 0x00, 0xF7}));
    t.instrument.receive(bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x00, 0x00, kChainChannel, 17, kChainAux2, 0x00, 0xF7}));
    ASSERT_EQ(t.out.size(), 2u);
    // The base answer has a 20-byte name at bytes 11 to 30 before its packed data, hence 31 bytes
    // skipped and 32 left off the length with the final 0xF7. A box answer has no name, so its
    // data starts at 11.
    const Bytes base = sim::unpack7(t.out[0].mid(31, t.out[0].size() - 32));
    EXPECT_EQ(t.out[0].u8(10), 1);
    EXPECT_EQ(sim::nameOf(t.out[0].mid(11, 20)), "Rack Chain");
    EXPECT_EQ(base.u8(sim::kChainBoxCountByte), 3);
    EXPECT_EQ(sim::unpack7(t.out[1].mid(11, t.out[1].size() - 12)).u8(0), 2);  // box 1
}

TEST(SimulatedInstrumentChains, BoxCommandsChangeTheChainInEdit) {
    struct Case {
        const char* what;
        std::vector<int> command;
        std::vector<int> marks;
        std::vector<int> presets;
        std::size_t answers;
    };
    // With three boxes, position 3 still appends, but 4 changes nothing and gets no answer. Marks
    // and presets are both checked because they are kept apart, in the boxes and in the chain
    // block, and must shift together. The preset travels as two 7-bit parts: 2 * 128 + 44 = 300.
    const std::vector<Case> cases = {
        {"insert before box 1", {0x23, kChainChannel, kChainAux2, 1}, {1, 0, 2, 3}, {100, 0, 101, 102}, 1},
        {"insert at the end", {0x23, kChainChannel, kChainAux2, 3}, {1, 2, 3, 0}, {100, 101, 102, 0}, 1},
        {"insert beyond the end", {0x23, kChainChannel, kChainAux2, 4}, {1, 2, 3}, {100, 101, 102}, 0},
        {"delete box 0", {0x24, kChainChannel, kChainAux2, 0}, {2, 3}, {101, 102}, 0},
        {"delete a box it lacks", {0x24, kChainChannel, kChainAux2, 5}, {1, 2, 3}, {100, 101, 102}, 0},
        {"box 2 takes preset 300", {0x48, kChainChannel, kChainAux2, 2, 2, 44}, {1, 2, 3}, {100, 101, 300}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChainInstrument t;
        t.command(c.command);
        EXPECT_EQ(t.marks(), c.marks);
        EXPECT_EQ(t.chain().presets(), c.presets);
        EXPECT_EQ(t.out.size(), c.answers);
    }
}

TEST(SimulatedInstrumentChains, AnInsertIsAcknowledgedWithItsHeaderAndStatusZero) {
    ChainInstrument t;
    t.command({0x23, kChainChannel, kChainAux2, 0});
    ASSERT_EQ(t.out.size(), 1u);
    // The answer is laid out like a section message, not like the command: the channel moves from
    // byte 5 to byte 7 and the chain's number from 6 to 9.
    EXPECT_EQ(t.out[0], bytes({0xF0, 0x07, 0x18, 0x00, 0x23, 0x00, 0x00, kChainChannel, 0x00, kChainAux2, 0x00, 0xF7}));
}

TEST(SimulatedInstrumentChains, EnterLeaveAndBypassAreNotedAndAnswerNothing) {
    ChainInstrument t;
    t.command({0x12, kChainChannel, kChainAux2});
    t.command({0x25, kChainChannel, kChainAux2, 1});
    t.command({0x25, kChainChannel, kChainAux2, 2});
    t.command({0x26, kChainChannel, kChainAux2, 1});
    t.command({0x13, kChainChannel, kChainAux2});
    EXPECT_EQ(t.instrument.boxCommands.entered, std::vector<int>{kChainAux2});
    EXPECT_EQ(t.instrument.boxCommands.left, std::vector<int>{kChainAux2});
    // Boxes 1 and 2 were bypassed with 0x25 and 0x26 took box 1 back, so only the pair for box 2
    // remains.
    EXPECT_EQ(t.instrument.boxCommands.bypassed, (std::set<std::pair<int, int>>{{kChainAux2, 2}}));
    EXPECT_TRUE(t.out.empty());
    EXPECT_EQ(t.marks(), (std::vector<int>{1, 2, 3}));
}

TEST(SimulatedInstrumentChains, ABoxSentToItReplacesThatBoxAndIsAcknowledged) {
    ChainInstrument t;
    // 16 at byte 8 addresses box 0, and the 1 at byte 10 stands where the instrument's own data
    // answers have it; the acknowledgement has 0 there.
    Bytes sent = bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x00, 0x00, kChainChannel, 16, kChainAux2, 0x01});
    sent.append(sim::packedSection(markedBox(9)));
    t.instrument.receive(sent);
    ASSERT_EQ(t.out.size(), 1u);
    EXPECT_EQ(t.out[0].u8(10), 0);
    EXPECT_EQ(t.marks(), (std::vector<int>{9, 2, 3}));
}

TEST(SimulatedInstrumentChains, KeepsAnEffectBoxParameterChangeByChainBoxAndIndex) {
    ChainInstrument t;
    // Values travel offset by 8192 so that negative ones fit: 57 becomes 8249, sent as 64 on
    // controller 118 and 57 on 119.
    const int sent = 57 + 8192;
    for (auto [controller, part] : {std::pair{110, 7}, {111, 1}, {112, 4}, {113, 2}, {114, 5}, {118, sent / 128},
                                    {119, sent % 128}})
        t.instrument.receive(bytes({0xB0, controller, part}));
    EXPECT_EQ(t.instrument.boxParameters, (std::map<sim::BoxParameter, int>{{{kChainAux2, 2, 5}, 57}}));
    // Seven controller messages make one change: the address parts alone record nothing.
    EXPECT_EQ(t.instrument.parameterChanges.size(), 1u);
}

}  // namespace
