#pragma once
// The master parameter table: one master control (domain 711) per master setting that the master
// editors show, at the index that is its parameter number, and beside it the current value of that
// parameter. The MIDI page (group 30), the master table page (31), the EQ page (3), the compressor
// page (1) and the EQ and compressor bar (5) are 81 rows among the controls 0..299; the per-channel
// effect rows live at 3000..3615 (master_effect_table.h).
//
// The build only describes controls: it writes no value, draws nothing on screen and sends nothing.
// It runs without yielding to the event loop, so no handler ever meets a half-built table, and a
// build that fails leaves the table empty rather than half made (the start-up then stops with the
// reason).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "params/control/init_params_arguments.h"
#include "params/control/parameter_control.h"

namespace New_MasterModule {

inline constexpr int kLastMasterIndex = 4000;
inline constexpr int kMasterSlots = kLastMasterIndex + 1;
inline constexpr int kLastPageControl = 299;  // the page controls are 0..299
inline constexpr int kPageKnobStrip = 1;      // every page control draws its knob from the second strip

// Page groups (`Group`) of the page rows.
inline constexpr int kMidiGroup = 30;
inline constexpr int kMasterTableGroup = 31;
inline constexpr int kEqGroup = 3;
inline constexpr int kCompressorGroup = 1;
inline constexpr int kBarGroup = 5;

// Shared by every master row.
using InitParamsArguments::kIgnoredArgument;
using InitParamsArguments::kParamType;
using InitParamsArguments::kQpn;

using MasterControls = std::array<std::unique_ptr<StSVirPRGCont>, kMasterSlots>;
using MasterValues = std::array<std::int64_t, kMasterSlots>;
// The controls (MSTPAR) and the values (MST_PAR) are members of parameterState()
// (params/parameter_state.h).

// One master row: what its control receives in InitBounds, InitParams and InitApear.
struct MasterRow {
    int index;  // xIndex: the slot in MSTPAR and MST_PAR
    const char* caption;
    int min;
    int max;
    int param;  // formatter code
    int group;  // page or panel
    int domain;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    int backStyle;
    int cntType;
    int valueLabWidth;
    int align;
    bool hasBevel;
    bool hasCaption;
    int sliderSize;
};

// The page rows in build order: MIDI receive, MIDI transmit, master table, EQ, compressor, bar.
std::span<const std::span<const MasterRow>> pageBlocks();

// Creates the controls 0..299 (each with knob strip 1), lays out the page rows and builds the
// per-channel effect rows. On failure the table is left empty and the exception passes on.
void Initialize_MSTPAR();
// What the start-up asks for: no window shows the table before one opens, so the first read of a
// control (masterControl) builds it, as Initialize_MSTPAR does. A build clears the request.
void Initialize_MSTPAR_OnFirstRead();
// Lays out the page rows, block by block: every row's bounds, then its parameters, then its look.
// Throws std::logic_error when a row's slot holds no control.
void Initialize_MSTPAR_ZR5();

// Defines one block of rows on the table's controls, in the three passes above.
void defineBlock(std::span<const MasterRow> rows);

// The control at an index, or nullptr for an empty slot or an index outside 0..4000. Builds the
// table first when the start-up asked for it on first read.
StSVirPRGCont* masterControl(int index);
// The current value at an index, or nothing outside 0..4000.
std::optional<std::int64_t> masterValue(int index);

}  // namespace New_MasterModule
