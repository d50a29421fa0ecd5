#pragma once
// The layer mixer's favourites: sets of the five layer parameters its columns show, kept in
// "vzr5lfav.ini" of the preferences folder, one favourite per line.
//
// A line holds the five parameter numbers as decimal text, separated by commas ("2,3,4,5,7"), so
// that every number of the catalogue (0..500) is kept, also those of 256 and more. A line of five
// single bytes, as older files hold, is read byte by byte unless it holds only digits and commas
// (then it is decimal text). Empty lines and lines that are neither, or name a number outside
// 0..500, are skipped.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace LayerMixerFavourites {

inline constexpr int kColumns = 5;
inline constexpr int kLastParameter = 500;
using Columns = std::array<int, kColumns>;

std::vector<Columns> Parse(std::string_view text);
std::string Format(const std::vector<Columns>& favourites);

// The file in the preferences folder.
std::filesystem::path FilePath();
// ReadWriteLayF("R"): the favourites the file holds; none when there is no file.
std::vector<Columns> Read();
// ReadWriteLayF("W"): writes the whole list (atomically); empty on success, else why it failed.
[[nodiscard]] std::string Write(const std::vector<Columns>& favourites);

}  // namespace LayerMixerFavourites
