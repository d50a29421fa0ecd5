#pragma once
// The one reader of a zone block's fields: a field is a number of bytes at an offset within its
// group, high byte first, read with or without sign, and stored into a cell of the zone's row of the
// setup values (STP_PAR). The group decoders describe their groups as tables of these fields.
//
// A field whose bytes do not all lie inside the group is not read, and its cell keeps its value; a
// zone outside 0..15 changes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/setup/setup_parameter_description.h"

#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

struct ZoneField {
    int cell;    // the parameter; for a controller or switch block the step from the block's base
    int offset;  // the first byte within the group
    int width;   // 1 to 4 bytes
    bool isSigned;
};

// s8/s16 for a signed field of 1 or 2 bytes; u8, u16, u24 or u32 for an unsigned one.
constexpr ZoneField s8(int cell, int offset) { return {cell, offset, 1, true}; }
constexpr ZoneField s16(int cell, int offset) { return {cell, offset, 2, true}; }
constexpr ZoneField u8(int cell, int offset) { return {cell, offset, 1, false}; }
constexpr ZoneField u16(int cell, int offset) { return {cell, offset, 2, false}; }
constexpr ZoneField u24(int cell, int offset) { return {cell, offset, 3, false}; }
constexpr ZoneField u32(int cell, int offset) { return {cell, offset, 4, false}; }

// The field of a setup row that the description places in a group starting at zone byte `groupAt`
// (as the zone lies when the pads take no bytes), read into cell `cell`.
constexpr ZoneField fieldOfRow(const setup_parameters::SetupParameter& p, int groupAt, int cell) {
    using E = setup_parameters::Encoding;
    const E e = p.block.encoding;
    const bool isSigned = e == E::Signed || e == E::SignedNotNegative || e == E::SignedWord || e == E::ProgramId;
    return {cell, p.block.byte - groupAt, p.block.width(), isSigned};
}

// The fields of the rows `belongs` picks, in number order, as fieldOfRow places them (cell: the row's
// number less `cellBase`), followed by `extra`, the fields of a group that are no row's.
template <std::size_t N, class Belongs>
constexpr std::array<ZoneField, N> rowFields(Belongs belongs, int groupAt, int cellBase,
                                             std::span<const ZoneField> extra = {}) {
    std::array<ZoneField, N> out{};
    std::size_t k = 0;
    for (const setup_parameters::SetupParameter& p : setup_parameters::kSetupParameters) {
        if (belongs(p)) out[k++] = fieldOfRow(p, groupAt, p.number - cellBase);
    }
    for (const ZoneField& f : extra) out[k++] = f;
    if (k != N) throw "the group's field count is not the rows it picks and its extra fields";
    return out;
}

template <class Belongs>
constexpr std::size_t countRows(Belongs belongs) {
    std::size_t n = 0;
    for (const setup_parameters::SetupParameter& p : setup_parameters::kSetupParameters) n += belongs(p) ? 1 : 0;
    return n;
}

// Whether every field lies inside a group of `length` bytes and is of a width it can be read with.
constexpr bool fitsGroup(std::span<const ZoneField> fields, int length) {
    for (const ZoneField& f : fields) {
        if (f.offset < 0 || f.width < 1 || f.width > 4 || f.offset + f.width > length) return false;
        if (f.isSigned && f.width > 2) return false;
    }
    return true;
}

// The field's value; nothing when the group does not hold all its bytes. A u32 may exceed int.
std::optional<std::int64_t> readField(const platform::ByteBuffer& group, const ZoneField& field);

// A decoded value into cell (zone, cell) of the setup values (STP_PAR), held to the range of a cell
// (a u32 position above it saturates).
void storeCell(int zone, int cell, std::int64_t value);

// Each field of the table that the group holds into cell base + field.cell.
void storeFields(int zone, int base, const platform::ByteBuffer& group, std::span<const ZoneField> fields);

// A copy of the block's bytes [at, at + length) that the block holds (fewer, or none, when it ends
// early); length -1 takes every byte from `at` to the end.
platform::ByteBuffer cutGroup(const platform::ByteBuffer& block, int at, int length);

}  // namespace New_SetupModule
