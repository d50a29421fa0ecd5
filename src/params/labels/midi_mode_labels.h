#pragma once
// The value texts of the master MIDI and Master page settings, chosen by the formatter code of the
// parameter's descriptor, and the value menu of such a parameter.
//
// A code the table does not list writes the value in decimal; a value that a listed code does not
// name gives the empty text. Codes 200 and 220 name a stored setup or song of the main object
// store; an id outside the store's cells (or no store at all) reads as an object without a name.

#include <cstdint>
#include <optional>
#include <string>

namespace ZR5_MIDI_MODE_Module {

std::string Let_MIDI_Label(std::int64_t code, std::int64_t value);

// Offers, in ascending order, every value from `first` to `last` whose text under `code` is not
// empty, each tagged with its value, and waits for the choice. The menu opens at the pointer, where
// the caller's position (x, y) was taken. Nothing when the menu is closed without a choice; an
// empty menu is shown too.
std::optional<int> PopUPMidModes(int code, int first, int last, int x, int y);

}  // namespace ZR5_MIDI_MODE_Module
