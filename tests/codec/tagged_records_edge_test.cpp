// Every record, inner block and wrapper of the data files is found and cut out of a text by the
// tagged-record search, whatever stands around it and whatever bytes its body holds.

#include <gtest/gtest.h>

#include <string>

#include "codec/codec_state.h"
#include "codec/decimal_text.h"
#include "codec/record_tags.h"
#include "codec/tagged_records.h"

namespace {

using ZR5_File_Module::GET_DATA_FROM_FILE;

// One tag pair and the index written behind both tags. With 4 digits and index 7 the song row
// stands for Song*Dat*>0007 and <Song*Dat*0007.
struct TagCase {
    const char* start;
    const char* end;
    int digits;  // width of the index behind both tags; 0 = none
    // Has no effect when digits is 0.
    int index;
};

// The tags exactly as the files hold them: object records, inner blocks, wrappers.
const TagCase kTags[] = {
    {"Prog*Dat*>", "<Prog*Dat*", 4, 1025}, {"Set**Dat*>", "<Set**Dat*", 4, 128},
    {"FX***Data>", "<FX***Data", 4, 7000}, {"Alg**Data>", "<Alg**Data", 4, 2560},
    {"Song*Dat*>", "<Song*Dat*", 4, 7},    {"PatS*Dat*>", "<PatS*Dat*", 4, 1},
    {"PatV*Dat*>", "<PatV*Dat*", 4, 2047}, {"IntT*Dat*>", "<IntT*Dat*", 4, 129},
    {"Samp*Dat*>", "<Samp*Dat*", 4, 5120}, {"KeyM*Dat*>", "<KeyM*Dat*", 4, 1023},
    {"FXps*Dat*>", "<FXps*Dat*", 4, 2048}, {"<ZR5Pr_Lib", "ZR5Pr_Lib>", 5, 12345},
    {"Prog_Dat*>", "<Prog_Dat*", 0, 0},    {"Set*-Dat*>", "<Set*-Dat*", 0, 0},
    {"FX*-*Data>", "<FX*-*Data", 0, 0},    {"Prog*Comm>", "<Prog*Comm", 0, 0},
    {"QH7**Data>", "<QH7**Data", 3, 0},    {"Layer*Dat>", "<Layer*Dat", 3, 31},
    {"<InfoPages", "InfoPages>", 0, 0},    {"<VirParTab", "VirParTab>", 0, 0},
    {"Set**BASE>", "<Set**BASE", 0, 0},    {"Set****FX>", "<Set****FX", 0, 0},
    {"Set**Zone>", "<Set**Zone", 3, 15},   {"FXCh*Data>", "<FXCh*Data", 0, 0},
    {"FXBX*Data>", "<FXBX*Data", 2, 15},   {"AlgFnData>", "<AlgFnData", 0, 0},
    {"Prog*Bank>", "<Prog*Bank", 3, 7},    {"Prog*Bank>", "<Prog*Bank", 0, 0},
    {"Set**Bank>", "<Set**Bank", 0, 0},    {"FX***Bank>", "<FX***Bank", 0, 0},
    {"Alg**Bank>", "<Alg**Bank", 0, 0},    {"Song*Bank>", "<Song*Bank", 0, 0},
    {"PatS*Bank>", "<PatS*Bank", 0, 0},    {"PatV*Bank>", "<PatV*Bank", 0, 0},
    {"IntT*Bank>", "<IntT*Bank", 0, 0},    {"Samp*Bank>", "<Samp*Bank", 0, 0},
    {"KeyM*Bank>", "<KeyM*Bank", 0, 0},    {"FXpr*Bank>", "<FXpr*Bank", 0, 0},
    {"D_a_t_a-->", "<--D_a_t_a", 0, 0},
};

// Gives the index as text of the row's fixed width, so 7 in four digits is 0007. A row without
// digits gets an empty string, which leaves its tags bare.
std::string indexOf(const TagCase& c, int index) {
    return c.digits == 0 ? std::string() : DecimalText::padded(index, c.digits);
}

// Bytes of every kind: NUL, high bytes, tag characters and another kind's tags.
const std::string kBody = std::string("\0\xFF<>*_-", 7) + "Song*Dat*>0001<Song*Dat*0001" + "body";

TEST(TaggedRecordEdges, EveryTagIsFoundBetweenOtherRecords) {
    // The neighbours use tags that also have rows in the table. Their indexes, 2 and 9, must
    // differ from those rows' index and index + 1, or the searches below would hit a neighbour
    // instead of the record under test. The same holds for song 1 inside kBody.
    const std::string before = "KeyM*Dat*>0002ab<KeyM*Dat*0002";
    const std::string after = "Alg**Data>0009cd<Alg**Data0009";
    for (const TagCase& c : kTags) {
        const std::string start = c.start + indexOf(c, c.index);
        const std::string end = c.end + indexOf(c, c.index);
        const std::string text = before + start + kBody + end + after;
        EXPECT_EQ(GET_DATA_FROM_FILE(start, end, text), kBody) << c.start;
        // The fast search must give the same body as the plain one.
        EXPECT_EQ(ZR5_File_Module::GET_DATA_FROM_FILE_fast(start, end, text), kBody) << c.start;
        // Puts the codec state back to its start-up values before the next searches.
        resetCodecState();
        // Without an index there is no other index to ask for, and the bare tags were already
        // tested above.
        if (c.digits == 0) continue;
        // Another index finds nothing; the bare tags give the index and the body.
        const int other = c.index + 1;
        // The tags are present but with another number behind them, so the search has to compare
        // the digits too. Song 8 is not found in a text that holds song 7, and the result is
        // empty.
        EXPECT_EQ(GET_DATA_FROM_FILE(c.start + indexOf(c, other), c.end + indexOf(c, other), text), "") << c.start;
        // Stands without neighbours and with a plain body, because a bare tag matches any index:
        // the key map row would find the neighbour's record first, and the song row would stop at
        // the end tag inside kBody.
        const std::string alone = start + "body" + end;
        // The result starts right behind the bare start tag, so the index digits come first, as in
        // 0007body. The digits behind the end tag are left out.
        EXPECT_EQ(GET_DATA_FROM_FILE(c.start, c.end, alone), indexOf(c, c.index) + "body") << c.start;
    }
}

TEST(TaggedRecordEdges, TheCodeUsesTheTagsOfTheFiles) {
    // Each pair of the code's tag table stands in the table above.
    const RecordTags::TagPair used[] = {
        RecordTags::kProgram,      RecordTags::kSetup,        RecordTags::kFXChain,      RecordTags::kAlg,
        RecordTags::kSong,         RecordTags::kPatShift,     RecordTags::kPatVel,       RecordTags::kPatInt,
        RecordTags::kSample,       RecordTags::kKeyMap,       RecordTags::kFXPreset,     RecordTags::kProgramBytes,
        RecordTags::kSetupBytes,   RecordTags::kFXChainBytes, RecordTags::kProgramBank,  RecordTags::kSetupBank,
        RecordTags::kFXChainBank,  RecordTags::kAlgBank,      RecordTags::kSongBank,     RecordTags::kPatShiftBank,
        RecordTags::kPatVelBank,   RecordTags::kPatIntBank,   RecordTags::kSampleBank,   RecordTags::kKeyMapBank,
        RecordTags::kFXPresetBank,
    };
    // The check runs one way: a pair used by the code must have a row, while the table may hold
    // further tags. A pair added to this list therefore needs its row in kTags as well.
    for (const RecordTags::TagPair& pair : used) {
        bool listed = false;
        // Both tags must match in the same row; a start tag from one row and an end tag from
        // another do not count.
        for (const TagCase& c : kTags) listed = listed || (pair.start == c.start && pair.end == c.end);
        EXPECT_TRUE(listed) << pair.start;
    }
}

// One search with its text and result. The field what is printed when the case fails.
struct SearchCase {
    const char* what;
    std::string start;
    std::string end;
    std::string text;
    // Empty when nothing is found, so a missing record and a record with an empty body look the
    // same here.
    std::string expected;
};

TEST(TaggedRecordEdges, SearchEdgeCases) {
    const std::string song7 = "Song*Dat*>0007" + std::string(20, 'x') + "<Song*Dat*0007";
    // The search takes the first start tag and then the first end tag behind it. A body that holds
    // its own end tag and index is therefore cut there, giving ab, while the same tag with index
    // 0008 is kept as data. In the overlap case ank> occurs just inside the start tag, so the end
    // tag must be looked for after the whole start tag.
    const SearchCase cases[] = {
        {"own end tag with another index in the body is kept", "Song*Dat*>0007", "<Song*Dat*0007",
         "Song*Dat*>0007ab<Song*Dat*0008cd<Song*Dat*0007", "ab<Song*Dat*0008cd"},
        {"own end tag and index in the body cut it short (no escape)", "Song*Dat*>0007", "<Song*Dat*0007",
         "Song*Dat*>0007ab<Song*Dat*0007cd<Song*Dat*0007", "ab"},
        {"tags compare case", "song*dat*>0007", "<song*dat*0007", song7, ""},
        {"start tag without end tag", "Song*Dat*>0007", "<Song*Dat*0007", "Song*Dat*>0007" + std::string(20, 'x'),
         ""},
        {"end tag overlapping the start tag", "Prog*Bank>", "ank>", "..............Prog*Bank>", ""},
        {"the first start tag counts", "Song*Dat*>0007", "<Song*Dat*0007", song7 + song7, std::string(20, 'x')},
        {"empty text", "Song*Dat*>0007", "<Song*Dat*0007", "", ""},
        {"five-digit library index", "<ZR5Pr_Lib00001", "ZR5Pr_Lib>00001",
         "<ZR5Pr_Lib00001" + std::string(30, 'p') + "ZR5Pr_Lib>00001", std::string(30, 'p')},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(GET_DATA_FROM_FILE(c.start, c.end, c.text), c.expected) << c.what;
    }
}

}  // namespace
