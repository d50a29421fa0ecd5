#include "files/records/tag_places.h"

#include <algorithm>

TagPlaces::TagPlaces(std::string_view text, std::string_view tag, std::size_t digits) : length_(tag.size() + digits) {
    for (std::size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1)) {
        const std::optional<int> number = numberAt(text, at + tag.size(), digits);
        if (number) places_.emplace_back(*number, at);
    }
    // Found in text order: only the numbers need sorting, and not at all without digits.
    const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (digits > 0) std::stable_sort(places_.begin(), places_.end(), byNumber);
}

std::optional<int> TagPlaces::numberAt(std::string_view text, std::size_t at, std::size_t digits) {
    if (at > text.size() || text.size() - at < digits) return std::nullopt;
    int value = 0;
    for (char c : text.substr(at, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::size_t> TagPlaces::first(std::size_t from, std::size_t limit, int number) const {
    const auto at = std::lower_bound(places_.begin(), places_.end(), std::pair{number, from});
    if (at == places_.end() || at->first != number || at->second > limit || limit - at->second < length_) {
        return std::nullopt;
    }
    return at->second;
}
