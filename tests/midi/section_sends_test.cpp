// Section sends of stored programs and setups: a whole program through the spool into an edit
// buffer or under a stored id, and single sections sent at once, byte by byte in their headers,
// with what they change locally and the ids they refuse.

#include "midi/transfer/sections/section_sends.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "midi/transfer/spool/organ_addresses.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "send_spool_fixture.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

// The name is fixed while the seed varies the contents, so the tests can expect "Warm Pad" in
// texts and still tell two programs apart by their data.
ObjProgramClass storedProgram(int seed, int layers, bool organ = false) {
    sim::ProgramParts parts = sim::sampleProgram(seed, layers, organ);
    parts.name = "Warm Pad";
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(parts).bytes());
    return program;
}

class SectionSendsTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = true;  // on line
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }
    // The edit state holds a bare pointer to the store, which the fixture owns. The pointer is
    // cleared here because the store is freed with the fixture, and the edit state must not keep
    // its address beyond that.
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    std::unique_ptr<ZR5Class> store;
};

// A row holds the seven header bytes after the fixed start, the item type and the text shown. The
// header bytes are 2, the two id halves, the channel, the section, the layer index and a last
// number, which is 1 for the common section and 3 for the others. The rows of type -1 frame the
// layers: section 2 ahead of them, and behind them layer index 3, the first one that three layers
// leave unused.
TEST_F(SectionSendsTest, SendEditQueuesTheLayersFirstAndTheCommonLastThenStarts) {
    const ObjProgramClass program = storedProgram(3, 3);
    ASSERT_TRUE(SectionSends::Send_EDIT(program, 5));
    const SpoolClass& spool = Write_Module::CurrentSpool();
    const std::vector<Queued> expected{
        {{2, 0, 0, 5, 2, 0, 3}, -1, " *** "},
        {{2, 0, 0, 5, 1, 0, 3}, 1, "Warm Pad Layer 1"},
        {{2, 0, 0, 5, 1, 1, 3}, 1, "Warm Pad Layer 2"},
        {{2, 0, 0, 5, 1, 2, 3}, 1, "Warm Pad Layer 3"},
        {{2, 0, 0, 5, 1, 3, 3}, -1, " *** "},
        {{2, 0, 0, 5, 4, 0, 3}, 4, " Info Page "},
        {{2, 0, 0, 5, 5, 0, 3}, 5, " Virtual Param Table "},
        {{2, 0, 0, 5, 0, 0, 1}, 0, "Common"},
    };
    EXPECT_EQ(queued(spool), expected);
    EXPECT_EQ(spool.Item(1), Model_Module::Dump_Print(0, 2, 5, 1, 0, program.EXPORT_Layer(0), 3));
    EXPECT_EQ(spool.Item(7), Model_Module::Dump_Print(0, 2, 5, 0, 0, program.EXPORT_Common(), 1));
    EXPECT_EQ(spool.StartedKind(), SpoolClass::kStartSmall);
    // Only the first message has gone out; the other seven wait in the spool, which is why the
    // second Send_EDIT finds it busy.
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], spool.Item(0));

    // A second Send_EDIT while this one runs would cut it off: refused.
    EXPECT_EQ(SectionSends::Send_EDIT(program, 6).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 8);
}

// The id is split into 7-bit halves, 8 * 128 + 6 = 1030, and 32 takes the channel's place, so the
// channel 5 passed here appears in no header.
TEST_F(SectionSendsTest, SpoolToAStoredIdAddressesItsBankAndNumber) {
    ASSERT_TRUE(SectionSends::Spool_PRG(storedProgram(3, 3), 1030, 5));
    const std::vector<Queued> expected{
        {{2, 8, 6, 32, 2, 0, 3}, -1, ""},
        {{2, 8, 6, 32, 1, 0, 3}, 1, "1030 Warm Pad Layer 1"},
        {{2, 8, 6, 32, 1, 1, 3}, 1, "1030 Warm Pad Layer 2"},
        {{2, 8, 6, 32, 1, 2, 3}, 1, "1030 Warm Pad Layer 3"},
        {{2, 8, 6, 32, 1, 3, 3}, -1, ""},
        {{2, 8, 6, 32, 4, 0, 3}, 4, "1030 Info Page "},
        {{2, 8, 6, 32, 5, 0, 3}, 5, "1030 Virtual Param Table "},
        {{2, 8, 6, 32, 0, 0, 1}, 0, "1030 Warm Pad Common "},
    };
    EXPECT_EQ(queued(Write_Module::CurrentSpool()), expected);
    // Spool_PRG only queues; unlike Send_EDIT it leaves the start to its caller.
    EXPECT_FALSE(Write_Module::CurrentSpool().Running());
}

