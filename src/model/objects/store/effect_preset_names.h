#pragma once
// Names of the effect presets held in the main object store.

#include <string>

namespace FXPresetNamesModule {

// The name of the stored effect preset with that id in the main store; the empty text when there
// is no store, the id lies outside its presets, or the preset is empty.
std::string FXPresetName(int id);

}  // namespace FXPresetNamesModule
