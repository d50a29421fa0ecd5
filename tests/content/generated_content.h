#pragma once
// Tests of the generated resources folder, read as the program reads it: the resource texts come
// from the folder beside the test binaries (or ZR5_RESOURCES), a fresh main store is in place and
// message boxes are scripted.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/record_tags.h"
#include "model/core/resource_texts.h"
#include "model/objects/store/object_store.h"
#include "params/effects/fx_definitions.h"
#include "platform/dialogs/problem.h"
#include "support/store_fixtures.h"

namespace generated_content {

class GeneratedContentTest : public store_fixtures::StoreTest {
protected:
};

// The ids of the records of one kind in a text, in text order.
inline std::vector<int> recordIds(std::string_view text, const RecordTags::TagPair& tags) {
    std::vector<int> ids;
    for (std::size_t at = text.find(tags.start); at != std::string_view::npos; at = text.find(tags.start, at + 1)) {
        const std::string_view digits = text.substr(at + tags.start.size(), RecordTags::kIdDigits);
        ids.push_back(std::stoi(std::string(digits)));
    }
    return ids;
}

// Every factory object text and effect-preset bank loaded into the store, as a start-up without a
// data folder loads them; answers what could not be loaded.
[[nodiscard]] platform::Outcome loadEveryFactoryKind(ZR5Class& store);

// A copy of the bytes of every object of the store, kind by kind, for comparing two stores.
std::vector<std::string> storeImage(const ZR5Class& store);

}  // namespace generated_content
