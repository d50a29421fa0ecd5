// The seeds of the virtual parameters target: the table the simulated instrument answers, with
// values written into some of its entries, a small table whose entries take values with and
// without value, and a table its entries do not fill.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "file_seeds.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
using platform::ByteBuffer;

constexpr std::size_t kHead = 4;
constexpr std::size_t kEntryBytes = 4;

// The input of a table (version, count, entries), its damage byte and the writes: each an entry
// and its value, the value given one above.
std::string inputOf(const ByteBuffer& table, int damage, const std::vector<std::pair<int, int>>& writes) {
    const std::size_t entries = table.size() < kHead ? 0 : (table.size() - kHead) / kEntryBytes;
    std::string input{static_cast<char>(table.u8(0)), static_cast<char>(table.u8(1)), static_cast<char>(entries & 0xFF),
                      static_cast<char>((entries >> 8) & 1)};
    input.append(table.toString().substr(kHead, entries * kEntryBytes));
    input += static_cast<char>(damage);
    for (int i = 0; i < damage; ++i) input += static_cast<char>(0x40 + i);
    for (const auto& [entry, value] : writes) {
        input += static_cast<char>(entry);
        input += static_cast<char>(value + 1);
    }
    return input;
}

ByteBuffer smallTable() {
    ByteBuffer table{0, 3, 0, 3};
    for (const std::uint8_t byte : {1, 200, 64, 7, 2, 201, 255, 11, 9, 202, 127, 74}) table.append(byte);
    return table;
}

void write(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace

void tableSeeds(const fs::path& folder, const ByteBuffer& instrumentTable) {
    write(folder, "instrument-table", inputOf(instrumentTable, 0, {{0, 100}, {1, -1}, {2, 0}, {200, 5}}));
    write(folder, "small-table", inputOf(smallTable(), 0, {{0, 127}, {1, 128}, {2, -1}, {2, 33}, {3, 1}}));
    write(folder, "not-filled", inputOf(smallTable(), 2, {{0, 9}}));
}

}  // namespace fuzz
