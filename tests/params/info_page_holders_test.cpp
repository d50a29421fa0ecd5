// The holder's two block formats: decoding, rebuilding byte for byte, short and over-long blocks,
// MostCount and the adding of pages.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/data/byte_buffer.h"

namespace info_page_holders_test {
namespace {

using platform::ByteBuffer;
using VP_Module::VPTClass;

ByteBuffer bytes(std::vector<std::uint8_t> b) { return ByteBuffer(std::move(b)); }

// A table block of version 0x0102 with entries of (subsystem, control id, value, controller).
const std::vector<std::uint8_t> kTwoEntries = {1, 2, 0, 2, 4, 6, 100, 7, 12, 64, 255, 1};

// An info-page block of version 0x0005: page (control 29, value 5, "Vol\0"), page (control 128,
// no value, "Tone up").
const std::vector<std::uint8_t> kTwoPages = {0, 5, 0, 2,                                      //
                                             0, 0, 0, 29, 0, 5, 0, 4, 'V', 'o', 'l', 0,       //
                                             0, 0, 0, 128, 0xFF, 0xFF, 0, 7, 'T', 'o', 'n', 'e', ' ', 'u', 'p'};

// The version and the count are two bytes each, high byte first, and each entry takes four: 4, 6,
// 100, 7 becomes subsystem 4, control 6, value 100 and controller 7 in cell 0.
TEST(InfoPageHoldersTest, TableDecodesIntoTheArraysAndRebuildsByteForByte) {
    VPTClass h;
    EXPECT_TRUE(h.Decode_VP(bytes(kTwoEntries)).ok());
    EXPECT_EQ(h.Version_VP, 0x0102);
    ASSERT_EQ(h.Item_Count_VP, 2);
    EXPECT_EQ(h.vp_subsystem(0), 4);
    EXPECT_EQ(h.vp_control_id[0], 6);
    EXPECT_EQ(h.vp_Value[0], 100);
    EXPECT_EQ(h.vp_midi_cc[0], 7);
    EXPECT_EQ(h.vp_subsystem(1), 12);
    EXPECT_EQ(h.vp_Value[1], 255) << "the reader keeps the byte";
    // The decode also fills a lookup from control to entry; the 0 here is the index of the entry,
    // not a value.
    EXPECT_EQ(h.QH7_Control[72], 0) << "slider A of entry 0 drives the first drawbar";
    const VPTClass::Collected out = h.Collect_VP();
    ASSERT_TRUE(out.outcome.ok());
    EXPECT_EQ(out.block, bytes(kTwoEntries));
}

TEST(InfoPageHoldersTest, TableRebuildRaisesTheVersionAndWritesNoValueAs255) {
    VPTClass h;
    // An empty holder still gives a four-byte header. The rebuild raises a version below 3 to 3
    // and stores it in the holder too; the 0x0102 of the test above is higher and stays.
    EXPECT_EQ(h.Collect_VP().block, bytes({0, 3, 0, 0}));
    EXPECT_EQ(h.Version_VP, 3);
    EXPECT_TRUE(h.Decode_VP(bytes({0, 1, 0, 3, 1, 1, 200, 1, 1, 2, 0, 2, 1, 3, 127, 3})).ok());
    h.vp_Value[1] = -1;  // set through the entry control
    // Both the 200 that came from the block and the -1 set by hand are written as 255, while 127
    // goes back unchanged.
    EXPECT_EQ(h.Collect_VP().block, bytes({0, 3, 0, 3, 1, 1, 255, 1, 1, 2, 255, 2, 1, 3, 127, 3}));
}

TEST(InfoPageHoldersTest, ShortTableHasNoEntriesAndKeepsEverythingElse) {
    VPTClass h;
    ASSERT_TRUE(h.Decode_VP(bytes(kTwoEntries)).ok());
    // Blocks of 4 and 5 bytes announce one entry but cannot hold its four bytes. The decode still
    // answers ok, keeps the raw block and sets the count to 0. Version, MostCount and cells stay
    // from the earlier decode, so readers must go by the count.
    for (const std::vector<std::uint8_t>& shortBlock : {std::vector<std::uint8_t>{0, 9, 0, 1},
                                                         std::vector<std::uint8_t>{0, 9, 0, 1, 5}}) {
        SCOPED_TRACE(shortBlock.size());
        EXPECT_TRUE(h.Decode_VP(bytes(shortBlock)).ok());
        EXPECT_EQ(h.Item_Count_VP, 0);
        EXPECT_EQ(h.Data_VP, bytes(shortBlock));
        EXPECT_EQ(h.Version_VP, 0x0102);
        EXPECT_EQ(h.MostCount, 2);
        EXPECT_EQ(h.vp_control_id[0], 6);
        EXPECT_EQ(h.vp_Value[0], 100);
    }
}

TEST(InfoPageHoldersTest, TableCountBeyondTheBlockOrTheArraysDecodesWhatIsThereAndSaysSo) {
    VPTClass h;
    // Announces 5 entries, holds 2 and a half.
    const platform::Outcome cut = h.Decode_VP(bytes({0, 3, 0, 5, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
    // The 14 bytes leave 10 after the header, which is two whole entries; the half entry is not
    // counted. A failed outcome therefore does not mean that the holder is unchanged.
    EXPECT_FALSE(cut.ok());
    EXPECT_EQ(h.Item_Count_VP, 2);
    EXPECT_EQ(h.vp_subsystem(2), std::nullopt);

    // 300 entries announced and held: the arrays keep 257.
    ByteBuffer many(4 + 4 * 300);
    // The count is split into its two bytes: 300 is 1 * 256 + 44.
    many.setU8(2, 300 / 256);
    many.setU8(3, 300 % 256);
    // Entry i starts at 4 + 4 * i and its value is the third byte, hence 6 + 4 * i. The remainder
    // by 128 keeps the values in the range of real ones; entry 100 holds 100.
    for (int i = 0; i < 300; ++i) many.setU8(static_cast<std::size_t>(6 + 4 * i), static_cast<std::uint8_t>(i % 128));
    const platform::Outcome over = h.Decode_VP(many);
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(h.Item_Count_VP, VP_Module::kCells);
    EXPECT_EQ(h.vp_Value[100], 100);
    // The holder can hold more entries than a block can announce, so the rebuild has to be able to
    // fail. It then returns an empty block, and callers must look at the outcome before using it.
    const VPTClass::Collected refused = h.Collect_VP();
    EXPECT_FALSE(refused.outcome.ok()) << "257 entries do not fit a one-byte count";
    EXPECT_TRUE(refused.block.empty());
}

TEST(InfoPageHoldersTest, PagesDecodeAndRebuildByteForByte) {
    VPTClass h;
    ASSERT_TRUE(h.Decode_IP(bytes(kTwoPages)).ok());
    EXPECT_EQ(h.Version_IP, 5);
    ASSERT_EQ(h.Item_Count_IP, 2);
    EXPECT_EQ(h.ip_Cnt_No[0], 29);
    EXPECT_EQ(h.ip_Cnt_Val[0], 5);
    EXPECT_EQ(h.ip_String[0], "Vol") << "a trailing control byte is dropped";
    EXPECT_EQ(h.ip_Cnt_No[1], 128);
    EXPECT_EQ(h.ip_Cnt_Val[1], -1);
    EXPECT_EQ(h.ip_String[1], "Tone up");
    // One byte shorter than the input: "Vol" goes back with length 3 instead of 4, as its
    // terminator was dropped when decoding. The missing value of the second page goes back as 0xFF
    // 0xFF.
    const std::vector<std::uint8_t> rebuilt = {0, 5, 0, 2,                                 //
                                               0, 0, 0, 29, 0, 5, 0, 3, 'V', 'o', 'l',     //
                                               0, 0, 0, 128, 0xFF, 0xFF, 0, 7, 'T', 'o', 'n', 'e', ' ', 'u', 'p'};
    const VPTClass::Collected out = h.Collect_IP();
    ASSERT_TRUE(out.outcome.ok());
    EXPECT_EQ(out.block, bytes(rebuilt));
}

TEST(InfoPageHoldersTest, APageWithAShortTextReadsBackAfterItsRebuild) {
    VPTClass h;
    ASSERT_TRUE(h.Decode_IP(bytes({0, 2, 0, 1, 0, 0, 0, 6, 0, 9, 0, 4, 'C', 'u', 't', 0})).ok());
    const VPTClass::Collected out = h.Collect_IP();
    ASSERT_TRUE(out.outcome.ok());
    // 4 bytes of header, 8 of page header and 3 of text make 15. The decoder must accept a block
    // this short, or a page written by Collect_IP would be lost on the next load.
    EXPECT_EQ(out.block.size(), 15U) << "the terminator is not written back";
    VPTClass again;
    ASSERT_TRUE(again.Decode_IP(out.block).ok());
    ASSERT_EQ(again.Item_Count_IP, 1);
    EXPECT_EQ(again.ip_Cnt_No[0], 6);
    EXPECT_EQ(again.ip_Cnt_Val[0], 9);
    EXPECT_EQ(again.ip_String[0], "Cut");
}

// One page for control 1 with the value bytes and text given.
ByteBuffer onePage(std::uint8_t valueHigh, std::uint8_t valueLow, const std::string& text) {
    // The control takes bytes 4 to 7, the value 8 and 9, the text length 10 and 11. The high
    // length byte is fixed at 0, so the text may have at most 255 characters.
    std::vector<std::uint8_t> b = {0, 1, 0, 1, 0, 0, 0, 1, valueHigh, valueLow, 0,
                                   static_cast<std::uint8_t>(text.size())};
    b.insert(b.end(), text.begin(), text.end());
    return bytes(b);
}

TEST(InfoPageHoldersTest, PageValuesTextsAndTheShortestBlock) {
    struct Case {
        const char* what;
        ByteBuffer block;
        int count;
        int value;
        std::string text;
    };
    // The length is given because a string made from the literal alone would end at the first NUL.
    const std::string twoNuls("abcdef\0\0", 8);
    // One trailing NUL at most is removed, so a text ending in two keeps one, and a last byte of
    // 15 stays. The value bytes 0, 0x80 make 128, which decodes to -1 just as 0xFFFF does.
    const Case cases[] = {
        {"3 bytes: no pages", bytes({0, 1, 0}), 0, 0, ""},
        {"19 bytes: one page, as a page with a short text is rebuilt", onePage(0, 3, "1234567"), 1, 3, "1234567"},
        {"20 bytes: one page", onePage(0, 3, "12345678"), 1, 3, "12345678"},
        {"two trailing NULs keep one", onePage(0, 3, twoNuls), 1, 3, std::string("abcdef\0", 7)},
        {"byte 15 is kept", onePage(0, 3, "abcdefg\x0f"), 1, 3, "abcdefg\x0f"},
        {"0xFFFF is no value", onePage(0xFF, 0xFF, "abcdefgh"), 1, -1, "abcdefgh"},
        {"128 is no value", onePage(0, 0x80, "abcdefgh"), 1, -1, "abcdefgh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VPTClass h;
        EXPECT_TRUE(h.Decode_IP(c.block).ok());
        EXPECT_EQ(h.Item_Count_IP, c.count);
        EXPECT_EQ(h.ip_Cnt_Val[0], c.value);
        EXPECT_EQ(h.ip_String[0], c.text);
        // Bytes 8 and 9 hold the value. Both spellings of "no value" are rebuilt as 0xFFFF, so a
        // block that came with 128 does not go back byte for byte.
        if (c.count == 1 && c.value < 0) {
            const ByteBuffer out = h.Collect_IP().block;
            EXPECT_EQ(out.u8(8), 0xFF);
            EXPECT_EQ(out.u8(9), 0xFF);
        }
    }
}

TEST(InfoPageHoldersTest, FewerPagesClearTheTextsThatFollowAndKeepTheNumbers) {
    VPTClass h;
    // Ten pages for controls 1 to 10 leave old contents in cells 2 to 9 once two pages are decoded
    // over them. The texts there are cleared but the control numbers stay, so a search by number
    // must stop at Item_Count_IP.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(h.Add_Parameter("page", i + 1).ok());
    ASSERT_TRUE(h.Decode_IP(bytes(kTwoPages)).ok());
    EXPECT_EQ(h.ip_String[2], "");
    EXPECT_EQ(h.ip_String[9], "");
    EXPECT_EQ(h.ip_Cnt_No[2], 3);
    EXPECT_EQ(h.ip_Cnt_No[9], 10);
}

TEST(InfoPageHoldersTest, PageCountBeyondTheBlockDecodesTheWholePagesAndSaysSo) {
    std::vector<std::uint8_t> b = kTwoPages;
    b[3] = 4;  // announces 4 pages, holds 2
    VPTClass h;
    EXPECT_FALSE(h.Decode_IP(bytes(b)).ok());
    EXPECT_EQ(h.Item_Count_IP, 2);
    EXPECT_EQ(h.ip_String[1], "Tone up");

    b = kTwoPages;
    // The second page starts at byte 16, so its length is in bytes 22 and 23. It claims 40
    // characters where 7 are left; the page still counts and keeps those 7, but the outcome
    // reports the failure.
    b[23] = 40;  // the second page's text is longer than the block
    EXPECT_FALSE(h.Decode_IP(bytes(b)).ok());
    EXPECT_EQ(h.Item_Count_IP, 2);
    EXPECT_EQ(h.ip_String[1], "Tone up") << "the bytes that came are kept";
}

TEST(InfoPageHoldersTest, ChainDecodesFillOnlyTheirOwnFamily) {
    VPTClass h;
    EXPECT_TRUE(h.Decode_FX_AUX1(bytes(kTwoPages)).ok());
    EXPECT_EQ(h.Item_Count_FX_aux1, 2);
    EXPECT_EQ(h.Version_FX_aux1, 5);
    EXPECT_EQ(h.fx_aux1_Cnt_No[0], 29);
    EXPECT_EQ(h.fx_aux1_String[1], "Tone up");
    EXPECT_EQ(h.Data_FX_AUX1, bytes(kTwoPages));
    // The page families share one block format but have their own arrays, counts and versions. The
    // raw block of a family has no value until that family is decoded.
    EXPECT_EQ(h.Item_Count_IP, 0);
    EXPECT_EQ(h.Item_Count_FX_ins, 0);
    EXPECT_EQ(h.Item_Count_FX_aux2, 0);
    EXPECT_FALSE(h.Data_FX_INS.has_value());
    EXPECT_TRUE(h.Decode_FX_INS(bytes(kTwoPages)).ok());
    EXPECT_TRUE(h.Decode_FX_AUX2(bytes(kTwoPages)).ok());
    EXPECT_EQ(h.fx_ins_String[0], "Vol");
    EXPECT_EQ(h.fx_aux2_Cnt_Val[1], -1);
}

TEST(InfoPageHoldersTest, MostCountComesFromTheTableDecode) {
    VPTClass h;
    std::vector<std::uint8_t> five = {0, 0, 0, 5};
    // Each page is eight bytes with an empty text, for controls 1 to 5.
    for (std::uint8_t n = 1; n <= 5; ++n) five.insert(five.end(), {0, 0, 0, n, 0, 0, 0, 0});
    ASSERT_TRUE(h.Decode_IP(bytes(five)).ok());
    ASSERT_TRUE(h.Decode_VP(bytes(kTwoEntries)).ok());
    // The larger of 5 pages and 2 entries. It is worked out when the table is decoded, so after a
    // later page decode it can be higher than both counts, as the next check shows.
    EXPECT_EQ(h.MostCount, 5);
    ASSERT_TRUE(h.Decode_IP(bytes(kTwoPages)).ok());
    EXPECT_EQ(h.MostCount, 5) << "the page decode leaves it";
}

TEST(InfoPageHoldersTest, AddingPages) {
    VPTClass h;
    EXPECT_TRUE(h.Add_Parameter("", 5).ok());
    EXPECT_EQ(h.Item_Count_IP, 0) << "an empty text adds nothing";
    // Adding cuts the text to 256 characters and still answers ok. The new page starts with value
    // 0, not with "no value".
    ASSERT_TRUE(h.Add_Parameter(std::string(300, 'x'), 5).ok());
    EXPECT_EQ(h.ip_String[0].size(), 256U);
    EXPECT_EQ(h.ip_Cnt_No[0], 5);
    EXPECT_EQ(h.ip_Cnt_Val[0], 0);
    EXPECT_TRUE(h.ItemExists_IP(0));
    EXPECT_FALSE(h.ItemExists_IP(1));
    EXPECT_FALSE(h.ItemExists_IP(-1)) << "a negative row indexes no cell";
    // A control that already has a page is left alone and the outcome is ok, so a caller can tell
    // from the count, not from the outcome, whether a page was added.
    EXPECT_TRUE(h.Add_Parameter("again", 5).ok());
    EXPECT_EQ(h.Item_Count_IP, 1) << "control 5 has a page";
    EXPECT_FALSE(h.NotAlreadyExist_Cntr_IP(5));
    EXPECT_TRUE(h.NotAlreadyExist_Cntr_IP(6));
    const ByteBuffer out = h.Collect_IP().block;
    // Collect_IP cuts the text in the holder itself to 128 characters, not just in the block it
    // returns. The size checked next is header, page header and text: 4 + 8 + 128 = 140.
    EXPECT_EQ(h.ip_String[0].size(), 128U);
    EXPECT_EQ(out.size(), 4U + 8U + 128U);
    EXPECT_EQ(out.u8(11), 128);
    EXPECT_EQ(h.MostCount, 0);
}

TEST(InfoPageHoldersTest, PagesBeyondAOneByteCountOrNumberAreRefusedAndNothingChanges) {
    VPTClass h;
    // Each page needs its own control number, because a repeated one would add nothing and the
    // count would never reach the limit.
    for (int i = 0; i < VP_Module::kBlockCountLimit; ++i) ASSERT_TRUE(h.Add_Parameter("p", i + 1).ok());
    // 999 is not in use yet, so the refusal comes from the full count and not from the rule on
    // repeated controls.
    EXPECT_FALSE(h.Add_Parameter("one more", 999).ok());
    EXPECT_EQ(h.Item_Count_IP, VP_Module::kBlockCountLimit);
    EXPECT_TRUE(h.Collect_IP().outcome.ok()) << "255 pages fit";

    VPTClass wide;
    ASSERT_TRUE(wide.Add_Parameter(std::string(200, 'y'), 300).ok());
    const VPTClass::Collected refused = wide.Collect_IP();
    EXPECT_FALSE(refused.outcome.ok()) << "control 300 does not fit its byte";
    EXPECT_TRUE(refused.block.empty());
    // The text is longer than the 128 characters a rebuild keeps, so its full 200 show that the
    // checks come before the cutting.
    EXPECT_EQ(wide.ip_String[0].size(), 200U) << "a refused rebuild cuts no text";
}

TEST(InfoPageHoldersTest, SmallLookups) {
    VPTClass h;
    EXPECT_FALSE(h.OK_IP());
    h.Constructor();
    EXPECT_FALSE(h.OK_IP());
    // A single byte holds no page, yet OK_IP turns true: it tells that a block was decoded, not
    // that there are pages.
    ASSERT_TRUE(h.Decode_IP(bytes({1})).ok());
    EXPECT_TRUE(h.OK_IP());
    EXPECT_EQ(h.vp_subsystem(0), std::nullopt);
    ASSERT_TRUE(h.Decode_VP(bytes(kTwoEntries)).ok());
    EXPECT_EQ(h.vp_subsystem(-1), std::nullopt);
    EXPECT_EQ(h.vp_subsystem(2), std::nullopt);
}

}  // namespace
}  // namespace info_page_holders_test
