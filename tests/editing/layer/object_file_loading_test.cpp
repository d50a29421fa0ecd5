// Chain, algorithm and layer files loaded into what is being edited and sent: checked first, so
// that a damaged file changes nothing and sends nothing.

#include "editing/layer/object_file_loading.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "codec/midi_codec.h"
#include "files/data_folder/algorithm_files.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/dialogs/file_dialogs.h"

#include <map>

#include "editing/layer/dsp_values_in_store.h"
#include "model/core/change_hub.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

namespace Files = ZR5_File_Module;

// Checks the loading of layer, algorithm and chain files into the programs being edited, both when
// a file is taken and when it is refused. A test formats a file with the module's own writers or
// spells out a damaged text, puts it in a temporary folder and passes its path to a LoadTo
// function. It then looks at three things together: the result's done and outcome, the edited
// object, and the messages sent. A refused load must leave the last two as they were, so the
// starting content is chosen to differ from what the file holds.
ByteBuffer layerBlock(unsigned seed) {
    ByteBuffer block(318);
    // The seed shifts the whole pattern: seed 5 gives 5, 34, 63 and seed 9 gives 9, 38, 67, so two
    // blocks with these seeds differ in every byte. Many values lie above 127 (byte 5 with seed 5
    // is 150), which a MIDI data byte can't hold unpacked.
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>((i * 29 + seed) % 256));
    return block;
}

ByteBuffer section(std::uint8_t first = 1) {
    ByteBuffer s(29);
    // The mask keeps the 28 data bytes below 128, as MIDI data must be; the default gives 1 to 28,
    // and the end-of-exclusive byte 0xF7 follows at index 28.
    for (std::size_t i = 0; i < 28; ++i) s.setU8(i, static_cast<std::uint8_t>((first + i) & 0x7F));
    s.setU8(28, 0xF7);
    return s;
}

class ObjectFileLoading : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = true;  // on line
        static int serial = 0;
        // The process id separates test programs running at the same time, and the serial number
        // separates the tests within one process, so no two share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("zr5n-object-files-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code is used so that a folder that can't be removed doesn't
        // throw out of the teardown.
        std::filesystem::remove_all(folder, ignored);
        SpoolTest::TearDown();
    }
    std::string write(const std::string& name, const std::string& text) const {
        // Binary mode keeps packed bytes that look like line ends unchanged. The stream is a
        // temporary, closed at the end of this statement, so the file is complete before its path
        // is returned.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    ZR5ProgClass& program(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

    std::filesystem::path folder;
};

TEST_F(ObjectFileLoading, ALayerSavedFromOneLayerLoadsIntoAnotherChannelsLayer) {
    ASSERT_TRUE(program(0).Unpack_Layer(test_seam::key, 3, MIDI_codec_Module::Data_Pack(layerBlock(5))));
    ASSERT_TRUE(program(2).Unpack_Layer(test_seam::key, 7, MIDI_codec_Module::Data_Pack(layerBlock(9))));
    const std::string file = write("l.5ly", Files::S_Format_ZR5_Layer(program(0), 3));

    // The file was formatted from layer 3 but is loaded into channel 2, layer 7: the arguments
    // choose the target, not the number in the file.
    const Files::FileResult loaded = Files::LoadTo_Single_Layer_Edit(2, 7, false, file);
    EXPECT_TRUE(loaded.done) << loaded.outcome.text();
    EXPECT_EQ(program(2).LAY_X[7]->MLbL, layerBlock(5));
    EXPECT_FALSE(sent.messages.empty());
}

