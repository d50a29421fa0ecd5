#include "files/records/tag_finder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "codec/record_tags.h"

namespace {

using RecordTags::kIdDigits;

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
    // Copied as a range: the empty text (no shared part) may have no bytes to point at.
    std::copy(bytes.begin(), bytes.end(), word);
    std::fill_n(mask, bytes.size(), 0xFF);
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

