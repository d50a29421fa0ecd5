// The file kinds of the dialogs: each code's file type, display name and extension.

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "files/records/file_types.h"

namespace {

using QSR_FileM_Module::FileTypeOfKind;

// One row for each code a dialog can be asked with. Names and extensions are compared exactly, so
// the space at the end of "ZR5 FX Preset Bank " belongs to the expected value.
struct KindCase {
    int code;
    const char* displayName;
    const char* extension;
};

const KindCase kKinds[] = {
    {1, "ZR5 Algorithm Bank", ".5ab"},
    {2, "ZR5 Algorithm", ".5ag"},
    {3, "ZR5 FX Chain Bank", ".5xb"},
    {4, "ZR5 FX Preset Bank ", ".5xf"},
    {5, "ZR5 FX Chain", ".5fx"},
    {6, "ZR5 QH7 Program", ".qh7"},
    {7, "ZR5 All Data", ".vz5"},
    {8, "ZR5 Mixer Library", ".5mix"},
    {9, "ZR5 Program Arrangement", ".5prg"},
    {10, "ZR5 Program Bank", ".5pb"},
    {11, "ZR5 Program Layer", ".5ly"},
    {12, "ZR5 Program Library", ".5prl"},
    {13, "ZR5 Program", ".5pr"},
    {14, "ZR5 Setup Arrangement", ".5stp"},
    {15, "ZR5 Setup Bank", ".5sb"},
    {16, "ZR5 Setup", ".5ss"},
    {17, "Key Map Bank Data", ".vmap"},
    {18, "Intonation Bank Data", ".vint"},
    {19, "Shift Pattern Bank Data", ".vspb"},
    {20, "Velocity Pattern Bank Data", ".vvsb"},
    {21, "Song Bank Data", ".vsng"},
    {22, "Sample Bank Data", ".vsmp"},
};

TEST(FileTypesTest, EveryFileKindHasItsTypeAndExtension) {
    // Holds addresses, not names, so two codes sharing one type object would leave fewer than 22
    // entries.
    std::set<const FileType*> used;
    for (const KindCase& c : kKinds) {
        const FileType* type = FileTypeOfKind(c.code);
        // An ASSERT, because the pointer is dereferenced in the next lines.
        ASSERT_NE(type, nullptr) << c.code;
        EXPECT_EQ(type->displayName, c.displayName) << c.code;
        EXPECT_EQ(type->extension, c.extension) << c.code;
        used.insert(type);
    }
    // The 22 kinds use each type of the two sets once.
    EXPECT_EQ(used.size(), 22u);
    // The check in the other direction: a type added to either set without a code of its own fails
    // here.
    for (const FileType& type : FileTypes_ZR5::all()) EXPECT_TRUE(used.count(&type)) << type.displayName;
    for (const FileType& type : FileTypesObj::all()) EXPECT_TRUE(used.count(&type)) << type.displayName;
    // The codes run from 1 to 22, so 0 and 23 are the nearest ones outside; a negative code must
    // answer null as well.
    EXPECT_EQ(FileTypeOfKind(0), nullptr);
    EXPECT_EQ(FileTypeOfKind(23), nullptr);
    EXPECT_EQ(FileTypeOfKind(-1), nullptr);
}

TEST(FileTypesTest, KnownExtensions) {
    for (const KindCase& c : kKinds) EXPECT_TRUE(QSR_FileM_Module::CheckExtensions(c.extension)) << c.extension;
    struct Case {
        const char* text;
        bool known;
    };
    // Case does not matter, but the whole text must be an extension with its dot: a lacking dot, a
    // space at the end or a name in front makes it unknown.
    for (const Case& c : {Case{".5PB", true}, Case{".VMap", true}, Case{".txt", false}, Case{"5pb", false},
                          Case{".5pb ", false}, Case{"", false}, Case{"a.5pb", false}}) {
        EXPECT_EQ(QSR_FileM_Module::CheckExtensions(c.text), c.known) << c.text;
    }
}

// Ties three things together: the position in all(), the accessor, and the name with its
// extension.
TEST(FileTypesTest, TheDocumentTypesInTheirOrderWithTheirAccessors) {
    struct TypeCase {
        const FileType& (*accessor)();
        const char* displayName;
        const char* extension;
    };
    // The rows follow the order of all(), so a type that is added or moved there must be added or
    // moved here too.
    const TypeCase types[] = {
        {&FileTypes_ZR5::ApplicationVelmarinvz5, "ZR5 All Data", ".vz5"},
        {&FileTypes_ZR5::ApplicationVelmarin5pb, "ZR5 Program Bank", ".5pb"},
        {&FileTypes_ZR5::ApplicationVelmarin5pr, "ZR5 Program", ".5pr"},
        {&FileTypes_ZR5::ApplicationVelmarin5ab, "ZR5 Algorithm Bank", ".5ab"},
        {&FileTypes_ZR5::ApplicationVelmarin5xb, "ZR5 FX Chain Bank", ".5xb"},
        {&FileTypes_ZR5::ApplicationVelmarin5fx, "ZR5 FX Chain", ".5fx"},
        {&FileTypes_ZR5::ApplicationVelmarin5sb, "ZR5 Setup Bank", ".5sb"},
        {&FileTypes_ZR5::ApplicationVelmarin5ss, "ZR5 Setup", ".5ss"},
        {&FileTypes_ZR5::ApplicationVelmarin5ag, "ZR5 Algorithm", ".5ag"},
        {&FileTypes_ZR5::ApplicationVelmarin5xf, "ZR5 FX Preset Bank ", ".5xf"},
        {&FileTypes_ZR5::ApplicationVelmarinQh7, "ZR5 QH7 Program", ".qh7"},
        {&FileTypes_ZR5::ApplicationVelmarin5ly, "ZR5 Program Layer", ".5ly"},
        {&FileTypes_ZR5::ApplicationVelmarin5prl, "ZR5 Program Library", ".5prl"},
        {&FileTypes_ZR5::ZR5MixerLibrary5mix, "ZR5 Mixer Library", ".5mix"},
        {&FileTypes_ZR5::ZR5SetupArrangement, "ZR5 Setup Arrangement", ".5stp"},
        {&FileTypes_ZR5::ZR5ProgramArrangement, "ZR5 Program Arrangement", ".5prg"},
    };
    const auto all = FileTypes_ZR5::all();
    // The loop indexes the table by the size of all(), so a longer list has to stop the test
    // before it reads past the table's end.
    ASSERT_EQ(all.size(), std::size(types));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Addresses are compared, so an accessor must return the very element of all() and not an
        // equal copy. FileTypeOfKind is checked by address in the first test too.
        EXPECT_EQ(&types[i].accessor(), &all[i]) << types[i].displayName;
        EXPECT_EQ(all[i].displayName, types[i].displayName) << i;
        EXPECT_EQ(all[i].extension, types[i].extension) << i;
    }
}

}  // namespace
