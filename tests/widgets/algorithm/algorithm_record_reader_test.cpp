// Reading an algorithm record into the diagram's model: empty, short and damaged records, the
// grouping and output flags, the inputs and their counts, and the renumbering of block-based
// sources to box-based ones.

#include "widgets/algorithm/algorithm_record_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using Alg_Fun_Module::AlgControl;
using Alg_Fun_Module::ReadAlgorithmRecord;
using Alg_Fun_Module::RecordState;

// A 24-byte record of zeros with the bytes given as (position, value).
std::string record(std::initializer_list<std::pair<int, int>> bytes, std::size_t size = 24) {
    std::string data(size, '\0');
    for (const auto& [position, value] : bytes) data[static_cast<std::size_t>(position)] = static_cast<char>(value);
    return data;
}

// A model that has shown another algorithm: every routing field set.
AlgControl usedModel() {
    AlgControl m;
    m.AlgTypeNo = 3;
    m.NoIns = {1, 1, 1, 1, 1};
    m.NoOuts = {1, 1, 1, 1};
    for (auto& row : m.ConnectIN) row = {5, 6};
    return m;
}

void expectFresh(const AlgControl& m) {
    EXPECT_EQ(m.AlgTypeNo, 0);
    EXPECT_EQ(m.NoIns, (std::array<int, 5>{}));
    EXPECT_EQ(m.NoOuts, (std::array<int, 4>{}));
    EXPECT_EQ(m.ConnectIN, (std::array<std::array<int, 2>, 5>{}));
}

TEST(AlgorithmRecordReader, EmptyShortAndDamagedRecordsLeaveAFreshModel) {
    struct Case {
        std::string data;
        RecordState state;
    };
    const Case cases[] = {
        {"", RecordState::Empty},
        {record({{1, 2}, {5, 1}}, 23), RecordState::Damaged},  // one byte short
        {std::string(1, '\x02'), RecordState::Damaged},
        {record({{1, 4}}), RecordState::Damaged},  // more than the join bit and bit 0
        {record({{3, 4}}), RecordState::Damaged},  // would be grouping 8
        {record({{2, 0x82}}), RecordState::Damaged},
    };
    for (const Case& c : cases) {
        AlgControl m = usedModel();
        EXPECT_EQ(ReadAlgorithmRecord(c.data, m), c.state) << "size " << c.data.size();
        expectFresh(m);
    }
}

TEST(AlgorithmRecordReader, ZerosReadAsGroupingZeroWithEveryInputFromAlgorithmInputZero) {
    AlgControl m = usedModel();
    EXPECT_EQ(ReadAlgorithmRecord(record({}), m), RecordState::Read);
    expectFresh(m);
    // Bytes from 24 on are not read.
    AlgControl longer;
    std::string data = record({}, 40);
    for (std::size_t i = 24; i < data.size(); ++i) data[i] = '\x03';
    EXPECT_EQ(ReadAlgorithmRecord(data, longer), RecordState::Read);
    expectFresh(longer);
}

TEST(AlgorithmRecordReader, GroupingBytesCountTheirJoinBitAndIgnoreBitZero) {
    struct Case {
        int b1, b2, b3;
        int grouping;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 1, 1, 0}, {2, 0, 0, 1}, {3, 0, 0, 1}, {0, 2, 0, 2}, {2, 2, 0, 3},
        {0, 0, 2, 4}, {2, 0, 2, 5}, {0, 3, 3, 6}, {2, 2, 2, 7}, {3, 3, 3, 7},
    };
    for (const Case& c : cases) {
        AlgControl m;
        ASSERT_EQ(ReadAlgorithmRecord(record({{1, c.b1}, {2, c.b2}, {3, c.b3}}), m), RecordState::Read);
        EXPECT_EQ(m.AlgTypeNo, c.grouping) << c.b1 << " " << c.b2 << " " << c.b3;
    }
}

