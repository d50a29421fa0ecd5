#pragma once
// The entries of the list menu window's four menus as data: each row's text, the pop-up code the
// main editor's menus use for it, and whether it needs a filled copy buffer.

#include <string>
#include <vector>

namespace VIMmenu {

struct MenuEntry {
    std::string text;
    int code = 0;
};

// The entries of menu `kind` for object `number` (program id, setup id, layer or zone index from
// 0), in the order the menu shows them, with the copy buffers as they are now; none for another
// kind.
std::vector<MenuEntry> MenuEntries(const std::string& kind, int number);

// The first 20 bytes of a copy-buffer record, as they are (a name padded with blanks or NUL bytes
// keeps them).
std::string CopyBufferName(const std::string& record);

}  // namespace VIMmenu
