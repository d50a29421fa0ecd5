#include "files/records/record_index.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "codec/record_tags.h"

namespace {

using RecordTags::kIdDigits;
constexpr std::size_t kStartTag = 0;
constexpr std::size_t kEndTag = 1;
constexpr std::size_t kIdCount = 10000;  // four digits

}  // namespace

RecordIndex::RecordIndex(const RecordTags::TagPair& tags) : RecordIndex(tags, {}) {}

RecordIndex::RecordIndex(const RecordTags::TagPair& tags, const std::vector<std::string_view>& otherTags,
                         std::pmr::memory_resource* memory)
    : memory_(memory),
      tags_(tags),
      finder_([&] {
          std::vector<std::string_view> all{tags.start, tags.end};
          all.insert(all.end(), otherTags.begin(), otherTags.end());
          return all;
      }()),
      starts_(memory),
      ends_(memory),
      records_(memory),
      holding_(memory) {}

RecordIndex::RecordIndex(std::string_view text, const RecordTags::TagPair& tags) : RecordIndex(tags) {
    feed(text, 0, true);
    finish();
}

// While records are told early, only the tags the reader may still need are kept: none while it
// goes through a healthy text (see the early functions).
void RecordIndex::feed(std::string_view chunk, std::size_t at, bool last, const OtherTag& other) {
    finder_.feed(chunk, at, last, [&](const TagFinder::Found& found) {
        const bool telling = early_ && early_->on;
        if (found.tag == kStartTag) {
            if (telling) {
                earlyStart(found.at, found.id.value_or(-1));
            } else {
                starts_.push_back({found.at, found.id.value_or(-1)});
            }
        } else if (found.tag > kEndTag) {
            if (other) other({found.tag - kEndTag - 1, found.at, found.id});
        } else if (found.id) {
            if (telling) {
                earlyEnd(*found.id, found.at, chunk, at);
            } else {
                ends_.emplace_back(*found.id, found.at);
            }
        }
    });
    if (early_ && early_->on) earlyGather(chunk, at);
}

void RecordIndex::tellEarly(EarlyTake take, std::size_t longest) {
    early_.emplace(Early{std::move(take), longest, true, std::nullopt, 0, std::pmr::string(memory_), 0,
                         std::pmr::vector<bool>(kIdCount, false, memory_),
                         std::pmr::vector<bool>(kIdCount, false, memory_)});
}

std::size_t RecordIndex::bodyOf(const Start& start) const { return start.at + tags_.start.size() + kIdDigits; }

// As finish() meets start tags: one inside a record told is passed by, one without digits is
// counted and passed by; any other waits for its end tag. One that comes while another waits ends
// the telling: the reader goes on from the waiting one, so both are kept for finish().
void RecordIndex::earlyStart(std::size_t at, int id) {
    const Start start{at, id};
    Early& e = *early_;
    if (start.at < e.resumeAt) return;
    if (e.waiting) {
        starts_.push_back(*e.waiting);
        starts_.push_back(start);
        return stopEarly();
    }
    if (start.id < 0) {
        ++unreadable_;
        return;
    }
    e.waiting = start;
    e.gathered.clear();
    e.gatheredTo = bodyOf(start);
}

// The first end tag of the waiting start's id behind its digits closes its record, which is told
// when it is the id's first; the next record may start behind the end tag's digits. An end tag
// before any waiting start is of no use to the reader; other end tags behind a waiting start are
// kept, in case the telling ends before that start's record.
void RecordIndex::earlyEnd(int id, std::size_t at, std::string_view chunk, std::size_t chunkAt) {
    Early& e = *early_;
    if (!e.waiting) return;
    const std::size_t body = bodyOf(*e.waiting);
    if (e.waiting->id != id || at < body) {
        ends_.emplace_back(id, at);
        return;
    }
    const auto index = static_cast<std::size_t>(id);
    if (!e.told[index]) {
        std::string_view payload;
        if (at <= e.gatheredTo && !e.gathered.empty()) {
            payload = std::string_view(e.gathered).substr(0, at - body);
        } else if (e.gathered.empty()) {
            payload = chunk.substr(body - chunkAt, at - body);
        } else {
            e.gathered.append(chunk.substr(e.gatheredTo - chunkAt, at - e.gatheredTo));
            payload = e.gathered;
        }
        if (!e.take({id, body, at - body}, payload)) {
            starts_.push_back(*e.waiting);
            ends_.emplace_back(id, at);
            return stopEarly();
        }
        e.told[index] = true;
        e.holding[index] = at > body;
        ++told_;
    } else {
        repeated_.push_back(id);
    }
    e.resumeAt = at + tags_.end.size() + kIdDigits;
    met(e.waiting->at, e.resumeAt);
    e.waiting.reset();
    ends_.clear();
}

