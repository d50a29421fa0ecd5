#pragma once
// The effect algorithm name table ("FXAlgNameCDat.dat" in the resources folder): one 34-byte entry
// per effect algorithm, entries back to back from the first byte of the text.
//
// Entry (bytes counted from 1): 1-5 the algorithm id as five decimal digits; 6-25 the name; 26 not
// read; 27-28 the parameter count of a box that runs the algorithm; 29-30 the offset of the box's
// parameter values; 31-34 the category. Count and offset are read as the leading decimal number of
// their two characters, 0 when there is none.
//
// The table is cut on the 34-byte stride only: an entry whose first five bytes are not digits is
// skipped, a remainder shorter than 34 bytes at the end is not an entry, and the first entry of an id wins.
// Digits that happen to stand inside the fields of an entry are never taken for an id.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace FX_Module {

inline constexpr std::size_t kNameEntryLength = 34;

struct EffectNameEntry {
    std::int64_t id = 0;
    std::string text;           // the whole 34-byte entry, as GETFXNAME returns it
    std::string name;           // bytes 6-25 as stored
    int parameterCount = 0;     // bytes 27-28: the box's parameter count
    int parameterOffset = 0;    // bytes 29-30: the box's parameters start at byte 6 + 2 x offset
    std::string category;       // bytes 31-34 as stored
};

using EffectNameTable = std::map<std::int64_t, EffectNameEntry>;

// The name table in use, kept in the model's state (EditState::EffectNames). Taken from the
// resource text, it is cut once and again only after the resource texts were reset (they are then
// read again).
struct EffectNameState {
    bool installed = false;
    bool cut = false;
    int generation = 0;
    EffectNameTable names;
};

// The entries of a name table text, by id.
EffectNameTable parseEffectNames(std::string_view text);

// The name table in use (the resource text "FXAlgNameCDat.dat"), cut into entries.
const EffectNameTable& effectNameTable();
// Tests: use this text in place of the resource file until the next reset.
void installEffectNames(const std::string& nameTable);
// Back to the start-up state: the table comes from the resource text again (resetEditState does
// the same).
void resetEffectNames();

// The entry of algorithm `id` in the name table in use; the empty text when
// the table holds no entry of that id.
std::string GETFXNAME(std::int64_t id);
std::optional<EffectNameEntry> effectNameEntry(std::int64_t id);

// A category as a box keeps it: as stored, and empty when its text reads as the number 5.
std::string boxCategory(std::string_view category);
// A category as the chain map and the preset buttons show it: the box's category upper-cased.
std::string categoryCaption(std::string_view category);

// How many of the entry's parameter words lie wholly inside box data of `boxLength` bytes: the
// parameter count, cut where the words from byte 6 + 2 x offset (counting from 0) reach the end.
// A negative count or offset gives 0.
int parametersInBox(const EffectNameEntry& entry, std::size_t boxLength);

}  // namespace FX_Module
