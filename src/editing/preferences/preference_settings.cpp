/*
 * Sets single values in the shared editState(). Elements and values are taken unchecked, so the
 * caller must pass an element inside the array: a negative one becomes a huge index in the cast.
 */
#include "editing/preferences/preference_settings.h"

#include <cstddef>

#include "model/objects/edit_state.h"

namespace PreferenceSettings {

void SetControlPreference(int element, int value) { editState().Pref_Control[static_cast<std::size_t>(element)] = value; }

void SetStartUpPreference(int element, int value) { editState().Pref_StartUp[static_cast<std::size_t>(element)] = value; }

void SetOpacity(int index, int percent) { editState().TransPar[static_cast<std::size_t>(index)] = percent; }

bool ToggleSpeech() {
    editState().SpeachON = !editState().SpeachON;
    return editState().SpeachON;
}

}  // namespace PreferenceSettings
