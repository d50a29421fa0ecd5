/*
 * Finds a preset's effect by the two-byte code in its DATA, fetches that effect's names entry and
 * cuts the name or the category out of it.
 */
#include "model/objects/store/small_objects_fx_preset.h"

#include "model/objects/effect_names/effect_names.h"

namespace {

constexpr std::size_t kCodeHigh = 22;
constexpr std::size_t kCodeLow = 23;

// Bytes [from, from + length) of the text, 0-based, fewer where it ends first.
std::string field(const std::string& text, std::size_t from, std::size_t length) {
    // substr throws when from lies beyond the end, so a short entry gives the empty text here.
    return from < text.size() ? text.substr(from, length) : std::string();
}

}  // namespace

bool ObjFXPresetClass::effectEntry(std::string& entry) const {
    if (DATA.size() <= kCodeLow) return false;
    // Bytes 1 and 4 give 1 * 256 + 4 = 260.
    entry = FX_Module::GETFXNAME(DATA.u8(kCodeHigh) * 256 + DATA.u8(kCodeLow));
    return true;
}

std::string ObjFXPresetClass::AlgName() const {
    std::string entry;
    if (!effectEntry(entry)) return {};
    return field(entry, 1, 21);
}

std::string ObjFXPresetClass::AlgType() const {
    std::string entry;
    if (!effectEntry(entry)) return {};
    return FX_Module::categoryCaption(field(entry, 30, 4));
}
