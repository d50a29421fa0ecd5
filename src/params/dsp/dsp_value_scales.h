#pragma once
// Value formatters of DSP block parameters whose instrument scale is not linear in the stored value:
// filter frequencies and bandwidths in octaves, key start, cents on a widening scale, shaper amounts
// and decibel steps. Each maps any value to its whole text, unit included, and keeps no state; the
// empty text marks a value that has no text.

#include <string>

namespace ALg_DSPModule {

std::string Fun_BP_Frq(int value);    // note of key value + 60 and its frequency: "C4 262 Hz"
std::string Fun_BPW(int value);       // bandwidth 0..150 "0.010 Oct".."5.000 Oct"; else "0.000 Oct"
std::string Fun_BP_OctK(int value);   // 0.002 octave per key: "-0.014 Oct/k"
std::string Fun_BP_OctV(int value);   // octaves -105..105 "-5.00 Oct".."5.00 Oct"; else empty
std::string Fun_DBKey(int value);     // 0.02 dB per key, "- " before negatives: "- 0.14 dB/key"
std::string Fun_KStart(int value);    // key start: 0..127 unipolar "C4 UniP", negatives bipolar "G#9 BiP"
std::string Fun_LPN_KtCt(int value);  // 2 cents per key: "-120 ct/key"
std::string Fun_LPN_VtCt(int value);  // cents -127..127 "- 10800 ct".."10800 ct"; else empty
std::string Fun_ShapAmt(int value);   // shaper amount over a signed byte "0.015".."4.000"; else "0.005"
std::string Fun_ShapKt(int value);    // shaper key tracking "0.005x/key", "- 0.100x/key"
std::string Fun_ShapV(int value);     // shaper depth -125..125 "- 4.000".."4.000"; else empty
std::string Fun_Wrap_DB(int value);   // 0.25 dB steps, "- " before negatives: "- 30.50 dB"

}  // namespace ALg_DSPModule
