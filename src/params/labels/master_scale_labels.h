#pragma once
// Value texts of the master MIDI and output settings (destination, digital output rate, velocity
// and pressure maps) and of the EQ and compressor scales (short and long times, frequencies, ratios
// and band widths). Each maps any value to a text and keeps no state; a value outside a label's
// list or scale gives the empty text, except for the frequencies, which always have one.

#include <cstdint>
#include <string>

namespace ZR5_Labels_Module {

std::string MSF_Destin(std::int64_t value);    // MIDI destination 1..7 ("LOCAL" .. "USB_MIDI+MIDI+LOCAL")
std::string MSF_DigiOut(std::int64_t value);   // digital output rate 0..9 ("44.1 KHz" .. "MUTED")
std::string MSF_PressMap(std::int64_t value);  // pressure map 1..7 ("1 Linear" .. "7 Hardest")
std::string MSF_VeloMap(std::int64_t value);   // velocity map 1..10 ("1 Linear" .. "10 GM Receive")

std::string SCE_228ms(std::int64_t value);      // 0..255 "0.0 mS" .. "230.0 mS"
std::string SCE_3000ms(std::int64_t value);     // 0..255 "0 mS" .. "3000 mS"
std::string SCE_25088_Frq(std::int64_t value);  // -28..127 "8 Hz" .. "25088 Hz"; else "0 Hz"
std::string SCE_EQRatio(std::int64_t value);    // 0..89 "1.0:1" .. "100.0:1", "INF"
std::string SCE_EQWidth(std::int64_t value);    // 0..151 "0.010" .. "5.050"

}  // namespace ZR5_Labels_Module
