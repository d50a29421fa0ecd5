#pragma once
// The layer mixer's favourites: sets of the five layer parameters its columns show, kept in
// "vzr5lfav.ini" of the preferences folder, one favourite per line, in list order.
//
// A line holds the five parameter numbers as decimal text, separated by commas ("2,3,4,5,7"), so
// that every number of the catalogue (0..500) is kept, also those of 256 and more. A line of five
// single bytes, as older files hold, is read byte by byte unless it holds only digits and commas
// (then it is decimal text). Empty lines are skipped; a line that is neither form, or names a number
// outside 0..500, is refused and becomes no favourite.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace LayerMixerFavourites {

inline constexpr int kColumns = 5;
inline constexpr int kLastParameter = 500;
using Columns = std::array<int, kColumns>;

// ColStrClass: an ordered list of at most kCapacity favourites. An operation whose index does not
// fit the list changes nothing.
class ColStrClass {
public:
    static constexpr int kCapacity = 2001;

    ColStrClass() = default;
    // The first kCapacity entries of `entries`.
    explicit ColStrClass(std::vector<Columns> entries);

    int Count() const { return static_cast<int>(entries_.size()); }
    const Columns& A(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
    const std::vector<Columns>& entries() const { return entries_; }

    // Appends; false (nothing changes) when the list is full.
    bool Add(const Columns& entry);
    // Swaps entry n with the one above (Up) or below (Down) it.
    void Up(int n);
    void Down(int n);
    // Drops entry n; the later entries move up one place.
    void RemoveItem(int n);

    friend bool operator==(const ColStrClass&, const ColStrClass&) = default;

private:
    std::vector<Columns> entries_;
};

struct Parsed {
    std::vector<Columns> favourites;
    int refused = 0;  // lines that are no favourite, and lines past the list's capacity
};
Parsed Parse(std::string_view text);
std::string Format(const std::vector<Columns>& favourites);

// The file in the preferences folder.
std::filesystem::path FilePath();

struct FileContents {
    ColStrClass list;
    // Empty when the file was read whole or does not exist; otherwise what is wrong with it, for
    // the user. A file that was not read whole must not be written over.
    std::string problem;
};
// ReadWriteLayF("R"): the favourites the file holds; none when there is no file.
FileContents Read();
// ReadWriteLayF("W"): writes the whole list (atomically: a failed write leaves the old file whole);
// empty on success, else why it failed.
[[nodiscard]] std::string Write(const ColStrClass& favourites);

}  // namespace LayerMixerFavourites
