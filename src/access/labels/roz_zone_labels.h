#pragma once
// The rows and headings of the spoken interface's zone pages and their label maps, as data. The
// controller and switch pages are blocks of a form: a controller (or switch) name, a blank and a
// field word per row, and the map of such a page gives the field of that controller (or switch) in
// the zone's controller (or switch) layout of the setup parameters. Texts are exact: several labels
// end in a blank, and the slider headings B to I end in a carriage return.

#include <array>
#include <span>
#include <string_view>

#include "access/labels/roz_label_map.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/setup_controls/setup_controller_table.h"
#include "params/tables/value_tables/setup_controls/setup_switch_table.h"

namespace RozZoneLabels {

namespace sp = setup_parameters;
namespace CR = New_SetupModule::ControllerRow;
namespace SR = New_SetupModule::SwitchRow;

// ---- menu pages
inline constexpr std::array<std::string_view, 5> kControlsRows{"Bend", "Wheel", "Pedals", "Pressure", "Ribbon"};
inline constexpr std::array<std::string_view, 9> kSliderRows{"Slider A", "Slider B", "Slider C", "Slider D", "Slider E",
                                                             "Slider F", "Slider G", "Slider H", "Slider I"};
inline constexpr std::array<std::string_view, 5> kSwitchRows{"Arp Switch", "Switch SW", "Foot Switch 1",
                                                             "Foot Switch 2", "Foot Switch 3"};
inline constexpr std::array<std::string_view, 8> kProgramSwitchRows{
    "Program Switch 1", "Program Switch 2", "Program Switch 3", "Program Switch 4",
    "Program Switch 5", "Program Switch 6", "Program Switch 7", "Program Switch 8"};

// ---- channel and program
inline constexpr std::string_view kChannelProgramHeading = "Channel / Program parameter";
inline constexpr std::array<std::string_view, 22> kChannelProgramRows{
    "Program Assign", "Channel",        "Status",         "Entry Volume",  "Exit Volume",  "Entry Pan",
    "Exit Pan",       "Transpose",      "Key Zone Low",   "Key Zone High", "Velocity Scale", "Velocity Offset",
    "Velocity Low",   "Velocity High",  "Velocity Curve", "Destination",   "MIDI Bank",    "MIDI Program",
    "Entry Prog Chg", "Bank Mode",      "Note Map",       "Arp Off/On"};
inline constexpr std::array<RozLabelMap::Entry, 22> kChannelProgramMap{{
    {"Status", sp::kStatus},          {"Channel", sp::kChannel},          {"Destination", 4},
    {"MIDI Bank", 11},                {"MIDI Program", 12},               {"Entry Prog Chg", 13},
    {"Bank Mode", 14},                {"Key Zone Low", sp::kKeyZoneLow},  {"Key Zone High", sp::kKeyZoneHigh},
    {"Note Map", 19},                 {"Transpose", 21},                  {"Arp Off/On", 22},
    {"Entry Volume", 26},             {"Exit Volume", 27},                {"Entry Pan", 28},
    {"Exit Pan", 29},                 {"Velocity Scale", 31},             {"Velocity Offset", 33},
    {"Velocity Low", 34},             {"Velocity High", 35},              {"Velocity Curve", 36},
    {"Program Assign", sp::kProgramAssign},
}};

// ---- arpeggiator: the heading is the row text that opens the page
inline constexpr std::string_view kArpHeading = "Arp Zone";
inline constexpr std::array<std::string_view, 13> kArpRows{
    "Arp Zone Active", "Key Zone Low", "Key Zone High", "Latch",        "Order",        "Shift Patterns", "Beats",
    "Duration",        "Note Shift",   "Shift Limit",   "Limit Option", "Velocity",     "Glissando"};
inline constexpr std::array<RozLabelMap::Entry, 13> kArpMap{{
    {"Key Zone Low", 1032},       {"Key Zone High", 1033},          {"Arp Zone Active", 1034},
    {"Latch", 1035},              {"Order", sp::kArpPlayOrder},     {"Glissando", 1037},
    {"Beats", 1041},              {"Duration", 1043},               {"Velocity", sp::kArpVelocity},
    {"Note Shift", sp::kArpShiftAmount}, {"Shift Limit", 1050},     {"Limit Option", 1051},
    {"Shift Patterns", sp::kArpShiftPattern},
}};

// ---- riff: rows 0, 23, 24, 25 and 26 end in a blank
inline constexpr std::string_view kRiffHeading = "Zone Riff Parameter";
inline constexpr std::array<std::string_view, 27> kRiffRows{
    "Riff Active ",     "Riff Number",       "Trigger Note Low",    "Trigger Note High", "Release Note Low",
    "Release Note High", "Root Note",        "Sync Zone",           "Sync Type",         "Rel Sync Zone",
    "Rel Sync Type",    "Loop",              "Duration",            "Tempo",             "Tempo BPM",
    "Riff Start MS",    "Riff Start LS",     "Riff Start Fraction", "Riff Stop MS",      "Riff Stop LS",
    "Riff Stop Fraction", "Source Track",    "Velocity",            "Local ",            "Link ",
    "Receive Channel ", "Transpose "};
// "Tick Offset" is known to the map although no row of the page leads to it.
inline constexpr std::array<RozLabelMap::Entry, 28> kRiffMap{{
    {"Riff Start MS", 250},       {"Riff Start LS", 251},       {"Riff Start Fraction", 252},
    {"Riff Stop MS", 253},        {"Riff Stop LS", 254},        {"Riff Stop Fraction", sp::kRiffStopFraction},
    {"Riff Active ", 257},        {"Riff Number", sp::kRiffSong}, {"Loop", 262},
    {"Receive Channel ", 263},    {"Transpose ", 264},          {"Root Note", 265},
    {"Trigger Note Low", 266},    {"Trigger Note High", 267},   {"Release Note Low", 268},
    {"Release Note High", 269},   {"Link ", 270},               {"Local ", 271},
    {"Sync Zone", sp::kRiffSyncZone}, {"Sync Type", 273},       {"Rel Sync Zone", 274},
    {"Rel Sync Type", 275},       {"Tempo", sp::kRiffTempo},    {"Source Track", 278},
    {"Velocity", 288},            {"Duration", 290},            {"Tick Offset", 291},
    {"Tempo BPM", sp::kRiffTempoBpm},
}};

// ---- bend: rows 4, 5 and 6 end in a blank; row 6 ends in "Rang" as it stands
inline constexpr std::string_view kBendHeading = "Bend parameter";
inline constexpr std::array<std::string_view, 7> kBendRows{
    "Bend Range Up ST",   "Bend Range Up CT",     "Bend Range Down ST", "Bend Range Down CT",
    "AUX Bend Range Up ", "AUX Bend Range Down ", "AUX Bend Rang "};
inline constexpr std::array<RozLabelMap::Entry, 7> kBendMap{{
    {"Bend Range Up ST", 5},   {"Bend Range Up CT", 6},      {"AUX Bend Range Up ", 7},
    {"AUX Bend Range Down ", 8}, {"AUX Bend Rang ", 9},      {"Bend Range Down ST", 95},
    {"Bend Range Down CT", 96},
}};

// ---- controller and switch blocks
// A row of a block: the field word after the name and the member row of the block it names.
struct FieldWord {
    std::string_view word;
    int row;
};
// A controller block's rows in page order; "Add" names the "Offset" row.
inline constexpr std::array<FieldWord, 6> kControllerForm{{
    {"Assign", CR::kDestination}, {"Scale", CR::kScale}, {"Add", CR::kOffset},
    {"Curve", CR::kCurve},        {"Entry", CR::kEntry}, {"Exit", CR::kExit},
}};
// A switch block's rows in page order; no row leads to the destination type.
inline constexpr std::array<FieldWord, 7> kSwitchForm{{
    {"Type", SR::kType},         {"On Control", SR::kOnControl},   {"Off Control", SR::kOffControl},
    {"On Value", SR::kOnValue},  {"Off Value", SR::kOffValue},     {"Entry State", SR::kEntryState},
    {"Exit State", SR::kExitState},
}};

// A named controller (or switch) and its number in the zone's controller (or switch) layout.
struct Named {
    std::string_view name;
    int number;
};

// The physical controllers as the setup controls page names their blocks.
inline constexpr Named kPitchWheelUp{"Pitch Wheel Up", 0};
inline constexpr Named kPitchWheelDown{"Pitch Wheel Down", 1};
inline constexpr Named kModulationWheel{"Modulation Wheel", 2};
inline constexpr Named kPressure{"Pressure", 3};
inline constexpr Named kControlPedal1{"Control Pedal 1", 8};
inline constexpr Named kControlPedal2{"Control Pedal 2", 9};
inline constexpr Named kBreath{"Breath", 10};
inline constexpr Named kSection1{"Section 1", 11};
inline constexpr Named kSection2{"Section 2", 12};
inline constexpr Named kSection3{"Section 3", 13};

inline constexpr std::array<Named, 3> kWheelControllers{kPitchWheelUp, kPitchWheelDown, kModulationWheel};
inline constexpr std::array<Named, 3> kPedalControllers{kControlPedal1, kControlPedal2, kBreath};
inline constexpr std::array<Named, 1> kPressureControllers{kPressure};
inline constexpr std::array<Named, 3> kRibbonControllers{kSection1, kSection2, kSection3};

// A controller page: its heading and its controllers, one block of six rows each.
struct ControllerPage {
    std::string_view heading;
    std::span<const Named> controllers;
};
inline constexpr ControllerPage kWheelPage{"Wheel parameter", kWheelControllers};
inline constexpr ControllerPage kPedalsPage{"Pedals parameter", kPedalControllers};
inline constexpr ControllerPage kPressurePage{"Pressure parameter", kPressureControllers};
inline constexpr ControllerPage kRibbonPage{"Ribbon parameter", kRibbonControllers};

// Slider A..I: controllers kSliderControllers in letter order. Slider A's heading alone ends
// without a carriage return.
inline constexpr std::array<std::array<Named, 1>, 9> kSliders = [] {
    constexpr std::array<std::string_view, 9> names{"Slider A", "Slider B", "Slider C", "Slider D", "Slider E",
                                                    "Slider F", "Slider G", "Slider H", "Slider I"};
    std::array<std::array<Named, 1>, 9> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i][0] = {names[i], sp::kSliderControllers[i]};
    return out;
}();
inline constexpr std::array<std::string_view, 9> kSliderHeadings{
    "Slider A parameter",    "Slider B parameter\r", "Slider C parameter\r", "Slider D parameter\r",
    "Slider E parameter\r",  "Slider F parameter\r", "Slider G parameter\r", "Slider H parameter\r",
    "Slider I parameter\r"};

