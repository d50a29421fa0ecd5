#pragma once
// Reading the records of one kind from a file text all or nothing.
//
// Every record of ids first..last is first taken into a work store of its own. When one of them is
// damaged (no end tag, or refused by its object), the text is refused and the answer says which, so
// that nothing already stored changes. Otherwise the objects taken are copied into the store the
// caller names, each under the id the caller maps it to.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "files/records/record_readers.h"
#include "platform/dialogs/problem.h"

namespace ZR5_File_Module {

struct [[nodiscard]] RecordsRead {
    std::unique_ptr<ZR5Class> work;  // the objects taken, under their ids in the text
    std::vector<int> ids;            // ids of first..last whose record held a payload, ascending
    bool refused = false;            // a record was damaged: nothing may be taken
    platform::Outcome outcome;       // why it was refused, or what was left out (ids outside the range)
};

// Reads the records of ids first..last. With `tellOthers`, records of other ids that hold a payload
// are named in the outcome as skipped (they are never read). A text with bytes that belong to no
// record (a record whose start tag is damaged, stray bytes between records) is refused too: the
// record it may spell would be lost without a word.
RecordsRead readRecords(Load_Obj_from_File_Module::RecordKind kind, std::string_view text, int first, int last,
                        bool tellOthers);

// The refusal of a bank whose text has no end tag behind its start tag (the file is cut short, or
// the tag damaged): its records cannot be told from what follows them. None when it has one.
std::optional<platform::Outcome> bankEndMissing(std::string_view start, std::string_view end, std::string_view text);

// Copies the objects of the work store into `target`: the object of id `from` into id `to`, for
// each pair. Ids are those readRecords answered, mapped to cells the target holds.
void copyRecords(Load_Obj_from_File_Module::RecordKind kind, const ZR5Class& work, ZR5Class& target,
                 const std::vector<std::pair<int, int>>& fromTo);

}  // namespace ZR5_File_Module
