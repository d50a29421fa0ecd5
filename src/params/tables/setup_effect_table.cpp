/*
 * Creates, describes and places the setup-wide effect controls from constant tables. One
 * EffectBlock row expands into sixteen channel controls with consecutive indices, while the
 * override controls come from a descriptor table and a place table that list the same controls in
 * the same order. Initialize_STSST_effect builds five blocks, then the overrides, then the
 * remaining blocks. Each builder stores its new controls first, because the later steps fetch them
 * by index through controlAt.
 */
#include "params/tables/setup_effect_table.h"

#include <string>

#include "params/tables/setup_control_table.h"

namespace New_SetupModule::EffectRows {

namespace G = SetupGroup;

// base, caption, min, max, value-label code, group, value width
const std::array<EffectBlock, 8> kBlocks = {{
    {3000, "", 0, 1, 100, G::kFxAllocation, 40},
    {3100, "", 0, 2, 117, G::kAux1SendOutput, 40},
    {3200, "", 0, 2, 117, G::kAux2SendOutput, 40},
    {3300, "AUX 1 chn ", -1, 127, 116, G::kAux1SendLevel, 50},
    {3400, "AUX 2 chn ", -1, 127, 116, G::kAux2SendLevel, 50},
    {3500, "AUX 1 chn ", -1, 127, 100, G::kUnshownAux1, 40},
    {3600, "AUX 2 chn ", -1, 127, 100, G::kUnshownAux2, 40},
    {3700, "Out  ", -1, 127, 100, G::kChannelOutput, 40},
}};

// In the order they are described: the AUX 1 and AUX 2 lines, then the two chain outputs.
const std::array<SetupCompleteDescriptor, 8> kOverrideDescriptors = {{
    {3162, "Chain", 0, 2560, 101, G::kAux1Override},
    {3164, "Chain", 0, 2560, 101, G::kAux2Override},
    {3167, "Override", 0, 2, 102, G::kAux1Override},
    {3169, "Override", 0, 2, 102, G::kAux2Override},
    {3174, "Mod Override", 0, 255, 103, G::kAux1Override},
    {3175, "Mod Override", 0, 255, 103, G::kAux2Override},
    {3171, "AUX 1 Override Chain Output", 0, 2, 122, G::kAux1OverrideOutput},
    {3173, "AUX 2 Override Chain Output", 0, 2, 122, G::kAux2OverrideOutput},
}};

// index, left, top, width, height, visible, back style, control type, value width, align, bevel,
// caption, slider size; in the order of the descriptors
const std::array<SetupPlace, 8> kOverridePlaces = {{
    {3162, 244, 117, 218, 24, true, 1, 0, 180, 1, true, true, 0},
    {3164, 244, 265, 218, 24, true, 1, 0, 180, 1, true, true, 0},
    {3167, 131, 117, 99, 24, true, 1, 0, 40, 1, false, true, 0},
    {3169, 131, 265, 99, 24, true, 1, 0, 40, 1, false, true, 0},
    {3174, 531, 117, 204, 24, true, 1, 0, 130, 1, true, true, 0},
    {3175, 531, 265, 204, 24, true, 1, 0, 130, 1, true, true, 0},
    {3171, 466, 102, 34, 11, true, 1, 0, 180, 1, false, false, 0},
    {3173, 531, 250, 34, 11, true, 1, 0, 180, 1, false, false, 0},
}};

}  // namespace New_SetupModule::EffectRows

namespace New_SetupModule {

namespace {

constexpr int kFirstLeft = 9;
// The pitch exceeds the control width of 40, which leaves a gap of 19 between neighbouring
// channels.
constexpr int kChannelPitch = 59;
constexpr int kBlockTop = 7;
constexpr int kBlockWidth = 40;
constexpr int kBlockHeight = 32;
// Splits kBlocks by position: bases 3000 to 3400 are built before the overrides, 3500 to 3700
// after them. A row inserted near the split changes which side its neighbours fall on.
constexpr std::size_t kBlocksBeforeOverrides = 5;
// Counts the leading entries of both override tables that are set up pass by pass; the two chain
// outputs after them are finished one at a time. A line control added to the tables belongs before
// the outputs and has to be counted here.
constexpr std::size_t kOverrideLineControls = 6;

void buildBlock(const EffectBlock& block) {
    // The end index is inclusive: base 3300 covers 3300..3315.
    storeNewControls(block.base, block.base + kEffectChannels - 1);
    for (int c = 1; c <= kEffectChannels; ++c) {
        controlAt(block.base + c - 1).InitBounds(effectChannelLeft(c), kBlockTop, kBlockWidth, kBlockHeight, true, 1);
    }
    for (int c = 1; c <= kEffectChannels; ++c) {
        const int index = block.base + c - 1;
        // Channels count from 1 but indices from the base, so channel 5 of block 3300 is control
        // 3304 with the caption "AUX 1 chn 5".
        controlAt(index).InitParams(index, block.captionPrefix + std::to_string(c), kSetupDomain, block.min, block.max,
                                    0, kUnusedParamsArgument, 0, block.param, block.group, kCompleteRowQpn);
    }
    for (int c = 1; c <= kEffectChannels; ++c) {
        controlAt(block.base + c - 1).InitApear(0, block.valueLabWidth, 0, false, true, 0);
    }
}

void buildOverrides() {
    using namespace EffectRows;
    // The range takes in fourteen indices, of which the tables describe eight; the others are
    // created but get no bounds, descriptor or appearance here.
    storeNewControls(kFirstOverrideControl, kLastOverrideControl);
    for (std::size_t i = 0; i < kOverrideLineControls; ++i) applyBounds(kOverridePlaces[i]);
    for (std::size_t i = 0; i < kOverrideLineControls; ++i) applyDescriptor(kOverrideDescriptors[i]);
    for (std::size_t i = 0; i < kOverrideLineControls; ++i) applyAppearance(kOverridePlaces[i]);
    for (std::size_t i = kOverrideLineControls; i < kOverridePlaces.size(); ++i) {
        applyBounds(kOverridePlaces[i]);
        applyDescriptor(kOverrideDescriptors[i]);
        applyAppearance(kOverridePlaces[i]);
    }
}

}  // namespace

// Channel 1 starts at 9 and channel 16 at 9 + 59 * 15 = 894. The channel is not range-checked, so
// the caller keeps it within 1..16.
int effectChannelLeft(int channel) { return kFirstLeft + kChannelPitch * (channel - 1); }

void Initialize_STSST_effect() {
    for (std::size_t b = 0; b < kBlocksBeforeOverrides; ++b) buildBlock(EffectRows::kBlocks[b]);
    buildOverrides();
    for (std::size_t b = kBlocksBeforeOverrides; b < EffectRows::kBlocks.size(); ++b) buildBlock(EffectRows::kBlocks[b]);
}

}  // namespace New_SetupModule
