/*
 * Turns the two place tables above the builders into live controls. Each table row carries only a
 * control number and geometry; caption, range, value-label code, panel and look come from the
 * effect parameter that fx::at finds under that number. A builder first creates its range of
 * controls, then gives them bounds, descriptor and appearance in that order, since appearance
 * needs bounds that are already set. Initialize_STSST_effect drives it all, building the overrides
 * between two runs of blocks.
 */
#include "params/tables/value_tables/setup_controls/setup_effect_table.h"

#include <string>

#include "model/setup/setup_effect_description.h"
#include "params/tables/descriptions/described_effect_rows.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace New_SetupModule::EffectRows {

// first control, value width
const std::array<BlockPlace, 8> kBlocks = {{
    {3000, 40}, {3100, 40}, {3200, 40}, {3300, 50}, {3400, 50}, {3500, 40}, {3600, 40}, {3700, 40},
}};

// number, left, top, width, height, value width, bevel, caption shown; the AUX 1 and AUX 2 lines,
// then the two chain outputs
const std::array<OverridePlace, 8> kOverridePlaces = {{
    {3162, 244, 117, 218, 24, 180, true, true},
    {3164, 244, 265, 218, 24, 180, true, true},
    {3167, 131, 117, 99, 24, 40, false, true},
    {3169, 131, 265, 99, 24, 40, false, true},
    {3174, 531, 117, 204, 24, 130, true, true},
    {3175, 531, 265, 204, 24, 130, true, true},
    {3171, 466, 102, 34, 11, 180, false, false},
    {3173, 531, 250, 34, 11, 180, false, false},
}};

}  // namespace New_SetupModule::EffectRows

namespace New_SetupModule {

namespace {

namespace fx = setup_effects;
// Columns 59 apart with values 40 wide leave 19 free between neighbours; channel 16 starts 15 * 59
// = 885 to the right of channel 1.
constexpr int kChannelPitch = 59;
constexpr int kBlockTop = 7;
constexpr int kBlockWidth = 40;
constexpr int kBlockHeight = 32;
using ProgramTables::kBlocksBeforeOverrides;
// Splits kOverridePlaces by position: entries 0..5 are the AUX lines and the rest the chain
// outputs, so a line added to that table must go before the outputs and raise this count.
constexpr std::size_t kOverrideLineControls = 6;

void buildBlock(const EffectRows::BlockPlace& block) {
    const fx::EffectParameter& p = fx::at(block.number);
    // Both ends are included, hence the -1: a block at 3000 with 16 channels creates 3000..3015.
    storeNewControls(p.number, p.number + p.channels - 1);
    for (int c = 1; c <= p.channels; ++c) {
        controlAt(p.number + c - 1).InitBounds(effectChannelLeft(c), kBlockTop, kBlockWidth, kBlockHeight, true, 1);
    }
    for (int c = 1; c <= p.channels; ++c) {
        const int index = p.number + c - 1;
        const fx::Range range = fx::setupRange(p);
        // The channel number is appended to the parameter's name, so the captions within a block
        // differ. The range comes from setupRange, while the override rows take p.range as it
        // stands.
        controlAt(index).InitParams(index, p.name + std::to_string(c), kSetupDomain, range.min, range.max, 0,
                                    kUnusedParamsArgument, 0, p.text, setupGroup(p.panel), kCompleteRowQpn);
    }
    const int kind = ProgramTables::controlKind(p.look);
    for (int c = 1; c <= p.channels; ++c) {
        controlAt(p.number + c - 1).InitApear(kind, block.valueLabWidth, 0, false, true, 0);
    }
}

// An override's complete row: its parameter at its place.
struct OverrideRow {
    SetupCompleteDescriptor descriptor;
    SetupPlace place;
};

// Joins the parameter's data with the table's geometry; the constants among the place's values are
// visible, back style 1, alignment 1 and slider size 0.
OverrideRow overrideRow(const EffectRows::OverridePlace& r) {
    const fx::EffectParameter& p = fx::at(r.number);
    return {{p.number, p.name, p.range.min, p.range.max, p.text, setupGroup(p.panel)},
            {p.number, r.left, r.top, r.width, r.height, true, 1, ProgramTables::controlKind(p.look),
             r.valueLabWidth, 1, r.hasBevel, r.hasCaption, 0}};
}

void buildOverrides() {
    std::array<OverrideRow, EffectRows::kOverridePlaces.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = overrideRow(EffectRows::kOverridePlaces[i]);
    // Creates the whole run of numbers, including those between the overrides that kOverridePlaces
    // does not list; these exist afterwards without descriptor or bounds.
    storeNewControls(setup_effects::kAux1Chain, setup_effects::kLastOverride);
    for (std::size_t i = 0; i < kOverrideLineControls; ++i) applyBounds(rows[i].place);
    for (std::size_t i = 0; i < kOverrideLineControls; ++i) applyDescriptor(rows[i].descriptor);
    for (std::size_t i = 0; i < kOverrideLineControls; ++i) applyAppearance(rows[i].place);
    // The chain outputs are finished one at a time, unlike the lines above, which go through each
    // step together.
    for (std::size_t i = kOverrideLineControls; i < rows.size(); ++i) {
        applyBounds(rows[i].place);
        applyDescriptor(rows[i].descriptor);
        applyAppearance(rows[i].place);
    }
}

}  // namespace

int setupGroup(setup_effects::Panel panel) {
    using P = fx::Panel;
    namespace G = SetupGroup;
    switch (panel) {
        case P::Eq: return G::kEq;
        case P::Compressor: return G::kCompressor;
        case P::EqBar: return G::kEqBar;
        case P::FxAllocation: return G::kFxAllocation;
        case P::Aux1SendOutput: return G::kAux1SendOutput;
        case P::Aux2SendOutput: return G::kAux2SendOutput;
        case P::Aux1SendLevel: return G::kAux1SendLevel;
        case P::Aux2SendLevel: return G::kAux2SendLevel;
        case P::UnshownAux1: return G::kUnshownAux1;
        case P::UnshownAux2: return G::kUnshownAux2;
        case P::ChannelOutput: return G::kChannelOutput;
        case P::Aux1Override: return G::kAux1Override;
        case P::Aux2Override: return G::kAux2Override;
        case P::Aux1OverrideOutput: return G::kAux1OverrideOutput;
        case P::Aux2OverrideOutput: return G::kAux2OverrideOutput;
    }
    // Reached by a panel value that no case names; the switch has no default, so a new panel needs
    // its own case or its controls land in no group.
    return G::kNone;
}

int effectChannelLeft(int channel) { return ProgramTables::kFirstEffectLeft + kChannelPitch * (channel - 1); }

void Initialize_STSST_effect() {
    // Both loops share the same split index, so each block is built exactly once, whatever the
    // split is.
    for (std::size_t b = 0; b < kBlocksBeforeOverrides; ++b) buildBlock(EffectRows::kBlocks[b]);
    buildOverrides();
    for (std::size_t b = kBlocksBeforeOverrides; b < EffectRows::kBlocks.size(); ++b) {
        buildBlock(EffectRows::kBlocks[b]);
    }
}

}  // namespace New_SetupModule
