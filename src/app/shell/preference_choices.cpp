/*
 * Translates between the stored preference numbers and what the controls show. Event_Activate
 * reads the arrays, and the two change handlers write through PreferenceSettings with the reverse
 * mapping, so both directions must be changed together.
 */
#include "app/shell/preference_choices.h"

#include "editing/preferences/preference_settings.h"
#include "model/objects/edit_state.h"

namespace PrefWin {

namespace {

const std::array<std::vector<std::string>, 3> kChoices = {{
    {"Scroll Down to Increase values", "Scroll Up to Increase values"},
    {"1", "2", "3", "4", "5"},
    {"Vertical", "Circular"},
}};

// A stored index outside its list selects nothing rather than a wrong entry.
int entryOf(int stored, int index) {
    // List 1 has five entries: a stored 4 selects "5", while a stored 5 gives -1.
    const int count = static_cast<int>(kChoices[static_cast<std::size_t>(index)].size());
    return stored >= 0 && stored < count ? stored : -1;
}

}  // namespace

const std::vector<std::string>& ECcom_Choices(int index) { return kChoices.at(static_cast<std::size_t>(index)); }

Shown Event_Activate() {
    const auto& control = editState().Pref_Control;
    const auto& startUp = editState().Pref_StartUp;
    Shown shown;
    // The wheel direction is stored as 1 or -1, not as an entry: 1 shows entry 0, and any other
    // value shows entry 1.
    shown.ECcom[0] = control[0] == 1 ? 0 : 1;
    shown.ECcom[1] = entryOf(control[1], 1);
    shown.ECcom[2] = entryOf(control[2], 2);
    shown.SUBox[1] = startUp[1] != 0;
    shown.SUBox[2] = startUp[2] < 1;  // "Prompt on exit" is stored inverted
    return shown;
}

void ECcom_Change(int index, int selection) {
    // The index is checked before ECcom_Choices is called, since its at() throws for an index
    // outside the three lists.
    if (selection < 0 || index < 0 || index > 2) return;
    if (selection >= static_cast<int>(ECcom_Choices(index).size())) return;
    PreferenceSettings::SetControlPreference(index, index == 0 ? (selection == 0 ? 1 : -1) : selection);
}

void SUBox_Action(int index, bool checked) {
    if (index == 1) PreferenceSettings::SetStartUpPreference(1, checked ? 1 : 0);
    // Stores the inverse: checked writes 0, which Event_Activate shows as checked again because 0
    // is below 1.
    if (index == 2) PreferenceSettings::SetStartUpPreference(2, checked ? 0 : 1);
}

}  // namespace PrefWin
