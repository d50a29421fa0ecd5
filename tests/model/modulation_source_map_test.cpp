// The modulation-source map of the layers: which byte of a layer block each of the 39 destinations
// takes, signed or not, the names table, and the assignment search. The blocks are installed as a
// received layer is, in the layer of the channel's program in edit, whose values the map reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/algorithm/modulation_destinations.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

namespace mv = ModToVP_module;

// Where each destination's source lies in the layer block, written out independently of the code:
// a DSP block source (4xx..7xx) holds the byte signed, a layer destination unsigned.
struct SourceByte {
    int destination;
    int byte;
};
constexpr SourceByte kSourceBytes[] = {
    {9, 145},   {86, 22},   {91, 28},   {83, 13},   {14, 10},   {406, 170}, {506, 192}, {606, 236},
    {706, 258}, {214, 214}, {224, 154}, {404, 168}, {504, 190}, {604, 234}, {704, 256}, {212, 212},
    {222, 152}, {409, 173}, {509, 195}, {609, 239}, {709, 261}, {217, 217}, {227, 157}, {17, 5},
    {136, 66},  {137, 70},  {139, 80},  {138, 74},  {112, 35},  {116, 36},  {113, 39},  {117, 40},
    {114, 55},  {118, 56},  {115, 59},  {119, 60},  {282, 282}, {98, 42},   {103, 48},
};

bool fromDspBlock(int destination) { return destination >= 400; }

ByteBuffer layerBlockWith(std::initializer_list<std::pair<int, int>> bytes) {
    ByteBuffer block(318);
    for (const auto& [at, value] : bytes) block.setU8(static_cast<std::size_t>(at), static_cast<std::uint8_t>(value));
    return block;
}

class ModulationSourceMap : public ::testing::Test {
protected:
    void SetUp() override { Program_Banks_Module::MakeEditPrograms(); }
    // The layer of the channel's program in edit takes the block.
    static void install(int channel, int layer, const ByteBuffer& block) {
        ASSERT_TRUE(editState().ZR5EDIT[static_cast<std::size_t>(channel)]->Set_Layer(test_seam::key, layer, block).ok());
    }
};

TEST_F(ModulationSourceMap, EachDestinationTakesItsOwnByteAndNoOther) {
    ASSERT_EQ(std::size(kSourceBytes), static_cast<std::size_t>(mv::kDestinationCount));
    for (const SourceByte& s : kSourceBytes) {
        SCOPED_TRACE(s.destination);
        install(2, 7, layerBlockWith({{s.byte, 200}}));
        for (const SourceByte& other : kSourceBytes) {
            const int expected = other.destination != s.destination ? 0 : fromDspBlock(s.destination) ? 200 - 256 : 200;
            EXPECT_EQ(mv::Mod_L_Src(2, 7, other.destination), expected) << "destination " << other.destination;
        }
    }
}

