#include "files/records/tag_finder.h"

#include <algorithm>
#include <cctype>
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

}  // namespace

TagFinder::TagFinder(std::vector<std::string_view> tags) : tags_(std::move(tags)) {
    // A place is decided once its tag and digits are in the chunk; they are at most this long.
    for (std::string_view tag : tags_) overlap_ = std::max(overlap_, tag.size() + kIdDigits);
}

void TagFinder::feed(std::string_view chunk, std::size_t at, bool last,
                     const std::function<void(const Found&)>& found) {
    // Places from `decided_` up to where a tag with its digits may still run past the chunk's end;
    // the next chunk repeats the rest.
    const std::size_t end = at + chunk.size();
    const std::size_t upTo = last ? end : end - std::min(end, overlap_ - 1);
    const std::size_t from = std::max(decided_, at) - at;
    for (std::size_t index = 0; index < tags_.size(); ++index) {
        const std::string_view tag = tags_[index];
        for (std::size_t place = chunk.find(tag, from); place != std::string_view::npos && at + place < upTo;
             place = chunk.find(tag, place + 1)) {
            found({index, at + place, idAt(chunk, place + tag.size())});
        }
    }
    decided_ = std::max(decided_, upTo);
}
