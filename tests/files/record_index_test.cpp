// Finding the records of a kind in a text given whole or in overlapping chunks.

#include "files/records/record_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/record_tags.h"

namespace {

constexpr RecordTags::TagPair kTags = RecordTags::kKeyMap;

std::string record(const std::string& digits, const std::string& payload, const std::string& endDigits = "") {
    return std::string(kTags.start) + digits + payload + std::string(kTags.end) + (endDigits.empty() ? digits : endDigits);
}

struct Found {
    std::vector<std::tuple<int, std::size_t, std::size_t>> records;
    std::vector<int> damaged;
    bool operator==(const Found&) const = default;
};

Found found(const RecordIndex& index) {
    Found f;
    for (const RecordIndex::Record& r : index.records()) f.records.emplace_back(r.id, r.offset, r.length);
    f.damaged = index.damaged();
    return f;
}

// The index of the text fed in chunks of `size` new bytes, each repeating the index's overlap, as a
// file read in chunks gives them.
Found inChunks(const std::string& text, std::size_t size) {
    RecordIndex index(kTags);
    std::size_t at = 0;
    while (true) {
        const std::size_t end = std::min(text.size(), at + index.overlap() + size);
        const bool last = end == text.size();
        index.feed(std::string_view(text).substr(at, end - at), at, last);
        if (last) break;
        at = end - index.overlap();
    }
    index.finish();
    return found(index);
}

TEST(RecordIndex, ChunksOfAnySizeFindWhatTheWholeTextHolds) {
    // Out of order, a duplicate (the first counts), an empty record, a start tag without digits, a
    // record closed with other digits only, one that is never closed, and text between them.
    const std::string text = "KeyM*Bank>" + record("0007", "seven") + "junk" + record("0003", "three") +
                             record("0007", "again") + record("0005", "") + std::string(kTags.start) + "x12" +
                             record("0009", "nine", "0008") + "tail<KeyM*Dat*0009" + record("0011", "eleven") +
                             std::string(kTags.start) + "0012unclosed" + "<KeyM*Bank";
    const RecordIndex whole(text, kTags);
    const Found expected = found(whole);
    ASSERT_EQ(expected.records.size(), 5u);  // 7, 3, 5, 9 (up to its own end tag), 11
    EXPECT_EQ(text.substr(std::get<1>(expected.records[0]), std::get<2>(expected.records[0])), "seven");
    EXPECT_EQ(text.substr(std::get<1>(expected.records[3]), std::get<2>(expected.records[3])),
              "nine<KeyM*Dat*0008tail");
    EXPECT_EQ(expected.damaged, std::vector<int>{12});
    EXPECT_TRUE(whole.holds(7));
    EXPECT_FALSE(whole.holds(5)) << "an empty record holds nothing";
    EXPECT_FALSE(whole.holds(12));

    for (std::size_t size = 1; size <= text.size(); ++size) EXPECT_EQ(inChunks(text, size), expected) << size;
}

}  // namespace
