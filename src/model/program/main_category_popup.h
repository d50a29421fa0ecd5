#pragma once
// The pop-up chooser of a program's main category: one item per named main category, from number
// 0 up to the first number the table leaves empty, each tagged with its number ("-----------" is
// 0, "Sound FX" 20). The menu is built for each call and shown through the platform's dialogs at
// the pointer. The answer is the chosen number, or nothing when the menu is dismissed.

#include <optional>

namespace Program_Banks_Module {

std::optional<int> PopProgramCatMain();

}  // namespace Program_Banks_Module
