// Effect parameters whose values are named choices: room types, LFO settings, filters, cabinets and
// reverb envelopes.
#include "params/effects/fx_formatters.h"

#include <string_view>

#include "params/text/label_formatting.h"

namespace FX_Fun_Module {
namespace {

using LabelFormatting::listed;

// The position in the table is the stored value, from 0 for "Booth 1" to 16 for "Delay", so
// entries may not be reordered or removed from the middle.
constexpr std::string_view kBoothGate[] = {
    "Booth 1", "Booth 2", "Booth 3", "Gate 1",  "Gate 2", "Room 1", "Room 2",  "Room 3",  "Chamber ",
    "Plate 1", "Plate 2", "Hall 1",  "Hall 2",  "Hall 3", "Large 1", "Large 2", "Delay",
};

// Close to kBoothGate but not interchangeable with it: value 3 is "Room 1" here and "Gate 1"
// there. This list has 19 names, 0 to 18, and no "Delay".
constexpr std::string_view kBoothLarge[] = {
    "Booth 1",   "Booth 2", "Booth 3", "Room 1", "Room 2", "Room 3",  "Chamber 1", "Chamber 2", "Chamber 3",
    "Plate 1",   "Plate 2", "Hall 1",  "Hall 2", "Hall 3", "Hall 4",  "Large 1",   "Large 2",   "Large 3",
    "Large 4",
};

// Seventeen names with "Delay" last at 16; value 3 is "Booth 4", as this list has five booths
// where the other three have three.
constexpr std::string_view kRoomDelay[] = {
    "Booth 1", "Booth 2", "Booth 3", "Booth 4", "Booth 5", "Room 1", "Room 2", "Room 3", "Room 4",
    "Plate 1", "Plate 2", "Plate 3", "Hall 1",  "Hall 2",  "Hall 3", "Hall 4", "Delay",
};

// Also seventeen names with "Delay" at 16, yet the ones between differ from kRoomDelay: value 8 is
// "Plate 1" here and "Room 4" there.
constexpr std::string_view kRoomDelay2[] = {
    "Booth 1", "Booth 2", "Booth 3", "Room 1", "Room 2", "Room 3",  "Chamber 1", "Chamber 2", "Plate 1",
    "Hall 1",  "Hall 2",  "Hall 3",  "Hall 4", "Hall 5", "Large 1", "Large 2",   "Delay",
};

constexpr std::string_view kLFOCfg[] = {"Dual 1 Tab", "Link 1 Tab", "Link 2 Tab"};
constexpr std::string_view kGateSC[] = {"L", "R", "(L+R)/2", "(L-R)/2"};
constexpr std::string_view kLFOMode[] = {"Flange", "Chor Tri", "Chor Trap", "Delay"};
// The blank first slot holds the place of value 0, so "Sine" is 1 and "Expon" is 6. Dropping it
// would shift every shape name by one.
constexpr std::string_view kLFOShape[] = {"", "Sine", "Saw+", "Saw-", "Pulse", "Triangle", "Expon"};
constexpr std::string_view kVibChor[] = {"V 1", "V 2", "V 3", "C 1", "C 2", "C 3"};
constexpr std::string_view kCabPst[] = {"Basic", "Lead 12", "2x12", "Open 12", "Open 10", "4x12", "Hot 2x12", "Hot 12"};
constexpr std::string_view kFiltType[] = {"Lowpass", "HighPass", "BandPass", "Notch"};

// Three blocks of nine, FWD, SYM and REV, each counting S fastest and then R. The position is 9 x
// block + 3 x (R - 1) + (S - 1), so "SYM R2S3" is 9 + 3 + 2 = 14.
constexpr std::string_view kRevEnv[] = {
    "FWD R1S1", "FWD R1S2", "FWD R1S3", "FWD R2S1", "FWD R2S2", "FWD R2S3", "FWD R3S1", "FWD R3S2", "FWD R3S3",
    "SYM R1S1", "SYM R1S2", "SYM R1S3", "SYM R2S1", "SYM R2S2", "SYM R2S3", "SYM R3S1", "SYM R3S2", "SYM R3S3",
    "REV R1S1", "REV R1S2", "REV R1S3", "REV R2S1", "REV R2S2", "REV R2S3", "REV R3S1", "REV R3S2", "REV R3S3",
};

}  // namespace

// Anything but 0 reads "ON", negative values included.
std::string FXF_OffOn(std::int64_t value) { return value == 0 ? "OFF" : "ON"; }

// The formatters below differ just in their table, and no bound is written here, so a name added
// at the end of a table needs no second change in this file.
std::string FXF_BoothGate(std::int64_t value) { return listed(kBoothGate, value); }
std::string FXF_BoothLarge(std::int64_t value) { return listed(kBoothLarge, value); }
std::string FXF_RoomDelay(std::int64_t value) { return listed(kRoomDelay, value); }
std::string FXF_RoomDelay2(std::int64_t value) { return listed(kRoomDelay2, value); }
std::string FXF_LFOCfg(std::int64_t value) { return listed(kLFOCfg, value); }
std::string FXF_GateSC(std::int64_t value) { return listed(kGateSC, value); }
std::string FXF_LFOMode(std::int64_t value) { return listed(kLFOMode, value); }
std::string FXF_LFOShape(std::int64_t value) { return listed(kLFOShape, value); }
std::string FXF_VibChor(std::int64_t value) { return listed(kVibChor, value); }
std::string FXF_CabPst(std::int64_t value) { return listed(kCabPst, value); }
std::string FXF_FiltType(std::int64_t value) { return listed(kFiltType, value); }
std::string FXF_RevEnv(std::int64_t value) { return listed(kRevEnv, value); }

}  // namespace FX_Fun_Module
