/*
 * Turns stored parameter values into display texts by three routes: a lookup in a constant table,
 * a choice between two words on a zero test, or a decimal number with a unit. In the tables an
 * entry's position is the stored code, so reordering or inserting entries changes what existing
 * values show. Values with a special meaning are tested before the general route, which would
 * otherwise give them an ordinary text. The functions share only constants, so they may be called
 * in any order.
 */
#include "params/text/value_lists.h"

#include <iterator>
#include <string_view>

#include "params/text/label_formatting.h"

namespace ZR5_Labels_Module {
namespace {

using LabelFormatting::decimal;
using LabelFormatting::decimalSum;
using LabelFormatting::listed;

constexpr std::string_view kAltMethod[] = {"Switched", "Continuous"};
constexpr std::string_view kPlayBack[] = {"Normal", "Reverse", "BiDirect", "Noise"};
constexpr std::string_view kVelZone[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
constexpr std::string_view kPBMode[] = {"All", "OFF", "Key"};
constexpr std::string_view kSense[] = {"Reverse", "Normal"};
constexpr std::string_view kOutPanMode[] = {"Fixed", "+MIDI", "Auto", "Reverse"};
constexpr std::string_view kFXMode[] = {"Use Program FX", "Layer-Specific FX", "Use Another Layer FX"};
constexpr std::string_view kFXOut[] = {"Auto", "Main", "Sub"};
// Codes 1..3 are the segments with F and 4..6 the same segments with B, so 5 gives "Seg 2 B".
constexpr std::string_view kLoopSeg[] = {"Off",     "Seg 1 F", "Seg 2 F", "Seg 3 F",
                                         "Seg 1 B", "Seg 2 B", "Seg 3 B"};
constexpr std::string_view kLFOPhase[] = {"0 deg", "90 deg", "180 deg", "270 deg"};

// Codes 0..59; a code without a shape (29..39, 52, 53, 56, 57) has the empty text. A step shape of
// n steps has code 40 + 2(n - 3) and its "+" form the next code. "12  Step" has two blanks.
constexpr std::string_view kLFOShape[] = {
    "None",
    "1/4 Sine", "1/2 Sine", "3/4 Sine", "Sine",
    "1/4 + Sine", "1/2 + Sine", "3/4 + Sine", "+ Sine",
    "1/4 Square", "1/2 Square", "3/4 Square", "Square",
    "1/4 + Square", "1/2 + Square", "3/4 + Square", "+ Square",
    "1/4 Triangle", "1/2 Triangle", "3/4 Triangle", "Triangle",
    "1/4 + Triangle", "1/2 + Triangle", "3/4 + Triangle", "+ Triangle",
    "Rise Saw", "+ Rise Saw", "Fall Saw", "+ Fall Saw",
    "", "", "", "", "", "", "", "", "", "", "",  // 29..39
    "3 Step", "+ 3 Step", "4 Step", "+ 4 Step", "5 Step", "+ 5 Step",
    "6 Step", "+ 6 Step", "7 Step", "+ 7 Step", "8 Step", "+ 8 Step",
    "", "",  // 52, 53: 9 steps
    "10 Step", "+ 10 Step",
    "", "",  // 56, 57: 11 steps
    "12  Step", "+ 12 Step",
};
// A dropped or extra empty entry would shift every later shape to a wrong code; the count catches
// that, but not two entries swapped. For 12 steps the code is 40 + 2 * 9 = 58, the last pair.
static_assert(std::size(kLFOShape) == 60);

// The number is part of each text, so the unnamed tables 2 and 3 read just like the plain decimals
// PEPPANT gives beyond the list.
constexpr std::string_view kPanTable[] = {"0 None",     "1 DrmPan01", "2",          "3",
                                          "4 PnoPan40", "5 PnoPan25", "6 PnoPan20", "7 Perc Pan",
                                          "8 GMPan01",  "9 GMPan02"};

// Only exact zero selects the first text; negative values count as set, so PEPOFFON(-1) is "ON".
std::string zeroOrElse(std::int64_t value, std::string_view zero, std::string_view other) {
    return std::string(value == 0 ? zero : other);
}

}  // namespace

std::string PEP1AltMethod(std::int64_t value) { return listed(kAltMethod, value); }
std::string PEP1PlayBack(std::int64_t value) { return listed(kPlayBack, value); }
std::string PEP2VelZone(std::int64_t value) { return listed(kVelZone, value); }
std::string PEP2PBMode(std::int64_t value) { return listed(kPBMode, value); }
std::string PEP2S(std::int64_t value) { return listed(kSense, value); }
std::string PEPOutPanMode(std::int64_t value) { return listed(kOutPanMode, value); }
std::string PEPFXMODE(std::int64_t value) { return listed(kFXMode, value); }
std::string PEPFXOUT(std::int64_t value) { return listed(kFXOut, value); }
std::string PEPLoopSeg(std::int64_t value) { return listed(kLoopSeg, value); }
std::string PEPLFOShape(std::int64_t value) { return listed(kLFOShape, value); }

// The degree texts; the running program always writes "deg" rather than a degree sign.
std::string PEPLFOPhase(std::int64_t value) { return listed(kLFOPhase, value); }

std::string PEPEnvMode(std::int64_t value) { return zeroOrElse(value, "User", "Natural"); }
std::string PEPOFFON(std::int64_t value) { return zeroOrElse(value, "OFF", "ON"); }
std::string PEPPREPOST(std::int64_t value) { return zeroOrElse(value, "POST", "PRE"); }
std::string PEPDBPERCENT(std::int64_t value) { return zeroOrElse(value, "dB", "%"); }

// 1 is picked out first because zeroOrElse would turn it into "Repeat", as it does 2 or -1.
std::string PEPLASRMODE(std::int64_t value) {
    if (value == 1) return "Hold";
    return zeroOrElse(value, "Normal", "Repeat");
}

std::string PEP1Xpose(std::int64_t value) { return decimal(value) + " ST"; }
std::string PEPPERCENT(std::int64_t value) { return decimal(value) + " %"; }
std::string PEPDB(std::int64_t value) { return decimal(value) + " dB"; }

std::string PEPLoopX(std::int64_t value) {
    if (value == 0) return "Inf";
    return decimal(value) + " x";
}

// Layers are stored from zero and shown from one: 0 gives "Layer 1". The 1 is passed separately,
// so no value + 1 is computed here, which would overflow for the largest int64_t.
std::string PEPUSEFX(std::int64_t value) { return "Layer " + decimalSum(value, 1); }

// 127 must be tested first, or it would read "Layer 128"; 126 still gives "Layer 127".
std::string PEP2AltInput(std::int64_t value) {
    if (value == 127) return "None";
    return PEPUSEFX(value);
}

// The stored value lies 96 above the decibels shown: 96 gives "0 dB" and 1 gives "-95 dB". 0 would
// be -96 dB but reads "OFF".
std::string PEPDBFX(std::int64_t value) {
    if (value == 0) return "OFF";
    return decimalSum(value, -96) + " dB";
}

// The range test keeps values outside the table away from listed, whose empty text would hide the
// number: 9 gives "9 GMPan02", 10 gives "10". The bound follows the table's size.
std::string PEPPANT(std::int64_t value) {
    if (value >= 0 && value < static_cast<std::int64_t>(std::size(kPanTable))) return listed(kPanTable, value);
    return decimal(value);
}

}  // namespace ZR5_Labels_Module
