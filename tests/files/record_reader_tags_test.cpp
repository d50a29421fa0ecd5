// The tagged-record search of the data files.

#include <gtest/gtest.h>

#include <string>

#include "codec/codec_state.h"
#include "codec/tagged_records.h"

namespace {

using ZR5_File_Module::GET_DATA_FROM_FILE;
using ZR5_File_Module::GET_DATA_FROM_FILE_fast;

const std::string kBody20("twenty\0bytes\xFF of bod", 20);

std::string songRecord(const std::string& id, const std::string& body) {
    return "Song*Dat*>" + id + body + "<Song*Dat*" + id;
}

class RecordReaderTags : public ::testing::Test {};

TEST_F(RecordReaderTags, SearchCutsTheBodyBetweenTagsAndIds) {
    const std::string text = songRecord("0007", kBody20);
    EXPECT_EQ(GET_DATA_FROM_FILE("Song*Dat*>0007", "<Song*Dat*0007", text), kBody20);
    EXPECT_EQ(GET_DATA_FROM_FILE("Song*Dat*>0008", "<Song*Dat*0008", text), "");
    EXPECT_EQ(GET_DATA_FROM_FILE("Song*Dat*>", "<Song*Dat*", text), "0007" + kBody20);
    EXPECT_EQ(GET_DATA_FROM_FILE("Song*Dat*>0007", "<Song*Dat*0007", songRecord("0007", "")), "");
}

TEST_F(RecordReaderTags, EndTagIsSoughtFromByte15Only) {
    // A block at the very front whose end tag begins before byte 15 is not found.
    EXPECT_EQ(GET_DATA_FROM_FILE("Prog_Dat*>", "<Prog_Dat*", "Prog_Dat*>abc<Prog_Dat*"), "");
    EXPECT_EQ(GET_DATA_FROM_FILE("Prog_Dat*>", "<Prog_Dat*", "Prog_Dat*>abcd<Prog_Dat*"), "abcd");
    // An end tag in front of the start tag, and none behind it.
    EXPECT_EQ(GET_DATA_FROM_FILE("Song*Dat*>", "<Song*Dat*", "...............<Song*Dat*xx Song*Dat*>body"), "");
}

TEST_F(RecordReaderTags, SysexFramingKeepsTheWholeMessage) {
    const std::string message = std::string("0123456789abcdef\xF0\x07\x18\x01\xF7tail", 25);
    EXPECT_EQ(GET_DATA_FROM_FILE("\xF0", "\xF7", message), std::string("\xF0\x07\x18\x01\xF7", 5));
}

TEST_F(RecordReaderTags, ForwardSearchWalksAndStaysPutAfterAMiss) {
    const std::string text = songRecord("0001", kBody20) + songRecord("0002", kBody20) + songRecord("0003", kBody20);
    for (const char* id : {"0001", "0002", "0003"}) {
        EXPECT_EQ(GET_DATA_FROM_FILE_fast(std::string("Song*Dat*>") + id, std::string("<Song*Dat*") + id, text), kBody20)
            << id;
    }
    const int atRecord3 = codecState().PosInString;
    EXPECT_EQ(static_cast<std::size_t>(atRecord3), text.rfind("<Song*Dat*0003") + 1);
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0002", "<Song*Dat*0002", text), "");
    EXPECT_EQ(codecState().PosInString, atRecord3);
}

TEST_F(RecordReaderTags, ForwardSearchSkipsAGapInTheIds) {
    const std::string text = songRecord("0003", kBody20) + songRecord("0005", kBody20);
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0003", "<Song*Dat*0003", text), kBody20);
    const int atRecord3 = codecState().PosInString;
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0004", "<Song*Dat*0004", text), "");
    EXPECT_EQ(codecState().PosInString, atRecord3);
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0005", "<Song*Dat*0005", text), kBody20);
}

TEST_F(RecordReaderTags, IdAndBankNumbersBehindTags) {
    const std::string program = "Prog*Dat*>1025" + kBody20 + "<Prog*Dat*1025";
    EXPECT_EQ(ZR5_File_Module::Get_ID_Nu_File(program, "Prog*Dat*>"), 1025);
    EXPECT_EQ(ZR5_File_Module::Get_ID_Nu_File(program, "Set**Dat*>"), 0);
    EXPECT_EQ(ZR5_File_Module::Get_ID_Nu_File("Prog*Dat*>x123", "Prog*Dat*>"), 0);
    EXPECT_EQ(ZR5_File_Module::Get_File_Bank_No("Prog*Bank>007" + program), 7);
    EXPECT_EQ(ZR5_File_Module::Get_File_Bank_No("Prog*Bank>" + program), 0);
    EXPECT_EQ(ZR5_File_Module::Get_File_Bank_No(program), -1);
}

TEST_F(RecordReaderTags, CopyBufferWrapper) {
    EXPECT_EQ(ZR5_File_Module::Format_DATA(std::string(20, 'x')), "");
    const std::string data = std::string("21 bytes\0 of data....", 21);
    const std::string wrapped = ZR5_File_Module::Format_DATA(data);
    EXPECT_EQ(wrapped.size(), 41u);
    EXPECT_EQ(ZR5_File_Module::U_Format_DATA(std::string(20, 'N') + wrapped), data);
}

}  // namespace
