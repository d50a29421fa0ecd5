/*
 * Builds the pop-up menu of modulation sources from constant tables and hands back the number the
 * user picks. The menu takes kFirst, then kGroups, then the MIDI runs, then kLast, so the order in
 * the tables is the order in the menu. Groups become items with a submenu, while the first and
 * last entries stand directly on the top level. Taken together, the tables offer each number from
 * 0 to 127 exactly once, plus 129 to 132 and 252 to 255. A number that gains a name of its own
 * must therefore leave kMidiRuns, or it would be offered twice.
 */
#include "params/effects/fx_modulation_menu.h"

#include <initializer_list>
#include <string_view>

namespace FX_Fun_Module {

namespace {

using platform::MenuItem;

struct Entry {
    std::string_view text;
    int source;
};

// The entries' backing arrays live as long as the static kGroups that they initialize. A Group
// filled in some other way, such as by assignment from a braced list, would be left pointing at an
// array that is gone.
struct Group {
    std::string_view title;
    std::initializer_list<Entry> entries;
};

// Spellings such as "~BCkl4" and "~ Bckl" are the instrument's own.
const Group kGroups[] = {
    {"WHEEL",
     {{"Mod Wheel", 1}, {"Pitch Wheel", 35}, {"MPrs+MW", 253}, {"PB Rate", 124}, {"Bi-Mw1", 36}, {"Abs Pw1", 37},
      {"Data + Mpr", 41}}},
    {"PEDAL", {{"Frez Pedal", 69}, {"Sos Pedal", 66}, {"Soft Pedal", 67}, {"Soft Pedal + MW", 255}}},
    {"GEN. PURP. CONTROLS",
     {{"Control A", 16}, {"Control B", 17}, {"Control C", 18}, {"Control D", 19}, {"Control E", 80},
      {"Control F", 81}, {"Control G", 82}, {"Control H", 83}}},
    {"KEY / NOTE",
     {{"Key St", 97}, {"Key Num", 98}, {"B Key Num", 99}, {"G Key Num", 129}, {"G Low Key", 131},
      {"G Hi Key", 132}, {"Note St", 96}}},
    {"CONTROLLERS",
     {{"Breath", 2}, {"Foot", 4}, {"Port Time", 5}, {"Data", 6}, {"Volume", 7}, {"Balance", 8}, {"Pan", 10},
      {"Expression", 11}, {"Sustain", 64}, {"Port Switch", 65}, {"Legato Switch", 68}, {"FX Depth", 91},
      {"Channel St", 32}, {"Volume Ctl", 43}, {"Balance Ctl", 44}, {"Pan Ctl", 45}, {"Channel Cnt", 46},
      {"Data+MP", 117}}},
    {"VELOCITY",
     {{"G Attack Velocity", 130}, {"Attack Velocity", 100}, {"Inv Attack Velocity", 101},
      {"Release Velocity", 104}, {"B-A Velocity", 105}}},
    {"PRESSURE", {{"M Pressure", 33}, {"BM Pressure", 34}, {"P Pressure", 102}, {"BP Pressure", 103}}},
    {"RANDOM", {{"G Rand 1", 62}, {"G Rand 2", 63}, {"Rand V1", 108}, {"Rand V2", 109}}},
    {"ENVELOPE",
     {{"FX ASR 1", 110}, {"ASR 2", 111}, {"FX ASR 2", 38}, {"AMP ENV", 120}, {"ENV 2", 121}, {"ENV 3", 122},
      {"Loop St", 123}, {"Release State", 126}}},
    {"LFO", {{"FX LFO 1", 114}, {"FX LFO 1 PH", 115}, {"LFO 2", 116}, {"FX LFO 2", 40}}},
    {"FUNCTIONS",
     {{"FX FUN 1", 112}, {"FUN 2", 113}, {"FX FUN 3", 118}, {"FUN 4", 119}, {"FX FUN 2", 39}, {"FX FUN 4", 42}}},
    {"CLOCK",
     {{"Tempo", 55}, {"A Clk4", 47}, {"~AClk4", 48}, {"BClk4", 49}, {"~BCkl4", 50}, {"A CLk2", 51},
      {"~A Ckl2", 52}, {"BCkl2", 53}, {"~BCkl2", 54}, {"AClock", 56}, {"~A Clk", 57}, {"BClock", 58},
      {"~ Bckl", 59}}},
};

constexpr Entry kFirst[] = {{"OFF", 0}, {"ON", 127}};
constexpr Entry kLast[] = {{"G Phase 1", 60}, {"G Phase 2", 61}, {"V Trig 1", 106}, {"V Trig 2", 107},
                           {"Atk State", 125}, {"Roll Off", 252}, {"Breath+Foot", 254}};

// The MIDI controller numbers that have no source name of their own, each offered as "MIDI " + n.
struct Run {
    // Both ends belong to the run, so {3, 3} is the single number 3 and {12, 15} is four numbers.
    int first;
    int last;
};
constexpr Run kMidiRuns[] = {{3, 3}, {9, 9}, {12, 15}, {20, 31}, {70, 79}, {84, 90}, {92, 95}};
constexpr std::string_view kMidiTitle = "MIDI";

MenuItem item(const Entry& entry) { return MenuItem{std::string(entry.text), entry.source}; }

MenuItem groupItem(const Group& group) {
    // A heading carries 0, the number that OFF has too, so the number alone does not tell the two
    // apart; the filled submenu does.
    MenuItem menu{std::string(group.title), 0};
    for (const Entry& entry : group.entries) menu.submenu.push_back(item(entry));
    return menu;
}

MenuItem midiGroup() {
    MenuItem menu{std::string(kMidiTitle), 0};
    for (const Run& run : kMidiRuns) {
        // The number is written without padding, so 3 gives "MIDI 3".
        for (int n = run.first; n <= run.last; ++n) menu.submenu.push_back(MenuItem{"MIDI " + std::to_string(n), n});
    }
    return menu;
}

}  // namespace

std::vector<MenuItem> modulationSourceMenu() {
    std::vector<MenuItem> menu;
    for (const Entry& entry : kFirst) menu.push_back(item(entry));
    for (const Group& group : kGroups) menu.push_back(groupItem(group));
    menu.push_back(midiGroup());
    for (const Entry& entry : kLast) menu.push_back(item(entry));
    return menu;
}

std::optional<int> PopMenuModFX() { return platform::dialogs().popupMenu(modulationSourceMenu()); }

}  // namespace FX_Fun_Module
