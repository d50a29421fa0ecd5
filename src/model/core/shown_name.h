#pragma once
// How a name of the instrument shows: the one rule every list, title, tile, spoken row and proposed
// file name applies to a program's, a Multi's, a chain's or a layer's name. The name's own bytes
// stay as they are; only the text shown is made here.

#include <string>
#include <string_view>

namespace ShownName {

// The name as text to show (UTF-8): its bytes up to its first NUL (the padding of its field), each
// other control byte (below 32, 127, and 128 to 159, the control characters of the 8-bit set) shown
// as a blank, as the stored copy of a received object holds it, so that none shows as a box and a
// program reads alike in edit and in the lists; the bytes from 160 on read as ISO 8859-1 (Latin-1),
// the 8-bit set of the instrument's names and of older files; the blanks that fill the name's field
// after it dropped.
std::string of(std::string_view name);

}  // namespace ShownName
