// The records of a text of records one after another: each from its start tag to its own end tag,
// the next looked for behind it, so that bytes of a body that read as a record are no record.

#include "files/records/record_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/decimal_text.h"

namespace {

using RecordTags::TagPair;

constexpr TagPair kKinds[] = {RecordTags::kProgram, RecordTags::kFXChain};

std::string record(const TagPair& tags, int id, const std::string& body) {
    const std::string digits = DecimalText::padded(id, 4);
    return std::string(tags.start) + digits + body + std::string(tags.end) + digits;
}
std::string program(int id, const std::string& body) { return record(RecordTags::kProgram, id, body); }
std::string chain(int id, const std::string& body) { return record(RecordTags::kFXChain, id, body); }

TEST(RecordSequence, EachRecordRunsToItsOwnEndTagAndTheNextStartsBehindIt) {
    struct Case {
        std::string text;
        std::string program1, chain1, chain2;
        bool stray = false;  // bytes outside every record of a text that holds records
    };
    const std::string startOnly = std::string(RecordTags::kFXChain.start) + "0002";
    const Case cases[] = {
        {chain(2, "c2") + program(1, "p1") + chain(1, "c1"), "p1", "c1", "c2"},
        // Bytes of a body that read as records of either kind are part of the body.
        {program(1, "x" + chain(1, "inner") + "y") + chain(1, "outer"), "x" + chain(1, "inner") + "y", "outer", ""},
        {program(1, chain(2, "in")), chain(2, "in"), "", ""},
        // The first record of an id counts; a start tag without its end tag starts none.
        {chain(1, "first") + chain(1, "second"), "", "first", ""},
        {startOnly + chain(1, "c1") + "stray bytes" + program(1, "p1"), "p1", "c1", "", true},
        {chain(1, "c1") + program(1, "p1") + "behind", "p1", "c1", "", true},
        {"Qrog*Dat*>0002" + program(1, "p1").substr(14) + chain(1, "c1"), "", "c1", "", true},
        {program(1, "cut") .substr(0, 20), "", "", ""},
        {"", "", "", ""},
        {"a bare object, no record at all", "", "", ""},
    };
    for (const Case& c : cases) {
        const RecordSequence records(c.text, kKinds);
        EXPECT_EQ(records.body(0, 1), c.program1) << c.text;
        EXPECT_EQ(records.body(1, 1), c.chain1) << c.text;
        EXPECT_EQ(records.body(1, 2), c.chain2) << c.text;
        EXPECT_EQ(records.strayBytes(), c.stray) << c.text;
    }
}

}  // namespace
