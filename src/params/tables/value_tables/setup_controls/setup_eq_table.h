#pragma once
// The setup's own EQ and compressor: 43 complete rows among the controls 2189..2300, whose index is
// 2000 plus the offset of the value in the setup's effect block. EQ panel (15), compressor panel
// (25) and the mode bar (3); each row shows its effect parameter (model/setup/setup_effect_description.h)
// at its place on the panels (params/tables/descriptions/eq_compressor_panel.h).

#include <array>

#include "params/tables/descriptions/eq_compressor_panel.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"
#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

inline constexpr int kFirstEqControl = 2189;
inline constexpr int kLastEqControl = 2300;
inline constexpr int kEqRows = static_cast<int>(EqCompressorPanel::kEqControls);
inline constexpr int kCompressorRows = static_cast<int>(EqCompressorPanel::kCompressorControls);
inline constexpr int kEqBarRows = 3;

// Creates the controls 2189..2300 and describes and places the 43 rows.
void Initialize_STSST_meq();

// Writes the value of EQ, compressor or bar control `index` into the setup's effect block, held to
// what its field holds: the two-byte values (2189..2279, odd) as their high byte (0, or 255 for
// -256..-1) at the even offset and the low byte at the odd one; Order, Bypass and Mode as one byte.
// Answers false, writing nothing, for an index that is no such control or whose bytes lie past the
// block's end.
bool writeEqCompValue(platform::ByteBuffer& effectBlock, int index, int value);

namespace EqRows {
struct Row {
    SetupCompleteDescriptor descriptor;
    SetupPlace place;
};
// All 43 rows in index order: EQ panel, compressor panel, bar.
std::array<Row, kEqRows + kCompressorRows + kEqBarRows> rows();
}  // namespace EqRows

}  // namespace New_SetupModule
