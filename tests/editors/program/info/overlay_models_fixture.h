#pragma once
// What the tests of the two panel overlays share: the current channel's program in edit with a
// given layer count, sources assigned in its modulation-source map, info pages in its holder, and
// the message boxes recorded instead of shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/dialogs/dialogs.h"
#include "support/write_seam.h"

namespace overlay_models_fixture {

inline constexpr int kChannel = 6;

class OverlayModelsTest : public ::testing::Test {
protected:
    OverlayModelsTest() {
        editState().CUR_CHANNEL = kChannel;
        Program_Banks_Module::MakeEditPrograms();
        platform::setDialogs(&dialogs);
    }
    ~OverlayModelsTest() override { platform::setDialogs(nullptr); }

    static void setLayers(int count, int channel = kChannel) {
        editState().ZR5EDIT[static_cast<std::size_t>(channel)]->SetLayerCount(test_seam::key, count);
    }
    // The layer takes a block that assigns `source` to `destination`, beside what it held: the
    // destination's byte of the layer block (a DSP block source in its block's slot).
    static void assign(int layer, int destination, int source, int channel = kChannel) {
        ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(channel)];
        platform::ByteBuffer block = program.LayerBlock(layer);
        if (block.empty()) block = platform::ByteBuffer(static_cast<std::size_t>(LayerIntClass::kBlockSize));
        const layer_parameters::DspPlace box = layer_parameters::dspPlaceOf(destination, ModToVP_module::kBoxSlots);
        const int byte = box.exists() ? ModToVP_module::kFunctionByte[static_cast<std::size_t>(box.block)] + 1 + box.slot
                                      : layer_parameters::at(destination).block.byte;
        block.setU8(static_cast<std::size_t>(byte), static_cast<std::uint8_t>(source & 0xFF));
        ASSERT_TRUE(program.Set_Layer(test_seam::key, layer, block).ok());
    }
    // Gives `channel` a holder whose info pages use the controllers given.
    static void usePages(std::initializer_list<int> controllers, int channel = kChannel) {
        auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)];
        if (!holder) {
            holder = std::make_unique<VP_Module::VPTClass>();
            holder->Constructor();
        }
        for (const int c : controllers) ASSERT_TRUE(holder->Add_Parameter("page", c).ok());
    }
    static void usePages(int first, int last, int channel = kChannel) {
        for (int c = first; c <= last; ++c) usePages({c}, channel);
    }

    platform::ScriptedDialogs dialogs;
};

}  // namespace overlay_models_fixture
