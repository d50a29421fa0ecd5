/*
 * Turns effect parameter descriptions into master rows and puts a control for them into
 * masterTablesState().MSTPAR. The override rows are worked out while compiling from
 * kOverridePlaces; the per-channel rows are made at run time, because their captions carry the
 * channel number. In both cases the name, range, formatter code, look and group come from the
 * parameter's description, and the layout is added here. Controls are created before defineBlock
 * runs, since defineBlock throws for a slot without one.
 */
#include "params/tables/value_tables/master/master_effect_table.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "model/setup/setup_effect_description.h"
#include "params/tables/descriptions/described_effect_rows.h"
#include "params/tables/value_tables/setup_controls/setup_effect_table.h"
#include "params/tables/value_tables/master/master_tables_state.h"

namespace New_MasterModule {

namespace {

// Shared by every per-channel row.
constexpr int kLeftStep = 59;
constexpr int kChannelTop = 7;
constexpr int kChannelWidth = 40;
constexpr int kChannelHeight = 32;

namespace fx = setup_effects;

// first control, value width, back style
constexpr std::array<ChannelBlock, 7> kChannelBlocks = {{
    {3000, 40, 1}, {3100, 40, 1}, {3200, 40, 1}, {3300, 50, 1}, {3400, 50, 1}, {3500, 40, 1}, {3600, 40, 0},
}};

// Where an override row sits: as on the setup's effect page.
using New_SetupModule::EffectRows::OverridePlace;

// number, left, top, width, height, value width, bevel, caption shown
constexpr OverridePlace kOverridePlaces[] = {
    {3162, 244, 73, 218, 24, 180, true, true},    {3164, 244, 221, 218, 24, 180, true, true},
    {3167, 131, 73, 99, 24, 40, false, true},     {3169, 131, 221, 99, 24, 40, false, true},
    {3171, 466, 102, 34, 11, 180, false, false},  {3173, 531, 250, 34, 11, 180, false, false},
    {3174, 531, 73, 204, 24, 130, true, true},    {3175, 531, 221, 204, 24, 130, true, true},
};

// The panel groups of the master's effect rows; the channel outputs have no master row.
constexpr int groupOf(fx::Panel panel) {
    using P = fx::Panel;
    // These numbers end up in each row's group, and isMasterEffectPageGroup compares against them,
    // so two panels sharing a number could no longer be told apart there.
    switch (panel) {
        case P::Eq: return kEqGroup;
        case P::Compressor: return kCompressorGroup;
        case P::EqBar: return kBarGroup;
        case P::FxAllocation: return 7;
        case P::UnshownAux1: return 9;
        case P::Aux1SendLevel: return 11;
        case P::Aux1SendOutput: return 13;
        case P::UnshownAux2: return 15;
        case P::Aux2SendLevel: return 19;
        case P::Aux2SendOutput: return 21;
        case P::Aux1Override: return 23;
        case P::Aux1OverrideOutput: return 25;
        case P::Aux2Override: return 27;
        case P::Aux2OverrideOutput: return 29;
        case P::ChannelOutput: break;
    }
    return 0;
}

// The initializer is positional and must follow MasterRow's member order: the 0 after the group is
// the domain, the 1 before the kind is the back style, and the last 0 is the slider size. Place
// 3162, for example, becomes a row at left 244, top 73 with a value width of 180.
constexpr std::array<MasterRow, std::size(kOverridePlaces)> overrides() {
    std::array<MasterRow, std::size(kOverridePlaces)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OverridePlace& r = kOverridePlaces[i];
        const fx::EffectParameter& p = fx::at(r.number);
        rows[i] = {p.number, p.name, p.range.min, p.range.max, p.text,
                   groupOf(p.panel), 0, r.left, r.top, r.width, r.height, true, 1,
                   ProgramTables::controlKind(p.look), r.valueLabWidth, 1, r.hasBevel, r.hasCaption, 0};
    }
    return rows;
}

constexpr std::array<MasterRow, std::size(kOverridePlaces)> kOverrideRows = overrides();

// Both ends are included. A control already in a slot is destroyed, so pointers to it taken
// earlier no longer hold.
void createControls(int first, int last) {
    for (int i = first; i <= last; ++i) {
        masterTablesState().MSTPAR[static_cast<std::size_t>(i)] = std::make_unique<StSVirPRGCont>();
    }
}

void buildChannelBlock(const ChannelBlock& block) {
    // The rows keep bare pointers into these strings, so the array has a fixed size and lives
    // until defineBlock has returned.
    std::array<std::string, kChannelsPerBlock> captions;
    std::array<MasterRow, kChannelsPerBlock> rows{};
    for (int n = 1; n <= kChannelsPerBlock; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        rows[k] = channelRow(block, n, captions[k]);
    }
    // With 16 channels, base 3100 fills slots 3100 to 3115.
    createControls(block.base, block.base + kChannelsPerBlock - 1);
    defineBlock(rows);
}

}  // namespace

std::span<const ChannelBlock> channelBlocks() { return kChannelBlocks; }
std::span<const MasterRow> overrideRows() { return kOverrideRows; }

int masterGroup(setup_effects::Panel panel) { return groupOf(panel); }

bool isMasterEffectPageGroup(int group) {
    using P = fx::Panel;
    for (const P panel : {P::FxAllocation, P::Aux1SendLevel, P::Aux1SendOutput, P::Aux2SendLevel, P::Aux2SendOutput,
                          P::Aux1Override, P::Aux1OverrideOutput, P::Aux2Override, P::Aux2OverrideOutput}) {
        // Groups 9 and 15 belong to the unshown panels, which the list leaves out, so they answer
        // false, while 11 or 29 answers true.
        if (groupOf(panel) == group) return true;
    }
    return false;
}

// Channel counts from 1 and is not checked. Channel 3 of base 3200 gives index 3202 and a left
// edge 2 * 59 = 118 past the first column. Changing the caption string afterwards can invalidate
// the row's pointer.
MasterRow channelRow(const ChannelBlock& block, int channel, std::string& caption) {
    const fx::EffectParameter& p = fx::at(block.base);
    caption = p.name + std::to_string(channel);
    return {p.number + channel - 1, caption.c_str(), p.range.min, p.range.max, p.text, masterGroup(p.panel), 0,
            ProgramTables::kFirstEffectLeft + kLeftStep * (channel - 1), kChannelTop, kChannelWidth, kChannelHeight, true,
            block.backStyle, ProgramTables::controlKind(p.look), block.valueLabWidth, 0, false, true, 0};
}

void Initialize_STSMSTeffect() {
    const auto blocks = channelBlocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        // The override run is built just before the block at this position, so the constant must
        // stay below the number of blocks or the overrides would never be built. Their numbers,
        // 3162 to 3175, lie between the blocks at 3100 and 3200, so neither step replaces the
        // other's controls.
        if (b == kBlocksBeforeOverrides) {
            createControls(setup_effects::kAux1Chain, setup_effects::kLastOverride);
            defineBlock(kOverrideRows);
        }
        buildChannelBlock(blocks[b]);
    }
}

}  // namespace New_MasterModule
