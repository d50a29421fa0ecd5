// The first record of each id, looked up from tags found once, is the record the tag search of the
// data files finds: the first start tag with the id, the first end tag with the id from byte 15 on.

#include "files/first_records.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/decimal_text.h"
#include "codec/tagged_records.h"

namespace {

using RecordTags::kProgram;

std::string start(int id) { return std::string(kProgram.start) + DecimalText::padded(id, 4); }
std::string end(int id) { return std::string(kProgram.end) + DecimalText::padded(id, 4); }

TEST(FirstRecords, FindTheRecordTheTagSearchFinds) {
    std::string startsOnly;
    for (int i = 0; i < 40; ++i) startsOnly += start(2);
    const std::string cases[] = {
        start(1) + "one" + end(1),
        start(1) + "first" + end(1) + start(1) + "second" + end(1),
        end(2) + start(2) + "after its end tag" + end(2),  // the end tag before the start tag counts
        "<" + end(1).substr(1) + start(1) + "x" + end(1),    // an end tag inside the first 14 bytes is not seen
        startsOnly + start(1) + "one" + end(1),
        start(1) + start(2) + "inner" + end(2) + "outer" + end(1),
        std::string(kProgram.start) + "12x4" + start(12) + "twelve" + end(12),
        start(1) + "cut" + end(1).substr(0, 12),
        end(1).substr(0, 9) + start(1).substr(0, 5),  // tags that overlap
        "",
    };
    for (const std::string& text : cases) {
        const FirstRecords records(text, kProgram);
        for (int id : {1, 2, 12}) {
            EXPECT_EQ(records.body(id), ZR5_File_Module::dataIn(start(id), end(id), text)) << text << " id " << id;
        }
    }
}

}  // namespace