TEST_F(ObjectFileLoading, DamagedOrEmptyLayerFilesAreRefusedAndSendNothing) {
    ASSERT_TRUE(program(2).Unpack_Layer(test_seam::key, 7, MIDI_codec_Module::Data_Pack(layerBlock(9))));
    const ByteBuffer shortBlock = MIDI_codec_Module::Data_Pack(ByteBuffer(200));
    // A whole layer whose packed bytes hold one with bit 7 set (the 8th of a group: its bit goes to
    // no data byte).
    ByteBuffer bitSeven = MIDI_codec_Module::Data_Pack(layerBlock(5));
    bitSeven.setU8(7, static_cast<std::uint8_t>(bitSeven.u8(7) | 0x80));
    // The texts are, in order, tags with nothing between them, a block of 200 bytes where a layer
    // has 318, a block of full length with one bad byte, and a text without tags.
    const std::string texts[] = {
        "Layer*Dat>003<Layer*Dat003",
        "Layer*Dat>003" + shortBlock.toString() + "<Layer*Dat003",
        "Layer*Dat>003" + bitSeven.toString() + "<Layer*Dat003",
        "no layer here",
    };
    for (const std::string& text : texts) {
        const Files::FileResult loaded = Files::LoadTo_Single_Layer_Edit(2, 7, false, write("l.5ly", text));
        EXPECT_FALSE(loaded.done);
        EXPECT_FALSE(loaded.outcome.ok());
    }
    EXPECT_FALSE(Files::LoadTo_Single_Layer_Edit(2, 32, false, write("x", "")).done);
    EXPECT_EQ(program(2).LAY_X[7]->MLbL, layerBlock(9));
    // The Unpack_Layer at the start sends nothing itself, so an empty list speaks for the refused
    // loads alone.
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ObjectFileLoading, AnAlgorithmFileSetsTheModulationSourcesAndSendsSectionAndLayer) {
    ASSERT_TRUE(program(1).Unpack_Layer(test_seam::key, 0, MIDI_codec_Module::Data_Pack(layerBlock(3))));
    Files::ModSources a{}, b{}, c{}, d{};
    a[0] = 5;
    // The file carries unsigned bytes, so a signed slot reads 255 as 255 - 256 = -1 and 128 as
    // -128, while slot 14 of the third table keeps 200.
    b[13] = 255;  // -1 as a signed slot
    c[14] = 200;  // the function layout id stays unsigned
    d[10] = 128;
    const std::string file = write("a.5ag", Files::S_Format_zR5_AlgFun(section(), a, b, c, d));
    // The values go in through the store's write, which announces each (the layer views follow it).
    std::map<int, int> announced;
    const Subscription heard = changeHub().subscribe({Subject::DspValue, 1, 0}, [&](const Change& change) {
        const int element = change.parameter;
        // The value is read from the store during the announcement, which shows that it was
        // already written when listeners were told. The fallback -999 lies outside anything a byte
        // can give.
        announced[element] = parameter_store::parameterStore().value(Alg_Fun_Module::DspKey(1, 0, element)).value_or(-999);
    });
    const Files::FileResult loaded = Files::LoadTo_Single_Alg_Edit(1, 0, false, file);
    EXPECT_TRUE(loaded.done) << loaded.outcome.text();
    EXPECT_EQ(ModToVP_module::Mod_A_Box(1, 0, 0), 5);
    EXPECT_EQ(ModToVP_module::Mod_B_Box(1, 0, 13), -1);
    EXPECT_EQ(ModToVP_module::Mod_C_Box(1, 0, 14), 200);
    EXPECT_EQ(ModToVP_module::Mod_D_Box(1, 0, 10), -128);
    using layer_parameters::dspElement;
    // An element that was never announced would read as 0 from the map, so the expected values are
    // all different from 0.
    EXPECT_EQ(announced[dspElement(0, 0)], 5);
    EXPECT_EQ(announced[dspElement(1, 13)], -1);
    EXPECT_EQ(announced[dspElement(2, 14)], 200);
    EXPECT_EQ(announced[dspElement(3, 10)], -128);
    EXPECT_GE(sent.messages.size(), 2u);
}

TEST_F(ObjectFileLoading, AnAlgorithmSectionThatIsNotValidMidiChangesAndSendsNothing) {
    ByteBuffer high = section();
    // A byte of 0x80 or more can't be data inside a system exclusive message; the second bad
    // section is cut to 20 bytes and so has lost its closing 0xF7.
    high.setU8(3, 0x90);
    const ByteBuffer shortSection = section().mid(0, 20);
    Files::ModSources a{};
    a.fill(7);
    for (const ByteBuffer& bad : {high, shortSection}) {
        const std::string file = write("a.5ag", Files::S_Format_zR5_AlgFun(bad, a, a, a, a));
        const Files::FileResult loaded = Files::LoadTo_Single_Alg_Edit(1, 0, false, file);
        EXPECT_FALSE(loaded.done);
        EXPECT_FALSE(loaded.outcome.ok());
    }
    // The files carry 7 in every source slot, so a 7 here would mean the sources were taken before
    // the section was checked.
    EXPECT_EQ(ModToVP_module::Mod_A_Box(1, 0, 0), 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ObjectFileLoading, AnIncompleteChainFileIsRefusedWithTheCheckText) {
    FXChainClass chain;
    chain.Chain.write(test_seam::key) = ByteBuffer::fromString(std::string(20, 'n'));
    chain.DAT_C.write(test_seam::key).setU8(201, 2);
    chain.ChainBox.write(test_seam::key)[0] = ByteBuffer::fromString("x");
    std::string text = chain.Format_FXC(0);
    // The model writes only boxes with a section; a chain file naming two boxes but holding one is
    // incomplete whatever the model makes of it.
    const Files::FileResult loaded = Files::LoadTo_Single_FXChain_Edit(0, false, write("c.5fx", text));
    EXPECT_FALSE(loaded.done);
    EXPECT_FALSE(loaded.outcome.ok());
    EXPECT_TRUE(sent.messages.empty());
    // The spool is looked at as well, because a section could be queued without having been sent
    // yet.
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
}

TEST_F(ObjectFileLoading, ACancelledDialogIsNoProblem) {
    platform::ScriptedFileDialogs chooser;
    platform::setFileDialogs(&chooser);
    // The three calls cover both ways to the dialog: the layer call has the flag set and no path,
    // the algorithm call has no path though the flag is false, and the chain call has the flag set
    // though a path is given. Three requests show that each one asked.
    EXPECT_TRUE(Files::LoadTo_Single_Layer_Edit(0, 0, true, "").cancelled());
    EXPECT_TRUE(Files::LoadTo_Single_Alg_Edit(0, 0, false, "").cancelled());
    EXPECT_TRUE(Files::LoadTo_Single_FXChain_Edit(0, true, "x").cancelled());
    // The chooser is a local object, so its address must be withdrawn before the test ends.
    platform::setFileDialogs(nullptr);
    EXPECT_EQ(chooser.requests.size(), 3u);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace spool_test
