#pragma once
// Reading the payloads of indexed records, in text order, from where the text is: a whole text in
// memory, or a file read again in chunks.

#include <functional>
#include <string_view>
#include <vector>

#include "files/records/record_index.h"
#include "platform/data/chunked_file.h"

using TakePayload = std::function<void(const RecordIndex::Record& record, std::string_view payload)>;

// Hands each record's payload to `take`, in the order given (text order: records never overlap).
void readPayloads(std::string_view text, const std::vector<RecordIndex::Record>& records, const TakePayload& take);

// The same from a file read from its start in chunks; a payload that runs over chunks is gathered
// first, so no more than a chunk and one payload is held. False when the file could not be read to
// the last record's end (a read failed, or the file is shorter than when it was indexed): `take`
// has had the records before.
bool readPayloads(platform::ChunkedFile& file, const std::vector<RecordIndex::Record>& records,
                  const TakePayload& take);
