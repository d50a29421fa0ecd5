// Fuzz target: the values of the virtual parameter entries written into a program's table, and the
// table written as its section and in the program's record.
//
// Input: the table (version, entry count and entries, virtual_parameter_input.h), then pairs of an
// entry and a value until the input ends. The program in edit takes the table and a holder decodes
// it; each value goes, as the parameter store writes an entry's value, into the holder and into
// the program's table. Then:
// - a whole table, written as its section (Pack_VPS), is taken again (Unpack_VPTB) by another
//   program as the table the values made: each written entry's value byte holds the value as the
//   holder keeps it, every other byte is the table's own;
// - the program's record (the block form the program in edit writes for its file and its copy
//   buffer) reads back with the same table, both as a program in edit and as a stored program;
// - a table its entries do not fill is refused when its section is taken, in words, and the
//   taking program keeps the table it had.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

constexpr std::size_t kHead = 4;          // version and entry count
constexpr std::size_t kEntryBytes = 4;    // subsystem, control id, value, MIDI controller
constexpr std::size_t kValueInEntry = 2;
constexpr int kNoValue = 255;             // the value byte of an entry without value
constexpr std::size_t kCommonBlock = ObjProgramClass::kCommonLength;

struct Table {
    ByteBuffer block;
    bool whole = true;  // the entries fill it
};

// Version (2 bytes), the entry count (a byte, and one bit of a second: up to 511 entries, beyond
// the holder's cells), then the entries; the damage byte's low two bits add that many bytes, which
// leave a table its entries do not fill.
Table tableOf(fuzz::Input& input) {
    Table table;
    table.block.append(input.byte());
    table.block.append(input.byte());
    const int low = input.byte();
    const int high = input.byte() & 1;
    table.block.append(static_cast<std::uint8_t>(high));
    table.block.append(static_cast<std::uint8_t>(low));
    const std::size_t entries = static_cast<std::size_t>(256 * high + low);
    for (std::size_t i = 0; i < entries * kEntryBytes; ++i) table.block.append(input.byte());
    const int damage = input.byte() & 3;
    for (int i = 0; i < damage; ++i) table.block.append(input.byte());
    table.whole = damage == 0;
    return table;
}

// The value byte the table keeps of a value: 0 to 127, anything else as no value.
std::uint8_t valueByte(int value) { return static_cast<std::uint8_t>(value >= 0 && value <= 127 ? value : kNoValue); }

// Writes the input's values into the holder and the program's table, as the parameter store writes
// the value of an entry it holds (one with a control, decoded into the holder); answers the table
// the values make.
ByteBuffer writeValues(fuzz::Input& input, ZR5ProgClass& program, VP_Module::VPTClass& holder) {
    ByteBuffer expected = program.DAT_VPS;
    while (!input.empty()) {
        const int entry = input.byte();
        const int value = input.byte() - 1;
        if (entry >= holder.Item_Count_VP || entry >= VP_Module::kEntryControls) continue;
        holder.SetEntryValue(entry, value);
        VP_Module::PutEntryValue(program.DAT_VPS.write(test_seam::key), entry, value);
        expected.setU8(kHead + kEntryBytes * static_cast<std::size_t>(entry) + kValueInEntry, valueByte(value));
    }
    for (int entry = 0; entry < holder.Item_Count_VP && entry < VP_Module::kEntryControls; ++entry) {
        const std::uint8_t held = expected.u8(kHead + kEntryBytes * static_cast<std::size_t>(entry) + kValueInEntry);
        fuzz::check(holder.EntryValue(entry) == (held > 127 ? -1 : held),
                    "the holder keeps another value than the table of entry " + std::to_string(entry));
    }
    return expected;
}

void checkRefused(const ZR5ProgClass& program) {
    ZR5ProgClass other;
    const ByteBuffer kept{1, 2, 3, 4};
    other.CopyFrom_VPS(test_seam::key, kept);
    const platform::Outcome taken = other.Unpack_VPTB(test_seam::key, program.Pack_VPS());
    fuzz::check(!taken.ok() && !taken.text().empty(), "a table its entries do not fill was taken or refused without words");
    fuzz::check(other.DAT_VPS == kept, "a refused table changed the program's table");
}

// The program's record in the block form, read as a program in edit and as a stored program. The
// program gets a common block and no info pages.
void checkRecord(ZR5ProgClass& program, const ByteBuffer& expected) {
    program.CopyFrom_Common(test_seam::key, "Table", ByteBuffer(kCommonBlock));
    const std::string record = program.Format_PRG(0);
    ZR5ProgClass edited;
    const Taken read = edited.U_Format_PRG(test_seam::key, record);
    fuzz::check(read.taken && read.problems.ok(), "a program's record was not read whole: " + read.problems.text());
    fuzz::check(edited.DAT_VPS == expected, "a program's record reads back another table");
    ObjProgramClass stored;
    fuzz::check(stored.U_Format_PRG(ByteBuffer::fromString(record)), "a program's record was refused by a stored program");
    fuzz::check(stored.GET_VPS() == expected, "a program's record gives a stored program another table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const Table table = tableOf(input);
    ZR5ProgClass program;
    program.CopyFrom_VPS(test_seam::key, table.block);
    auto holder = std::make_unique<VP_Module::VPTClass>();
    holder->Constructor();
    (void)holder->Decode_VP(table.block);  // what it could not decode the count tells
    const ByteBuffer expected = writeValues(input, program, *holder);
    if (!table.whole) {
        checkRefused(program);
        return 0;
    }
    ZR5ProgClass other;
    const platform::Outcome taken = other.Unpack_VPTB(test_seam::key, program.Pack_VPS());
    fuzz::check(taken.ok(), "a whole table was refused: " + taken.text());
    fuzz::check(other.DAT_VPS == expected, "a table taken again is not the table the values made");
    checkRecord(program, expected);
    return 0;
}
