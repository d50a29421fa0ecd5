// The librarian's program record: the 21-byte head of name and category read directly, and every
// change made through a program in edit and rendered again.

#include <gtest/gtest.h>

#include <string>

#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/program/librarian_program_record.h"
#include "stored_program_fixtures.h"
#include "support/write_seam.h"

namespace {

using namespace stored_program_fixtures;

// A record of a whole program named `name` whose main category is `category`.
Patch_Obj recordOf(const std::string& name, int category) {
    ByteBuffer data = wholeProgram({.name = name});
    data.setU8(30, static_cast<std::uint8_t>(category));
    ZR5ProgClass program;
    EXPECT_TRUE(program.CopyFrom_Obj(test_seam::key, programOf(data)).taken);
    Patch_Obj record;
    EXPECT_TRUE(record.Render(program));
    return record;
}

TEST(LibrarianProgramRecord, TheHeadHoldsTheNameAndTheCategory) {
    const Patch_Obj record = recordOf("Warm Pad", 6);
    EXPECT_EQ(record.Data.substr(0, 21), std::string("Warm Pad") + std::string(12, '\0') + '\x06');
    EXPECT_EQ(record.Name(), "Warm Pad");
    EXPECT_EQ(record.Cat(), 6);
    EXPECT_TRUE(record.Exist());
    EXPECT_NE(record.GetPage(), "");
    EXPECT_NE(record.GetVirTable(), "");

    Patch_Obj full;
    full.Data = std::string(20, 'N') + '\x03';
    EXPECT_EQ(full.Name(), std::string(20, 'N')) << "no NUL: all 20 bytes";
    EXPECT_FALSE(full.Exist()) << "no common section";
    EXPECT_EQ(Patch_Obj{}.Name(), "");
    EXPECT_EQ(Patch_Obj{}.Cat(), 0);
    EXPECT_FALSE(Patch_Obj{}.Exist());
}

TEST(LibrarianProgramRecord, ChangesAreRenderedAgainAndKeepTheCategory) {
    Patch_Obj record = recordOf("Warm Pad", 6);
    EXPECT_TRUE(record.Rename("A name longer than twenty bytes"));
    EXPECT_EQ(record.Data.substr(0, 20), "A name longer than t");
    EXPECT_EQ(record.Cat(), 6);
    EXPECT_TRUE(record.Exist());

    EXPECT_TRUE(record.SetCat(7));
    EXPECT_EQ(record.Cat(), 7);
    EXPECT_TRUE(record.SetCat(21));
    EXPECT_EQ(record.Cat(), 7) << "no category 21";

    const std::string page = record.GetPage();
    const std::string table = record.GetVirTable();
    EXPECT_FALSE(record.SetVirTable(table)) << "the packed section is no table block: it would not read back";
    EXPECT_EQ(record.GetVirTable(), table);
    EXPECT_TRUE(record.SetVirTable(std::string{0, 3, 0, 1, 1, 22, 40, 22}));
    EXPECT_NE(record.GetVirTable(), table);
    EXPECT_EQ(record.GetPage(), page);
    EXPECT_EQ(record.Cat(), 7);
    EXPECT_EQ(record.Name(), "A name longer th") << "the record carries the instrument's 16 name bytes";
}

// A name may hold the text of a tag that marks the record's sections (the packed sections cannot:
// their high-bit bytes break up any tag): a rename whose record would read back cut or empty is
// refused, says so, and leaves the record whole.
TEST(LibrarianProgramRecord, ARenameWhoseRecordWouldReadBackCutIsRefused) {
    for (const char* name : {"<Prog*Comm", "InfoPages>", "x<VirParTab"}) {
        SCOPED_TRACE(name);
        Patch_Obj record = recordOf("Warm Pad", 6);
        const std::string before = record.Data;
        const platform::Outcome refused = record.Rename(name);
        EXPECT_FALSE(refused);
        EXPECT_NE(refused.text().find("cannot be kept as a librarian record"), std::string::npos) << refused.text();
        EXPECT_EQ(record.Data, before);
    }
    Patch_Obj record = recordOf("Warm Pad", 6);
    EXPECT_TRUE(record.Rename("Prog*Comm")) << "like a tag, but none of the record's";
    EXPECT_EQ(record.Name(), "Prog*Comm");
    EXPECT_NE(record.GetPage(), "");
}

}  // namespace
