#pragma once
// The program librarian's own menu bar as data: six menus with each item's name, text and shortcut
// in the order they are built. The window registers one handler per item name (names compared
// without regard to letter case), retitles four items with the name of the bank on show and enables
// the two Paste items only while its copy buffer holds programs. No Qt here.

#include <string>
#include <string_view>
#include <vector>

namespace ProgramLibrarianMenu {

struct Item {
    std::string_view name;
    std::string_view text;      // "-" is a separator
    std::string_view shortcut;  // modifier words and one key joined by "+"; empty for none
};

struct Menu {
    std::string_view name;
    std::string_view text;
    std::vector<Item> items;
};

// The six menus, File, Bank, Librarian, MIDI, Options and Help, as built.
const std::vector<Menu>& Menus();

// The item of that name in any menu (names compared without regard to case), or nullptr.
const Item* Find(std::string_view name);

// True when the two names are the same without regard to letter case.
bool SameName(std::string_view a, std::string_view b);

// The text of a retitled item while the bank of long name bankName is on show: "Load to Bank " +
// N for mnuBankLoadUserBank, "Save Bank " + N, "Receive Bank " + N and "Send Bank " + N; empty for
// every other item.
std::string BankTitle(std::string_view item, const std::string& bankName);

// The four items retitled with the bank on show.
const std::vector<std::string_view>& BankTitledItems();

// The two Paste items and their rule: enabled while the copy buffer holds programs.
const std::vector<std::string_view>& PasteItems();
inline bool PasteEnabled(int copyCount) { return copyCount > 0; }

// The shortcut in the portable form the toolkit reads: "Cmd" is Ctrl, "Option" is Alt.
std::string PortableShortcut(std::string_view shortcut);

}  // namespace ProgramLibrarianMenu
