#pragma once
// A test with the channels' programs in edit made, every program window open (recording views),
// the sent messages recorded, and builders of standard and organ-mode programs in edit.

#include <gtest/gtest.h>

#include <string>

#include "codec/codec_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/data/byte_buffer.h"
#include "support/fakes/program_display_views.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace program_display_fixture {

constexpr int kCommonBytes = 133;
constexpr int kLayerCountByte = 35;
constexpr int kMainCategoryByte = 5;
constexpr int kSubCategoryByte = 6;

class ProgramDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        views.open();
    }

    static ZR5ProgClass& edit(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }
    static LayerIntClass& layer(int channel, int n) { return *edit(channel).LAY_X[static_cast<std::size_t>(n)]; }

    // Makes the program in edit of `channel` a program with `layers` layers (their blocks empty, a
    // name each), categories 2 and 3, or an organ-mode program.
    static ZR5ProgClass& makeProgram(int channel, const std::string& name, int layers, bool organ = false) {
        platform::ByteBuffer common(kCommonBytes);
        common.setU8(kLayerCountByte, static_cast<std::uint8_t>(layers));
        common.setU8(kMainCategoryByte, 2);
        common.setU8(kSubCategoryByte, 3);
        if (organ) common.setU8(ProgramCommonBlock::kOrganMarkerByte, ProgramCommonBlock::kOrganMarker);
        ZR5ProgClass& program = edit(channel);
        program.CopyFrom_Common(test_seam::key, name, common);
        for (int n = 0; n < layers; ++n) layer(channel, n).Layer_Name.write(test_seam::key) = "L" + std::to_string(n);
        return program;
    }

    // The mode, segment and instance bytes of each dump request sent, as "mode/segment/instance".
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const platform::ByteBuffer& m : sent.messages)
            if (m.size() == 12) out.push_back(std::to_string(m.u8(7)) + "/" + std::to_string(m.u8(8)) + "/" + std::to_string(m.u8(9)));
        return out;
    }

    test_support::SentMidi sent;
    test_support::RecordingProgramViews views;
};

}  // namespace program_display_fixture
