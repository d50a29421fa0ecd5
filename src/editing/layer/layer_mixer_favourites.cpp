/*
 * Keeps the list of favourite column sets of the layer mixer and moves it between memory and a
 * preferences file. Read turns the file's text into a list through Parse, which accepts decimal
 * lines and raw byte lines; Write puts the list back through Format, in decimal only. A file of
 * byte lines therefore becomes decimal at the next Write. Unusable lines are counted and reported,
 * and reading leaves the file's contents alone.
 */
#include "editing/layer/layer_mixer_favourites.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/data/folders.h"

namespace LayerMixerFavourites {
namespace {

constexpr char kSeparator = ',';

std::optional<int> number(std::string_view field) {
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // The whole field must be a number: "12x" stops before the end, an overflowing number sets ec,
    // and from_chars takes neither leading spaces nor a plus sign.
    if (field.empty() || ec != std::errc{} || ptr != end || value < 0 || value > kLastParameter) return std::nullopt;
    return value;
}

std::optional<Columns> decimalLine(std::string_view line) {
    Columns columns{};
    for (int k = 0; k < kColumns; ++k) {
        const std::size_t comma = line.find(kSeparator);
        const bool last = k == kColumns - 1;
        // A comma must follow each field but the last. "1,2,3,4" fails at the fourth field, which
        // lacks its comma, and "1,2,3,4,5,6" at the fifth, which still has one.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const auto value = number(line.substr(0, comma));
        if (!value) return std::nullopt;
        columns[static_cast<std::size_t>(k)] = *value;
        if (!last) line.remove_prefix(comma + 1);
    }
    return columns;
}

bool decimalText(std::string_view line) {
    return line.find_first_not_of("0123456789,") == std::string_view::npos;
}

// Five raw bytes, one parameter number each; a line of digits and commas only is decimal text.
std::optional<Columns> byteLine(std::string_view line) {
    // "1,2,3" is five characters long too; without the text test it would be taken as the
    // parameters 49, 44, 50, 44 and 51.
    if (line.size() != kColumns || decimalText(line)) return std::nullopt;
    Columns columns{};
    // The cast to unsigned char keeps a byte such as 200 from turning negative where char is
    // signed.
    for (int k = 0; k < kColumns; ++k)
        columns[static_cast<std::size_t>(k)] = static_cast<unsigned char>(line[static_cast<std::size_t>(k)]);
    return columns;
}

bool fits(int n, int count) { return n >= 0 && n < count; }

}  // namespace

ColStrClass::ColStrClass(std::vector<Columns> entries) : entries_(std::move(entries)) {
    // A longer list loses its tail; the first kCapacity entries keep their order.
    if (entries_.size() > static_cast<std::size_t>(kCapacity)) entries_.resize(static_cast<std::size_t>(kCapacity));
}

bool ColStrClass::Add(const Columns& entry) {
    if (Count() >= kCapacity) return false;
    entries_.push_back(entry);
    return true;
}

void ColStrClass::Up(int n) {
    if (fits(n, Count()) && n >= 1) std::swap(entries_[static_cast<std::size_t>(n)], entries_[static_cast<std::size_t>(n - 1)]);
}

void ColStrClass::Down(int n) {
    // The test n >= 0 is needed besides fits: for n = -1 the neighbour 0 can fit, yet entry -1
    // does not exist.
    if (fits(n + 1, Count()) && n >= 0) std::swap(entries_[static_cast<std::size_t>(n)], entries_[static_cast<std::size_t>(n + 1)]);
}

void ColStrClass::RemoveItem(int n) {
    if (fits(n, Count())) entries_.erase(entries_.begin() + n);
}

Parsed Parse(std::string_view text) {
    Parsed out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline uses up the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Drops the carriage return of a CRLF line end, which would spoil the last number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::optional<Columns> columns = decimalLine(line);
        if (!columns) columns = byteLine(line);
        // A readable line beyond the capacity counts as refused as well, so the user hears of it.
        if (columns && out.favourites.size() < static_cast<std::size_t>(ColStrClass::kCapacity)) {
            out.favourites.push_back(*columns);
        } else {
            ++out.refused;
        }
    }
    return out;
}

std::string Format(const std::vector<Columns>& favourites) {
    std::string text;
    for (const Columns& columns : favourites) {
        for (int k = 0; k < kColumns; ++k) {
            if (k > 0) text += kSeparator;
            text += std::to_string(columns[static_cast<std::size_t>(k)]);
        }
        text += '\n';
    }
    return text;
}

std::filesystem::path FilePath() { return platform::preferencesFolder() / "vzr5lfav.ini"; }

FileContents Read() {
    const std::filesystem::path file = FilePath();
    platform::removeLeftoverTemporaries(file);
    std::error_code error;
    // Only a file known to be absent gives an empty list without a problem. If the check itself
    // fails, the read below is tried and its failure reported.
    if (!std::filesystem::exists(file, error) && !error) return {};
    const std::optional<std::string> text = platform::readWholeFile(file);
    if (!text) return {{}, "The favourites file \"" + file.string() + "\" could not be read; it is left as it is."};
    Parsed parsed = Parse(*text);
    FileContents out{ColStrClass(std::move(parsed.favourites)), {}};
    if (parsed.refused > 0)
        out.problem = "The favourites file \"" + file.string() + "\" has " + std::to_string(parsed.refused) +
                      " line(s) that hold no favourite; they are left out, and the file is left as it is.";
    return out;
}

std::string Write(const ColStrClass& favourites) {
    // The text that writeFileAtomic answers is passed on to the caller unchanged.
    return platform::writeFileAtomic(FilePath(), Format(favourites.entries()));
}

}  // namespace LayerMixerFavourites
