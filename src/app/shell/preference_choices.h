#pragma once
// What the preferences window shows and stores, apart from its controls: the choices of its three
// lists, the entries and check states that activation shows from the preference arrays, and the
// values that a user's choice writes straight back into them. The arrays are saved with the
// preferences file at shut-down; nothing here saves.

#include <array>
#include <string>
#include <vector>

namespace PrefWin {

// The choices of the lists ECcom(0) to ECcom(2), in order.
const std::vector<std::string>& ECcom_Choices(int index);

// What activation shows: the entry each list selects (-1 selects none) and whether each check
// box is checked (SUBox(1) and SUBox(2); element 0 is unused).
struct Shown {
    std::array<int, 3> ECcom{};
    std::array<bool, 3> SUBox{};
};
Shown Event_Activate();

// The user chose entry `selection` of list `index`; no entry (below 0) stores nothing.
void ECcom_Change(int index, int selection);
// The user checked or unchecked box `index`.
void SUBox_Action(int index, bool checked);

}  // namespace PrefWin
