/*
 * Supplies the fixed colours that EditorModel::Initialize copies into the model's Colours;
 * painting reads that copy and not these functions.
 */
#pragma once
// The colours of the envelope editors, as 0xRRGGBB.

#include <cstdint>

namespace Global_Module {

inline std::uint32_t GetColor_Envelope_Back() { return 0x141A1B; }
inline std::uint32_t GetColor_Envelope_Draw() { return 0xC9910E; }
inline std::uint32_t GetColor_Envelope_Draw_Alt() { return 0x0DB7CA; }
inline std::uint32_t GetColor_Envelope_Fill() { return 0x31270B; }
inline std::uint32_t GetColor_Envelope_Fill_Alt() { return 0x0C2836; }
inline std::uint32_t GetColor_Envelope_Grid() { return 0x404040; }
// Holds the same value as GetColor_Envelope_Draw_Alt.
inline std::uint32_t GetColor_Envelope_Grid_Alt() { return 0x0DB7CA; }

}  // namespace Global_Module
