#pragma once
// The setup's own EQ and compressor: 43 complete rows among the controls 2189..2300, whose index is
// 2000 plus the offset of the value in the setup's effect block. EQ panel (15), compressor panel
// (25, three bands of six knobs by formula) and the mode bar (3).

#include <array>
#include <optional>

#include "params/tables/setup_row_forms.h"
#include "platform/byte_buffer.h"

namespace New_SetupModule {

inline constexpr int kFirstEqControl = 2189;
inline constexpr int kLastEqControl = 2300;
inline constexpr int kEqRows = 15;
inline constexpr int kCompressorRows = 25;
inline constexpr int kEqBarRows = 3;
inline constexpr int kEffectBlockCells = 2000;  // index = 2000 + offset in the effect block
inline constexpr int kEqModeControl = 2284;

// Creates the controls 2189..2300 and describes and places the 43 rows.
void Initialize_STSST_meq();

// Writes the value of EQ, compressor or bar control `index` into the setup's effect block: the
// two-byte values (2189..2279, odd) as their high byte (0, or 255 for -256..-1) at the even offset
// and the low byte at the odd one, the value held to -256..255; Order, Bypass and Mode as one byte. Answers false, writing
// nothing, for an index that has no value in the block or whose bytes lie past the block's end.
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
