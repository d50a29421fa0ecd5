/*
 * Reads records into a fresh store and hands them on only if the whole text holds up. readRecords
 * fills the work store and lists the ids taken; after checking that it was not refused, the caller
 * maps those ids to cells and calls copyRecords, the one step here that writes to the target.
 * bankEndMissing is a separate check on the bank's outer tags.
 */
#include "files/records/all_or_nothing_records.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "files/records/id_list_text.h"
#include "files/records/record_index.h"
#include "model/objects/store/object_store.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: the records of a file taken whole.
class value_writers::AllOrNothingRecords {
public:
    // The store's write call asks for this key, which copyRecords fetches for each object it
    // copies.
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace ZR5_File_Module {

namespace {

using Load_Obj_from_File_Module::RecordKind;

platform::Outcome damaged(const std::string& why) {
    return platform::Outcome::failed(why + "\nThe file is damaged: nothing was loaded.");
}

}  // namespace

RecordsRead readRecords(RecordKind kind, std::string_view text, int first, int last, bool tellOthers) {
    RecordsRead read;
    read.work = std::make_unique<ZR5Class>();
    const Load_Obj_from_File_Module::WalkReport report =
        Load_Obj_from_File_Module::loadRecords(kind, *read.work, text, first, last);
    // A second index over the same text, needed because the report doesn't tell whether bytes lie
    // outside the records or which other ids the text holds.
    const RecordIndex index(text, Load_Obj_from_File_Module::recordTagsOf(kind));
    const bool stray = !index.coversWhole(text.size());
    if (!report.allTaken() || stray) {
        std::string why = report.allTaken() ? "" : report.message();
        if (stray) why += std::string(why.empty() ? "" : " ") + kStrayBytesText;
        // The early return leaves ids empty, though work may already hold some objects.
        read.refused = true;
        read.outcome = damaged(why);
        return read;
    }
    // Notes alone don't refuse the text: the outcome carries them while refused stays false.
    if (!report.notes.empty()) read.outcome = platform::Outcome::failed(report.message());
    std::vector<int> others;
    for (const RecordIndex::Record& record : index.records()) {
        if (record.length == 0) continue;
        // For a range of 0 to 127, records 3, 1 and 200 give ids 1 and 3 after the sort, and 200
        // is named only with tellOthers.
        if (record.id >= first && record.id <= last) {
            read.ids.push_back(record.id);
        } else {
            others.push_back(record.id);
        }
    }
    std::sort(read.ids.begin(), read.ids.end());
    if (tellOthers && !others.empty()) {
        read.outcome += platform::Outcome::failed(
            "Some " + std::string(Load_Obj_from_File_Module::objectWordsOf(kind)) + " were not loaded. Ids outside " +
            std::to_string(first) + " to " + std::to_string(last) + " were skipped: " + IdListText::listed(others) + ".");
    }
    return read;
}

std::optional<platform::Outcome> bankEndMissing(std::string_view start, std::string_view end, std::string_view text) {
    const std::size_t at = text.find(start);
    // A text without the start tag gets no refusal here. The end tag is sought behind the start
    // tag, so one standing earlier doesn't count.
    if (at == std::string_view::npos || text.find(end, at + start.size()) != std::string_view::npos) return std::nullopt;
    return damaged("The end of the file's bank is missing.");
}

void copyRecords(RecordKind kind, const ZR5Class& work, ZR5Class& target,
                 const std::vector<std::pair<int, int>>& fromTo) {
    visitArray(work, kind, [&](const auto& from) {
        using From = std::decay_t<decltype(from)>;
        visitArray(target, kind, [&](auto& to) {
            // Both lambdas are compiled for each pairing of array types. This test drops the
            // unequal ones, whose objects could not be assigned to each other; decay first strips
            // the const of the work array.
            if constexpr (std::is_same_v<From, std::decay_t<decltype(to)>>) {
                for (const auto& [source, destination] : fromTo) {
                    // A pair with an id outside either array is skipped silently. When two pairs
                    // share a destination, the later one wins.
                    if (from.contains(source) && to.contains(destination)) to.write(value_writers::AllOrNothingRecords::key(), destination) = from[source];
                }
            }
        });
    });
}

}  // namespace ZR5_File_Module
