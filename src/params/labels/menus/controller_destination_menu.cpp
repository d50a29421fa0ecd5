/*
 * Assembles the destination menu from constant tables and reduces the user's choice to a plain
 * int. WheelDestinationMenu puts the top entries directly into the root, then adds one head per
 * table: items() turns a table into menu entries and group() wraps them under a title. The MIDI
 * group is the exception, since midiGroup() generates most of its entries from number runs.
 * PopMenuWheelDes shows the tree and folds a dismissed menu into a number that no entry uses.
 */
#include "params/labels/menus/controller_destination_menu.h"

#include <string>
#include <string_view>

namespace Setup_Module {

namespace {

struct Entry {
    std::string_view text;
    int number;
};

// Off is -1 because 0 is a real destination here, "Bank MSB 0" in the MIDI group.
constexpr Entry kTopEntries[] = {
    {"OFF", -1},   {"Start", 142},     {"Stop", 143},  {"Continue", 144},  {"Tempo", 133},
    {"Tap Tempo", 168}, {"Panic", 161}, {"Solo Zone", 162}, {"Mute Zone", 149}, {"QH7 Mutes", 169},
};

constexpr Entry kControllers[] = {
    {"Mod Wheel", 1},      {"Breath", 2},       {"Foot", 4},          {"Port Time", 5},
    {"Data", 6},           {"Volume", 7},       {"Balance", 8},       {"Pan", 10},
    {"Expression", 11},    {"Sustain", 64},     {"Sos Pedal", 66},    {"Soft Pedal", 67},
    {"Legato Switch", 68}, {"Frez Pedal", 69},  {"Portamento", 84},   {"GM Reverb", 91},
    {"GM Chorus", 93},     {"Pressure", 132},   {"Control A", 16},    {"Control B", 17},
    {"Control C", 18},     {"Control D", 19},   {"Sound OFF", 120},   {"Rst Cntrs", 121},
    {"Local", 122},        {"Notes OFF", 123},  {"Poly", 124},        {"Omni", 125},
    {"Mono ON", 126},      {"Mono OFF", 127},
};

constexpr Entry kPitch[] = {
    {"Pitch", 128}, {"Pitch Rev", 129}, {"Pitch Up", 130}, {"Pitch Down", 131}, {"Transp Up", 145}, {"Transp Down", 146},
};

// The MIDI group's fixed head; the numbered controllers follow (kMidiRuns).
constexpr Entry kMidiHead[] = {{"Bank MSB 0", 0}, {"Bank LSB 32", 32}};

// The controller numbers the MIDI group offers as "MIDI n", as runs of first and last number.
struct Run {
    int first;
    int last;
};
// The gaps are mostly numbers that have a named entry elsewhere: {33, 63} ends before 64,
// "Sustain", and {70, 90} before 91, "GM Reverb". Naming another controller means splitting its
// run, or it shows twice.
constexpr Run kMidiRuns[] = {{3, 3}, {9, 9}, {12, 15}, {20, 31}, {33, 63}, {65, 65}, {70, 90}, {92, 92}, {95, 95}, {102, 119}};

constexpr Entry kArp[] = {
    {"Arp ON", 147},     {"Arp OFF", 148},    {"Arp Order", 150},  {"Arp Beats", 151},  {"Arp Shift", 152},
    {"-Arp Shift", 170}, {"Arp Limit", 153},  {"Arp Lmt Op", 154}, {"Arp Vel", 155},    {"Arp Dur", 156},
    {"Latch", 157},      {"Latch 2", 158},    {"Arp Gliss", 159},  {"Sus Latch", 160},  {"Shift Patt", 171},
    {"Shift Bank", 172}, {"Vel Patt", 173},   {"Vel Bank", 174},   {"Vel Fixed", 175},
};

constexpr Entry kRiff[] = {
    {"Riff ON", 163}, {"Riff OFF", 164}, {"Riff Duration", 165}, {"Riff Velocity", 166}, {"Riff Delay", 167},
};

constexpr Entry kData[] = {
    {"Data Incr", 96},      {"Data Decr", 97},  {"NRegParL", 98},           {"NRegParM", 99},
    {"RegParL", 100},       {"RegParM", 101},   {"Shift Key Num", 176},     {"Shift Key", 177},
    {"Shift Key Num+Vel", 178}, {"Key Num", 134}, {"Key Vel", 135},
};

constexpr Entry kProgramChange[] = {{"Prog Incr", 136}, {"Prog Decr", 137}, {"Prog Goto", 138}};
constexpr Entry kSetupChange[] = {{"Setup Incr", 139}, {"Setup Decr", 140}, {"Setup GoTo", 141}};

// Taking the array by reference lets the compiler deduce N, so a row added to a table reaches the
// menu with no count to update.
template <std::size_t N>
std::vector<platform::MenuItem> items(const Entry (&entries)[N]) {
    std::vector<platform::MenuItem> list;
    for (const Entry& e : entries) list.push_back({std::string(e.text), e.number});
    return list;
}

// The two bank entries come first, then the runs in ascending order, both ends included: {12, 15}
// adds "MIDI 12" to "MIDI 15" with tags 12 to 15.
std::vector<platform::MenuItem> midiGroup() {
    std::vector<platform::MenuItem> list = items(kMidiHead);
    for (const Run& run : kMidiRuns) {
        for (int n = run.first; n <= run.last; ++n) list.push_back({"MIDI " + std::to_string(n), n});
    }
    return list;
}

// Takes the entries by value and moves them into the head, so the temporary lists passed by
// WheelDestinationMenu are not copied again.
platform::MenuItem group(std::string_view title, std::vector<platform::MenuItem> entries) {
    platform::MenuItem head{std::string(title)};
    head.submenu = std::move(entries);
    return head;
}

}  // namespace

std::vector<platform::MenuItem> WheelDestinationMenu() {
    std::vector<platform::MenuItem> menu = items(kTopEntries);
    menu.push_back(group("CONTROLLERS", items(kControllers)));
    menu.push_back(group("PITCH", items(kPitch)));
    menu.push_back(group("MIDI", midiGroup()));
    menu.push_back(group("ARP", items(kArp)));
    menu.push_back(group("RIFF", items(kRiff)));
    menu.push_back(group("DATA", items(kData)));
    menu.push_back(group("PROGRAM CHANGE", items(kProgramChange)));
    menu.push_back(group("SETUP CHANGE", items(kSetupChange)));
    return menu;
}

int PopMenuWheelDes(int /*x*/, int /*y*/) {
    // An empty answer becomes 999, which lies outside the tags -1 to 178. Callers must test for it
    // before using the result as a destination; neither 0 nor -1 can serve as that test, both
    // being choices.
    return platform::dialogs().popupMenu(WheelDestinationMenu()).value_or(kNothingChosen);
}

}  // namespace Setup_Module
