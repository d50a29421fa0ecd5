/*
 * Cuts the effect name text into entries keyed by id and answers lookups by id from that table.
 * The lookups go through effectNameTable(), which parses on first use and again once the resource
 * generation differs from the one it noted. The table lives in the model's shared state, so a
 * reference into it must not be kept across a new cut, an install or a reset.
 */
#include "model/objects/effect_names/effect_names.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "model/core/resource_texts.h"
#include "model/objects/effect_names/effect_names_state.h"
#include "model/parameters/effect_parameter_description.h"

namespace FX_Module {

namespace {

constexpr std::size_t kIdDigits = 5;
constexpr std::size_t kName = 5;             // 0-based starts and lengths of the fields
constexpr std::size_t kEffectNameLength = 20;
constexpr std::size_t kCount = 26;
constexpr std::size_t kOffset = 28;
constexpr std::size_t kNumberLength = 2;
constexpr std::size_t kCategory = 30;
constexpr std::size_t kCategoryLength = 4;
constexpr double kCategoryNone = 5;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int leadingNumber(std::string_view field) { return static_cast<int>(DecimalText::leadingNumber(field)); }

EffectNameEntry readEntry(std::string_view bytes) {
    EffectNameEntry entry;
    // The caller must have checked that these five bytes are digits, since stoll throws on text
    // with no number; "00012" gives id 12.
    entry.id = std::stoll(std::string(bytes.substr(0, kIdDigits)));
    entry.text = std::string(bytes);
    entry.name = std::string(bytes.substr(kName, kEffectNameLength));
    entry.parameterCount = leadingNumber(bytes.substr(kCount, kNumberLength));
    entry.parameterOffset = leadingNumber(bytes.substr(kOffset, kNumberLength));
    entry.category = std::string(bytes.substr(kCategory, kCategoryLength));
    return entry;
}

EffectNameState& nameState() { return effectNamesState().EffectNames; }

}  // namespace

const EffectNameTable& effectNameTable() {
    EffectNameState& s = nameState();
    // Tested before the generation, so that a reset of the resource texts does not displace an
    // installed table.
    if (s.installed) return s.names;
    if (!s.cut || s.generation != Resource_Texts::generation()) {
        s.names = parseEffectNames(Resource_Texts::FXAlgNameCDat());
        s.cut = true;
        s.generation = Resource_Texts::generation();
    }
    return s.names;
}

void installEffectNames(const std::string& nameTable) {
    EffectNameState& s = nameState();
    s.installed = true;
    s.cut = true;
    s.names = parseEffectNames(nameTable);
}

void resetEffectNames() { nameState() = EffectNameState(); }

EffectNameTable parseEffectNames(std::string_view text) {
    EffectNameTable table;
    // With 70 bytes, entries start at 0 and 34; at 68 the sum 102 exceeds 70 and the loop ends.
    for (std::size_t at = 0; at + kNameEntryLength <= text.size(); at += kNameEntryLength) {
        const std::string_view bytes = text.substr(at, kNameEntryLength);
        if (!allDigits(bytes.substr(0, kIdDigits))) continue;
        EffectNameEntry entry = readEntry(bytes);
        // Moving the entry leaves its integer id intact, so the key stays valid while the same
        // object is moved from.
        table.try_emplace(entry.id, std::move(entry));
    }
    return table;
}

std::string GETFXNAME(std::int64_t id) {
    const EffectNameTable& table = effectNameTable();
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second.text;
}

std::optional<EffectNameEntry> effectNameEntry(std::int64_t id) {
    const EffectNameTable& table = effectNameTable();
    const auto found = table.find(id);
    if (found == table.end()) return std::nullopt;
    // A copy, so the result outlives a later cut of the table.
    return found->second;
}

std::string boxCategory(std::string_view category) {
    if (DecimalText::leadingNumber(category) == kCategoryNone) return {};
    return std::string(category);
}

std::string categoryCaption(std::string_view category) {
    std::string caption = boxCategory(category);
    for (char& c : caption) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return caption;
}

int parametersInBox(const EffectNameEntry& entry, std::size_t boxLength) {
    if (entry.parameterCount < 0 || entry.parameterOffset < 0) return 0;
    const auto start = static_cast<std::size_t>(effect_parameters::boxParameterByte(entry.parameterOffset));
    // Must come before the subtraction below, which is unsigned and would wrap to a huge word
    // count.
    if (start >= boxLength) return 0;
    // The division drops a trailing odd byte: offset 3 starts at byte 12, so 21 bytes leave 9, or
    // 4 whole words, and a count of 6 is cut to 4.
    const std::size_t words = (boxLength - start) / 2;
    return static_cast<int>(std::min(words, static_cast<std::size_t>(entry.parameterCount)));
}

}  // namespace FX_Module
