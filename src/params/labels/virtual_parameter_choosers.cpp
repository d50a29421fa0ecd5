/*
 * Builds the menus for choosing controller numbers, control numbers and subsystems, and pops them
 * up. Callers pass the numbers already taken, and the builders leave those out, so an offered
 * number is a free one. Building is kept apart from popping: each Pop function passes a freshly
 * built menu to one shared helper, which turns a dismissal into kNothingChosen.
 */
#include "params/labels/virtual_parameter_choosers.h"

#include <algorithm>
#include <optional>
#include <iterator>
#include <string>
#include <utility>

namespace VP_Module {

namespace {

using platform::MenuItem;

// Number 0 is outside the range, so it is not offered as a controller.
constexpr int kFirstNumber = 1;
constexpr int kLastNumber = 127;

// A plain linear search, so the list of used numbers needs no order and may hold duplicates; an
// empty list makes every number free.
bool isFree(std::span<const int> used, int n) { return std::find(used.begin(), used.end(), n) == used.end(); }

// The first and last number of each range head of the numbered menus.
struct Range {
    int first;
    int last;
};

// The ranges must join without gaps or overlaps, so that each free number from 1 to 127 has
// exactly one place. The first head holds at most nine numbers and the last at most eight.
constexpr Range kRanges[] = {{1, 9},    {10, 19},   {20, 29},   {30, 39},   {40, 49},   {50, 59},  {60, 69},
                             {70, 79},  {80, 89},   {90, 99},   {100, 109}, {110, 119}, {120, 127}};

// A sub-menu head: it carries the tag of nothing chosen, so that a head left empty (whose item the
// menu shows as a plain one) answers nothing.
MenuItem head(std::string caption) { return {std::move(caption), kNothingChosen}; }

MenuItem item(std::string caption, int tag) { return {std::move(caption), tag}; }

// Title, separator and the thirteen heads holding the free numbers captioned prefix + number.
std::vector<MenuItem> numberedMenu(const char* title, const char* prefix, std::span<const int> used) {
    // The title and the separator carry the tag of nothing chosen, so neither can be taken for a
    // number.
    std::vector<MenuItem> menu{item(title, kNothingChosen), item("-", kNothingChosen)};
    for (const Range& r : kRanges) {
        MenuItem h = head(std::to_string(r.first) + " - " + std::to_string(r.last));
        for (int n = r.first; n <= r.last; ++n) {
            // Used numbers are skipped but the head stays. With 12 in use, "10 - 19" holds nine
            // items; with all ten in use it is still there, empty.
            if (isFree(used, n)) h.submenu.push_back(item(prefix + std::to_string(n), n));
        }
        menu.push_back(std::move(h));
    }
    return menu;
}

struct Named {
    const char* caption;
    int control;
};

// The controller numbers are not consecutive, so each slider states its own instead of having it
// counted from its letter.
constexpr Named kSliders[] = {{"Slider A", 6},  {"Slider B", 13}, {"Slider C", 22},
                              {"Slider D", 23}, {"Slider E", 24}, {"Slider F", 25},
                              {"Slider G", 26}, {"Slider H", 27}, {"Slider I", 28}};
constexpr Named kOtherNamed[] = {{"Modwheel", 1}, {"Breath", 2}, {"Switch", 29}, {"Switch Pedal", 64}};

// Asks only whether a number has a caption of its own, whether or not it is in use. That keeps a
// named controller out of the general list even when its named item is missing because it is
// taken.
bool isNamed(int n) {
    const auto named = [n](const Named& c) { return c.control == n; };
    return std::any_of(std::begin(kSliders), std::end(kSliders), named) ||
           std::any_of(std::begin(kOtherNamed), std::end(kOtherNamed), named);
}

void addFree(std::vector<MenuItem>& items, std::span<const Named> controls, std::span<const int> used) {
    for (const Named& c : controls) {
        if (isFree(used, c.control)) items.push_back(item(c.caption, c.control));
    }
}

// The order gives the tags, counted from one: "Synth" is 1, "Prg Insert" is 4 and "Layer Insert 8"
// is 12.
constexpr const char* kSubsystems[] = {"Synth",          "Aux 1",          "Aux 2",          "Prg Insert",
                                       "Layer Insert 1", "Layer Insert 2", "Layer Insert 3", "Layer Insert 4",
                                       "Layer Insert 5", "Layer Insert 6", "Layer Insert 7", "Layer Insert 8"};

int pop(const std::vector<MenuItem>& menu) { return platform::dialogs().popupMenu(menu).value_or(kNothingChosen); }

}  // namespace

bool NotAlreadyExist_MidiC_VP(std::span<const int> controllers, int n) { return isFree(controllers, n); }
bool NotAlreadyExist_CntrID_VP(std::span<const int> controlIds, int n) { return isFree(controlIds, n); }
bool NotAlreadyExist_Cntr_IP(std::span<const int> pageControls, int n) { return isFree(pageControls, n); }

std::vector<MenuItem> MidiCCMenu(std::span<const int> controllers) {
    return numberedMenu("MIDII CC#", "CC# ", controllers);
}

std::vector<MenuItem> ControlIDMenu(std::span<const int> controlIds) {
    return numberedMenu("Control In", "Control ", controlIds);
}

std::vector<MenuItem> InfoPageControlMenu(std::span<const int> pageControls) {
    // The description page is offered without a check against the used numbers, so it can be
    // chosen repeatedly.
    std::vector<MenuItem> menu{item("Description", kDescriptionPage)};
    MenuItem sliders = head("SLIDER CONTROLS");
    addFree(sliders.submenu, kSliders, pageControls);
    menu.push_back(std::move(sliders));
    addFree(menu, kOtherNamed, pageControls);
    MenuItem controllers = head("CONTROLLERS");
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
        // With 6 and 7 both free, 7 appears here as "CC# 7", while 6 appears only as "Slider A" in
        // the slider sub-menu.
        if (!isNamed(n) && isFree(pageControls, n)) controllers.submenu.push_back(item("CC# " + std::to_string(n), n));
    }
    menu.push_back(std::move(controllers));
    return menu;
}

std::vector<MenuItem> SubsystemMenu() {
    std::vector<MenuItem> menu;
    int n = 1;
    for (const char* name : kSubsystems) menu.push_back(item(name, n++));
    return menu;
}

int Pop_MidiCC_VP(std::span<const int> controllers) { return pop(MidiCCMenu(controllers)); }
int Pop_ControlID_VP(std::span<const int> controlIds) { return pop(ControlIDMenu(controlIds)); }
int Pop_Add_Parameter(std::span<const int> controlIds) { return Pop_ControlID_VP(controlIds); }
int Pop_Control_IP(std::span<const int> pageControls) { return pop(InfoPageControlMenu(pageControls)); }
int Pop_Add_Parameter_Type() { return pop(SubsystemMenu()); }

}  // namespace VP_Module
