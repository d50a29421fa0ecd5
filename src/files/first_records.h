#pragma once
// The body of the first record of each id in a whole text, as the tag search of the data files
// finds it (ZR5_File_Module::GET_DATA_FROM_FILE with the id behind each tag): the first start tag
// with the id anywhere, the first end tag with the id from byte 15 on. The tags are found once, so
// a reader that asks for many ids does not search the whole text for each of them.

#include <string_view>

#include "codec/record_tags.h"
#include "files/tag_places.h"

class FirstRecords {
public:
    FirstRecords(std::string_view text, const RecordTags::TagPair& tags);

    // The body of the record of `id`; empty when there is none or its end tag comes first.
    std::string_view body(int id) const;

private:
    std::string_view text_;
    TagPlaces starts_;
    TagPlaces ends_;
};