// A switch page: its heading and its switch, one block of seven rows.
struct SwitchPage {
    std::string_view heading;
    Named switchBlock;
};
inline constexpr std::array<SwitchPage, 5> kSwitchPages{{
    {"Arp Switch parameter", {"Arp SW", sp::kArpSwitch}},
    {"Switch SW parameter", {"SW SW", 4}},
    {"Foot Switch 1 parameter", {"FS 1", 5}},
    {"Foot Switch 2 parameter", {"FS 2", 6}},
    {"Foot Switch 3 parameter", {"FS 3", 7}},
}};
inline constexpr std::array<SwitchPage, 8> kProgramSwitchPages{{
    {"Program Switch 1 parameter", {"SW 1", sp::kFirstProgramSwitch + 0}},
    {"Program Switch 2 parameter", {"SW 2", sp::kFirstProgramSwitch + 1}},
    {"Program Switch 3 parameter", {"SW 3", sp::kFirstProgramSwitch + 2}},
    {"Program Switch 4 parameter", {"SW 4", sp::kFirstProgramSwitch + 3}},
    {"Program Switch 5 parameter", {"SW 5", sp::kFirstProgramSwitch + 4}},
    {"Program Switch 6 parameter", {"SW 6", sp::kFirstProgramSwitch + 5}},
    {"Program Switch 7 parameter", {"SW 7", sp::kFirstProgramSwitch + 6}},
    {"Program Switch 8 parameter", {"SW 8", sp::kFirstProgramSwitch + 7}},
}};

}  // namespace RozZoneLabels
