#pragma once
// The master effect allocation rows of the master parameter table: for each of the 16 MIDI channels
// a row in each of seven per-channel blocks (allocation flag, AUX 1 and AUX 2 send output and send
// level, and two blocks no page shows), and the eight AUX 1 and AUX 2 override rows (chain, override
// switch, modulation override, chain output). Each row shows its effect parameter
// (model/setup/setup_effect_description.h), which the master's effects block holds as the setup's does,
// at its place on the master's panel. Channel n (1..16) of a block with base B is index B + n - 1
// everywhere.

#include <span>
#include <string>

#include "model/setup/setup_effect_description.h"
#include "params/tables/descriptions/described_effect_rows.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace New_MasterModule {

inline constexpr int kChannelsPerBlock = setup_effects::kChannels;

// The page or panel group (`Group`) of the master controls of a panel's effect parameters.
int masterGroup(setup_effects::Panel panel);
// Whether `group` is that of a control on the master effect pages: a shown effect panel other than
// the EQ, compressor and bar.
bool isMasterEffectPageGroup(int group);

// Where a per-channel block's values sit: one column per channel, the value this wide, on the edit
// colour or not.
struct ChannelBlock {
    int base;  // the block's first control, its effect parameter's number
    int valueLabWidth;
    int backStyle;
};

// The seven blocks in build order (3000, 3100, ... 3600); the override rows are built after the
// first five.
std::span<const ChannelBlock> channelBlocks();
using ProgramTables::kBlocksBeforeOverrides;
// The eight override rows in index order.
std::span<const MasterRow> overrideRows();

// The row of channel n (1..16) of a block; its caption points into `caption`, which must outlive it.
MasterRow channelRow(const ChannelBlock& block, int channel, std::string& caption);

// Creates and describes the per-channel rows and the override run (whose six unused controls keep
// the control's defaults), replacing whatever stood at those indices.
void Initialize_STSMSTeffect();

}  // namespace New_MasterModule
