// Every program-common parameter through the tables that describe it: the control rows (element,
// range), the common block coding (the byte or bits that hold the element), and for the
// program-global rows the layer parameters they stand in for (block range and value texts); and
// every organ-mode parameter through the organ address table and the organ-mode block.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/spool/organ_addresses.h"
#include "midi/transport.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_block_map.h"
#include "model/parameters/program_common_description.h"
#include "model/parameters/program_sections.h"
#include "params/labels/layer_value_labels.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

constexpr int kElements = ZR5ProgClass::kCommonElements;

// The block after collecting one element set to `value`, every other element 0, into a zero block.
ByteBuffer collected(int element, int value) {
    ZR5ProgClass p;
    ProgramInEditWrites::putCommonBlock(test_seam::key, p, ByteBuffer(ProgramSections::kCommonBlockLength));
    ProgramInEditWrites::putCommonElement(test_seam::key, p, element, value);
    p.CollectCommon();
    return p.DAT_C;
}

int expanded(const ByteBuffer& block, int element) {
    ZR5ProgClass p;
    ProgramInEditWrites::putCommonBlock(test_seam::key, p, block);
    p.SetCommonEXP();
    return p.CMN_E[static_cast<std::size_t>(element)];
}

// The elements that the common block holds: those whose collection writes a byte.
std::set<int> elementsWithAPlace() {
    const ByteBuffer empty = collected(0, 0);
    std::set<int> placed;
    for (int e = 0; e < kElements; ++e) {
        if (collected(e, 1) != empty) placed.insert(e);
    }
    return placed;
}

// Every control row stands for its own element, has a place in the common block, and the block
// holds both ends of its range. Two codings differ from the range, as the block is laid out: the
// controller numbers (40 to 51) store "none" (-1) as 255 and read it back as 255; and the control and
// modulation sources (up to 998 and 1000) keep the low 8 bits in their byte, as in the layer block.
// The global LFO's "Min Rate" (72) keeps the low 8 bits of -4..-1 and reads them back as -4..-1.
TEST(ProgramCommonConsistency, ControlRowsHaveAPlaceThatHoldsTheirRange) {
    const std::set<int> placed = elementsWithAPlace();
    const std::map<int, int> readBack = {{-1, 255}, {-2, 254}, {-3, 253}, {-4, 252}};
    std::set<int> controls;
    for (const ProgramTables::DescriptorRow& row : New_ProgramModule::programCommonRows()) {
        SCOPED_TRACE(row.element);
        EXPECT_EQ(row.xIndex, row.element);
        controls.insert(row.element);
        EXPECT_EQ(placed.count(row.element), 1U) << "a control with no place in the common block";
        const bool plainByte = row.element >= 40 && row.element <= 51;
        for (const int value : {row.min, row.max}) {
            const bool sourceList = row.max == 998 || row.max == 1000;
            const int expected = plainByte && value < 0 ? readBack.at(value) : sourceList ? value % 256 : value;
            EXPECT_EQ(expanded(collected(row.element, value), row.element), expected) << "value " << value;
        }
    }
    // The block also holds three global function and ASR elements that no common control shows.
    std::set<int> unshown;
    for (int e : placed) {
        if (controls.count(e) == 0) unshown.insert(e);
    }
    EXPECT_EQ(unshown, (std::set<int>{66, 70, 76}));
}

// The program-global ASR, LFO and function rows take the places of the layer's ASR 2, LFO 2 and
// function generators 2 and 4: each has the range the layer block gives the layer parameter it
// stands in for, and shows every value of that range with the layer parameter's text.
TEST(ProgramCommonConsistency, GlobalRowsShareRangeAndTextsWithTheLayerRowsTheyReplace) {
    const std::map<int, int> standsFor = {{61, 91},  {62, 92},  {63, 93},  {64, 94},  {65, 95},  {72, 101},
                                          {73, 102}, {71, 103}, {75, 104}, {74, 105}, {68, 113}, {78, 115},
                                          {69, 117}, {79, 119}, {67, 121}, {77, 123}};
    for (const ProgramTables::DescriptorRow& row : New_ProgramModule::programCommonRows()) {
        const auto found = standsFor.find(row.element);
        if (found == standsFor.end()) continue;
        SCOPED_TRACE(row.element);
        const layer_block_map::LayerBlockRow* layer = layer_block_map::RowOf(found->second);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(program_common_parameters::at(row.element).layer, found->second) << "the description's stand-in";
        EXPECT_EQ(row.min, layer->min);
        EXPECT_EQ(row.max, layer->max);
        EXPECT_FALSE(Layer_Module::Let_Layer_Label(0, 0, found->second, row.min).empty());
        for (int value = row.min; value <= row.max; ++value) {
            ASSERT_EQ(Layer_Module::Let_PrgCommon_Label(0, row.element, value),
                      Layer_Module::Let_Layer_Label(0, 0, found->second, value))
                << "value " << value;
        }
    }
}

class OrganConsistency : public ::testing::Test {
protected:
    void SetUp() override { NRPN_Module::Set_QH7_NRPN(); }
};

// Every organ parameter with an address has its byte in the organ-mode block, past the organ
// marker in byte 0; the switches whose coding stores 255 or 0 are among them.
TEST_F(OrganConsistency, AddressedParametersHaveABytePastTheMarker) {
    std::set<int> addressed;
    for (int n = 0; n <= NRPN_Module::kOrganLastParameter; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (transport().NR_QH7_S[i] + transport().NR_QH7_P[i] != 0) addressed.insert(n);
    }
    ASSERT_FALSE(addressed.empty());
    EXPECT_GT(*addressed.begin(), 0);
    EXPECT_LT(*addressed.rbegin(), static_cast<int>(ProgramSections::kOrganBlockLength));
    for (const int sw : {5, 7, 8, 9}) {
        SCOPED_TRACE(sw);
        EXPECT_EQ(addressed.count(sw), 1U);
        const ProgramCommonBlock::OrganEdit on = ProgramCommonBlock::OrganCoding(sw, sw == 5 ? 0 : 1);
        EXPECT_EQ(on.stored, 255);
        EXPECT_EQ(on.sent, 255);
    }
}

}  // namespace