// Keeps the bytes of the waiting start's payload that this chunk holds, for a payload that runs on
// into the next chunk.
void RecordIndex::earlyGather(std::string_view chunk, std::size_t chunkAt) {
    Early& e = *early_;
    if (!e.waiting) return;
    const std::size_t end = chunkAt + chunk.size();
    if (e.gatheredTo >= end) return;
    if (end - bodyOf(*e.waiting) > e.longest) {
        starts_.push_back(*e.waiting);
        return stopEarly();
    }
    e.gathered.append(chunk.substr(e.gatheredTo - chunkAt));
    e.gatheredTo = end;
}

// The ids told stay taken for finish(); every tag from here on is kept.
void RecordIndex::stopEarly() {
    early_->on = false;
    early_->waiting.reset();
    early_->gathered = std::pmr::string(memory_);
}

void RecordIndex::met(std::size_t at, std::size_t end) {
    if (!span_) {
        span_ = Span{at, end, false};
        return;
    }
    span_->gaps = span_->gaps || at != span_->to;
    span_->to = end;
}

// Every tag is found first, so a start tag whose end tag never comes costs one lookup instead of a
// search to the end of the text. The records are then matched as a reader going through the text
// meets them: after a record, the next start tag behind its end tag; after a start tag that is no
// record, the next start tag behind it. The reader only goes forward, so each id's end tags are
// passed once, in text order, and so are the start tags: the matching costs what the tags are.
void RecordIndex::finish() {
    // The end tags grouped by id, each id's in text order: a counting sort over the ids from the
    // lowest to the highest the end tags have (a small file's few records then cost no tables of
    // all ten thousand ids).
    int lowest = static_cast<int>(kIdCount);
    int highest = -1;
    for (const auto& [id, at] : ends_) {
        lowest = std::min(lowest, id);
        highest = std::max(highest, id);
    }
    const std::size_t span = highest < lowest ? 0 : static_cast<std::size_t>(highest - lowest) + 1;
    const auto slot = [lowest](int id) { return static_cast<std::size_t>(id - lowest); };
    std::pmr::vector<std::uint32_t> firstEnd(span + 1, 0, memory_);
    for (const auto& [id, at] : ends_) ++firstEnd[slot(id) + 1];
    for (std::size_t i = 1; i <= span; ++i) firstEnd[i] += firstEnd[i - 1];
    std::pmr::vector<std::uint32_t> nextEnd(firstEnd.begin(), firstEnd.end() - 1, memory_);
    std::pmr::vector<std::size_t> endPlaces(ends_.size(), memory_);
    for (const auto& [id, at] : ends_) endPlaces[nextEnd[slot(id)]++] = at;
    std::copy(firstEnd.begin(), firstEnd.end() - 1, nextEnd.begin());
    // The id's first end tag at or after `from`, which never goes back from one call to the next.
    const auto endAtOrAfter = [&](int id, std::size_t from) -> std::optional<std::size_t> {
        if (id < lowest || id > highest) return std::nullopt;
        std::uint32_t& at = nextEnd[slot(id)];
        const std::uint32_t last = firstEnd[slot(id) + 1];
        while (at < last && endPlaces[at] < from) ++at;
        if (at == last) return std::nullopt;
        return endPlaces[at];
    };
    // Ids that have their first record: those told early, then those matched here.
    std::pmr::vector<bool> taken(kIdCount, false, memory_);
    holding_.assign(kIdCount, false);
    if (early_) {
        if (early_->on && early_->waiting) starts_.push_back(*early_->waiting);  // never closed
        taken = std::move(early_->told);
        holding_ = std::move(early_->holding);
        early_.reset();
    }
    records_.reserve(records_.size() + starts_.size());  // a record to each start tag at most
    auto next = starts_.begin();
    while (next != starts_.end()) {
        const Start start = *next;
        const std::size_t body = start.at + tags_.start.size() + kIdDigits;
        const std::optional<std::size_t> endAt = start.id < 0 ? std::nullopt : endAtOrAfter(start.id, body);
        if (!endAt) {
            if (start.id >= 0) {
                damaged_.push_back(start.id);
            } else {
                ++unreadable_;
            }
            ++next;
            continue;
        }
        const auto id = static_cast<std::size_t>(start.id);
        if (!taken[id]) {
            taken[id] = true;
            records_.push_back({start.id, body, *endAt - body});
            holding_[id] = *endAt > body;
        } else {
            repeated_.push_back(start.id);
        }
        const std::size_t from = *endAt + tags_.end.size() + kIdDigits;
        met(start.at, from);
        while (next != starts_.end() && next->at < from) ++next;
    }
    starts_ = std::pmr::vector<Start>(memory_);
    ends_ = std::pmr::vector<std::pair<int, std::size_t>>(memory_);
}

bool RecordIndex::holds(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < holding_.size() && holding_[static_cast<std::size_t>(id)];
}
