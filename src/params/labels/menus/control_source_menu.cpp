/*
 * Builds a nested menu from constant tables of captions and numbers and pops it up.
 * ControlSourceMenu walks the tables in display order (root head, groups, generated MIDI list,
 * root tail), and appendSources copies each table and is the one place where the voice filter
 * acts. PopMenuAltContol hands the finished tree to the dialogs and returns their answer
 * unchanged. Changing a number therefore changes what a choice answers, while moving a row only
 * moves the entry.
 */
#include "params/labels/menus/control_source_menu.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Layer_Module {

namespace {

struct Source {
    std::string_view caption;
    int number;
    bool voiceOnly = false;  // left out of the global-only menu
};

// The span only points at one of the tables below, so those must stay at namespace scope, where
// they live as long as the program.
struct Group {
    std::string_view caption;
    std::span<const Source> sources;
};

// Rows are filled by position, so this name tells what their third value means; a row without it
// keeps the default false and shows in both variants of the menu.
constexpr bool kVoice = true;

constexpr Source kWheel[] = {{"Mod Wheel", 1},   {"Pitch Wheel", 35}, {"MPrs+MW", 253},
                             {"PB Rate", 124, kVoice}, {"Bi-Mw1", 36}, {"Abs Pw1", 37}};
constexpr Source kPedal[] = {{"Frez Pedal", 69}, {"Sos Pedal", 66}, {"Soft Pedal", 67}, {"Soft Pedal + MW", 255}};
constexpr Source kGeneralPurpose[] = {{"Control A", 16}, {"Control B", 17}, {"Control C", 18}, {"Control D", 19},
                                      {"Control E", 80}, {"Control F", 81}, {"Control G", 82}, {"Control H", 83}};
constexpr Source kKeyNote[] = {{"Key St", 97, kVoice},   {"Key Num", 98, kVoice}, {"B Key Num", 99, kVoice},
                               {"G Key Num", 129},       {"G Low Key", 131},      {"G Hi Key", 132},
                               {"Note St", 96, kVoice}};
constexpr Source kControllers[] = {
    {"Breath", 2},       {"Foot", 4},           {"Port Time", 5},      {"Data", 6},          {"Volume", 7},
    {"Balance", 8},      {"Pan", 10},           {"Expression", 11},    {"Sustain", 64},      {"Port Switch", 65},
    {"Legato Switch", 68}, {"FX Depth", 91},    {"Channel St", 32},    {"Volume Ctl", 43},   {"Balance Ctl", 44},
    {"Pan Ctl", 45},     {"Channel Cnt", 46},   {"Data+MPr", 117}};
constexpr Source kVelocity[] = {{"G Attack Velocity", 130},
                                {"Attack Velocity", 100, kVoice},
                                {"Inv Attack Velocity", 101, kVoice},
                                {"Release Velocity", 104, kVoice},
                                {"B-A Velocity", 105, kVoice}};
constexpr Source kPressure[] = {
    {"M Pressure", 33}, {"BM Pressure", 34}, {"P Pressure", 102, kVoice}, {"BP Pressure", 103, kVoice}};
constexpr Source kRandom[] = {{"G Rand 1", 62}, {"G Rand 2", 63}, {"Rand V1", 108, kVoice}, {"Rand V2", 109, kVoice}};
constexpr Source kEnvelope[] = {{"ASR 1", 110, kVoice}, {"ASR 2", 111},          {"AMP ENV", 120},
                                {"ENV 2", 121, kVoice}, {"ENV 3", 122, kVoice},  {"Loop St", 123, kVoice},
                                {"Release State", 126, kVoice}};
constexpr Source kLfo[] = {{"LFO 1", 114, kVoice}, {"LFO 1 PH", 115, kVoice}, {"LFO 2", 116}};
constexpr Source kFunctions[] = {{"FUN 1", 112, kVoice}, {"FUN 2", 113}, {"FUN 3", 118, kVoice}, {"FUN 4", 119}};
constexpr Source kClock[] = {{"Tempo", 55},   {"A Clk4", 47}, {"~AClk4", 48},  {"BClk4", 49},  {"~BCkl4", 50},
                             {"A CLk2", 51},  {"~A Ckl2", 52}, {"BCkl2", 53},  {"~BCkl2", 54}, {"AClock", 56},
                             {"~A Clk", 57},  {"BClock", 58},  {"~ Bckl", 59}};

// Each group keeps at least one source under the filter (LFO keeps just "LFO 2"), so no head is
// left with an empty sub-menu.
constexpr Group kGroups[] = {
    {"WHEEL", kWheel},       {"PEDAL", kPedal},         {"GEN. PURP. CONTROLS", kGeneralPurpose},
    {"KEY / NOTE", kKeyNote}, {"CONTROLLERS", kControllers}, {"VELOCITY", kVelocity},
    {"PRESSURE", kPressure}, {"RANDOM", kRandom},       {"ENVELOPE", kEnvelope},
    {"LFO", kLfo},           {"FUNCTIONS", kFunctions}, {"CLOCK", kClock},
};

constexpr Source kRootHead[] = {{"OFF", 0}, {"ON", 127}, {"-ON", 128}};
constexpr Source kRootTail[] = {{"G Phase 1", 60},        {"G Phase 2", 61},        {"V Trig 1", 106, kVoice},
                                {"V Trig 2", 107, kVoice}, {"Atk State", 125, kVoice}, {"Roll Off", 252, kVoice},
                                {"Breath+Foot", 254}};

// The MIDI controller numbers that no named source carries, as runs [first, last].
struct Run {
    int first, last;
};
// A number that gets a row in a table above has to leave its run, or it would be offered twice:
// {84, 90} stops before 91, "FX Depth", and {92, 95} resumes after it.
constexpr Run kMidiRuns[] = {{3, 3}, {9, 9}, {12, 15}, {20, 31}, {70, 79}, {84, 90}, {92, 95}};

// Adds behind whatever `items` already holds, which lets the root take its head and tail in two
// calls around the groups. With globalOnly, kLfo adds one item (116) instead of three.
void appendSources(std::vector<platform::MenuItem>& items, std::span<const Source> sources, bool globalOnly) {
    for (const Source& s : sources) {
        if (globalOnly && s.voiceOnly) continue;
        items.push_back({std::string(s.caption), s.number});
    }
}

std::vector<platform::MenuItem> midiSources() {
    std::vector<platform::MenuItem> items;
    for (const Run& run : kMidiRuns) {
        // The last number is included: {3, 3} gives the single entry "MIDI 3", {12, 15} gives
        // four.
        for (int n = run.first; n <= run.last; ++n) items.push_back({"MIDI " + std::to_string(n), n});
    }
    return items;
}

}  // namespace

std::vector<platform::MenuItem> ControlSourceMenu(bool GlobalOnly) {
    std::vector<platform::MenuItem> root;
    appendSources(root, kRootHead, GlobalOnly);
    for (const Group& group : kGroups) {
        platform::MenuItem head{std::string(group.caption)};
        appendSources(head.submenu, group.sources, GlobalOnly);
        root.push_back(std::move(head));
    }
    // Filled by position, with the list as the fifth value. The voice filter does not apply to it,
    // so these entries are the same for both values of GlobalOnly.
    root.push_back({"MIDI", 0, true, false, midiSources()});
    appendSources(root, kRootTail, GlobalOnly);
    return root;
}

std::optional<int> PopMenuAltContol(int /*x*/, int /*y*/, bool GlobalOnly) {
    return platform::dialogs().popupMenu(ControlSourceMenu(GlobalOnly));
}

}  // namespace Layer_Module
