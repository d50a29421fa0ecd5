// A whole program sent to an edit buffer while off line: nothing leaves, and the channel's program
// in edit becomes the program sent in every section it carries, info pages and virtual parameter
// table included. On line those two wait for the instrument's own copy.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/sections/section_sends.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "platform/notices/notices.h"
#include "send_spool_fixture.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

constexpr int kChannel = 3;

ObjProgramClass sampleStored(int seed, int layers, bool organ = false) {
    ObjProgramClass stored;
    stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers, organ)).bytes());
    return stored;
}

// The sections a whole-program send carries, as the program packs them: common, info pages, table,
// the layers it counts (layer 0 alone in organ mode) and, in organ mode, the organ block. A standard
// program's organ block goes zeroed, so it is not compared.
std::vector<std::pair<std::string, ByteBuffer>> sectionsOf(ZR5ProgClass& program) {
    std::vector<std::pair<std::string, ByteBuffer>> s{{"name", ByteBuffer::fromString(program.ProgramName())},
                                                      {"common", program.PackCommon()},
                                                      {"info", program.Pack_Info()},
                                                      {"table", program.Pack_VPS()}};
    if (program.QH7on) s.emplace_back("organ", program.PackQH7());
    for (int n = 0; n < (program.QH7on ? 1 : program.ProgramLayerNo); ++n) {
        s.emplace_back("layer " + std::to_string(n + 1), program.PackLayer(n));
    }
    return s;
}

class OfflineProgramPasteTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        platform::setNotices(&notices);
        editState().offline = false;  // off line
        ASSERT_TRUE(target().CopyFrom_Obj(test_seam::key, sampleStored(40, 3)));
    }
    void TearDown() override {
        platform::setNotices(nullptr);
        SpoolTest::TearDown();
    }
    ZR5ProgClass& target() { return *editState().ZR5EDIT[kChannel]; }

    platform::RecordingNotices notices;
};

TEST_F(OfflineProgramPasteTest, TheChannelHoldsThePastedProgramInEverySection) {
    struct Case {
        const char* what;
        int seed, layers;
        bool organ;
        std::function<platform::Outcome(ZR5ProgClass& pasted, const ObjProgramClass& stored)> send;
    };
    const Case cases[] = {
        {"program in edit pasted", 3, 2, false,
         [](ZR5ProgClass& pasted, const ObjProgramClass&) { return ProgramInEditSends::Send(pasted, kChannel, 0, true); }},
        {"organ-mode program pasted", 5, 2, true,
         [](ZR5ProgClass& pasted, const ObjProgramClass&) { return ProgramInEditSends::Send(pasted, kChannel, 0, true); }},
        {"stored program sent to the edit buffer", 7, 4, false,
         [](ZR5ProgClass&, const ObjProgramClass& stored) { return SectionSends::Send_EDIT(stored, kChannel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(target().CopyFrom_Obj(test_seam::key, sampleStored(40, 3)));
        const sim::ProgramParts parts = sim::sampleProgram(c.seed, c.layers, c.organ);
        const ObjProgramClass stored = sampleStored(c.seed, c.layers, c.organ);
        ZR5ProgClass pasted;
        ASSERT_TRUE(pasted.CopyFrom_Obj(test_seam::key, stored));
        ASSERT_NE(target().DAT_I, pasted.DAT_I);
        ASSERT_NE(target().DAT_VPS, pasted.DAT_VPS);

        ASSERT_TRUE(c.send(pasted, stored));

        EXPECT_TRUE(sent.messages.empty()) << "off line nothing is sent";
        // The info block and table as the sample program holds them, head included.
        EXPECT_EQ(target().DAT_I, parts.info);
        EXPECT_EQ(target().DAT_VPS, parts.table);
        EXPECT_EQ(sectionsOf(target()), sectionsOf(pasted));
        EXPECT_TRUE(notices.log.notices().empty());
    }
}

// A damaged info block is refused as a received one would be: the channel keeps its info pages,
// says why, and still takes every other section.
TEST_F(OfflineProgramPasteTest, DamagedInfoPagesAreRefusedAndTheRestIsTaken) {
    ZR5ProgClass pasted;
    ASSERT_TRUE(pasted.CopyFrom_Obj(test_seam::key, sampleStored(3, 2)));
    pasted.CopyFrom_Info(test_seam::key, bytes({0x01, 0x02, 0x00, 0x05, 0x00}));  // counts five entries, holds none
    const ByteBuffer infoBefore = target().DAT_I;

    ASSERT_TRUE(ProgramInEditSends::Send(pasted, kChannel, 0, true));

    EXPECT_EQ(target().DAT_I, infoBefore);
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_EQ(notices.log.notices().front().text, "The info pages were refused: the entries do not fill the block");
    EXPECT_EQ(target().DAT_VPS, pasted.DAT_VPS);
    EXPECT_EQ(target().PackCommon(), pasted.PackCommon());
    EXPECT_EQ(target().PackLayer(1), pasted.PackLayer(1));
}

// On line the acknowledged info pages and table leave the model as it was; the rest is taken.
TEST_F(OfflineProgramPasteTest, OnLineTheAcknowledgementLeavesInfoAndTableAlone) {
    editState().offline = true;  // on line
    ZR5ProgClass pasted;
    ASSERT_TRUE(pasted.CopyFrom_Obj(test_seam::key, sampleStored(3, 2)));
    const ByteBuffer infoBefore = target().DAT_I;
    const ByteBuffer tableBefore = target().DAT_VPS;

    ASSERT_TRUE(ProgramInEditSends::Send(pasted, kChannel, 0, true));
    SpoolClass& spool = Write_Module::CurrentSpool();
    const int count = spool.Count();
    for (int i = 0; i < count && spool.Running(); ++i) spool.Acknowledge(ackOf(spool.Item(i)));

    EXPECT_EQ(static_cast<int>(sent.messages.size()), count);
    EXPECT_EQ(target().PackCommon(), pasted.PackCommon());
    EXPECT_EQ(target().DAT_I, infoBefore);
    EXPECT_EQ(target().DAT_VPS, tableBefore);
}

}  // namespace
}  // namespace spool_test