// With 32 layers there are 1 + 32 + 3 = 36 messages and no closing -1 message, as no layer index
// is left for it; with none it stands at layer 0. In organ mode only the first of the four layers
// is sent, the -1 message follows at layer 1, and section 2 comes after the layers with type 2
// instead of ahead of them with -1.
TEST_F(SectionSendsTest, LayerCountAndOrganModeDecideTheLayerMessages) {
    using Messages = std::vector<std::vector<int>>;  // section, layer, item type
    Messages all32{{2, 0, -1}};
    for (int k = 0; k < 32; ++k) all32.push_back({1, k, 1});
    for (const std::vector<int>& last : Messages{{4, 0, 4}, {5, 0, 5}, {0, 0, 0}}) all32.push_back(last);
    struct Case {
        int layers;
        bool organ;
        Messages expected;
    };
    const Case cases[] = {
        {32, false, all32},
        {0, false, {{2, 0, -1}, {1, 0, -1}, {4, 0, 4}, {5, 0, 5}, {0, 0, 0}}},
        {4, true, {{1, 0, 1}, {1, 1, -1}, {2, 0, 2}, {4, 0, 4}, {5, 0, 5}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layers) + (c.organ ? " organ" : ""));
        // The loop below reads the spool from index 0, so each case needs an empty one or it would
        // meet the messages of the case before.
        ASSERT_TRUE(Write_Module::NewSpool());
        ASSERT_TRUE(SectionSends::Spool_PRG(storedProgram(4, c.layers, c.organ), 0, 1));
        const SpoolClass& spool = Write_Module::CurrentSpool();
        Messages got;
        // Bytes 0 to 3 are the fixed start and bytes 4 to 7 the address, which puts the section at
        // 8 and the layer at 9.
        for (int i = 0; i < spool.Count(); ++i) got.push_back({spool.Item(i).u8(8), spool.Item(i).u8(9), spool.itemType(i)});
        EXPECT_EQ(got, c.expected);
    }
}

// Two of the three layers are whole, yet nothing stays queued: a program goes into the spool
// complete or not at all. Channels count from 0 in the call and from 1 in the text, so 16 is
// reported as 17.
TEST_F(SectionSendsTest, AProgramCutShortOrABadTargetIsNotQueued) {
    ObjProgramClass cut = storedProgram(3, 3);
    cut.DATA = cut.DATA.mid(0, cut.OF_Layer(2) + 100);  // the third layer ends early
    EXPECT_EQ(SectionSends::Spool_PRG(cut, 12, 0).text(), "Program \"Warm Pad\" was not sent: its data are incomplete.");
    EXPECT_EQ(SectionSends::Spool_PRG(storedProgram(3, 1), 0, 16).text(), "There is no MIDI channel 17.");
    EXPECT_EQ(SectionSends::Spool_PRG(storedProgram(3, 1), 5121, 0).text(), "Cannot save object with ID# 5121!");
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
}

