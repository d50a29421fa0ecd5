#include "platform/data/array_index.h"
#include "widgets/algorithm/algorithm_record_reader.h"

#include <array>
#include <cstddef>
#include <optional>

#include "codec/object_kinds.h"
#include "model/algorithm/algorithm_connections.h"
#include "params/dsp/dsp_function_captions.h"

namespace Alg_Fun_Module {

namespace {

namespace ac = algorithm_connections;

constexpr std::size_t kRecordSize = 24;
constexpr std::size_t kGroupingByte = 1;     // bytes 1..3: joins of blocks 1-2, 2-3, 3-4
constexpr std::size_t kSourceByte = 5;       // bytes 5 + 2j (A) and 6 + 2j (B) of input point j
constexpr std::size_t kOutputFlagByte = 20;  // bytes 20..23: blocks 1..4 have two outputs
constexpr int kInputZeroByte = 10;           // the record's number of algorithm input 0
constexpr int kInputPoints = 5;

using platform::at;

class Record {
public:
    explicit Record(const std::string& data) : data_(data) {}
    int byte(std::size_t position) const { return static_cast<unsigned char>(data_[position]); }
    int source(int point, int line) const {
        const int value = byte(kSourceByte + at(2 * point + line));
        return value == kInputZeroByte ? 0 : value;
    }

private:
    const std::string& data_;
};

// The grouping, or -1 when a grouping byte holds more than its join bit and bit 0.
int groupingOf(const Record& record) {
    int grouping = 0;
    for (int k = 0; k < 3; ++k) {
        const int value = record.byte(kGroupingByte + at(k));
        if (value > 3) return -1;
        grouping += (value / 2) << k;
    }
    return grouping;
}

}  // namespace

RecordState ReadAlgorithmRecord(const std::string& data, AlgControl& model) {
    model = AlgControl{};
    if (data.empty()) return RecordState::Empty;
    if (data.size() < kRecordSize) return RecordState::Damaged;
    const Record record(data);
    const int grouping = groupingOf(record);
    if (grouping < 0) return RecordState::Damaged;
    model.AlgTypeNo = grouping;

    // Each box shows the output flag of its last block.
    ac::Flags flags{};
    for (int block = 0; block < ObjectKinds::kDspBlocks; ++block) flags[at(block)] = record.byte(kOutputFlagByte + at(block)) % 2;
    for (int block = 0; block < ObjectKinds::kDspBlocks; ++block) {
        if (const std::optional<int> stages = StageCount(grouping, block)) {
            model.NoOuts[at(block)] = flags[at(block + *stages - 1)];
        }
    }

    // An input point has a second input where its input B byte names a source (10, algorithm input
    // 0, among them); a B byte of 0 is none.
    for (int point = 0; point < kInputPoints; ++point) {
        const std::size_t j = at(point);
        model.ConnectIN[j][0] = record.source(point, 0);
        if (record.byte(kSourceByte + at(2 * point + 1)) != 0) {
            model.NoIns[j] = 1;
            model.ConnectIN[j][1] = record.source(point, 1);
        }
    }
    for (int row : ac::RenumberedRows(grouping)) {
        for (int& source : model.ConnectIN[at(row)]) source = ac::SlotToVisibleOutput(grouping, flags, source);
    }
    return RecordState::Read;
}

}  // namespace Alg_Fun_Module
