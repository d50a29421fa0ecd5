// The info-page and virtual-parameter-table sections of the program in edit: the size header,
// round trips of every form, and damaged sections refused with the block left as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_sections.h"
#include "model/stored_program_fixtures.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using stored_program_fixtures::infoBlock;
using stored_program_fixtures::tableBlock;

// A section: the header stating `stated` bytes, then the block, packed with its F7.
ByteBuffer section(const ByteBuffer& block, std::size_t stated) {
    // The length goes into the last two header bytes, high byte first: 300 gives 1 and 44. It is
    // taken apart from the block's real size, so a case can state a wrong length over an undamaged
    // block.
    ByteBuffer framed{0, 0, static_cast<std::uint8_t>(stated / 256), static_cast<std::uint8_t>(stated % 256)};
    framed.append(block);
    return ProgramSections::PackPayload(framed);
}
// States the true length, so a section built this way can only be refused for what is inside its
// block.
ByteBuffer section(const ByteBuffer& block) { return section(block, block.size()); }

TEST(ProgramInfoSections, HeaderCarriesTheSixteenBitLength) {
    ZR5ProgClass program;
    // A program without info pages still packs a header, and its length bytes are zero.
    EXPECT_EQ(ProgramSections::UnpackPayload(program.Pack_Info()), (ByteBuffer{0, 0, 0, 0}));
    EXPECT_EQ(program.Pack_Info().size(), 6u) << "five 7-bit bytes and F7";
    program.CopyFrom_Info(test_seam::key, infoBlock({std::string(288, 'x')}));  // 4 + 8 + 288 = 300 bytes
    ASSERT_EQ(program.DAT_I.size(), 300u);
    // 300 is 1 * 256 + 44, so a header that kept only the low byte would show 0, 44 here.
    EXPECT_EQ(ProgramSections::UnpackPayload(program.Pack_Info()).mid(0, 4), (ByteBuffer{0, 0, 1, 44}));
    EXPECT_EQ(program.DAT_I.size(), 300u) << "packing leaves the block alone";
    // 12 bytes are a head of 4 and two entries of 4. The count sits in bytes 2 and 3 of the head,
    // high byte first.
    EXPECT_EQ(tableBlock(2).size(), 12u);
    EXPECT_EQ(tableBlock(2).mid(2, 2), (ByteBuffer{0, 2}));
}

TEST(ProgramInfoSections, EveryFormReadsBackEqual) {
    // The forms are no block at all, a head without pages, a page with an empty text, and a text
    // of 300 letters, whose length needs more than one byte.
    const std::vector<ByteBuffer> infos{ByteBuffer(), infoBlock({}), infoBlock({"hello", ""}),
                                        infoBlock({std::string(300, 'a'), "b"})};
    for (const ByteBuffer& block : infos) {
        ZR5ProgClass from, to;
        from.CopyFrom_Info(test_seam::key, block);
        ASSERT_TRUE(to.Unpack_Info(test_seam::key, from.Pack_Info())) << block.size();
        EXPECT_EQ(to.DAT_I, block);
    }
    // No entries leave the 4-byte head alone. 70 entries make 4 + 70 * 4 = 284 bytes, which takes
    // the header's length past 255 into its high byte.
    for (int entries : {0, 2, 70}) {
        ZR5ProgClass from, to;
        from.DAT_VPS.write(test_seam::key) = tableBlock(entries);
        ASSERT_TRUE(to.Unpack_VPTB(test_seam::key, from.Pack_VPS())) << entries;
        EXPECT_EQ(to.DAT_VPS, from.DAT_VPS);
    }
}

TEST(ProgramInfoSections, DamagedSectionIsRefusedAndTheBlockKept) {
    const ByteBuffer info = infoBlock({"hello", "world"});
    ByteBuffer overrun = info;
    // 4 skips the block head and 7 is the low byte of the first page's text length, so a
    // five-letter text now claims 200.
    overrun.setU8(4 + 7, 200);  // the first page's text runs past the block
    ByteBuffer tooMany = info;
    tooMany.setU8(3, 3);  // three pages counted, two there
    const ByteBuffer table = tableBlock(2);
    // Byte 3 is the low byte of the entry count: three entries counted, two there.
    ByteBuffer tableCount = table;
    tableCount.setU8(3, 3);
    struct Case {
        const char* what;
        bool table;
        ByteBuffer section;
    };
    // Three packed shapes are told apart. Sections too short for a header: four 7-bit bytes give
    // 28 bits, only 3 whole bytes. Sections whose header disagrees with the block: adding 256
    // changes the high length byte alone, so comparing only low bytes would miss it. Sections with
    // a true header over a bad block, which only the check of the block itself can refuse.
    const std::vector<Case> cases{
        {"info: fewer than 4 bytes", false, ByteBuffer{0x01, 0x02, 0x03, 0x04, 0xF7}},
        {"info: header says less", false, section(info, info.size() - 1)},
        {"info: header says more", false, section(info, info.size() + 256)},
        {"info: a text runs past the block", false, section(overrun)},
        {"info: more pages counted than held", false, section(tooMany)},
        {"info: a block shorter than its head", false, section(ByteBuffer{0, 1})},
        {"table: fewer than 4 bytes", true, ByteBuffer{0x01, 0x02, 0xF7}},
        {"table: header says more", true, section(table, table.size() + 1)},
        {"table: more entries counted than held", true, section(tableCount)},
        {"table: a part of an entry", true, section(test_support::join({table, ByteBuffer{1, 2}}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new program with both blocks filled, so a refused section that wrote
        // into either block, its own or the other, shows below.
        ZR5ProgClass program;
        program.CopyFrom_Info(test_seam::key, infoBlock({"kept"}));
        program.DAT_VPS.write(test_seam::key) = tableBlock(1);
        const platform::Outcome taken = c.table ? program.Unpack_VPTB(test_seam::key, c.section) : program.Unpack_Info(test_seam::key, c.section);
        ASSERT_FALSE(taken);
        EXPECT_NE(taken.text().find(c.table ? "virtual parameter table" : "info pages"), std::string::npos)
            << taken.text();
        EXPECT_EQ(program.DAT_I, infoBlock({"kept"}));
        EXPECT_EQ(program.DAT_VPS, tableBlock(1));
        // The static checks must give the same verdict as the unpacking, without a program to load
        // into.
        EXPECT_FALSE(c.table ? ZR5ProgClass::CheckVPSSection(c.section) : ZR5ProgClass::CheckInfoSection(c.section));
    }
}

}  // namespace
