#pragma once
// The value menu of a master parameter's control, as far as it opens a chooser: "Control Multi"
// (42) opens the setup chooser ("M"), "Default Sequence" (32) the song chooser ("MSTS"), through the
// SetupChoosers attached to the change hub, and "Intonation" (12) the intonation-table chooser
// through the PatternChoosers. The master editors call it on a press on a value field.

namespace New_MasterModule {

inline constexpr int kIntonation = 12;
inline constexpr int kDefaultSequence = 32;
inline constexpr int kControlMulti = 42;

// Whether the parameter has a chooser (and it was asked to open).
bool MST_ShowMenu(int parameter);

}  // namespace New_MasterModule
