#pragma once
// The program librarian's own menu bar as data: six menus with each item's name, text and shortcut
// in the order they are built. The window registers one handler per item name (names compared
// without regard to letter case), retitles four items with the name of the bank on show and enables
// the two Paste items only while its copy buffer holds programs. No Qt here.

#include <string>
#include <string_view>
#include <vector>

#include "library/librarian_menus_model.h"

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

// --- what each item runs ---

// A dispatcher code of the bank or the library side, or an operation of the bar's own.
enum class Side { Bank, Library, Own };
// The value a command passes: 0, the bank grid's current value, or the bank shown.
enum class Value { Zero, BankGridValue, ShownBank };

struct Command {
    std::string_view item;     // the item's name
    std::string_view handler;  // the name its handler is registered under (letter case aside)
    Side side;
    int code;                  // the dispatcher code (Bank, Library)
    LibrarianMenus::Op op;     // the operation (Own)
    Value value;
};

// The 27 commands, one per item that is not a separator, in the bar's order.
const std::vector<Command>& Commands();
// The command whose item or handler name is `name` (letter case ignored), or nullptr.
const Command* FindCommand(std::string_view name);
// Runs the command: through the dispatcher of its side (which ends with UpdateMenus) or its own
// operation alone. Answers the problem, an exception included, for the window to tell.
platform::Outcome RunCommand(const Command& command, LibrarianMenus::Operations& ops, int bankGridValue, int shownBank);

}  // namespace ProgramLibrarianMenu
