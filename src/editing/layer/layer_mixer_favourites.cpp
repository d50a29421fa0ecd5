#include "editing/layer/layer_mixer_favourites.h"

#include <charconv>
#include <optional>

#include "platform/folders.h"

namespace LayerMixerFavourites {
namespace {

constexpr char kSeparator = ',';

std::optional<int> number(std::string_view field) {
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (field.empty() || ec != std::errc{} || ptr != end || value < 0 || value > kLastParameter) return std::nullopt;
    return value;
}

std::optional<Columns> decimalLine(std::string_view line) {
    Columns columns{};
    for (int k = 0; k < kColumns; ++k) {
        const std::size_t comma = line.find(kSeparator);
        const bool last = k == kColumns - 1;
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
    if (line.size() != kColumns || decimalText(line)) return std::nullopt;
    Columns columns{};
    for (int k = 0; k < kColumns; ++k)
        columns[static_cast<std::size_t>(k)] = static_cast<unsigned char>(line[static_cast<std::size_t>(k)]);
    return columns;
}

}  // namespace

std::vector<Columns> Parse(std::string_view text) {
    std::vector<Columns> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (auto columns = decimalLine(line)) {
            out.push_back(*columns);
        } else if (auto bytes = byteLine(line)) {
            out.push_back(*bytes);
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

std::vector<Columns> Read() {
    const std::filesystem::path file = FilePath();
    platform::removeLeftoverTemporaries(file);
    const std::optional<std::string> text = platform::readWholeFile(file);
    return text ? Parse(*text) : std::vector<Columns>{};
}

std::string Write(const std::vector<Columns>& favourites) {
    return platform::writeFileAtomic(FilePath(), Format(favourites));
}

}  // namespace LayerMixerFavourites