// Every write to a stored id below 1 shows the one message and changes and sends nothing.
TEST_F(SectionSendsTest, WritesToIdZeroAreRefusedAndChangeNothing) {
    ObjProgramClass program = storedProgram(3, 2);
    const ObjProgramClass other = storedProgram(9, 1);
    ObjSetupClass setup;
    setup.CopyFrom(sim::SetupMemory(sim::sampleSetup(2, 2)).bytes());
    const ByteBuffer before = program.DATA;
    const std::vector<std::pair<const char*, std::function<platform::Outcome()>>> writes{
        {"Write_ProgCom", [&] { return SectionSends::Write_ProgCom(program, 0, true); }},
        {"Write_QH7", [&] { return SectionSends::Write_QH7(program, 0, true); }},
        {"Write_Prog_Info", [&] { return SectionSends::Write_Prog_Info(program, 0, other.PACK_Info_Data()); }},
        {"Write_SetupFX", [&] { return SectionSends::Write_SetupFX(setup, 0); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        EXPECT_EQ(write().text(), "Cannot save object with ID# 0!");
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(program.DATA, before);
    // A refused write must not bring an object under id 0 into being in the store either.
    EXPECT_FALSE(store->Program(0).OK());
}

TEST_F(SectionSendsTest, SingleSectionsGoOutAtOnceAndTheStoreFollowsWhereItShould) {
    ObjProgramClass program = storedProgram(3, 2);
    const ObjProgramClass source = storedProgram(9, 1);
    // The store's program comes from another seed than the one being sent, so equal sections after
    // a write show that the store really took them.
    store->Program.write(test_seam::key, 1030).CopyFrom(storedProgram(20, 1).DATA);
    const ByteBuffer commonOfStore = store->Program(1030).GET_Common();

    // Organ-mode section: F0 07 18 00 | 02 08 06 20 02 00 03 | packed block.
    ASSERT_TRUE(SectionSends::Write_QH7(program, 1030, true));
    ASSERT_EQ(sent.messages.size(), 1u);
    // Nothing is joined on behind the block, so the exported block has to bring the closing F7
    // itself.
    EXPECT_EQ(sent.messages[0], join({bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x06, 0x20, 0x02, 0x00, 0x03}),
                                      program.EXPORT_QH7()}));
    EXPECT_EQ(store->Program(1030).GET_QH7(), program.GET_QH7());

    // Info pages: this program and the store's program take them; the block goes out as given.
    const ByteBuffer info = source.PACK_Info_Data();
    ASSERT_TRUE(SectionSends::Write_Prog_Info(program, 1030, info));
    EXPECT_EQ(sent.messages.back(), join({bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x06, 0x20, 0x04, 0x00, 0x03}), info}));
    EXPECT_EQ(program.GET_Info(), source.GET_Info());
    EXPECT_EQ(store->Program(1030).GET_Info(), source.GET_Info());

    // Common section: the store is left as it is.
    ASSERT_TRUE(SectionSends::Write_ProgCom(program, 1030, false));
    EXPECT_EQ(sent.messages.back(), join({bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x06, 0x20, 0x00, 0x00, 0x01}),
                                          program.EXPORT_Common()}));
    EXPECT_EQ(store->Program(1030).GET_Common(), commonOfStore);

    // Setup effects: F0 07 18 00 | 0B 00 09 20 01 00 03 | packed block.
    ObjSetupClass setup;
    // An empty setup counts as a success although nothing goes out: the count stays at the three
    // messages for organ mode, info pages and common section.
    ASSERT_TRUE(SectionSends::Write_SetupFX(setup, 9));  // no data: nothing
    EXPECT_EQ(sent.messages.size(), 3u);
    setup.CopyFrom(sim::SetupMemory(sim::sampleSetup(2, 2)).bytes());
    ASSERT_TRUE(SectionSends::Write_SetupFX(setup, 9));
    EXPECT_EQ(sent.messages.back(), join({bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x00, 0x09, 0x20, 0x01, 0x00, 0x03}),
                                          setup.EXPORT_FXData()}));
}

