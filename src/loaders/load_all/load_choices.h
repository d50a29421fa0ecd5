#pragma once
// The answers of the loaders' load dialogs, the look of their status line and the tags of the
// option menus, shared by the object loader and the arrangement loader.

namespace LoadChoices {

// How the objects of a file are loaded: not at all, to the ids chosen, or to the ids they had.
inline constexpr int kCancel = 0;
inline constexpr int kCustom = 1;
inline constexpr int kOriginal = 3;

// The point size of the status line of the load dialogs.
inline constexpr int kStatOPoints = 11;

// The option menu of a loader's object list.
enum OptionTag : int { kClearNewIds = 1, kAssignEmpty = 3, kSelectAll = 4, kDeselectAll = 5 };

}  // namespace LoadChoices
