/*
 * Builds the choosers' menus from the numbers already taken and answers the tag picked. Each
 * chooser has two forms: the one taking a VPTClass extracts the used numbers as a span and calls
 * the one taking a span, which builds the menu and passes it to pop(). The two numbered menus
 * share numberedMenu and differ in title and caption prefix, while the info-page menu sorts its
 * controls into sliders, other named controls and the rest. SubsystemMenu alone takes no used
 * numbers.
 */
#include "params/labels/menus/virtual_parameter_choosers.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace VP_Module {

namespace {

using platform::MenuItem;

constexpr int kFirstNumber = 1;
// These two bounds limit the "CONTROLLERS" loop of the info-page menu; the numbered menus take
// their limits from kRanges instead, so a changed limit has to be made in both places.
constexpr int kLastNumber = 127;

// The first and last number of each range head of the numbered menus.
struct Range {
    int first;
    int last;
};

// The rows join without gap or overlap from 1 to 127. A number outside every row would never be
// offered, and one in two rows would be offered twice.
constexpr Range kRanges[] = {{1, 9},    {10, 19},   {20, 29},   {30, 39},   {40, 49},   {50, 59},  {60, 69},
                             {70, 79},  {80, 89},   {90, 99},   {100, 109}, {110, 119}, {120, 127}};

// A sub-menu head: it carries the tag of nothing chosen, so that a head left empty (whose item the
// menu shows as a plain one) answers nothing.
MenuItem head(std::string caption) { return {std::move(caption), kNothingChosen}; }

MenuItem item(std::string caption, int tag) { return {std::move(caption), tag}; }

// Title, separator and the thirteen heads holding the free numbers captioned prefix + number.
std::vector<MenuItem> numberedMenu(const char* title, const char* prefix, std::span<const int> used) {
    std::vector<MenuItem> menu{item(title, kNothingChosen), item("-", kNothingChosen)};
    for (const Range& r : kRanges) {
        MenuItem h = head(std::to_string(r.first) + " - " + std::to_string(r.last));
        for (int n = r.first; n <= r.last; ++n) {
            // The tag is the bare number and the prefix is only shown: with 5 in use, the head "1
            // - 9" holds eight entries, tagged 1 to 4 and 6 to 9.
            if (NumberIsFree(used, n)) h.submenu.push_back(item(prefix + std::to_string(n), n));
        }
        menu.push_back(std::move(h));
    }
    return menu;
}

// The named controls in the order the info-page menu offers them: the sliders A..I, then the mod
// wheel, breath, switch and switch pedal. Their captions are the controls' descriptions.
constexpr int kSliders[] = {6, 13, 22, 23, 24, 25, 26, 27, 28};
constexpr int kOtherNamed[] = {1, 2, 29, 64};

constexpr int kFirstSubsystem = 1;  // 0, the global subsystem, is never offered
constexpr int kLastSubsystem = 12;

// Keeps the thirteen controls listed above out of "CONTROLLERS", so that none shows twice: 64 is
// offered in the root, 65 under that head. A control added to either list leaves "CONTROLLERS" by
// itself.
bool isNamed(int n) {
    return std::find(std::begin(kSliders), std::end(kSliders), n) != std::end(kSliders) ||
           std::find(std::begin(kOtherNamed), std::end(kOtherNamed), n) != std::end(kOtherNamed);
}

// Keeps the order of `controls`, not numeric order, and skips the numbers in use.
void addFree(std::vector<MenuItem>& items, std::span<const int> controls, std::span<const int> used) {
    for (const int c : controls) {
        if (NumberIsFree(used, c)) items.push_back(item(VPTClass::Description_Control(c), c));
    }
}

// Dismissing the menu and choosing an item tagged kNothingChosen give the same 999, so callers
// have one case to test.
int pop(const std::vector<MenuItem>& menu) {
    return platform::dialogs().popupMenu(menu).value_or(kNothingChosen);
}

}  // namespace

bool NotAlreadyExist_MidiC_VP(std::span<const int> controllers, int n) { return NumberIsFree(controllers, n); }
bool NotAlreadyExist_CntrID_VP(std::span<const int> controlIds, int n) { return NumberIsFree(controlIds, n); }
bool NotAlreadyExist_Cntr_IP(std::span<const int> pageControls, int n) { return NumberIsFree(pageControls, n); }

std::vector<MenuItem> MidiCCMenu(std::span<const int> controllers) {
    return numberedMenu("MIDII CC#", "CC# ", controllers);
}

std::vector<MenuItem> ControlIDMenu(std::span<const int> controlIds) {
    return numberedMenu("Control In", "Control ", controlIds);
}

std::vector<MenuItem> InfoPageControlMenu(std::span<const int> pageControls) {
    // Its tag, 128, lies just past kLastNumber, so it cannot coincide with a control's tag.
    std::vector<MenuItem> menu{item("Description", kDescriptionPage)};
    MenuItem sliders = head("SLIDER CONTROLS");
    addFree(sliders.submenu, kSliders, pageControls);
    menu.push_back(std::move(sliders));
    addFree(menu, kOtherNamed, pageControls);
    MenuItem controllers = head("CONTROLLERS");
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
        // Named controls are left out even when in use; otherwise a taken slider would have to be
        // excluded by the second test alone.
        if (!isNamed(n) && NumberIsFree(pageControls, n)) {
            controllers.submenu.push_back(item(VPTClass::Description_Control(n), n));
        }
    }
    menu.push_back(std::move(controllers));
    return menu;
}

std::vector<MenuItem> SubsystemMenu() {
    std::vector<MenuItem> menu;
    for (int n = kFirstSubsystem; n <= kLastSubsystem; ++n) {
        menu.push_back(item(VPTClass::Description_SubSystem(n), n));
    }
    return menu;
}

int Pop_MidiCC_VP(std::span<const int> controllers) { return pop(MidiCCMenu(controllers)); }
int Pop_ControlID_VP(std::span<const int> controlIds) { return pop(ControlIDMenu(controlIds)); }
int Pop_Add_Parameter(std::span<const int> controlIds) { return Pop_ControlID_VP(controlIds); }
int Pop_Control_IP(std::span<const int> pageControls) { return pop(InfoPageControlMenu(pageControls)); }
int Pop_Add_Parameter_Type() { return pop(SubsystemMenu()); }

// This span and the next share Item_Count_VP, while the page controls have their own count,
// Item_Count_IP. A span owns no numbers, so take a new one for each menu rather than keeping it
// across edits of the holder.
std::span<const int> usedControllers(const VPTClass& holder) {
    return UsedCells(holder.vp_midi_cc, holder.Item_Count_VP);
}
std::span<const int> usedControlIds(const VPTClass& holder) {
    return UsedCells(holder.vp_control_id, holder.Item_Count_VP);
}
std::span<const int> usedPageControls(const VPTClass& holder) {
    return UsedCells(holder.ip_Cnt_No, holder.Item_Count_IP);
}

// The argument type selects the overload: the inner call passes a span and so reaches the form
// that builds the menu, not this one again.
int Pop_MidiCC_VP(const VPTClass& holder) { return Pop_MidiCC_VP(usedControllers(holder)); }
int Pop_ControlID_VP(const VPTClass& holder) { return Pop_ControlID_VP(usedControlIds(holder)); }
int Pop_Add_Parameter(const VPTClass& holder) { return Pop_Add_Parameter(usedControlIds(holder)); }
int Pop_Control_IP(const VPTClass& holder) { return Pop_Control_IP(usedPageControls(holder)); }

}  // namespace VP_Module
