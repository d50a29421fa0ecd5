#pragma once
// Value texts of effect times, delays and tempos: milliseconds and seconds on piecewise scales, a
// unitless scale ending in "INF", a tempo in beats per minute, a delay length in beats and 24ths of
// a beat, and a delay selection. Each function takes the stored value and returns its text; a value
// outside every rule gives the empty text. None keeps state.
//
// "magnitude" formatters expect values of 0 and up (the effect label dispatcher passes the magnitude
// and writes the "-" itself); the others take the value as stored.

#include <cstdint>
#include <string>

namespace FX_Fun_Module {

// Single rules without range check.
std::string FXF_D500mS(std::int64_t value);   // 4 x v "mS", integer
std::string FXF_D5000mS(std::int64_t value);  // 20 x v "mS", integer
std::string FXF_25mS(std::int64_t value);     // 0.1 x v "0.0 mS", no sign
std::string FXF_D20mS(std::int64_t value);    // 0.2 x v "0.0 mS", signed
std::string FXF_BMP(std::int64_t value);      // tempo "120 bpm"; 0 has a fixed text of its own

// Piecewise times.
std::string FXF_D100S(std::int64_t value);    // magnitude, 0..500 "0.0 Sec".."410.0 Sec"
std::string FXF_D100AS(std::int64_t value);   // magnitude, 0..189 "0.0 Sec".."288.0 Sec"
std::string FXF_2150sec(std::int64_t value);  // "0.00 Sec" up, every value
std::string FXF_D22msd(std::int64_t value);   // magnitude, "0.00 mS" up, unbounded
std::string FXF_D230mS(std::int64_t value);   // magnitude, "0.0 mS" up, unbounded
std::string FXF_D620mS(std::int64_t value);   // magnitude, 0..300 "0 mS".."1560 mS"
std::string FXF_D620AmS(std::int64_t value);  // magnitude, 0..300 "0 mS".."7010 mS"
std::string FXF_D720mS(std::int64_t value);   // magnitude, 0..300 "0.0 mS".."1450.0 mS"
std::string FXF_D720AmS(std::int64_t value);  // magnitude, 0..300 "0.0 mS".."4540.0 mS"
std::string FXF_S200mS(std::int64_t value);   // signed, |v| 0..200 "0.0 mS".."520.0 mS"
std::string FXF_R60S(std::int64_t value);     // signed, |v| 0..224; a negative beyond gives "-"

// Unitless scale 0..45 "0.0".."30.0", "INF".
std::string FXF_R30inf(std::int64_t value);

// Delay length 0..254 in beats and 24ths, "0 bts".."32 bts".
std::string FXF_DlyTime(std::int64_t value);

// Delay selection 0..4 "OFF", "A".."D".
std::string FXF_DlySel(std::int64_t value);

}  // namespace FX_Fun_Module
