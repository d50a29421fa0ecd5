#include "factory_text.h"

#include <algorithm>
#include <stdexcept>

#include "codec/decimal_text.h"

namespace content {

namespace {

constexpr int kLastFourDigitId = 9999;

void check(const FactoryRecord& record, const RecordTags::TagPair& tags) {
    if (record.id < 0 || record.id > kLastFourDigitId) {
        throw std::runtime_error("factory id " + std::to_string(record.id) + " has more than four digits");
    }
    const std::string digits = DecimalText::padded(record.id, RecordTags::kIdDigits);
    const std::string start = std::string(tags.start) + digits;
    const std::string end = std::string(tags.end) + digits;
    const bool framed = record.record.size() >= start.size() + end.size() && record.record.rfind(start, 0) == 0 &&
                        record.record.find(end) == record.record.size() - end.size();
    if (!framed) throw std::runtime_error("the record of id " + digits + " would not read back whole");
}

std::vector<FactoryRecord> sorted(std::vector<FactoryRecord> records, const RecordTags::TagPair& tags) {
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (std::size_t i = 0; i < records.size(); ++i) {
        check(records[i], tags);
        if (i > 0 && records[i].id == records[i - 1].id) {
            throw std::runtime_error("two factory records of id " + std::to_string(records[i].id));
        }
    }
    return records;
}

}  // namespace

std::string factoryText(std::vector<FactoryRecord> records, const RecordTags::TagPair& tags) {
    std::string text;
    for (const FactoryRecord& record : sorted(std::move(records), tags)) text += record.record;
    return text;
}

std::string wrappedText(std::vector<FactoryRecord> records, const RecordTags::TagPair& tags,
                        const RecordTags::TagPair& wrapper) {
    return std::string(wrapper.start) + factoryText(std::move(records), tags) + std::string(wrapper.end);
}

}  // namespace content
