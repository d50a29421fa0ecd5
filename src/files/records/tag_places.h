#pragma once
// Every place of one tag in a whole text, found in one pass, so that a reader asks where the next
// one stands from a point on without searching the rest of the text again. A reader that searched
// to the end of the text for the end tag of each start tag would take time in the square of the
// length of a text full of start tags whose end tags never come.
//
// A tag may be followed by a number of a fixed count of digits (the index of a record); its places
// are then known by that number, and a place without those digits is no place of the tag.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class TagPlaces {
public:
    TagPlaces(std::string_view text, std::string_view tag, std::size_t digits = 0);

    // The number in the `digits` bytes at `at`; none when they are not all digits or the text ends.
    static std::optional<int> numberAt(std::string_view text, std::size_t at, std::size_t digits);

    // The bytes of the tag with its digits.
    std::size_t length() const { return length_; }

    // The first place at or after `from` of the tag followed by `number`, which ends by `limit`;
    // none when there is none. Without digits the number is 0.
    std::optional<std::size_t> first(std::size_t from, std::size_t limit, int number = 0) const;

private:
    std::size_t length_ = 0;
    std::vector<std::pair<int, std::size_t>> places_;  // by number, then place
};
