#pragma once
// The control kind (`CntType`) of the looks that the setup effect and master descriptions give
// (model/setup/setup_effect_description.h, model/setup_fields/master_parameter_description.h).

#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/control/parameter_control.h"

namespace ProgramTables {

// The effect tables of the setup and the master: the left of their first control, and the blocks
// of EffectRows::kBlocks that come before the override run.
inline constexpr int kFirstEffectLeft = 9;
inline constexpr std::size_t kBlocksBeforeOverrides = 5;

constexpr int controlKind(setup_effects::Look look) {
    return look == setup_effects::Look::Knob ? StSVirPRGCont::kKnob : StSVirPRGCont::kValueBox;
}

constexpr int controlKind(master_parameters::Look look) {
    switch (look) {
        case master_parameters::Look::Field: return StSVirPRGCont::kValueBox;
        case master_parameters::Look::Led: return StSVirPRGCont::kLed;
        case master_parameters::Look::Drag: return StSVirPRGCont::kDragField;
    }
    return StSVirPRGCont::kValueBox;
}

}  // namespace ProgramTables