// A good info block changes the program and the store and sends a message, so the block has to be
// checked before the first of these, or a refusal would leave them out of step.
TEST_F(SectionSendsTest, DamagedInfoPagesAreRefusedBeforeAnythingChanges) {
    ObjProgramClass program = storedProgram(3, 2);
    store->Program.write(test_seam::key, 1030).CopyFrom(storedProgram(20, 1).DATA);
    const ByteBuffer programBefore = program.DATA;
    const ByteBuffer storeBefore = store->Program(1030).DATA;
    const ByteBuffer info = storedProgram(9, 1).PACK_Info_Data();
    const ByteBuffer cut = join({info.mid(0, 8), bytes({0xF7})});  // counts more than it holds
    EXPECT_FALSE(SectionSends::Write_Prog_Info(program, 1030, cut));
    EXPECT_FALSE(SectionSends::Send_Edit_Prog_Info(program, 2, 3, cut));
    EXPECT_EQ(program.DATA, programBefore);
    EXPECT_EQ(store->Program(1030).DATA, storeBefore);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SectionSendsTest, EditBufferSectionsReachTheChannelsProgramInEdit) {
    ObjProgramClass program = storedProgram(3, 2);
    ZR5ProgClass& channel = *editState().ZR5EDIT[2];
    // The third argument becomes the last header byte, 1 here and 5 for the info pages below. The
    // channel, 2, stands where a write to a stored id has 32, and both id halves are zero.
    ASSERT_TRUE(SectionSends::Send_Edit_ProgCom(program, 2, 1, true));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].mid(4, 7), bytes({0x02, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01}));
    EXPECT_EQ(channel.ProgramName(), "Warm Pad");
    EXPECT_EQ(channel.DAT_C, program.GET_Common());

    const ByteBuffer info = storedProgram(9, 1).PACK_Info_Data();
    ASSERT_TRUE(SectionSends::Send_Edit_Prog_Info(program, 2, 5, info));
    EXPECT_EQ(sent.messages.back(), join({bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x00, 0x05}), info}));
    EXPECT_EQ(program.GET_Info(), storedProgram(9, 1).GET_Info());
    EXPECT_FALSE(channel.DAT_I.empty());
}

// A name read from a file may hold any byte; in a message every name byte is printable ASCII.
TEST_F(SectionSendsTest, NameBytesAboveAsciiGoOutAsQuestionMarks) {
    ObjProgramClass program = storedProgram(3, 1);
    // Offset 3 is the "m" of "Warm Pad". 0xE9 has its top bit set, which a data byte inside a
    // system exclusive message may not have.
    program.DATA.setU8(3, 0xE9);
    ASSERT_TRUE(SectionSends::Write_ProgCom(program, 40, true));
    ASSERT_TRUE(SectionSends::Spool_PRG(program, 40, 0));
    const SpoolClass& spool = Write_Module::CurrentSpool();
    // The common section is the last message queued, so the direct write and the spooled one can
    // be read at the same place: the name starts at byte 11, right behind the 4 + 7 header bytes.
    for (const ByteBuffer& message : {sent.messages.back(), spool.Item(spool.Count() - 1)}) {
        EXPECT_EQ(message.str(11, 8), "War? Pad") << "the name field";
    }
}

// The value is shifted by 8192, held within 0 to 16383 and split by 128: 0 becomes 8192 = 64 * 128
// + 0, and 8191 becomes 16383 = 127 * 128 + 127. 20000 and -9000 end at the limits instead of
// wrapping round.
TEST_F(SectionSendsTest, OrganParameterValuesAreOffsetAndSplitInto7BitHalves) {
    struct Case {
        int value, high, low;
    };
    for (const Case& c : {Case{-8192, 0, 0}, Case{0, 64, 0}, Case{8191, 127, 127}, Case{20000, 127, 127}, Case{-9000, 0, 0}}) {
        SCOPED_TRACE(c.value);
        sent.messages.clear();
        ASSERT_TRUE(NRPN_Module::Send_NRPN_QH7(3, 30, c.value));
        // The index below is an unsigned subtraction, so with fewer than two messages it would
        // point far outside the vector; the assertion ends the test before that.
        ASSERT_GE(sent.messages.size(), 2u);
        EXPECT_EQ(sent.messages[sent.messages.size() - 2], bytes({0xB3, 118, c.high}));
        EXPECT_EQ(sent.messages.back(), bytes({0xB3, 119, c.low}));
    }
}

}  // namespace
}  // namespace spool_test
