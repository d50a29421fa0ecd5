// The resource texts: each accessor reads its own file once, byte for byte, and a file that is
// missing gives the empty text and is listed for start-up to report.

#include "model/core/resource_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/folders.h"
#include "support/store_fixtures.h"

namespace {

namespace fs = std::filesystem;
namespace RT = Resource_Texts;

struct AccessorCase {
    // The accessor returns a reference, which lets a test compare the address of the text as well
    // as its content.
    const std::string& (*accessor)();
    const char* file;
};

// The order of the first sixteen rows matters: the eight N files and then the eight S files, each
// by button number, because a test below finds them by index.
const AccessorCase kAccessors[] = {
    {&RT::algtempN0, "algtempN0.5ag"},  {&RT::algtempN1, "algtempN1.5ag"},
    {&RT::algtempN2, "algtempN2.5ag"},  {&RT::algtempN3, "algtempN3.5ag"},
    {&RT::algtempN4, "algtempN4.5ag"},  {&RT::algtempN5, "algtempN5.5ag"},
    {&RT::algtempN6, "algtempN6.5ag"},  {&RT::algtempN7, "algtempN7.5ag"},
    {&RT::algtempS0, "algtempS0.5ag"},  {&RT::algtempS1, "algtempS1.5ag"},
    {&RT::algtempS2, "algtempS2.5ag"},  {&RT::algtempS3, "algtempS3.5ag"},
    {&RT::algtempS4, "algtempS4.5ag"},  {&RT::algtempS5, "algtempS5.5ag"},
    {&RT::algtempS6, "algtempS6.5ag"},  {&RT::algtempS7, "algtempS7.5ag"},
    {&RT::InitialQH7, "Initial QH7.qh7"},
    {&RT::InitialProgram, "Initial Program.5pr"},
    {&RT::FXAlgNameCDat, "FXAlgNameCDat.dat"},
    {&RT::FXAlgParDat, "FXAlgParDat.dat"},
    {&RT::FXPresetData, "FXPresetData.dat"},
    {&RT::ZR5N_AlgData, "ZR5N_AlgData.dat"},
    {&RT::ZR5N_FXChainData, "ZR5N_FXChainData.dat"},
    {&RT::ZR5N_KeyMapData, "ZR5N_KeyMapData.dat"},
    {&RT::ZR5N_PatIntData, "ZR5N_PatIntData.dat"},
    {&RT::ZR5N_PatShiftData, "ZR5N_PatShiftData.dat"},
    {&RT::ZR5N_PatVelData, "ZR5N_PatVelData.dat"},
    {&RT::ZR5N_ProgramData, "ZR5N_ProgramData.dat"},
    {&RT::ZR5N_SetupData, "ZR5N_SetupData.dat"},
    {&RT::ZR5N_SongData, "ZR5N_SongData.dat"},
};

TEST(ResourceTextsTest, EveryAccessorReadsItsOwnFile) {
    store_fixtures::ResourceFolder resources;
    // All files are written before the first accessor is called, since a text is read only once.
    // Each holds its own file name, so an accessor that reads another's file shows.
    for (const AccessorCase& c : kAccessors) resources.write(c.file, std::string("text of ") + c.file);
    for (const AccessorCase& c : kAccessors) EXPECT_EQ(c.accessor(), std::string("text of ") + c.file);
    for (int button = 0; button < 8; ++button) {
        // Comparing addresses proves that the template is the accessor's own text and not a copy.
        // The S rows start at index 8, so button 3 is row 11, algtempS3.
        EXPECT_EQ(&RT::AlgTemplate(false, button), &kAccessors[button].accessor()) << button;
        EXPECT_EQ(&RT::AlgTemplate(true, button), &kAccessors[8 + button].accessor()) << button;
    }
    // A button outside 0 to 7 gives the empty text, and the check of the missing list below shows
    // that it is not recorded as a missing file.
    EXPECT_EQ(RT::AlgTemplate(false, 8), "");
    EXPECT_EQ(RT::AlgTemplate(true, -1), "");
    EXPECT_TRUE(RT::missing().empty());
}

TEST(ResourceTextsTest, AFileIsReadOnceAndKeptByteForByte) {
    store_fixtures::ResourceFolder resources;
    constexpr char kBytes[] = "Alg**Data>0001\0\xFF\r\n<Alg**Data0001\r\n";
    // The length is given because the text has a NUL inside it; building from the pointer alone
    // would stop after the first 14 characters. The 1 taken off is the NUL that ends the literal.
    const std::string bytes(kBytes, sizeof kBytes - 1);
    resources.write("algtempN0.5ag", bytes);
    resources.write("algtempN1.5ag", "");
    EXPECT_EQ(RT::algtempN0(), bytes);
    EXPECT_EQ(RT::algtempN1(), "");

    // Both files were read above. Changing one and removing the other must alter neither the texts
    // nor the missing list.
    resources.write("algtempN0.5ag", "changed");
    fs::remove(platform::resourcesFolder() / "algtempN1.5ag");
    EXPECT_EQ(RT::algtempN0(), bytes);
    EXPECT_EQ(RT::algtempN1(), "");
    EXPECT_TRUE(RT::missing().empty()) << "an empty file is not a missing one";
}

TEST(ResourceTextsTest, AMissingFileGivesTheEmptyTextForTheWholeRunAndIsListedOnce) {
    store_fixtures::ResourceFolder resources;
    // This first call fixes the result: the file is recorded as missing and the empty text is
    // kept, so the file written below comes too late.
    EXPECT_EQ(RT::FXAlgParDat(), "");
    EXPECT_EQ(RT::InitialProgram(), "");
    resources.write("FXAlgParDat.dat", "<FXP001>FXP001");
    EXPECT_EQ(RT::FXAlgParDat(), "") << "a file that appears later is not read";
    // FXAlgParDat was asked for twice while missing from the kept texts, yet it is listed once.
    EXPECT_EQ(RT::missing(), (std::vector<std::string>{"FXAlgParDat.dat", "Initial Program.5pr"}))
        << "only the files asked for are read";
}

}  // namespace