TEST_F(ModulationSourceMap, BlockSourcesAreSignedAndLayerSourcesUnsigned) {
    struct Case {
        int byte, value, destination, stored;
    };
    const Case cases[] = {
        {168, 127, 404, 127}, {168, 128, 404, -128}, {168, 255, 404, -1},
        {145, 128, 9, 128},   {145, 255, 9, 255},    {282, 255, 282, 255},
        {154, 200, 224, 200},  // a pitch source is read straight from the layer block
        {258, 129, 706, -127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        install(0, 0, layerBlockWith({{c.byte, c.value}}));
        EXPECT_EQ(mv::Mod_L_Src(0, 0, c.destination), c.stored);
    }
    // The block source equals its box slot; slot 13 of every block comes from its own byte.
    install(0, 1, layerBlockWith({{190, 0x80}, {177, 1}, {199, 2}, {243, 3}, {265, 4}, {229, 5}}));
    EXPECT_EQ(mv::Mod_B_Box(0, 1, 4), mv::Mod_L_Src(0, 1, 504));
    EXPECT_EQ(mv::Mod_A_Box(0, 1, 13), 1);
    EXPECT_EQ(mv::Mod_B_Box(0, 1, 13), 2);
    EXPECT_EQ(mv::Mod_C_Box(0, 1, 13), 3);
    EXPECT_EQ(mv::Mod_D_Box(0, 1, 13), 4);
    EXPECT_EQ(mv::Mod_C_Box(0, 1, 14), 2) << "function 5 uses the layout of 2";
}

TEST_F(ModulationSourceMap, OtherColumnsReadOffAndOutOfRangeIsRefused) {
    install(0, 0, layerBlockWith({{145, 9}}));
    for (int column : {0, 400, 405, 1000}) EXPECT_EQ(mv::Mod_L_Src(0, 0, column), 0) << column;
    EXPECT_THROW(mv::Mod_L_Src(0, 0, 1001), std::out_of_range);
    EXPECT_THROW(mv::Mod_L_Src(0, 0, -1), std::out_of_range);
    EXPECT_THROW(mv::Mod_L_Src(16, 0, 9), std::out_of_range);
    EXPECT_THROW(mv::Mod_L_Src(0, 33, 9), std::out_of_range);
}

TEST_F(ModulationSourceMap, ShortBlockIsRefusedWithoutChangingTheRow) {
    install(1, 4, layerBlockWith({{145, 6}, {164, 3}}));
    ByteBuffer shortBlock(282);  // byte 282, Layer FX send, missing
    shortBlock.setU8(145, 1);
    shortBlock.setU8(164, 1);
    EXPECT_THROW(mv::Set_MODS(test_seam::key, 1, 4, shortBlock), std::length_error);
    EXPECT_EQ(mv::Mod_L_Src(1, 4, 9), 6);
    EXPECT_EQ(mv::Mod_A_Box(1, 4, 0), 3);
    EXPECT_NO_THROW(mv::Set_MODS(test_seam::key, 1, 4, ByteBuffer(283)));
    EXPECT_EQ(mv::Mod_A_Box(1, 4, 0), 0);
}

// A layer the instrument has not sent (its program's common block and summary came, its block not)
// holds no source: the map names none of it "OFF" and the search finds nothing in it.
TEST_F(ModulationSourceMap, ALayerThatHoldsNoBlockHasNoSources) {
    install(0, 0, layerBlockWith({{145, 3}}));
    EXPECT_TRUE(mv::HoldsModSources(0, 0));
    EXPECT_FALSE(mv::HoldsModSources(0, 1));
    std::vector<int> destinations;
    std::vector<int> layers;
    mv::isAssigned(0, 0, 1, destinations, layers);
    EXPECT_EQ(std::count(layers.begin(), layers.end(), 1), 0) << "no source of layer 2 is known";
    EXPECT_EQ(destinations.size(), 38u) << "every destination of layer 1 but Alt Control is free";
    install(0, 0, ByteBuffer());
    EXPECT_FALSE(mv::HoldsModSources(0, 0)) << "an emptied layer holds none";
    EXPECT_EQ(mv::Mod_L_Src(0, 0, 9), 0);
}

TEST_F(ModulationSourceMap, ChannelsKeepTheirOwnRows) {
    install(1, 3, layerBlockWith({{145, 1}, {168, 2}}));
    install(5, 3, layerBlockWith({{145, 64}, {168, 22}}));
    EXPECT_EQ(mv::Mod_L_Src(1, 3, 9), 1);
    EXPECT_EQ(mv::Mod_L_Src(1, 3, 404), 2);
    EXPECT_EQ(mv::Mod_A_Box(1, 3, 4), 2);
    EXPECT_EQ(mv::Mod_L_Src(5, 3, 9), 64);
    mv::Set_MODS(test_seam::key, 1, 3, ByteBuffer());
    EXPECT_EQ(mv::Mod_L_Src(1, 3, 404), 2) << "an empty block keeps the row";
}

TEST(ModulationDestinations, NamesAreSortedUniqueAndFollowTheirBlocks) {
    std::set<int> numbers;
    int dspNames = 0;
    for (std::size_t i = 0; i < mv::kModDestinations.size(); ++i) {
        const mv::ModDestination& d = mv::kModDestinations[i];
        const std::string name = d.name;
        EXPECT_TRUE(numbers.insert(d.number).second) << d.number;
        EXPECT_EQ(mv::GetModDescriprion(d.number), name);
        EXPECT_EQ(mv::destinationIndex(d.number), static_cast<int>(i));
        if (i > 0) {
            std::string before = mv::kModDestinations[i - 1].name;
            std::string here = name;
            for (auto* t : {&before, &here})
                std::transform(t->begin(), t->end(), t->begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_LT(before, here) << name;
        }
        if (name.starts_with("DSP")) ++dspNames;
        if (d.number >= 400) {
            const int block = d.number / 100 - 3;
            const int slot = d.number % 100;
            const char* kind = slot == 4 ? "DSP Source 1 Block " : slot == 6 ? "DSP Depth Cntr Block " : "DSP Source 2 Block ";
            EXPECT_EQ(name, kind + std::to_string(block));
        }
    }
    EXPECT_EQ(numbers.size(), 39u);
    EXPECT_EQ(dspNames, 18);
    EXPECT_EQ(mv::GetModDescriprion(136), "Envelope Cntr Attack ");
    for (int none : {0, 400, 1000, -1, 2000}) EXPECT_EQ(mv::GetModDescriprion(none), "") << none;
}

TEST_F(ModulationSourceMap, AssignmentsComeByDestinationThenLayer) {
    // Source 1 drives Enable in layers 0 and 2, Alt Control in layer 1 and DSP Source 1 Block 1 in
    // layer 2; layer 3 (beyond the last layer asked) has it too.
    install(3, 0, layerBlockWith({{5, 1}}));
    install(3, 1, layerBlockWith({{145, 1}, {5, 128}}));
    install(3, 2, layerBlockWith({{5, 1}, {168, 1}, {154, 128}}));
    install(3, 3, layerBlockWith({{145, 1}}));
    install(3, 4, layerBlockWith({{173, 128}}));
    struct Case {
        const char* what;
        int source, last;
        std::vector<int> destinations, layers;
    };
    const std::vector<Case> cases = {
        {"grouped by destination", 1, 2, {9, 404, 17, 17}, {1, 2, 0, 2}},
        {"last layer bounds the scan", 1, 3, {9, 9, 404, 17, 17}, {1, 3, 2, 0, 2}},
        {"last layer -1 scans nothing", 1, -1, {}, {}},
        {"128 is found unsigned only", 128, 4, {224, 17}, {2, 1}},
        {"a signed block source is found as stored", -128, 4, {409}, {4}},
        {"a last layer past the rows scans them all", 64, 40, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> destinations;
        std::vector<int> layers;
        mv::isAssigned(3, c.source, c.last, destinations, layers);
        EXPECT_EQ(destinations, c.destinations);
        EXPECT_EQ(layers, c.layers);
    }
}

TEST_F(ModulationSourceMap, OffListsEveryFreeDestinationAndRepeatsAppend) {
    install(0, 0, layerBlockWith({{145, 2}}));
    install(0, 1, layerBlockWith({}));
    std::vector<int> destinations{-5};
    std::vector<int> layers{-5};
    mv::isAssigned(0, 0, 1, destinations, layers);
    ASSERT_EQ(destinations.size(), 1u + 2 * 39 - 1);
    EXPECT_EQ(destinations[0], -5) << "the lists are appended to";
    EXPECT_EQ(destinations[1], 9);
    EXPECT_EQ(layers[1], 1) << "Alt Control is free in layer 1 only";
    EXPECT_EQ(destinations[2], 86);

    std::vector<int> twiceD;
    std::vector<int> twiceL;
    mv::isAssigned(0, 2, 0, twiceD, twiceL);
    mv::isAssigned(0, 2, 0, twiceD, twiceL);
    EXPECT_EQ(twiceD, (std::vector<int>{9, 9}));
    EXPECT_EQ(twiceL, (std::vector<int>{0, 0}));
}

}  // namespace
