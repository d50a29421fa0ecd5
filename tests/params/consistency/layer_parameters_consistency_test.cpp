// Every layer parameter through every table that describes it: the block layout (byte, bits,
// encoding, range), the layer map, the address table, the sender's fold groups, the layer control
// rows and sections, and the DSP block tables. Each check compares a fact that two of them state.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "midi/transfer/sections/layer_sending.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transport.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/parameters/layer_block_map.h"
#include "params/program_tables_fixture.h"
#include "support/write_seam.h"

namespace {

using layer_block_map::Encoding;
using layer_block_map::LayerBlockRow;
using layer_block_map::Place;
using layer_block_map::RowOf;
using Address = std::tuple<int, int, int>;

constexpr int kLastNumber = NRPN_Module::kLayerTableLast;
constexpr int kDspFirstPart = 11;  // first address part of the output stage and the DSP blocks

int mapped(int n) {
    return n < Program_Banks_Module::kLayerMapSize ? editState().LMN[static_cast<std::size_t>(n)] : 0;
}

std::optional<Address> addressOf(int n) {
    if (!NRPN_Module::HasLayerAddress(n)) return std::nullopt;
    const auto i = static_cast<std::size_t>(n);
    return Address{transport().NR_LAY_S[i], transport().NR_LAY_I[i], transport().NR_LAY_P[i]};
}

// The DSP block slot an address names: second part 1..4 is block 0..3; third part 1..11 is slot
// 0..10, 12 is the high slot and 0 the function choice.
struct DspSlot {
    int block;
    int slot;
};
constexpr int kFunctionChoice = -1;

std::optional<DspSlot> dspSlotOf(const Address& a) {
    const auto [s, i, p] = a;
    if (s != kDspFirstPart || i < 1 || i > ModToVP_module::kBoxes) return std::nullopt;
    if (p == 0) return DspSlot{i - 1, kFunctionChoice};
    return DspSlot{i - 1, p <= 11 ? p - 1 : ModToVP_module::kHighSlot};
}

class LayerParameterConsistency : public program_tables_test::ProgramTablesTest {
protected:
    LayerParameterConsistency() { NRPN_Module::Set_Layer_NRPN(); }
};

// The block layout and the layer map name the same byte for every row read through the map; rows
// with a fixed place have no map entry but XFade Sense (whose entry, byte 8, is not read); the other
// map entries are the algorithm id's high byte and the four DSP function bytes, in block order.
TEST_F(LayerParameterConsistency, BlockLayoutAndLayerMapNameTheSameBytes) {
    std::set<int> fixedWithEntry;
    std::vector<int> functionBytes;
    for (int n = 0; n < Program_Banks_Module::kLayerMapSize; ++n) {
        SCOPED_TRACE(n);
        const LayerBlockRow* row = RowOf(n);
        if (row && row->place == Place::Map) {
            if (row->encoding == Encoding::AlgId) {
                EXPECT_EQ(mapped(layer_block_map::kAlgIdHighNumber), row->byte);
                EXPECT_EQ(mapped(n), row->lowByte);
            } else {
                EXPECT_EQ(mapped(n), row->byte);
                if (row->encoding == Encoding::Word16) {
                    EXPECT_EQ(row->lowByte, row->byte + 1);
                }
            }
        } else if (row) {
            if (mapped(n) != 0) fixedWithEntry.insert(n);
        } else if (mapped(n) != 0 && n != layer_block_map::kAlgIdHighNumber) {
            functionBytes.push_back(mapped(n));
        }
    }
    EXPECT_EQ(fixedWithEntry, std::set<int>{85});
    EXPECT_EQ(functionBytes, std::vector<int>(ModToVP_module::kFunctionByte.begin(), ModToVP_module::kFunctionByte.end()));
}

// Every parameter of the block goes out under an address: its own, or, when the sender folds it
// into another parameter of the same byte, that one's (and then it has no other of its own). Every
// other address belongs to a DSP block slot or repeats the address of a parameter of the block.
TEST_F(LayerParameterConsistency, EveryBlockParameterIsSentUnderAnAddressOfItsByte) {
    std::map<Address, std::set<int>> rowsByAddress;
    for (const LayerBlockRow& row : layer_block_map::Rows()) {
        if (row.number < 0) continue;
        SCOPED_TRACE(row.number);
        const LayerIntClass layer;
        const int sentUnder = NRPN_Module::FoldLayerValue(layer, row.number, 0).addressOf;
        if (sentUnder != row.number) {
            EXPECT_TRUE(!addressOf(row.number) || addressOf(row.number) == addressOf(sentUnder))
                << "a folded parameter has an address of its own";
            const LayerBlockRow* owner = RowOf(sentUnder);
            ASSERT_NE(owner, nullptr);
            EXPECT_EQ(owner->byte, row.byte) << "folded into " << sentUnder;
        }
        const std::optional<Address> address = addressOf(sentUnder);
        ASSERT_TRUE(address) << "sent under " << sentUnder;
        rowsByAddress[*address].insert(sentUnder);
    }
    // Parameters that share an address share their byte.
    for (const auto& [address, numbers] : rowsByAddress) {
        std::set<int> bytes;
        for (int n : numbers) bytes.insert(RowOf(n)->byte);
        EXPECT_EQ(bytes.size(), 1U) << "address shared by " << *numbers.begin() << " and " << *numbers.rbegin();
    }
    for (int n = 0; n <= kLastNumber; ++n) {
        const std::optional<Address> address = addressOf(n);
        if (!address || RowOf(n)) continue;
        SCOPED_TRACE(n);
        EXPECT_TRUE(dspSlotOf(*address) || rowsByAddress.count(*address) == 1)
            << "an address with no parameter of the block and no DSP slot";
    }
}

// Where parameters share a byte, the value the sender folds for an edit is the byte the layer
// packer stores for the same edit: the same bits for each field, the same inversion and the same
// kept bits. Three single fields go out alone, without the bits their byte keeps.
TEST_F(LayerParameterConsistency, SharedBytesGoOutAsThePackerStoresThem) {
    const std::set<int> sentAlone = {5, 41, 84};  // Alt Method, AMP Env Mode, Pan Table
    std::array<std::uint8_t, LayerIntClass::kBlockSize> fieldBits{};
    for (const LayerBlockRow& row : layer_block_map::Rows()) {
        if (row.number >= 0) fieldBits[static_cast<std::size_t>(row.byte)] |= row.mask();
    }
    std::mt19937 random(20);
    for (const LayerBlockRow& row : layer_block_map::Rows()) {
        if (row.number < 0 || !layer_block_map::PackedByteAt(row.byte)) continue;
        const auto at = static_cast<std::size_t>(row.byte);
        for (int trial = 0; trial < 8; ++trial) {
            SCOPED_TRACE(std::to_string(row.number) + " trial " + std::to_string(trial));
            platform::ByteBuffer block(LayerIntClass::kBlockSize);
            for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(random() & 0xFF));
            LayerIntClass layer;
            layer.SETLayer(test_seam::key, 0, block);
            const int highest = std::min((1 << row.width()) - 1, row.hasRange() ? row.max : 255);
            const int edited = (layer.DAT_L[static_cast<std::size_t>(row.number)] + 1) % (highest + 1);
            layer.DAT_L.write(test_seam::key)[static_cast<std::size_t>(row.number)] = edited;
            const int sent = NRPN_Module::FoldLayerValue(layer, row.number, edited).value;
            const int stored = layer.Collect_Layer(0).u8(at);
            EXPECT_EQ(sent, sentAlone.count(row.number) ? (stored & fieldBits[at]) : stored);
        }
    }
}

