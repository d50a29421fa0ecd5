// Finding the places of several tags in one pass over a text given whole or in overlapping chunks.

#include "files/records/tag_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Place = std::tuple<std::size_t, std::size_t, int>;  // tag, place, id (-1: no digits)

// Every place of every tag, found tag by tag with a plain search.
std::vector<Place> searched(const std::string& text, const std::vector<std::string_view>& tags) {
    std::vector<Place> places;
    for (std::size_t tag = 0; tag < tags.size(); ++tag) {
        for (std::size_t at = text.find(tags[tag]); at != std::string::npos; at = text.find(tags[tag], at + 1)) {
            const std::string digits = text.substr(at + tags[tag].size(), 4);
            const bool id = digits.size() == 4 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
            places.emplace_back(tag, at, id ? std::stoi(digits) : -1);
        }
    }
    std::sort(places.begin(), places.end());
    return places;
}

// The places the finder tells, fed in chunks of `size` new bytes each repeating its overlap; each
// tag's places must come in text order.
std::vector<Place> found(const std::string& text, const std::vector<std::string_view>& tags, std::size_t size) {
    TagFinder finder(tags);
    std::vector<Place> places;
    std::vector<std::size_t> last(tags.size(), 0);
    bool ordered = true;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = std::min(text.size(), at + finder.overlap() + size);
        const bool lastChunk = end == text.size();
        finder.feed(std::string_view(text).substr(at, end - at), at, lastChunk, [&](const TagFinder::Found& f) {
            ordered = ordered && f.at + 1 > last[f.tag];
            last[f.tag] = f.at + 1;
            places.emplace_back(f.tag, f.at, f.id.value_or(-1));
        });
        if (lastChunk) break;
        at = end - finder.overlap();
    }
    EXPECT_TRUE(ordered) << "chunks of " << size;
    std::sort(places.begin(), places.end());
    return places;
}

// Tags that share a part (a kind's record and bank tags), tags that overlap one another in the text,
// a tag inside another's digits, and tags that share too little to be looked for together.
TEST(TagFinder, FindsWhatAPlainSearchForEachTagFinds) {
    const std::vector<std::string_view> kindTags = {"Set**Dat*>", "<Set**Dat*", "Set**Bank>", "<Set**Bank"};
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {kindTags, "Set**Bank>Set**Dat*>0001ab<Set**Dat*0001<Set**Dat*>0002Set**Set**Dat*>12<Set**Bank"},
        {kindTags, "<Set**Dat*>0003<Set**Dat*>0003Set**Dat*>Set**Dat*>0004<<Set**Bank>"},
        {kindTags, "Set**Dat*"},
        {{"KeyM*Dat*>", "<KeyM*Dat*"}, "KeyM*Dat*>KeyM*Dat*>0001x<KeyM*Dat*0001<KeyM*Dat*>9999"},
        {{"ab", "b<", "<a"}, "ab<ab<<aab"},
        {{"Prog*Dat*>", "Set**Dat*>"}, "Prog*Dat*>0001Set**Dat*>0002Prog*Set**Dat*>"},
    };
    for (const auto& [tags, text] : cases) {
        const std::vector<Place> expected = searched(text, tags);
        for (std::size_t size = 1; size <= text.size(); ++size) EXPECT_EQ(found(text, tags, size), expected) << text << ", " << size;
    }
}

}  // namespace