TEST(AlgorithmRecordReader, EachBoxTakesBitZeroOfItsLastBlocksOutputFlag) {
    struct Case {
        int b1, b2, b3;
        std::array<int, 4> flagBytes;  // bytes 20..23
        std::array<int, 4> noOuts;
    };
    const Case cases[] = {
        {0, 0, 0, {1, 3, 2, 1}, {1, 1, 0, 1}},  // 3 gives 1, 2 gives 0
        {2, 0, 0, {0, 1, 0, 1}, {1, 0, 0, 1}},  // 2+1+1: blocks 1-2 take block 2's flag
        {0, 2, 0, {1, 0, 1, 0}, {1, 1, 0, 0}},
        {2, 2, 0, {0, 0, 1, 1}, {1, 0, 0, 1}},
        {0, 0, 2, {1, 1, 0, 1}, {1, 1, 1, 0}},
        {2, 0, 2, {0, 1, 0, 1}, {1, 0, 1, 0}},  // 2+2: (byte 21, 0, byte 23, 0)
        {2, 0, 2, {1, 0, 1, 0}, {0, 0, 0, 0}},
        {0, 2, 2, {0, 0, 0, 3}, {0, 1, 0, 0}},
        {2, 2, 2, {1, 1, 1, 0}, {0, 0, 0, 0}},  // 4: only block 4's flag
        {2, 2, 2, {0, 0, 0, 1}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        AlgControl m = usedModel();
        const std::string data = record({{1, c.b1}, {2, c.b2}, {3, c.b3}, {20, c.flagBytes[0]}, {21, c.flagBytes[1]},
                                         {22, c.flagBytes[2]}, {23, c.flagBytes[3]}});
        ASSERT_EQ(ReadAlgorithmRecord(data, m), RecordState::Read);
        EXPECT_EQ(m.NoOuts, c.noOuts) << "grouping " << m.AlgTypeNo;
    }
}

// An input B byte other than 0 gives its point a second input (10 names algorithm input 0); a B
// byte of 0 none. Bytes 15 to 19 are not read.
TEST(AlgorithmRecordReader, AnInputBByteOtherThanZeroGivesASecondInput) {
    struct Case {
        int a, b;       // the point's input A and B bytes
        int countByte;  // its byte among 15..19
        int noIns;
        std::array<int, 2> sources;
    };
    const Case cases[] = {
        {1, 10, 0, 1, {1, 0}},  // B from algorithm input 0
        {10, 1, 0, 1, {0, 1}},  // A from algorithm input 0, B from input 1
        {1, 0, 0, 0, {1, 0}},
        {0, 0, 0, 0, {0, 0}},   // an A byte of 0 reads as input 0 too
        {1, 0, 1, 0, {1, 0}},   // a count byte does not give a second input
        {1, 1, 0, 1, {1, 1}},
    };
    for (int point = 0; point < 5; ++point) {
        for (const Case& c : cases) {
            AlgControl m = usedModel();
            const std::string data =
                record({{5 + 2 * point, c.a}, {6 + 2 * point, c.b}, {15 + point, c.countByte}});
            ASSERT_EQ(ReadAlgorithmRecord(data, m), RecordState::Read);
            const auto j = static_cast<std::size_t>(point);
            EXPECT_EQ(m.NoIns[j], c.noIns) << "point " << point << " B " << c.b;
            EXPECT_EQ(m.ConnectIN[j], c.sources) << "point " << point << " A " << c.a << " B " << c.b;
        }
    }
}

TEST(AlgorithmRecordReader, BlockBasedSourcesBecomeTheDiagramsBoxBasedCount) {
    struct Case {
        int b1, b2, b3;
        std::array<int, 4> flags;  // bytes 20..23
        int point;                 // the input point fed
        int stored;
        int source;
    };
    const Case cases[] = {
        // 1+1+1+1, all boxes one output: block 2, 3, 4 and its B.
        {0, 0, 0, {0, 0, 0, 0}, 4, 4, 3}, {0, 0, 0, {0, 0, 0, 0}, 4, 6, 4},
        {0, 0, 0, {0, 0, 0, 0}, 4, 8, 5}, {0, 0, 0, {0, 0, 0, 0}, 4, 9, 6},
        {0, 0, 0, {0, 0, 0, 0}, 2, 2, 2}, {0, 0, 0, {0, 0, 0, 0}, 3, 6, 4},
        // 1+1+1+1, block 1 with two outputs.
        {0, 0, 0, {1, 0, 0, 0}, 3, 4, 4}, {0, 0, 0, {1, 0, 0, 0}, 4, 4, 4}, {0, 0, 0, {1, 0, 0, 0}, 4, 6, 5},
        {0, 0, 0, {1, 0, 0, 0}, 4, 8, 6}, {0, 0, 0, {1, 0, 0, 0}, 4, 9, 7}, {0, 0, 0, {1, 0, 0, 0}, 2, 3, 3},
        // 2+1+1, the first box with two outputs (its last block's flag).
        {2, 0, 0, {0, 1, 0, 0}, 2, 4, 2}, {2, 0, 0, {0, 1, 0, 0}, 2, 5, 3},
        {2, 0, 0, {0, 1, 0, 0}, 4, 6, 4}, {2, 0, 0, {0, 1, 0, 0}, 4, 8, 5},
        // 1+2+1, one output each.
        {0, 2, 0, {0, 0, 0, 0}, 3, 6, 3}, {0, 2, 0, {0, 0, 0, 0}, 4, 8, 4}, {0, 2, 0, {0, 0, 0, 0}, 4, 9, 5},
        // 3+1.
        {2, 2, 0, {0, 0, 1, 0}, 3, 6, 2}, {2, 2, 0, {0, 0, 1, 0}, 3, 7, 3}, {2, 2, 0, {0, 0, 1, 0}, 4, 8, 4},
        // 1+1+2, blocks 1 and 2 one output.
        {0, 0, 2, {0, 0, 0, 0}, 2, 4, 3}, {0, 0, 2, {0, 0, 0, 0}, 4, 4, 3},
        {0, 0, 2, {0, 0, 0, 0}, 4, 8, 4}, {0, 0, 2, {0, 0, 0, 0}, 4, 9, 5},
        // 2+2, the first box one output, then two.
        {2, 0, 2, {0, 0, 0, 0}, 2, 4, 2}, {2, 0, 2, {0, 0, 0, 0}, 4, 8, 3}, {2, 0, 2, {0, 0, 0, 0}, 4, 9, 4},
        {2, 0, 2, {0, 1, 0, 0}, 2, 4, 2}, {2, 0, 2, {0, 1, 0, 0}, 2, 5, 3},
        {2, 0, 2, {0, 1, 0, 0}, 4, 4, 2}, {2, 0, 2, {0, 1, 0, 0}, 4, 5, 3},
        {2, 0, 2, {0, 1, 0, 0}, 4, 8, 4}, {2, 0, 2, {0, 1, 0, 1}, 4, 9, 5},
        // 1+3, block 1 with two outputs.
        {0, 2, 2, {1, 0, 0, 0}, 4, 2, 2}, {0, 2, 2, {1, 0, 0, 0}, 4, 3, 3},
        {0, 2, 2, {1, 0, 0, 0}, 4, 8, 4}, {0, 2, 2, {1, 0, 0, 0}, 4, 9, 5},
        // 4.
        {2, 2, 2, {0, 0, 0, 0}, 4, 8, 2}, {2, 2, 2, {0, 0, 0, 0}, 4, 9, 3},
        // The algorithm inputs keep their numbers everywhere.
        {2, 2, 2, {0, 0, 0, 0}, 4, 1, 1}, {0, 0, 0, {1, 1, 1, 1}, 3, 10, 0},
    };
    for (const Case& c : cases) {
        for (int line : {0, 1}) {
            AlgControl m;
            const int position = 5 + 2 * c.point + line;
            const std::string data = record({{1, c.b1}, {2, c.b2}, {3, c.b3}, {20, c.flags[0]}, {21, c.flags[1]},
                                             {22, c.flags[2]}, {23, c.flags[3]}, {position, c.stored}});
            ASSERT_EQ(ReadAlgorithmRecord(data, m), RecordState::Read);
            EXPECT_EQ(m.ConnectIN[static_cast<std::size_t>(c.point)][static_cast<std::size_t>(line)], c.source)
                << "grouping " << m.AlgTypeNo << " point " << c.point << " line " << line << " stored " << c.stored;
        }
    }
}

}  // namespace
