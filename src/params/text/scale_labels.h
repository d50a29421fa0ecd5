#pragma once
// Value texts of program and layer parameters whose instrument scale is not linear in the stored
// value: times, rates, pitch amounts and tracking, envelope-control factors and small decibel
// steps. Each function maps any value to a text and keeps no state.

#include <cstdint>
#include <string>

namespace ZR5_Labels_Module {

std::string PEP2MinMax(std::int64_t value);    // delay time 0..255 "0.000s".."25.000s"; else "0.000s"
std::string PEPASR(std::int64_t value);        // envelope/ASR time 0..255 "0 s".."60.00s"; else "0.00s"
std::string PEPLFOMinMax(std::int64_t value);  // LFO rate 0..200 "0.00 H".."32.00 H", -1..-4 note values
std::string PEPPORTO(std::int64_t value);      // portamento rate 0..127 in "Key/s"; else empty
std::string PEP1KeyTrk(std::int64_t value);    // pitch key tracking -120..120 in ct/key; else empty
std::string PEP1VelTrk(std::int64_t value);    // pitch amount -123..123 in ct; else empty
std::string PEPEnvCntAdj(std::int64_t value);  // factor -43..43 "0.018 x".."50.000 x"; else empty
std::string PEPEnvDBAdj(std::int64_t value);   // 0.2 dB steps, "- " before negatives
std::string PEPEnvDBKey(std::int64_t value);   // 0.02 dB steps, "- " before negatives
std::string PEPLevKeyTrk(std::int64_t value);  // 0.02 dB/key steps, "-" before negatives
std::string PEP_L10Hz(std::int64_t value);     // 0.1 Hz steps -100..100 as "0.00 Hz"; else empty

}  // namespace ZR5_Labels_Module
