#pragma once
// Texts of factory objects: the tagged records of one kind, one after another in ascending id order
// and nothing else, so that the text's last four bytes are the highest id it holds.

#include <string>
#include <vector>

#include "codec/record_tags.h"

namespace content {

struct FactoryRecord {
    int id;
    std::string record;  // the object's own data-file record under that id
};

// The records joined in ascending id order. Throws std::runtime_error when two records share an id,
// an id has more than four digits, or a record would not read back whole (its bytes hold its own end
// tag and id before its end).
std::string factoryText(std::vector<FactoryRecord> records, const RecordTags::TagPair& tags);

// The same records inside the kind's bank wrapper (the form of the factory effect presets).
std::string wrappedText(std::vector<FactoryRecord> records, const RecordTags::TagPair& tags,
                        const RecordTags::TagPair& wrapper);

// Objects of one kind with their ids, turned into records by the object's own writer.
template <class Object, class Writer>
std::vector<FactoryRecord> recordsOf(const std::vector<std::pair<int, Object>>& objects, Writer write) {
    std::vector<FactoryRecord> records;
    records.reserve(objects.size());
    for (const auto& [id, object] : objects) records.push_back({id, write(object, id)});
    return records;
}

}  // namespace content
