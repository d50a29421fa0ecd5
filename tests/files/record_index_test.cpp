// Finding the records of a kind in a text given whole or in overlapping chunks.

#include "files/records/record_index.h"

#include <gtest/gtest.h>

#include <optional>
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
    std::vector<int> holding;
    std::size_t unreadable = 0;
    std::vector<int> repeated;
    std::optional<RecordIndex::Span> span;
    bool operator==(const Found&) const = default;
};

Found found(const RecordIndex& index) {
    Found f;
    for (const RecordIndex::Record& r : index.records()) f.records.emplace_back(r.id, r.offset, r.length);
    f.damaged = index.damaged();
    f.unreadable = index.unreadable();
    f.repeated = index.repeated();
    f.span = index.span();
    for (int id = 0; id < 10000; ++id) {
        if (index.holds(id)) f.holding.push_back(id);
    }
    return f;
}

// The index of the text fed in chunks of `size` new bytes, each repeating the index's overlap, as a
// file read in chunks gives them: the records it tells while it is fed (with their payloads as the
// text holds them), then the records it lists.
Found inChunks(const std::string& text, std::size_t size, std::size_t longest = 64) {
    RecordIndex index(kTags);
    std::vector<std::pair<RecordIndex::Record, std::string>> told;
    index.tellEarly(
        [&](const RecordIndex::Record& r, std::string_view payload) {
            told.emplace_back(r, std::string(payload));
            return true;
        },
        longest);
    std::size_t at = 0;
    while (true) {
        const std::size_t end = std::min(text.size(), at + index.overlap() + size);
        const bool last = end == text.size();
        index.feed(std::string_view(text).substr(at, end - at), at, last);
        if (last) break;
        at = end - index.overlap();
    }
    index.finish();
    EXPECT_EQ(index.told(), told.size());
    Found f;
    for (const auto& [r, payload] : told) {
        EXPECT_EQ(payload, text.substr(r.offset, r.length)) << "chunks of " << size;
        f.records.emplace_back(r.id, r.offset, r.length);
    }
    const Found listed = found(index);
    f.records.insert(f.records.end(), listed.records.begin(), listed.records.end());
    f.damaged = listed.damaged;
    f.holding = listed.holding;
    f.unreadable = listed.unreadable;
    f.repeated = listed.repeated;
    f.span = listed.span;
    return f;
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
    EXPECT_EQ(expected.unreadable, 1u);
    EXPECT_EQ(expected.repeated, std::vector<int>{7});
    EXPECT_TRUE(expected.span && expected.span->gaps);
    EXPECT_TRUE(whole.holds(7));
    EXPECT_FALSE(whole.holds(5)) << "an empty record holds nothing";
    EXPECT_FALSE(whole.holds(12));

    for (std::size_t size = 1; size <= text.size(); ++size) EXPECT_EQ(inChunks(text, size), expected) << size;
}

// A healthy text is told whole while it is fed, also when its payloads run over chunks; a reader
// that takes no more leaves the rest to be read again.
TEST(RecordIndex, TellsTheRecordsOfAHealthyTextWhileItIsFed) {
    std::string text = "KeyM*Bank>";
    for (int id = 1; id <= 40; ++id) text += record(std::to_string(1000 + id), std::string(static_cast<std::size_t>(id), 'x'));
    text += "<KeyM*Bank";
    for (std::size_t size : {std::size_t{7}, std::size_t{64}, text.size()}) {
        RecordIndex index(kTags);
        std::size_t toldCount = 0;
        index.tellEarly([&](const RecordIndex::Record&, std::string_view) { return ++toldCount <= 25; }, 1000);
        std::size_t at = 0;
        while (true) {
            const std::size_t end = std::min(text.size(), at + index.overlap() + size);
            index.feed(std::string_view(text).substr(at, end - at), at, end == text.size());
            if (end == text.size()) break;
            at = end - index.overlap();
        }
        index.finish();
        EXPECT_EQ(index.told(), 25u) << "chunks of " << size;
        EXPECT_EQ(index.records().size(), 15u);
    }
}

std::string startTag(const std::string& digits) { return std::string(kTags.start) + digits; }
std::string endTag(const std::string& digits) { return std::string(kTags.end) + digits; }

