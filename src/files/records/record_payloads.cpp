/*
 * Cuts payloads out by their indexed places, from a text in memory or from chunks with a cursor
 * that only moves forward. A payload may be a view of a buffer cleared right after the call, so
 * `take` must copy what it keeps.
 */
#include "files/records/record_payloads.h"

#include <algorithm>
#include <string>

void readPayloads(std::string_view text, const std::vector<RecordIndex::Record>& records, const TakePayload& take) {
    for (const RecordIndex::Record& record : records) take(record, text.substr(record.offset, record.length));
}

bool readPayloads(platform::ChunkedFile& file, const std::vector<RecordIndex::Record>& records,
                  const TakePayload& take) {
    std::size_t next = 0;
    std::string gathered;  // the part read so far of a payload that runs over chunks
    const bool read = file.read(0, [&](const platform::ChunkedFile::Chunk& chunk) {
        const std::size_t end = chunk.at + chunk.bytes.size();
        while (next < records.size()) {
            const RecordIndex::Record& record = records[next];
            // With no bytes to wait for, it is handed over whichever chunk is at hand.
            if (record.length == 0) {
                take(record, {});
                ++next;
                continue;
            }
            const std::size_t recordEnd = record.offset + record.length;
            if (record.offset >= end) return;  // in a later chunk
            // With chunks at 0 and 100, a payload at 90 of length 30 comes as 10 bytes, then 20.
            const std::size_t from = std::max(record.offset, chunk.at);
            const std::size_t to = std::min(recordEnd, end);
            const std::string_view part = chunk.bytes.substr(from - chunk.at, to - from);
            if (to < recordEnd) {  // runs on into the next chunk
                gathered.append(part);
                return;
            }
            if (gathered.empty()) {
                take(record, part);
            } else {
                gathered.append(part);
                take(record, gathered);
                gathered.clear();
            }
            ++next;
        }
    });
    // A payload cut off by the file's end stays in `gathered`, not handed over, and leaves `next`
    // short.
    return read && next == records.size();
}
