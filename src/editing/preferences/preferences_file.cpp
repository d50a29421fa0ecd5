/*
 * Reads the preferences text into the settings and writes it back, both driven by the table from
 * PreferenceLines::lines(). An entry's position in the table is its line number in the file, and
 * its kind decides how applyLine reads the line and how lineText writes it. The entries point at
 * the settings themselves, so applying a line changes the setting at once. A failed read sets a
 * flag in editingState() that stops a later write, so reading has to come first.
 */
#include "editing/preferences/preferences_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/preferences/preferences_lines.h"
#include "files/records/text_lines.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"

namespace MacModule {

namespace {

namespace fs = std::filesystem;
using PreferenceLines::Line;
using PreferenceLines::LineKind;

bool& fileUnreadable() { return editingState().preferencesUnreadable; }

// Just one letter matches: "r" and "R" both pass for 'R', "RW" and an empty mode do not. The cast
// matters because toupper is undefined for negative char values.
bool isMode(const std::string& mode, char letter) {
    return mode.size() == 1 && std::toupper(static_cast<unsigned char>(mode[0])) == letter;
}

// The integer at the start of the text: blanks, an optional sign, digits with an optional
// fraction, which is cut off toward zero. Nothing when the text does not begin with a number.
// Values far outside the int range saturate, so they stay out of range.
std::optional<long long> leadingInteger(std::string_view text) {
    // Far beyond the int range, yet small enough that ten times it plus a digit still fits a long
    // long, so the loop below cannot overflow.
    constexpr long long kSaturated = 1LL << 40;
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
    const auto isDigit = [&](std::size_t k) {
        return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    // Text such as ".5" has no digit before the point but still counts as a number and gives 0; a
    // lone "." or "-" gives nothing. "-3.7" gives -3, because the loop stops at the point.
    const bool fractionOnly = i < text.size() && text[i] == '.' && isDigit(i + 1);
    if (!isDigit(i) && !fractionOnly) return std::nullopt;
    long long value = 0;
    for (; isDigit(i); ++i) value = std::min(value * 10 + (text[i] - '0'), kSaturated);
    return negative ? -value : value;
}

// One line of the file: a line break inside a text would shift every later line.
std::string oneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// Applies one line; false when it held a value that cannot be used.
bool applyLine(const Line& line, const std::optional<std::string>& text) {
    const bool blank = !text || text->find_first_not_of(" \t") == std::string::npos;
    const std::optional<long long> value = text ? leadingInteger(*text) : std::nullopt;
    switch (line.kind) {
        case LineKind::Empty:
        case LineKind::Zero:
        case LineKind::Carried:  // the reader has put it into sss already
            return true;
        case LineKind::Text:
            *line.text = text.value_or(std::string());
            return true;
        case LineKind::TextKept:
            if (!blank) *line.text = *text;
            return true;
        // With a range of 0 to 15, "7" is stored, while "16" gives the start value and is
        // reported. A blank or absent line gives the start value without a report.
        case LineKind::Number:
            *line.number = value && line.valid(*value) ? static_cast<int>(*value) : line.startValue;
            return blank || (value && line.valid(*value));
        // An unusable value leaves the setting as it is. With a range of 1 to 2048, "512" is
        // stored, "0" is passed over silently, and "4096" is not stored but reported.
        case LineKind::Guarded:
            if (value && line.valid(*value)) *line.number = static_cast<int>(*value);
            return !value || *value <= 0 || line.valid(*value);  // 0 and no number are the usual "keep"
        // A line can only switch speech on; 0 or no number leaves the flag alone.
        case LineKind::Speech:
            if (value && *value > 0) *line.flag = true;
            return true;
        // 2 sets the flag and other nonzero numbers clear it. 0 or no number keeps it, which is
        // why lineText writes 1 for off.
        case LineKind::Expansion:
            if (value && *value != 0) *line.flag = *value == 2;
            return true;
    }
    return true;
}

// Counterpart of applyLine: what a kind writes here must be readable there. Entries without
// content still give a text, and so a line of their own, since a dropped line would shift the
// settings after it.
std::string lineText(const Line& line) {
    switch (line.kind) {
        case LineKind::Empty:
            return {};
        case LineKind::Zero:
            return "0";
        case LineKind::Carried:
        case LineKind::Text:
        case LineKind::TextKept:
            return oneLine(*line.text);
        case LineKind::Number:
        case LineKind::Guarded:
            return std::to_string(*line.number);
        case LineKind::Speech:
            return *line.flag ? "1" : "0";
        case LineKind::Expansion:
            return *line.flag ? "2" : "1";
    }
    return {};
}

std::string unusableMessage(const std::vector<int>& lineNumbers) {
    std::string list;
    for (const int number : lineNumbers) list += (list.empty() ? "" : ", ") + std::to_string(number + 1);
    return "The preferences file \"" + preferencesFile().string() + "\" holds values that cannot be used (line" +
           (lineNumbers.size() > 1 ? "s " : " ") + list + "). These settings start from their defaults.";
}

std::string readPreferences() {
    const fs::path file = preferencesFile();
    platform::removeLeftoverTemporaries(file);  // what a save cut short left beside it
    std::error_code error;
    // Only a clear "not there" is a first run. When the check itself fails, the read below is
    // tried, and its failure protects the file from being written over.
    if (!fs::exists(file, error) && !error) return {};  // first run
    const std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes) {
        fileUnreadable() = true;
        return "The preferences file \"" + file.string() +
               "\" could not be read. The preferences start from their defaults, and the file is left as it is.";
    }
    // Carried entries are written back from sss, so it must hold the file's lines before the table
    // is applied. Clearing it first leaves no old text behind a short file, and the copy relies on
    // split being limited to its size.
    editState().sss.fill(std::string());
    const std::vector<std::string> read = TextLines::split(*bytes, editState().sss.size());
    std::copy(read.begin(), read.end(), editState().sss.begin());

    std::vector<int> unusable;
    const std::vector<Line>& lines = PreferenceLines::lines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // An absent line becomes nullopt and an empty one an empty text, which applyLine both
        // treats as blank.
        const std::optional<std::string> text = n < read.size() ? std::optional(read[n]) : std::nullopt;
        if (!applyLine(lines[n], text)) unusable.push_back(static_cast<int>(n));
    }
    return unusable.empty() ? std::string() : unusableMessage(unusable);
}

std::string writePreferences() {
    if (fileUnreadable()) return {};  // told at start; what the file holds is kept
    std::string text;
    for (const Line& line : PreferenceLines::lines()) text += lineText(line) + "\n";
    const fs::path file = preferencesFile();
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(file.parent_path(), error);
    if (error) {
        return "Cannot create the preferences folder \"" + file.parent_path().string() + "\": " + error.message();
    }
    return platform::writeFileAtomic(file, text);
}

}  // namespace

fs::path preferencesFile() { return platform::preferencesFolder() / INI_FILE; }

std::string ReadWriteIni(const std::string& mode) {
    if (isMode(mode, 'R')) return readPreferences();
    if (isMode(mode, 'W')) return writePreferences();
    return {};
}


}  // namespace MacModule