// Records are matched as a reader going through the text meets them: a start tag takes the first
// end tag of its id behind it, the next record may start only behind that, and a start tag whose end
// never comes is damaged and lets the start tags behind it count. Each text is read whole and in
// chunks of every size.
TEST(RecordIndex, MatchesRecordsAsAReaderGoingThroughTheTextMeetsThem) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<int, std::string>> records;
        std::vector<int> damaged;
        std::vector<int> holding;
    };
    const std::vector<Case> cases = {
        {"a start inside a body", startTag("0001") + "p" + startTag("0002") + "q" + endTag("0001") + endTag("0002"),
         {{1, "p" + startTag("0002") + "q"}}, {}, {1}},
        {"a start never closed before a record", startTag("0005") + "x" + startTag("0006") + "y" + endTag("0006"),
         {{6, "y"}}, {5}, {6}},
        {"an end only before its start", endTag("0004") + startTag("0004") + "z", {}, {4}, {}},
        {"a duplicate id", startTag("0007") + "a" + endTag("0007") + startTag("0007") + "b" + endTag("0007"),
         {{7, "a"}}, {}, {7}},
        {"an end tag overlapping a start tag", "<" + startTag("0003") + "payload" + endTag("0003"),
         {{3, "payload"}}, {}, {3}},
        {"empty records and the extreme ids",
         startTag("0008") + endTag("0008") + startTag("0000") + "zero" + endTag("0000") + startTag("9999") + "top" +
             endTag("9999"),
         {{8, ""}, {0, "zero"}, {9999, "top"}}, {}, {0, 9999}},
        {"end digits cut at the text's end", startTag("0004") + "z<KeyM*Dat*00", {}, {4}, {}},
        {"a start without digits, a record in its digits", std::string(kTags.start) + startTag("0001") + "a" +
                                                                endTag("0001"),
         {{1, "a"}}, {}, {1}},
        {"interleaved records",
         startTag("0001") + "a" + startTag("0002") + "b" + endTag("0002") + "c" + endTag("0001"),
         {{1, "a" + startTag("0002") + "b" + endTag("0002") + "c"}}, {}, {1}},
        {"the outer record never closed", startTag("0001") + "a" + startTag("0002") + "b" + endTag("0002"),
         {{2, "b"}}, {1}, {2}},
        {"the same id nested",
         startTag("0003") + "a" + startTag("0003") + "b" + endTag("0003") + endTag("0003") + startTag("0002") +
             endTag("0002"),
         {{3, "a" + startTag("0003") + "b"}, {2, ""}}, {}, {3}},
        {"an id's ends before, inside and behind its records",
         endTag("0006") + startTag("0006") + "u" + endTag("0005") + endTag("0006") + startTag("0005") + "v" +
             endTag("0005"),
         {{6, "u" + endTag("0005")}, {5, "v"}}, {}, {5, 6}},
        {"starts whose ids lie below and above every end tag's",
         startTag("0001") + "a" + startTag("0005") + "b" + endTag("0005") + startTag("0009") + "c",
         {{5, "b"}}, {1, 9}, {5}},
        {"damaged starts around duplicates",
         startTag("0002") + startTag("0001") + "a" + endTag("0001") + startTag("0001") + "b" + endTag("0001") +
             startTag("0002"),
         {{1, "a"}}, {2, 2}, {1}},
    };
    for (const Case& c : cases) {
        const RecordIndex index(c.text, kTags);
        std::vector<std::pair<int, std::string>> records;
        for (const RecordIndex::Record& r : index.records()) records.emplace_back(r.id, c.text.substr(r.offset, r.length));
        EXPECT_EQ(records, c.records) << c.what;
        EXPECT_EQ(index.damaged(), c.damaged) << c.what;
        std::vector<int> holding;
        for (int id = -1; id <= 10000; ++id) {
            if (index.holds(id)) holding.push_back(id);
        }
        EXPECT_EQ(holding, c.holding) << c.what;
        const Found whole = found(index);
        for (std::size_t size = 1; size <= c.text.size(); ++size) {
            EXPECT_EQ(inChunks(c.text, size), whole) << c.what << ", chunks of " << size;
            EXPECT_EQ(inChunks(c.text, size, 2), whole) << c.what << ", short payloads told, chunks of " << size;
        }
    }
}

// What a reader going through the text could not place is told: start tags without an id, records
// of an id met before, and bytes between the records that belong to none (the span of the records
// has gaps). Bytes before the first record and behind the last lie outside the span. Each text is
// read whole and in chunks of every size.
TEST(RecordIndex, TellsWhatTheRecordsLeaveOut) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t unreadable;
        std::vector<int> repeated;
        std::optional<RecordIndex::Span> span;
    };
    const std::string a = record("0001", "a");  // 29 bytes
    const std::string b = record("0002", "b");
    const std::vector<Case> cases = {
        {"records one after another", a + b, 0, {}, RecordIndex::Span{0, 58, false}},
        {"bytes around the records", "head" + a + b + "tail", 0, {}, RecordIndex::Span{4, 62, false}},
        {"no record", "only text", 0, {}, std::nullopt},
        {"bytes between records", a + "x" + b, 0, {}, RecordIndex::Span{0, 59, true}},
        {"an end tag without its start", a + endTag("0005") + b, 0, {}, RecordIndex::Span{0, 72, true}},
        {"a start tag's id damaged", a + startTag("00x2") + "b" + endTag("0002") + b, 1, {},
         RecordIndex::Span{0, 87, true}},
        {"a start tag without its end", a + startTag("0003") + "c" + b, 0, {}, RecordIndex::Span{0, 73, true}},
        {"an id given twice", a + b + record("0001", "again"), 0, {1}, RecordIndex::Span{0, 91, false}},
        {"an unreadable start inside a record", record("0001", startTag("x") + "a"), 0, {},
         RecordIndex::Span{0, 40, false}},
        {"unreadable starts behind the last record", a + startTag("") + startTag("?"), 2, {},
         RecordIndex::Span{0, 29, false}},
    };
    for (const Case& c : cases) {
        const RecordIndex index(c.text, kTags);
        EXPECT_EQ(index.unreadable(), c.unreadable) << c.what;
        EXPECT_EQ(index.repeated(), c.repeated) << c.what;
        EXPECT_EQ(index.span(), c.span) << c.what;
        const Found whole = found(index);
        for (std::size_t size = 1; size <= c.text.size(); ++size) {
            EXPECT_EQ(inChunks(c.text, size), whole) << c.what << ", chunks of " << size;
            EXPECT_EQ(inChunks(c.text, size, 2), whole) << c.what << ", short payloads told, chunks of " << size;
        }
    }
}

}  // namespace
