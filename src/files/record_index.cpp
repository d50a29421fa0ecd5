#include "files/record_index.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr std::size_t kIdDigits = RecordTags::kIdDigits;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

int idOf(std::string_view digits) {
    int id = 0;
    for (char c : digits) id = id * 10 + (c - '0');
    return id;
}

}  // namespace

RecordIndex::RecordIndex(std::string_view text, const RecordTags::TagPair& tags) {
    std::size_t from = 0;
    std::string end;
    while (true) {
        const std::size_t start = text.find(tags.start, from);
        if (start == std::string_view::npos) break;
        const std::size_t digitsAt = start + tags.start.size();
        const std::string_view digits = text.substr(digitsAt, kIdDigits);
        if (digits.size() != kIdDigits || !allDigits(digits)) {
            from = start + 1;
            continue;
        }
        const int id = idOf(digits);
        end.assign(tags.end).append(digits);
        const std::size_t body = digitsAt + kIdDigits;
        const std::size_t endAt = text.find(end, body);
        if (endAt == std::string_view::npos) {
            damaged_.push_back(id);
            from = start + 1;
            continue;
        }
        payloads_.try_emplace(id, text.substr(body, endAt - body));
        from = endAt + end.size();
    }
}

std::string_view RecordIndex::payload(int id) const {
    const auto found = payloads_.find(id);
    return found == payloads_.end() ? std::string_view() : found->second;
}