// The control rows give the ranges of the block layout but where a control's range differs on
// purpose: the key maps accept every key map id of the object store (up to 5120, the block's range
// stops at 999), the algorithm id every algorithm id (5120, against 2560), the alternative input and
// the effect source layer also 127, "None"; the level column of the DSP controls carries the pitch
// column's ranges; the coarse pitch row starts at 0..127 and takes its range from the layer's bounds
// when drawn. The velocity-track cells of Decay and Release have no byte in the block (and no
// address): their controls are never shown.
TEST_F(LayerParameterConsistency, ControlRowsHaveTheBlockRanges) {
    New_ProgramModule::Initialize_STSLAY();
    const std::map<int, std::pair<int, int>> ownRange = {
        {0, {0, 5120}},      {1, {0, 5120}},      {300, {1, 5120}},    {301, {0, 127}},  {281, {0, 127}},
        {210, {-120, 120}},  {211, {-123, 123}},  {213, {-123, 123}},  {215, {-123, 123}}, {216, {-123, 123}},
        {218, {0, 127}}};
    const std::set<int> withoutByte = {133, 134};
    for (const ProgramTables::DescriptorRow& control : New_ProgramModule::layerParameterRows()) {
        if (control.element >= 400) continue;
        SCOPED_TRACE(control.element);
        const LayerBlockRow* row = RowOf(control.xIndex);
        if (withoutByte.count(control.element)) {
            EXPECT_EQ(row, nullptr);
            EXPECT_FALSE(control.visible);
            EXPECT_FALSE(NRPN_Module::HasLayerAddress(control.element));
            continue;
        }
        ASSERT_NE(row, nullptr) << "a control row for a parameter the block does not hold";
        if (!row->hasRange()) continue;
        const auto own = ownRange.find(control.element);
        EXPECT_EQ(std::pair(control.min, control.max),
                  own != ownRange.end() ? own->second : std::pair(row->min, row->max));
    }
}

