// The mixer's channel record and mixer record as bytes, both ways, and what a short or damaged
// record gives.

#include "editors/mixer/mixer_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using MixerRecords::Bytes;
using MixerRecords::ChannelValues;

// Ids 1100, 300 and 2700 need two bytes each, and the pan and gain are negative, so a record made
// from this sample covers both the split of wide values and the storing of signed ones.
ChannelValues sampleChannel() {
    ChannelValues v;
    v.programId = 1100;
    v.organ = true;
    v.aux1SendType = 1;
    v.aux2SendType = 0;
    //          Glb  Ins  InO Aux1  S1  O1 P1 Aux2  S2  O2 P2  Pan  Gain
    v.values = {1, 300, 1, 2700, 110, 0, 1, 5, 120, 1, 0, -10, -96};
    return v;
}

// The result owns its characters, so a test may pass a temporary record and may overwrite or cut
// the text freely.
std::string text(const Bytes& b) { return std::string(MixerRecords::asText(b)); }

TEST(MixerRecordBytes, AChannelRecordHoldsEachValueAtItsPlace) {
    const Bytes r = MixerRecords::encodeChannel(9, sampleChannel());
    ASSERT_EQ(r.size(), 100u);
    // Each pair is a byte offset and its expected value. Wide values go high byte first: 1100 is 4
    // * 256 + 76, 300 is 1 * 256 + 44 and 2700 is 10 * 256 + 140. Negative values are stored
    // modulo 256, so -10 becomes 246 and -96 becomes 160.
    const std::vector<std::pair<std::size_t, int>> expected = {
        {0, '<'}, {1, 'C'}, {2, 'h'}, {3, 'n'}, {4, '_'}, {5, 9},
        {6, 4}, {7, 76},           // program 1100
        {8, 1}, {9, 1}, {10, 0},   // organ, the send types
        {11, 1}, {12, 1}, {13, 44},  // Globals, Insert chain 300
        {14, 1}, {15, 10}, {16, 140},  // Insert output, Aux 1 chain 2700
        {17, 110}, {18, 0}, {19, 1}, {20, 0}, {21, 5}, {22, 120}, {23, 1}, {24, 0},
        {25, 246}, {26, 160},      // pan -10, gain -96
        {27, 0}, {93, 0},
        {94, '<'}, {98, '_'}, {99, 9},
    };
    for (const auto& [at, value] : expected) EXPECT_EQ(r[at], value) << "byte " << at;
    EXPECT_EQ(MixerRecords::decodeChannel(text(r)), sampleChannel());
}

TEST(MixerRecordBytes, SignedBytesReadBackAsSignedValues) {
    Bytes r = MixerRecords::encodeChannel(0, ChannelValues{});
    // Byte 17 feeds values[4] and byte 22 feeds values[8]. 200 is above 127 and reads back as 200
    // - 256 = -56, while 100 stays 100. The decoder passes on such a value without a range check
    // of its own.
    r[17] = 200;  // an aux 1 send byte of 200 is -56, which its control then refuses
    r[22] = 100;
    const auto v = MixerRecords::decodeChannel(text(r));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->values[4], -56);
    EXPECT_EQ(v->values[8], 100);
}

TEST(MixerRecordBytes, AShortOrUnmarkedChannelRecordGivesNothing) {
    const Bytes whole = MixerRecords::encodeChannel(3, sampleChannel());
    // One byte short of the full 100, with the head and all values still intact.
    std::string shortRecord = text(whole).substr(0, 99);
    std::string noHead = text(whole);
    noHead[0] = 'x';
    std::string noTrailer = text(whole);
    // Byte 96 lies inside the closing marker, which starts at byte 94, so the head and the values
    // are still whole here.
    noTrailer[96] = 0;
    for (const std::string& r : {std::string(), std::string(27, '\0'), shortRecord, noHead, noTrailer}) {
        EXPECT_FALSE(MixerRecords::decodeChannel(r)) << r.size();
    }
}

// Channel c gets program id c + 1 and otherwise the same values, so a swapped or shifted record
// shows up in its id.
std::array<ChannelValues, 16> sixteen() {
    std::array<ChannelValues, 16> all{};
    for (int c = 0; c < 16; ++c) {
        all[static_cast<std::size_t>(c)] = sampleChannel();
        all[static_cast<std::size_t>(c)].programId = 1 + c;
    }
    return all;
}

TEST(MixerRecordBytes, AMixerRecordIsTaggedWithItsNumberAndHoldsTheChannelsInOrder) {
    for (const auto& [number, digits] :
         std::vector<std::pair<int, std::string>>{{0, "0000"}, {7, "0007"}, {42, "0042"}, {999, "0999"}, {1234, "1234"}}) {
        const std::string m = text(MixerRecords::encodeMixer(number, sixteen()));
        // 1630 is a head tag of 15 bytes, 16 records of 100 and an end tag of 15. The end tag
        // therefore starts at 15 + 1600 = 1615, and channel c's record at 15 + 100 * c.
        ASSERT_EQ(m.size(), 1630u);
        EXPECT_EQ(m.substr(0, 15), "<ZR5MixerCh" + digits);
        EXPECT_EQ(m.substr(1615), ">ZR5MixerCh" + digits);
        EXPECT_EQ(m.substr(15 + 500, 5), "<Chn_");
        EXPECT_EQ(m[15 + 500 + 5], 5);   // channel 5's record
        EXPECT_EQ(m[15 + 500 + 7], 6);   // its program id 6
    }
}

TEST(MixerRecordBytes, AMixerReadsBackAfterOtherBytesAndOnlyWithItsNumber) {
    const std::string m = text(MixerRecords::encodeMixer(0, sixteen()));
    EXPECT_EQ(MixerRecords::decodeMixer("junk before" + m, 0), sixteen());
    EXPECT_FALSE(MixerRecords::decodeMixer(text(MixerRecords::encodeMixer(1, sixteen())), 0));
}

TEST(MixerRecordBytes, ADamagedOrCutMixerGivesNothing) {
    const std::string m = text(MixerRecords::encodeMixer(0, sixteen()));
    std::string badRecord = m;
    badRecord[15 + 100 * 12] = '?';  // channel 12's marker
    std::string badEnd = m;
    badEnd[1616] = '?';
    // The cuts drop the last byte of the end tag, the whole end tag, and everything from the
    // middle of channel 2's record on. None of them may give a partial set of channels.
    for (const std::string& t : {m.substr(0, 1629), m.substr(0, 15 + 1600), m.substr(0, 15 + 250), badRecord, badEnd}) {
        EXPECT_FALSE(MixerRecords::decodeMixer(t, 0)) << t.size();
    }
}

}  // namespace
