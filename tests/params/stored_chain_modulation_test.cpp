// The modulation summary of a stored effect chain: one line per row in use, with every text taken
// from the chain's own rows and boxes, whatever the effect editor's panel shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fx_definition_fixture.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/effects/fx_value_labels.h"
#include "params/effects/stored_chain_modulation.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace fx_fixture;

// A chain with one box (preset 7, algorithm 12) and every modulation row empty.
ObjFXChainClass chainWithOneBox() {
    ByteBuffer data(22);
    data.resize(222);
    data.setU8(22, 20);
    for (std::size_t row = 0; row < 15; ++row) {
        for (std::size_t b = 0; b < 10; ++b) data.setU8(22 - 2 + 50 + 10 * row + b, 255);
    }
    data.setU8(221, 1);
    ByteBuffer record(8);
    record.setU16(0, 7);
    record.setU16(4, 12);
    data.append(record);
    ObjFXChainClass chain;
    chain.CopyFrom(data);
    return chain;
}

class StoredChainModulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        FX_Module::installDefinitions(nameEntry(12, "Delay", 2, 0, "dly "),
                                      block(12, {record("Time", {0, 100, 1, 1}, {-50, 50, 2, 0}),
                                                 record("Feedback", {0, 99, 3, 0}, {-99, 99, 4, 0})}));
        FX_Module::installEffectNames(nameEntry(12, "Delay", 2, 0, "dly "));
        editState().ZR5OBJ = store.get();
        ByteBuffer preset(24);
        preset.setU8(0, 'E');
        preset.setU8(1, 'c');
        preset.setU8(2, 'h');
        preset.setU8(3, 'o');
        store->FXpreset.write(test_seam::key, 7).CopyFrom(preset);
    }
    void TearDown() override { editState().ZR5OBJ = nullptr; }
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(StoredChainModulationTest, EachRowInUseGivesOneLineFromTheChainsOwnBytes) {
    ObjFXChainClass chain = chainWithOneBox();
    parameterState().MOD_BoxNum[5] = 0;  // the editor's row 5 has a box: not this chain's business
    EXPECT_EQ(StoredChainModulation::FX_MODX(chain), "");  // every row empty

    // Row 2 targets box 0, parameter 1 (Feedback), adjust -5, source 3, depth 20.
    const std::size_t s = 22 - 2 + 50 + 20;
    for (std::size_t i = 0; i < 10; ++i) chain.DATA.setU8(s + i, 0);
    chain.DATA.setU8(s + 3, 1);
    chain.DATA.setU8(s + 4, 255);
    chain.DATA.setU8(s + 5, 251);
    chain.DATA.setU8(s + 7, 3);
    chain.DATA.setU8(s + 9, 20);
    const std::string expected = "\nB o x  Box 1:   Echo Feedback " + FX_Module::Let_FX_VALUELAB(3, 0, -5) + " " +
                                 FX_Module::Let_FX_VALUELAB(4, 0, 20) + " " + FX_Fun_Module::FXF_ModControl(3);
    EXPECT_EQ(StoredChainModulation::FX_MODX(chain), expected);
}

TEST_F(StoredChainModulationTest, ChainsWithoutABlockGiveTheEmptyText) {
    ObjFXChainClass empty;
    EXPECT_EQ(StoredChainModulation::FX_MODX(empty), "");
    ObjFXChainClass noStart;
    noStart.CopyFrom(ByteBuffer(300));
    EXPECT_EQ(StoredChainModulation::FX_MODX(noStart), "");
}

}  // namespace