// The DSP block rows of the control table (element 400 + 100 x block + slot) are the slots the
// address table sends, block by block; the four function-slot codes sit on the parameters whose map
// entries are the blocks' function bytes.
TEST_F(LayerParameterConsistency, DspBlockControlsAreTheSlotsTheAddressTableSends) {
    New_ProgramModule::Initialize_STSLAY();
    std::array<std::set<int>, ModToVP_module::kBoxes> addressed;
    for (int n = 0; n <= kLastNumber; ++n) {
        const std::optional<Address> address = addressOf(n);
        if (!address) continue;
        const std::optional<DspSlot> slot = dspSlotOf(*address);
        if (slot && slot->slot != kFunctionChoice) addressed[static_cast<std::size_t>(slot->block)].insert(slot->slot);
    }
    std::array<std::set<int>, ModToVP_module::kBoxes> controls;
    for (const ProgramTables::DescriptorSection& section : New_ProgramModule::layerSections()) {
        for (const int e : program_tables_test::sectionElements(section)) {
            if (e < 400) continue;
            const int block = (e - 400) / 100;
            controls[static_cast<std::size_t>(block)].insert((e - 400) % 100);
            EXPECT_EQ(New_ProgramModule::layerControl(e)->MixP, block) << e;
        }
    }
    for (std::size_t b = 0; b < addressed.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(controls[b], addressed[b]);
        EXPECT_EQ(addressed[b].size(), 12U);
        EXPECT_EQ(addressed[b].count(ModToVP_module::kHighSlot), 1U);
    }

    std::vector<int> functionByteNumbers;
    for (int n = 0; n < Program_Banks_Module::kLayerMapSize; ++n) {
        const int byte = mapped(n);
        if (!RowOf(n) && byte != 0 && n != layer_block_map::kAlgIdHighNumber) functionByteNumbers.push_back(n);
    }
    const int slotCodes[] = {303, 305, 307, 309};
    ASSERT_EQ(functionByteNumbers.size(), std::size(slotCodes));
    for (std::size_t b = 0; b < functionByteNumbers.size(); ++b) {
        EXPECT_EQ(New_ProgramModule::layerControl(functionByteNumbers[b])->Group, slotCodes[b]) << b;
    }
}

}  // namespace
