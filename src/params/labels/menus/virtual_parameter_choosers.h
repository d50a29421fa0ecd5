#pragma once
// The pop-up choosers of a channel's info pages and virtual parameter table: the MIDI controller or
// the control id of a table entry, the control of an info page, and the subsystem of an entry. Each
// menu offers only numbers that no entry (or page) uses yet; it is built anew on every call from
// the numbers in use at that moment. A chooser answers the number chosen, or kNothingChosen when
// the menu is dismissed or its title (or an empty range) is chosen.

#include <span>
#include <vector>

#include "params/labels/menus/value_menus.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/dialogs/dialogs.h"

namespace VP_Module {

// The tag of a title item and the answer when nothing is chosen.
using ValueMenus::kNothingChosen;

// The description page: the info page that belongs to no physical control.
inline constexpr int kDescriptionPage = 128;

// True when no number of `used` is n (the controllers, control ids or page controls of every entry
// or page, the one being edited included).
bool NotAlreadyExist_MidiC_VP(std::span<const int> controllers, int n);
bool NotAlreadyExist_CntrID_VP(std::span<const int> controlIds, int n);
bool NotAlreadyExist_Cntr_IP(std::span<const int> pageControls, int n);

// The menus as data. The numbered menus: a title, a separator and thirteen range heads ("1 - 9",
// "10 - 19", ... "120 - 127"), each head holding the free numbers of its range; a head whose numbers
// are all taken is still there, and choosing it counts as nothing chosen.
std::vector<platform::MenuItem> MidiCCMenu(std::span<const int> controllers);
std::vector<platform::MenuItem> ControlIDMenu(std::span<const int> controlIds);
// "Description", the free sliders under "SLIDER CONTROLS", the free named controls, and the other
// free controllers under "CONTROLLERS".
std::vector<platform::MenuItem> InfoPageControlMenu(std::span<const int> pageControls);
// The subsystems 1..12 by name.
std::vector<platform::MenuItem> SubsystemMenu();

// The choosers: pop the menu up at the mouse and answer the tag chosen, or kNothingChosen.
int Pop_MidiCC_VP(std::span<const int> controllers);
int Pop_ControlID_VP(std::span<const int> controlIds);
int Pop_Add_Parameter(std::span<const int> controlIds);  // the same as Pop_ControlID_VP
int Pop_Control_IP(std::span<const int> pageControls);
int Pop_Add_Parameter_Type();

// The numbers in use in a channel's holder: the controllers and control ids of its table entries
// and the controls of its info pages.
std::span<const int> usedControllers(const VPTClass& holder);
std::span<const int> usedControlIds(const VPTClass& holder);
std::span<const int> usedPageControls(const VPTClass& holder);

// The choosers over a channel's holder (which they never change).
int Pop_MidiCC_VP(const VPTClass& holder);
int Pop_ControlID_VP(const VPTClass& holder);
int Pop_Add_Parameter(const VPTClass& holder);
int Pop_Control_IP(const VPTClass& holder);

}  // namespace VP_Module
