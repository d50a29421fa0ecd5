#pragma once
// The records of one object kind in a tagged-record text, found in one pass.
//
// A record is the kind's start tag, the id as four digits, the payload, the end tag and the same
// four digits. The index lists every record of the kind wherever it stands in the text, so a text
// whose records are out of order loads whole. Of two records with the same id the first counts.
// A start tag whose end tag (with the same digits) never follows is a damaged record, and so is
// one not followed by four digits. The index also tells whether bytes that belong to no record lie
// between the records, so that a reader can tell a text it did not take whole.
//
// The index holds places, not text: it may be fed the text in chunks (see TagFinder), and the
// payloads are read afterwards from wherever the text is. It may also tell records while it is fed
// (tellEarly), so that a text read in chunks need not be read a second time for them.

#include <cstddef>
#include <functional>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/record_tags.h"
#include "files/records/tag_finder.h"

// What a reader tells of a file with bytes that lie in none of its records.
inline constexpr const char* kStrayBytesText = "Some bytes of the file belong to no record.";

class RecordIndex {
public:
    // Where a record's payload stands in the text.
    struct Record {
        int id = 0;
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    explicit RecordIndex(const RecordTags::TagPair& tags);
    // The index of a whole text.
    RecordIndex(std::string_view text, const RecordTags::TagPair& tags);
    // An index that looks for further tags in the same pass (a bank's start and end tags), whose
    // places each feed tells to its `other`, numbered by their place in `otherTags`. Its working
    // memory comes from `memory` (a reader of many texts one after another gives it memory it
    // uses again).
    RecordIndex(const RecordTags::TagPair& tags, const std::vector<std::string_view>& otherTags,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    // The places of the other tags, as TagFinder tells them.
    using OtherTag = std::function<void(const TagFinder::Found&)>;

    // Feeding the text in chunks: the overlap the chunks need, each chunk, then finish().
    std::size_t overlap() const { return finder_.overlap(); }
    void feed(std::string_view chunk, std::size_t at, bool last, const OtherTag& other = {});
    void finish();

    // Records told while the text is fed, each with its payload, once its end tag has been fed and
    // every start tag before it is decided: the reader going through the text (see finish) has met
    // it. `take` answers false to take no more (that record not taken). The records told are the
    // reader's first told() records and are not in records(); the rest are there after finish(),
    // to be read from the text again. Telling stops where only the text's end could decide: a
    // start tag comes while the one before still waits for its end tag (it may be damaged), or a
    // payload runs past `longest` bytes.
    using EarlyTake = std::function<bool(const Record&, std::string_view payload)>;
    void tellEarly(EarlyTake take, std::size_t longest);
    std::size_t told() const { return told_; }

    // The first record of each id, in text order, but those told early; records never overlap.
    const std::pmr::vector<Record>& records() const { return records_; }
    // True when the id's first record holds a payload.
    bool holds(int id) const;
    // Ids of records that have a start tag but no end tag behind it, in text order.
    const std::vector<int>& damaged() const { return damaged_; }
    // Start tags met as records are (see finish) that are not followed by four digits.
    std::size_t unreadable() const { return unreadable_; }
    // Ids of the records after the first of their id, in text order (in neither list above).
    const std::vector<int>& repeated() const { return repeated_; }

    // Where the records lie: from the first one's start tag to the end of the last one's end
    // digits, and whether bytes between them belong to no record (a damaged record, a stray tag).
    struct Span {
        std::size_t from = 0;
        std::size_t to = 0;
        bool gaps = false;
        bool operator==(const Span&) const = default;
    };
    // Nothing when the text holds no record.
    const std::optional<Span>& span() const { return span_; }
    // Every byte of the text, `length` bytes long, lies in a record, the records following one
    // another (true for an empty text).
    bool coversWhole(std::size_t length) const {
        return span_ ? span_->from == 0 && span_->to == length && !span_->gaps : length == 0;
    }

private:
    struct Start {
        std::size_t at = 0;
        int id = -1;  // -1: the start tag is not followed by four digits
    };

    // The reader of tellEarly: the start tag waiting for its end tag, and the bytes of its payload
    // fed so far when the payload runs over chunks.
    struct Early {
        EarlyTake take;
        std::size_t longest = 0;
        bool on = true;  // still telling
        std::optional<Start> waiting;
        std::size_t resumeAt = 0;    // start tags before this lie in a record told
        std::pmr::string gathered;   // the waiting payload's bytes from its start to gatheredTo
        std::size_t gatheredTo = 0;
        std::pmr::vector<bool> told;     // by id: its first record was told
        std::pmr::vector<bool> holding;  // by id: that record holds a payload
    };
    std::size_t bodyOf(const Start& start) const;
    // The start tag's place and id come as two values, not a Start in memory: the call is made for
    // every record, and a Start stored in two halves and read back whole stalls the processor.
    void earlyStart(std::size_t at, int id);
    void earlyEnd(int id, std::size_t at, std::string_view chunk, std::size_t chunkAt);
    void earlyGather(std::string_view chunk, std::size_t chunkAt);
    void stopEarly();
    // A record met from `at` (its start tag) to `end` (behind its end digits), its id's first or not.
    void met(std::size_t at, std::size_t end);

    std::pmr::memory_resource* memory_;
    RecordTags::TagPair tags_;
    TagFinder finder_;
    std::optional<Early> early_;
    std::size_t told_ = 0;
    std::pmr::vector<Start> starts_;
    std::pmr::vector<std::pair<int, std::size_t>> ends_;  // each end tag's id and place, in text order
    std::pmr::vector<Record> records_;
    std::pmr::vector<bool> holding_;  // by id: whether its first record holds a payload
    std::vector<int> damaged_;
    std::size_t unreadable_ = 0;
    std::vector<int> repeated_;
    std::optional<Span> span_;
};
