#pragma once
// The value lists of the picker that the layer, grouped-layer and setup parameter controls float
// over themselves, by list kind: "LMX" (a layer parameter), "STP" (a setup parameter), "FXC" (plain
// numbers), "MAFX" (a column of a row of effect controls) and "FXMST" (none). Each builder runs on a
// fresh opening, reads what it needs of its target from the facts the opener hands over, and never
// changes the target. A builder answers false when it has no list; the picker then opens nothing.

#include <cstdint>
#include <string>

#include "model/setup/setup_parameter_description.h"
#include "params/labels/pickers/picker_list_parts.h"

namespace LayerPickerLists {

using PickerLists::PickerOpening;

// What the "LMX" list reads of the layer control that opened it. `channel` and `layer` are those
// the control shows: the captions and the other-layers list are taken for them.
struct LayerControlFacts {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::int64_t mValue = 0;
    std::string ValueLabel;
    int Domain = 0;      // 5: a parameter of a DSP function block
    int MixP = 0;        // the block 0..3 of such a parameter
    bool DB_ON = false;  // parameters 290 and 291: list dB rather than percent values
    int channel = 0;
    int layer = 0;
};

// The list of layer parameter `parameter` (within its block when Domain is 5). Always true.
bool MakeLMX(PickerOpening& opening, const LayerControlFacts& control, int parameter);

// What the "STP" list reads of the setup control that opened it.
struct SetupControlFacts {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::int64_t mValue = 0;
    std::string ValueLabel;
    int Param = 0;  // the setup formatter code
};

// Setup control indexes with lists of their own. The riff's song and sync zone carry the setup
// parameter numbers 260 and 272, as the descriptor picker knows them.
using setup_parameters::kProgramAssign;
using setup_parameters::kRiffSong;
using setup_parameters::kRiffSyncZone;

// The list of the setup control with index `index`; the program list for kProgramAssign. Always true.
bool MakeSTP(PickerOpening& opening, const SetupControlFacts& control, int index);

// Every value from the opening's own MinX to MaxX as a plain number. Always true.
bool MakeFXC(PickerOpening& opening);

// What the "MAFX" list reads of a row of effect controls: the row's range and caption mode, and the
// value, text and dB flag of the column picked.
struct EffectRowFacts {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    int ParamType = 0;  // 0 number, 1 dB, 2 dB or percent by column, 3 dB with -1 for the program's
    std::int64_t mValue = 0;
    std::string ValueLabel;
    int dBt = 0;  // 0: a dB column; any other value: a percent column
};

// The values of the row's range captioned by its mode; no rows for a mode outside 0..3. Always true.
bool MakeMAFX(PickerOpening& opening, const EffectRowFacts& row);

// Kind "FXMST" has no list here: false.
bool MakeFXMST(PickerOpening& opening);

}  // namespace LayerPickerLists
