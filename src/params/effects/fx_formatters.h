#pragma once
// Value texts of effect parameters: whole numbers with a unit, scaled decimals, piecewise scales
// (frequencies, multipliers, cents, rates, percentages, ratios), semitone frequency tables, amounts in
// twelfths and lists of named choices. Each function takes the stored value and returns its text; a
// value the formatter does not handle gives the empty text unless noted. None keeps state.
//
// "magnitude" formatters expect values of 0 and up (the effect label dispatcher passes the magnitude
// and writes the "-" itself); "signed" ones handle a negative value by their own rule.

#include <cstdint>
#include <string>

namespace FX_Fun_Module {

// Whole numbers with a unit.
std::string FXF_DB(std::int64_t value);        // signed, "-6 dB"
std::string FXF_Scale1X(std::int64_t value);   // signed, "3 X"
std::string FXF_PerCent(std::int64_t value);   // signed, "50%"
std::string FXF_WetDry(std::int64_t value);    // signed, "30% Wet"
std::string FXF_CT01_1(std::int64_t value);    // magnitude, "12 ct"

// One scale factor.
std::string FXF_RoomSize4m(std::int64_t value);   // v x 0.05 "0.00 M", no sign
std::string FXF_RoomSize16m(std::int64_t value);  // 0..200: v x 0.2 "0.0 M"
std::string FXF_ScaleBy2X(std::int64_t value);    // v x 0.02 "0.00 X", no sign
std::string FXF_ScaleBy5X(std::int64_t value);    // magnitude, v x 0.05 "0.00 X"
std::string FXF_Scale01X(std::int64_t value);     // v x 0.01 "0.00 X", signed
std::string FXF_510Hz(std::int64_t value);        // v x 0.02 "0.00 Hz", signed
std::string FXF_1020ct(std::int64_t value);       // v x 0.04 "0.00 Ct", signed
std::string FXF_Phase360(std::int64_t value);     // v x 1.5 "0.0 deg", signed
std::string FXF_180deg(std::int64_t value);       // same rule as FXF_Phase360
std::string FXF_Phase360A(std::int64_t value);    // v x 3 "0.0 deg", signed
std::string FXF_CompRatioM(std::int64_t value);   // magnitude, 1 + v x 0.2 ":1"

// Piecewise scales.
std::string FXF_L10Hz(std::int64_t value);     // magnitude, 0..127 "0.00 Hz".."10.00 Hz"
std::string FXF_10x(std::int64_t value);       // magnitude, "0.00 x" up, unbounded
std::string FXF_12x(std::int64_t value);       // magnitude, "0.00 x" up, unbounded
std::string FXF_34x(std::int64_t value);       // magnitude, 0..300 "0.00 x".."207.00 x"
std::string FXF_CT5(std::int64_t value);       // 0 and up, "0.00 ct" up, unbounded
std::string FXF_CT100100(std::int64_t value);  // magnitude, 0..189 "0.0 ct".."288.0 ct"
std::string FXF_LFODepth(std::int64_t value);  // magnitude, "0.0%" up, unbounded
std::string FXF_D230dbs(std::int64_t value);   // magnitude, "0.0 dB/s" up, unbounded
std::string FXF_300db(std::int64_t value);     // signed, "0.0 dB/s" up; negatives by the last piece
std::string FXF_D300DBS(std::int64_t value);   // magnitude, 0..300 "0.0 dB/s".."4540.0 dB/s"
std::string FXF_1000(std::int64_t value);      // magnitude, 0..125 "0.0".."1040.0"
std::string FXF_DphB(std::int64_t value);      // magnitude, "0.0%" up, unbounded

// Ratios and levels.
std::string FXF_CompRatio(std::int64_t value);  // magnitude, 0..89 "1.0:1".."INF"
std::string FXF_CmpSCMidW(std::int64_t value);  // magnitude, "0.010" up, unbounded
std::string FXF_Gain(std::int64_t value);       // signed, -128 "OFF", -127..127 "-79.0 dB".."63.5 dB"
std::string FXF_5400ct(std::int64_t value);     // signed, -127..127 "-12800 ct".."12800 ct"

// Frequencies on a semitone scale.
std::string FXF_294Hz(std::int64_t value);    // magnitude, 0..66 "0 Hz".."294 Hz"
std::string FXF_25088HZ(std::int64_t value);  // 0..139 "8 Hz".."25088 Hz"; other values "0 Hz"

// Amounts in twelfths, 0..133 "0".."11 11/12".
std::string FXF_DphA(std::int64_t value);

// Named choices (stored value unchanged).
std::string FXF_OffOn(std::int64_t value);  // 0 "OFF", any other value "ON"
std::string FXF_BoothGate(std::int64_t value);
std::string FXF_BoothLarge(std::int64_t value);
std::string FXF_RoomDelay(std::int64_t value);
std::string FXF_RoomDelay2(std::int64_t value);
std::string FXF_LFOCfg(std::int64_t value);
std::string FXF_GateSC(std::int64_t value);
std::string FXF_LFOMode(std::int64_t value);
std::string FXF_LFOShape(std::int64_t value);
std::string FXF_VibChor(std::int64_t value);
std::string FXF_CabPst(std::int64_t value);
std::string FXF_FiltType(std::int64_t value);
std::string FXF_RevEnv(std::int64_t value);

}  // namespace FX_Fun_Module
