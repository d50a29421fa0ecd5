#include "files/first_records.h"

#include <optional>

#include "codec/tagged_records.h"

FirstRecords::FirstRecords(std::string_view text, const RecordTags::TagPair& tags)
    : text_(text), starts_(text, tags.start, RecordTags::kIdDigits), ends_(text, tags.end, RecordTags::kIdDigits) {}

std::string_view FirstRecords::body(int id) const {
    const std::optional<std::size_t> start = starts_.first(0, text_.size(), id);
    const std::optional<std::size_t> end = ends_.first(ZR5_File_Module::kEndTagSearchStart, text_.size(), id);
    if (!start || !end || *end < *start + starts_.length()) return {};
    const std::size_t from = *start + starts_.length();
    return text_.substr(from, *end - from);
}
