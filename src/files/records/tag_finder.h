#pragma once
// Finding every place of a few tags in a text that comes in chunks, with the four id digits that
// follow each tag in the tagged-record texts.
//
// The chunks overlap as platform::ChunkedFile hands them (each begins with the last `overlap()`
// bytes of the one before), so a tag and its digits lie whole in some chunk; a place is told once,
// in the first chunk where it can be decided. A whole text is one last chunk.
//
// The tags are looked for in one pass: the text is searched for the longest part that all of them
// hold (the tags of a kind share its name, "Set**"), and each tag is compared where that part
// stands in it. Tags that share less than a few bytes are looked for one after the other. A tag
// (or the shared part) of up to 16 bytes is compared as two masked words.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "codec/record_tags.h"

class TagFinder {
public:
    struct Found {
        std::size_t tag = 0;     // index of the tag in the finder's list
        std::size_t at = 0;      // where the tag starts in the text
        std::optional<int> id;   // the four bytes after the tag, when they are four digits
    };

    explicit TagFinder(std::vector<std::string_view> tags);

    // The bytes each chunk must repeat from the one before.
    std::size_t overlap() const { return overlap_; }

    // Looks through the next chunk, which starts at `at` in the text; `last` when the text ends
    // with it. Tells each place not told before to `found` (called as found(const Found&)), in text
    // order for each tag. A template, so that a caller's handling of each place inlines into the search.
    template <class Told>
    void feed(std::string_view chunk, std::size_t at, bool last, Told&& found);

private:
    // A tag's bytes as two words with the masks of its bytes, for a comparison in a few operations
    // where 16 bytes of the text are at hand; a longer tag is compared byte by byte.
    struct Pattern {
        static constexpr std::size_t kBytes = 2 * sizeof(std::uint64_t);
        std::string_view bytes;
        std::uint64_t word[2] = {0, 0};
        std::uint64_t mask[2] = {0, 0};
    };
    static Pattern patternOf(std::string_view bytes);
    // True when the text holds the pattern's bytes at `at` (here, so that the search inlines it).
    static bool holds(std::string_view text, std::size_t at, const Pattern& pattern) {
        if (at > text.size()) return false;
        const std::size_t left = text.size() - at;
        if (left >= Pattern::kBytes && pattern.bytes.size() <= Pattern::kBytes) {
            std::uint64_t words[2];
            std::memcpy(words, text.data() + at, sizeof words);
            return ((words[0] & pattern.mask[0]) == pattern.word[0]) & ((words[1] & pattern.mask[1]) == pattern.word[1]);
        }
        return left >= pattern.bytes.size() && std::memcmp(text.data() + at, pattern.bytes.data(), pattern.bytes.size()) == 0;
    }

    // The id in the four bytes at `from`; none when they are not four digits.
    static std::optional<int> idAt(std::string_view text, std::size_t from) {
        constexpr auto kDigits = static_cast<std::size_t>(RecordTags::kIdDigits);
        if (from > text.size() || text.size() - from < kDigits) return std::nullopt;
        int id = 0;
        for (std::size_t i = 0; i < kDigits; ++i) {
            const char c = text[from + i];
            if (c < '0' || c > '9') return std::nullopt;
            id = id * 10 + (c - '0');
        }
        return id;
    }

    // Tells the places of every tag from `from` up to `upTo` in the chunk (both in the chunk's own
    // positions): through the shared part, or tag by tag when there is none.
    template <class Told>
    void findShared(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at, Told& found) const;
    template <class Told>
    void findEach(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at, Told& found) const;

    std::vector<std::string_view> tags_;
    std::vector<Pattern> patterns_;       // of each tag
    std::string_view shared_;             // the longest part every tag holds; empty: none
    Pattern sharedPattern_;
    std::vector<std::size_t> sharedAt_;   // where it first stands in each tag
    std::size_t furthestShared_ = 0;      // the largest of those
    std::size_t overlap_ = 0;
    std::size_t decided_ = 0;  // places before this point of the text have been told
};

template <class Told>
inline void TagFinder::feed(std::string_view chunk, std::size_t at, bool last, Told&& found) {
    // Places from `decided_` up to where a tag with its digits may still run past the chunk's end;
    // the next chunk repeats the rest.
    const std::size_t end = at + chunk.size();
    const std::size_t upTo = last ? end : end - std::min<std::size_t>(end, overlap_ - 1);
    const std::size_t from = std::max<std::size_t>(decided_, at) - at;
    if (upTo > at) {
        if (shared_.empty()) {
            findEach(chunk, from, upTo - at, at, found);
        } else {
            findShared(chunk, from, upTo - at, at, found);
        }
    }
    decided_ = std::max<std::size_t>(decided_, upTo);
}

// A tag that stands at `place` has the shared part at place + sharedAt_, so every shared part from
// `from` on is a candidate for each tag; each place is found once, through the first shared part in
// its tag, and each tag's places come in text order. The candidates are the places of the shared
// part's first byte, each compared in place.
template <class Told>
inline void TagFinder::findShared(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at,
                           Told& found) const {
    const char* const text = chunk.data();
    const std::size_t partsEnd = std::min<std::size_t>(chunk.size(), upTo + furthestShared_);
    for (std::size_t part = from; part < partsEnd; ++part) {
        const void* const first = std::memchr(text + part, shared_[0], partsEnd - part);
        if (!first) return;
        part = static_cast<std::size_t>(static_cast<const char*>(first) - text);
        if (!holds(chunk, part, sharedPattern_)) continue;
        for (std::size_t index = 0; index < tags_.size(); ++index) {
            if (part < sharedAt_[index]) continue;
            const std::size_t place = part - sharedAt_[index];
            if (place < from || place >= upTo || !holds(chunk, place, patterns_[index])) continue;
            found(Found{index, at + place, idAt(chunk, place + tags_[index].size())});
        }
    }
}

template <class Told>
inline void TagFinder::findEach(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at,
                         Told& found) const {
    for (std::size_t index = 0; index < tags_.size(); ++index) {
        const std::string_view tag = tags_[index];
        for (std::size_t place = chunk.find(tag, from); place != std::string_view::npos && place < upTo;
             place = chunk.find(tag, place + 1)) {
            found(Found{index, at + place, idAt(chunk, place + tag.size())});
        }
    }
}
