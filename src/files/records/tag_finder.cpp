#include "files/records/tag_finder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "codec/record_tags.h"

namespace {

using RecordTags::kIdDigits;

// The id in the four bytes at `from`; none when they are not four digits.
std::optional<int> idAt(std::string_view text, std::size_t from) {
    if (from > text.size() || text.size() - from < kIdDigits) return std::nullopt;
    int id = 0;
    for (char c : text.substr(from, kIdDigits)) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    return id;
}

// A shared part shorter than this would stand too often in binary payloads to be worth a pass.
constexpr std::size_t kLeastShared = 3;

// The longest part of the first tag that every tag holds; the empty text when they share less than
// kLeastShared bytes.
std::string_view sharedPart(const std::vector<std::string_view>& tags) {
    if (tags.empty()) return {};
    const std::string_view first = tags.front();
    for (std::size_t length = first.size(); length >= kLeastShared; --length) {
        for (std::size_t from = 0; from + length <= first.size(); ++from) {
            const std::string_view part = first.substr(from, length);
            const bool inAll = std::all_of(tags.begin(), tags.end(), [part](std::string_view tag) {
                return tag.find(part) != std::string_view::npos;
            });
            if (inAll) return part;
        }
    }
    return {};
}

}  // namespace

TagFinder::Pattern TagFinder::patternOf(std::string_view bytes) {
    Pattern pattern;
    pattern.bytes = bytes;
    if (bytes.size() > Pattern::kBytes) return pattern;
    unsigned char word[Pattern::kBytes] = {};
    unsigned char mask[Pattern::kBytes] = {};
    std::memcpy(word, bytes.data(), bytes.size());
    std::memset(mask, 0xFF, bytes.size());
    std::memcpy(pattern.word, word, Pattern::kBytes);
    std::memcpy(pattern.mask, mask, Pattern::kBytes);
    return pattern;
}

TagFinder::TagFinder(std::vector<std::string_view> tags)
    : tags_(std::move(tags)), shared_(sharedPart(tags_)), sharedPattern_(patternOf(shared_)) {
    for (std::string_view tag : tags_) patterns_.push_back(patternOf(tag));
    // A place is decided once its tag and digits are in the chunk; they are at most this long.
    for (std::string_view tag : tags_) overlap_ = std::max(overlap_, tag.size() + kIdDigits);
    for (std::string_view tag : tags_) {
        sharedAt_.push_back(shared_.empty() ? 0 : tag.find(shared_));
        furthestShared_ = std::max(furthestShared_, sharedAt_.back());
    }
}

void TagFinder::feed(std::string_view chunk, std::size_t at, bool last,
                     const std::function<void(const Found&)>& found) {
    // Places from `decided_` up to where a tag with its digits may still run past the chunk's end;
    // the next chunk repeats the rest.
    const std::size_t end = at + chunk.size();
    const std::size_t upTo = last ? end : end - std::min(end, overlap_ - 1);
    const std::size_t from = std::max(decided_, at) - at;
    if (upTo > at) {
        if (shared_.empty()) {
            findEach(chunk, from, upTo - at, at, found);
        } else {
            findShared(chunk, from, upTo - at, at, found);
        }
    }
    decided_ = std::max(decided_, upTo);
}

// A tag that stands at `place` has the shared part at place + sharedAt_, so every shared part from
// `from` on is a candidate for each tag; each place is found once, through the first shared part in
// its tag, and each tag's places come in text order. The candidates are the places of the shared
// part's first byte, each compared in place.
void TagFinder::findShared(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at,
                           const std::function<void(const Found&)>& found) const {
    const char* const text = chunk.data();
    const std::size_t partsEnd = std::min(chunk.size(), upTo + furthestShared_);
    for (std::size_t part = from; part < partsEnd; ++part) {
        const void* const first = std::memchr(text + part, shared_[0], partsEnd - part);
        if (!first) return;
        part = static_cast<std::size_t>(static_cast<const char*>(first) - text);
        if (!holds(chunk, part, sharedPattern_)) continue;
        for (std::size_t index = 0; index < tags_.size(); ++index) {
            if (part < sharedAt_[index]) continue;
            const std::size_t place = part - sharedAt_[index];
            if (place < from || place >= upTo || !holds(chunk, place, patterns_[index])) continue;
            found({index, at + place, idAt(chunk, place + tags_[index].size())});
        }
    }
}

void TagFinder::findEach(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at,
                         const std::function<void(const Found&)>& found) const {
    for (std::size_t index = 0; index < tags_.size(); ++index) {
        const std::string_view tag = tags_[index];
        for (std::size_t place = chunk.find(tag, from); place != std::string_view::npos && place < upTo;
             place = chunk.find(tag, place + 1)) {
            found({index, at + place, idAt(chunk, place + tag.size())});
        }
    }
}
