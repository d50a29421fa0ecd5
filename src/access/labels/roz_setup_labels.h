#pragma once
// The rows and headings of the spoken interface's setup branch (the setup edit page, the setup
// common, tempo, ribbon, EQ and compressor pages, the setup effect, EQ and compressor menus and the
// zone function and zone group pages) and the label maps of the setup-wide parameter pages, as
// data. Texts are exact: the three "Spring" labels end in a blank.

#include <array>
#include <string_view>

#include "access/labels/roz_label_map.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"

namespace RozSetupLabels {

// ---- setup edit page: row 0 the header, rows 1..3 these, rows 4..19 the zones, row 20 empty
inline constexpr std::size_t kSetupPageRows = 21;
inline constexpr std::size_t kFirstZoneRow = 4;
inline constexpr std::array<std::string_view, 3> kSetupFixedRows{"Setup Common", "Setup FX",
                                                                 "Setup EQ and Compressor"};
// The header: the setup number with at least four digits, two blanks, the setup name.
inline constexpr int kHeaderDigits = 4;
inline constexpr std::string_view kHeaderGap = "  ";

// ---- setup common
inline constexpr std::array<std::string_view, 3> kCommonRows{"Common Set", "Setup Tempo", "Ribbon Configuration"};

inline constexpr std::string_view kCommonSetHeading = "Common Set Parameter";
inline constexpr std::array<std::string_view, 4> kCommonSetRows{"Arp Global", "AUX FX Channel", "Mutes", "QH7 Channel"};
// "Arp Sync" is known to the map although no row of the page leads to it.
inline constexpr std::array<RozLabelMap::Entry, 5> kCommonSetMap{{
    {"Mutes", 1016},
    {"Arp Global", 1020},
    {"Arp Sync", setup_parameters::kArpSync},
    {"AUX FX Channel", 1022},
    {"QH7 Channel", 1024},
}};

inline constexpr std::string_view kTempoHeading = "Setup Tempo Parameter";
inline constexpr std::array<std::string_view, 2> kTempoRows{"Tempo", "Clock Source"};
inline constexpr std::array<RozLabelMap::Entry, 2> kTempoMap{{
    {"Tempo", setup_parameters::kTempo},
    {"Clock Source", setup_parameters::kClockSource},
}};

inline constexpr std::string_view kRibbonHeading = "Ribbon Configuration Parameter";
inline constexpr std::array<std::string_view, 10> kRibbonRows{
    "Number of Sections",      "Section 1 Position Mode", "Section 1 Spring ",       "Section 1 Center",
    "Section 2 Position Mode", "Section 2 Spring ",       "Section 2 Center",        "Section 3 Position Mode",
    "Section 3 Spring ",       "Section 3 Center"};
inline constexpr std::array<RozLabelMap::Entry, 10> kRibbonMap{{
    {"Section 1 Position Mode", 1003},
    {"Section 1 Spring ", 1004},
    {"Section 1 Center", 1005},
    {"Section 2 Position Mode", 1007},
    {"Section 2 Spring ", 1008},
    {"Section 2 Center", 1009},
    {"Section 3 Position Mode", 1011},
    {"Section 3 Spring ", 1012},
    {"Section 3 Center", 1013},
    {"Number of Sections", setup_parameters::kRibbonSectionCount},
}};

// ---- setup EQ and compressor
inline constexpr std::array<std::string_view, 3> kEqAndCompressorRows{"Setup EQ and Compressor Mode", "Setup EQ",
                                                                      "Setup Compressor"};

inline constexpr std::string_view kEqCompressorModeHeading = "EQ and Compressor Mode parameter";
inline constexpr std::array<std::string_view, 3> kEqCompressorModeRows{"Master or Setup", "EQ Compressor Order",
                                                                       "EQ Compressor Bypass"};
inline constexpr std::array<RozLabelMap::Entry, 3> kEqCompressorModeMap{{
    {"EQ Compressor Order", setup_effects::kBarOrder},
    {"EQ Compressor Bypass", setup_effects::kBarBypass},
    {"Master or Setup", setup_effects::kBarMode},
}};

inline constexpr std::array<std::string_view, 7> kEffectRows{
    "Setup Allocate FX Per Channel", "Setup AUX 1 Override",     "Setup AUX 1 Send Levels",
    "Setup AUX 1 Send Outputs",      "Setup AUX 2 Override",     "Setup AUX 2 Send Levels",
    "Setup AUX 2 Send Outputs"};
inline constexpr std::array<std::string_view, 6> kEqRows{"Setup EQ Output", "Setup EQ Bass",  "Setup EQ Treble",
                                                         "Setup EQ Mid 1",  "Setup EQ Mid 2", "Setup EQ Mid 3"};
inline constexpr std::array<std::string_view, 4> kCompressorRows{"Setup Compressor Output", "Setup Low Band",
                                                                 "Setup Mid Band", "Setup High Band"};
// The headings of the setup effect and EQ parameter pages, in the order of kEffectRows and kEqRows.
// The treble heading alone ends without a carriage return.
inline constexpr std::array<std::string_view, 7> kEffectHeadings{
    "Setup Allocate FX Per Channel Parameter", "Setup AUX 1 Override Parameter",
    "Setup AUX 1 Send Level Parameter",        "Setup AUX 1 Send Output Parameter",
    "Setup AUX 2 Override Parameter",          "Setup AUX 2 Send Level Parameter",
    "Setup AUX 2 Send Output Parameter"};
inline constexpr std::array<std::string_view, 6> kEqHeadings{
    "Setup EQ Output Parameter\r", "Setup EQ Bass Parameter\r",  "Setup EQ Treble Parameter",
    "Setup EQ Mid 1 Parameter\r",  "Setup EQ Mid 2 Parameter\r", "Setup EQ Mid 3 Parameter\r"};

// ---- zone function and zone group
inline constexpr std::string_view kEditZone = "Edit Zone";
inline constexpr std::string_view kEditProgram = "Edit Program";
inline constexpr std::array<std::string_view, 7> kZoneGroupRows{
    "Channel / Program", "Arp Zone", "Zone Controls", "Zone Sliders", "Zone Switches", "Program Switches",
    "Zone Riff"};

}  // namespace RozSetupLabels
