#pragma once
// The coding of the program's common block (DAT_C) into its expanded values (CMN_E and the named
// fields of ZR5ProgClass) and back, by the places model/parameters/program_common_description.h gives, and the coding of single organ-mode parameters into the
// organ-mode block (DAT_K). The member functions that use these codings are declared in
// program_in_edit.h.

#include <array>
#include <cstdint>

#include "platform/data/byte_buffer.h"

namespace ProgramCommonBlock {

// The expanded common values (CMN_E) by parameter number.
using CommonValues = std::array<int, 201>;

// Byte `byte` of the common block as the collection writes it from the expanded values: each bit
// field's value moved to its place (a value beyond its field spills into the next bits; an
// inverted switch sets its bit unless it is 1), the bits no parameter holds kept from `block`
// (those of the insert output byte written as 0).
int ComposedByte(const platform::ByteBuffer& block, const CommonValues& values, int byte);

// Common byte 132 holds this value in an organ-mode program.
constexpr int kOrganMarkerByte = 132;
constexpr int kOrganMarker = 120;

// What an organ-mode edit writes into its byte of DAT_K, and the value that is sent for it.
struct OrganEdit {
    std::uint8_t stored;
    int sent;
};
// The coding of organ-mode parameter n for the value v, by its description's encoding. Switches
// store 255 or 0 and send that byte; every other parameter stores v as a byte (negative values in
// two's complement) and sends v.
OrganEdit OrganCoding(int n, int v);

}  // namespace ProgramCommonBlock
