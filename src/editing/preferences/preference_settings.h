#pragma once
// The preferences a window changes while the program runs (written to the preferences file at the
// end): an element of the control preferences, the opacity of a window, and whether the program
// speaks.

namespace PreferenceSettings {

// Element `element` of the control preferences takes `value`.
void SetControlPreference(int element, int value);
// Element `element` of the start-up preferences takes `value`.
void SetStartUpPreference(int element, int value);
// Window `index` of the opacity list takes `percent`.
void SetOpacity(int index, int percent);
// Speech on becomes off and off on; answers the new state.
bool ToggleSpeech();

}  // namespace PreferenceSettings
