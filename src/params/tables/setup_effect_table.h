#pragma once
// The setup-wide effect settings: eight blocks of one control per MIDI channel (FX allocation, AUX 1
// and AUX 2 send outputs and levels, two unshown blocks and the channel outputs) and the eight AUX
// override controls. Complete rows, created and described at start-up.

#include <array>

#include "params/tables/setup_row_forms.h"

namespace New_SetupModule {

inline constexpr int kEffectChannels = 16;
inline constexpr int kFirstOverrideControl = 3162;
inline constexpr int kLastOverrideControl = 3175;

// One block of 16 controls, channel c at base + c - 1.
struct EffectBlock {
    int base;
    const char* captionPrefix;  // followed by the channel number
    int min;
    int max;
    int param;
    int group;
    int valueLabWidth;
};

namespace EffectRows {
extern const std::array<EffectBlock, 8> kBlocks;  // in the order they are built
extern const std::array<SetupCompleteDescriptor, 8> kOverrideDescriptors;
extern const std::array<SetupPlace, 8> kOverridePlaces;
}  // namespace EffectRows

// The place of channel c (1..16) in every block.
int effectChannelLeft(int channel);

// Creates the controls 3000..3015, 3100..3115, 3162..3175, 3200..3215 ... 3700..3715 and describes
// and places all but the six override-line controls that no table names.
void Initialize_STSST_effect();

}  // namespace New_SetupModule
