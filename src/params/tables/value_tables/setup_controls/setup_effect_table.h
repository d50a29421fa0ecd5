#pragma once
// The setup-wide effect settings: eight blocks of one control per MIDI channel (FX allocation, AUX 1
// and AUX 2 send outputs and levels, two unshown blocks and the channel outputs) and the eight AUX
// override controls. Complete rows, created and described at start-up; each shows its effect
// parameter (model/setup/setup_effect_description.h) at its place on the panel.

#include <array>

#include "model/setup/setup_effect_description.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

inline constexpr int kEffectChannels = setup_effects::kChannels;

// The page group (`Group`) of the setup controls of a panel's effect parameters.
int setupGroup(setup_effects::Panel panel);

namespace EffectRows {
// Where a block's channel values sit: one column per channel, the value this wide.
struct BlockPlace {
    int number;  // the block's first control
    int valueLabWidth;
};
extern const std::array<BlockPlace, 8> kBlocks;  // in the order they are built
// Where an override control sits; all are value fields on the edit colour with right-aligned values.
struct OverridePlace {
    int number;
    int left;
    int top;
    int width;
    int height;
    int valueLabWidth;
    bool hasBevel;
    bool hasCaption;
};
extern const std::array<OverridePlace, 8> kOverridePlaces;  // in the order they are described
}  // namespace EffectRows

// The place of channel c (1..16) in every block.
int effectChannelLeft(int channel);

// Creates the controls 3000..3015, 3100..3115, 3162..3175, 3200..3215 ... 3700..3715 and describes
// and places all but the six override-line controls that no table names.
void Initialize_STSST_effect();

}  // namespace New_SetupModule
