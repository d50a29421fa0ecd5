#pragma once
// The master effect allocation rows of the master parameter table: for each of the 16 MIDI channels
// a row in each of seven per-channel blocks (allocation flag, AUX 1 and AUX 2 send output and send
// level, and two blocks no page shows), and the eight AUX 1 and AUX 2 override rows (chain, override
// switch, modulation override, chain output). Channel n (1..16) of a block with base B is index
// B + n - 1 everywhere.

#include <span>
#include <string>

#include "params/tables/master_parameter_table.h"

namespace New_MasterModule {

inline constexpr int kChannelsPerBlock = 16;
inline constexpr int kFirstOverrideControl = 3162;  // the override run 3162..3175 is created whole
inline constexpr int kLastOverrideControl = 3175;

// One per-channel block. Channel n's caption is the prefix followed by n in decimal.
struct ChannelBlock {
    int base;
    const char* captionPrefix;
    int min;
    int max;
    int param;  // formatter code
    int group;
    int valueLabWidth;
    int backStyle;
};

// The seven blocks in build order (3000, 3100, ... 3600); the override rows are built after the
// first five.
std::span<const ChannelBlock> channelBlocks();
inline constexpr int kBlocksBeforeOverrides = 5;
// The eight override rows in index order.
std::span<const MasterRow> overrideRows();

// The row of channel n (1..16) of a block; its caption points into `caption`, which must outlive it.
MasterRow channelRow(const ChannelBlock& block, int channel, std::string& caption);

// Creates and describes the per-channel rows and the override run (whose six unused controls keep
// the control's defaults), replacing whatever stood at those indices.
void Initialize_STSMSTeffect();

}  // namespace New_MasterModule
