#include "model/objects/programs_in_edit/layer_map.h"

#include <cstddef>

#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/programs_in_edit_state.h"
#include "model/parameters/layer_block_map.h"
#include "model/parameters/layer_parameter_description.h"

namespace Program_Banks_Module {

namespace {

// XFade Sense keeps its old map entry, byte 8, though its value is read and written at its fixed
// place in byte 7 (layer_parameter_description.h).
constexpr int kXFadeSense = 85;
constexpr int kXFadeSenseEntry = 8;

// The DSP blocks' function bytes, named by the numbers of their function parameters (blocks A..D).
constexpr std::array<int, ModToVP_module::kBoxes> kFunctionNumbers = {185, 201, 233, 249};

// Writes every named entry into the map: the byte of every parameter read through the map (for the
// algorithm id its high byte at LMN(299), its low byte at LMN(300)), XFade Sense's entry and the
// DSP function bytes; entries not named keep their value.
constexpr void writeEntries(std::array<int, kLayerMapSize>& map) {
    using layer_parameters::Encoding;
    for (const auto& p : layer_parameters::kLayerParameters) {
        if (!p.block.exists() || p.block.place != layer_parameters::Place::Map) continue;
        if (p.block.encoding == Encoding::AlgId) {
            map[static_cast<std::size_t>(layer_block_map::kAlgIdHighNumber)] = p.block.byte;
            map[static_cast<std::size_t>(p.number)] = p.block.lowByte;
        } else {
            map[static_cast<std::size_t>(p.number)] = p.block.byte;
        }
    }
    map[kXFadeSense] = kXFadeSenseEntry;
    for (std::size_t b = 0; b < kFunctionNumbers.size(); ++b) {
        map[static_cast<std::size_t>(kFunctionNumbers[b])] = ModToVP_module::kFunctionByte[b];
    }
}

constexpr std::array<int, kLayerMapSize> filledMap() {
    std::array<int, kLayerMapSize> map{};
    writeEntries(map);
    return map;
}

}  // namespace

std::array<int, kLayerMapSize> FilledLayerMap() { return filledMap(); }

void SetLayerMap() { writeEntries(programsInEditState().LMN); }

}  // namespace Program_Banks_Module
