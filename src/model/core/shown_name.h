#pragma once
// How a name of the instrument shows: the one rule every list, title, tile, spoken row and proposed
// file name applies to a program's, a Multi's, a chain's or a layer's name. The name's own bytes
// stay as they are; only the text shown is made here.

#include <string>
#include <string_view>

namespace ShownName {

// The name as text to show (UTF-8): its bytes up to the first control byte (NUL, any other byte
// below 32, 127, and 128 to 159, the control characters of the 8-bit set), so that neither its NUL
// padding nor a control byte shows as a box; the bytes from 160 on read as ISO 8859-1 (Latin-1),
// the 8-bit set of the instrument's names and of older files; the blanks that fill the name's field
// after it dropped.
std::string of(std::string_view name);

}  // namespace ShownName
