#include "files/records/tag_finder.h"

#include <algorithm>
#include <cctype>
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
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        id = id * 10 + (c - '0');
    }
    return id;
}

constexpr std::size_t kNone = std::string_view::npos;

// True when the text holds `part` at `at`, compared in place (the parts are a few bytes long).
bool holdsAt(std::string_view text, std::size_t at, std::string_view part) {
    if (at > text.size() || text.size() - at < part.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (text[at + i] != part[i]) return false;
    }
    return true;
}

// True when the text holds `tag` at `place`, where its bytes from `known` on for `length` bytes are
// known to stand already: only the bytes before and behind them are compared.
bool holdsAround(std::string_view text, std::size_t place, std::string_view tag, std::size_t known, std::size_t length) {
    if (place > text.size() || text.size() - place < tag.size()) return false;
    for (std::size_t i = 0; i < known; ++i) {
        if (text[place + i] != tag[i]) return false;
    }
    for (std::size_t i = known + length; i < tag.size(); ++i) {
        if (text[place + i] != tag[i]) return false;
    }
    return true;
}

// The first place of `part` (not empty) at or after `from`: the places of its first byte, each
// compared in place.
std::size_t findPart(std::string_view text, std::string_view part, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && text.size() - at >= part.size()) {
        const void* first = std::memchr(text.data() + at, part[0], text.size() - at - part.size() + 1);
        if (!first) return kNone;
        at = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
        if (holdsAt(text, at, part)) return at;
        ++at;
    }
    return kNone;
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

TagFinder::TagFinder(std::vector<std::string_view> tags) : tags_(std::move(tags)), shared_(sharedPart(tags_)) {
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
// its tag, and each tag's places come in text order.
void TagFinder::findShared(std::string_view chunk, std::size_t from, std::size_t upTo, std::size_t at,
                           const std::function<void(const Found&)>& found) const {
    for (std::size_t part = findPart(chunk, shared_, from); part != kNone && part < upTo + furthestShared_;
         part = findPart(chunk, shared_, part + 1)) {
        for (std::size_t index = 0; index < tags_.size(); ++index) {
            if (part < sharedAt_[index]) continue;
            const std::size_t place = part - sharedAt_[index];
            if (place < from || place >= upTo ||
                !holdsAround(chunk, place, tags_[index], sharedAt_[index], shared_.size())) {
                continue;
            }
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
