#include "params/tables/master_effect_table.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "params/tables/tables_state.h"

namespace New_MasterModule {

namespace {

// Shared by every per-channel row.
constexpr int kFirstLeft = 9;
constexpr int kLeftStep = 59;
constexpr int kChannelTop = 7;
constexpr int kChannelWidth = 40;
constexpr int kChannelHeight = 32;

// base, caption prefix, min, max, param, group, value width, back style
constexpr std::array<ChannelBlock, 7> kChannelBlocks = {{
    {3000, "", 0, 1, 100, 7, 40, 1},            // FX allocation flag
    {3100, "", 0, 2, 117, 13, 40, 1},           // AUX 1 send output
    {3200, "", 0, 2, 117, 21, 40, 1},           // AUX 2 send output
    {3300, "AUX 1 chn ", -1, 127, 116, 11, 50, 1},  // AUX 1 send level
    {3400, "AUX 2 chn ", -1, 127, 116, 19, 50, 1},  // AUX 2 send level
    {3500, "AUX 1 chn ", -1, 127, 100, 9, 40, 1},   // shown by no page
    {3600, "AUX 2 chn ", -1, 127, 100, 15, 40, 0},  // shown by no page
}};

// index, caption, min, max, param, group, domain, left, top, width, height, visible, back style,
// control type, value width, align, bevel, caption shown, slider size
constexpr std::array<MasterRow, 8> kOverrideRows = {{
    {3162, "Chain", 0, 2560, 101, 23, 0, 244, 73, 218, 24, true, 1, 0, 180, 1, true, true, 0},
    {3164, "Chain", 0, 2560, 101, 27, 0, 244, 221, 218, 24, true, 1, 0, 180, 1, true, true, 0},
    {3167, "Override", 0, 2, 102, 23, 0, 131, 73, 99, 24, true, 1, 0, 40, 1, false, true, 0},
    {3169, "Override", 0, 2, 102, 27, 0, 131, 221, 99, 24, true, 1, 0, 40, 1, false, true, 0},
    {3171, "AUX 1 Override Chain Output", 0, 2, 122, 25, 0, 466, 102, 34, 11, true, 1, 0, 180, 1, false, false, 0},
    {3173, "AUX 2 Override Chain Output", 0, 2, 122, 29, 0, 531, 250, 34, 11, true, 1, 0, 180, 1, false, false, 0},
    {3174, "Mod Override", 0, 255, 103, 23, 0, 531, 73, 204, 24, true, 1, 0, 130, 1, true, true, 0},
    {3175, "Mod Override", 0, 255, 103, 27, 0, 531, 221, 204, 24, true, 1, 0, 130, 1, true, true, 0},
}};

void createControls(int first, int last) {
    for (int i = first; i <= last; ++i) {
        tablesState().MSTPAR[static_cast<std::size_t>(i)] = std::make_unique<StSVirPRGCont>();
    }
}

void buildChannelBlock(const ChannelBlock& block) {
    std::array<std::string, kChannelsPerBlock> captions;
    std::array<MasterRow, kChannelsPerBlock> rows{};
    for (int n = 1; n <= kChannelsPerBlock; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        rows[k] = channelRow(block, n, captions[k]);
    }
    createControls(block.base, block.base + kChannelsPerBlock - 1);
    defineBlock(rows);
}

}  // namespace

std::span<const ChannelBlock> channelBlocks() { return kChannelBlocks; }
std::span<const MasterRow> overrideRows() { return kOverrideRows; }

MasterRow channelRow(const ChannelBlock& block, int channel, std::string& caption) {
    caption = block.captionPrefix + std::to_string(channel);
    return {block.base + channel - 1, caption.c_str(), block.min, block.max, block.param, block.group, 0,
            kFirstLeft + kLeftStep * (channel - 1), kChannelTop, kChannelWidth, kChannelHeight, true,
            block.backStyle, StSVirPRGCont::kValueBox, block.valueLabWidth, 0, false, true, 0};
}

void Initialize_STSMSTeffect() {
    const auto blocks = channelBlocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (b == kBlocksBeforeOverrides) {
            createControls(kFirstOverrideControl, kLastOverrideControl);
            defineBlock(kOverrideRows);
        }
        buildChannelBlock(blocks[b]);
    }
}

}  // namespace New_MasterModule
