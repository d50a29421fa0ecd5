/*
 * Describes the librarian's menu bar as constant tables and turns a chosen item into a call on the
 * window's operations. A name goes through FindCommand to a Command row; RunCommand then picks the
 * value that row asks for and hands it to the bank dispatcher, the library dispatcher or a single
 * guarded operation. Menus and Commands are separate tables joined only by item name, so a new
 * item that does something needs a row in each. Both are built on first use and stay unchanged,
 * which keeps the pointers from Find and FindCommand valid.
 */
#include "library/program_librarian_menu.h"

#include <cctype>

namespace ProgramLibrarianMenu {

const std::vector<Menu>& Menus() {
    // Texts repeat between menus (Copy stands under both Bank and Librarian), so an item is known
    // by its name alone, and names must stay unique without regard to case. Separators carry names
    // too: Find can answer one, while FindCommand has no row for it.
    static const std::vector<Menu> menus = {
        {"FileMenu", "File", {{"FileSeparator2", "-", ""}, {"FileQuit", "Exit", ""}}},
        {"BankMenu",
         "&Bank",
         {{"mnuBankCopy", "Copy", "Cmd+C"},
          {"mnuBankPaste", "Paste", "Cmd+V"},
          {"mnuBankRename", "Rename", "Cmd+N"},
          {"UntitledSeparator", "-", ""},
          {"mnuBankSelectAll", "Select All", "Cmd+A"},
          {"UntitledSeparator0", "-", ""},
          {"mnuBankDelete", "Delete", "Cmd+D"},
          {"mnuBankEdit", "Edit Program From Bank", "Cmd+E"},
          {"UntitledMenu6", "-", ""},
          {"mnuBankLoadUserBank", "Load User Bank Data", "Cmd+Shift+O"},
          {"mnuBankSaveUserBank", "Save User Bank Data As", "Cmd+Shift+S"}}},
        {"LibrarianMenu",
         "Librarian",
         {{"mnuLibCopy", "Copy", "Cmd+Shift+Option+C"},
          {"mnuLibPaste", "Paste", "Cmd+Shift+Option+V"},
          {"mnuLibCut", "Cut", "Cmd+Shift+Option+X"},
          {"mnuLibDelete", "Delete", "Cmd+Shift+Option+D"},
          {"UntitledSeparator1", "-", ""},
          {"mnuLibSelectAll", "Select All", "Cmd+Shift+A"},
          {"UntitledSeparator3", "-", ""},
          {"mnuLibEdit", "Edit Program From Lib", "Cmd+Shift+Option+E"},
          {"mnuLibRename", "Rename Program", "Cmd+Shift+Option+N"},
          {"UntitledMenu3", "-", ""},
          {"mnuLibNew", "New Library", ""},
          {"UntitledMenu2", "-", ""},
          {"mnuLibClearCat", "Clear Category", ""},
          {"UntitledMenu1", "-", ""},
          {"mnuLibLoad", "Load Library File", ""},
          {"mnuLibSave", "Save Library File As", ""},
          {"UntitledMenu0", "-", ""},
          {"mnuLibLoadFromBank", "Load From User Bank Data", ""},
          {"mnuLibImportFromFile", "Import From Program Bank File", ""}}},
        {"MIDIMenu",
         "MIDI",
         {{"MidiReceiveUserBank", "Receive User Bank", "Cmd+R"},
          {"MidiTransmitUserBank", "Transmit User Bank", "Cmd+T"},
          {"UntitledSeparator2", "-", ""},
          {"MIDIMidiSetup", "MIDI Setup", "Cmd+M"}}},
        {"Options", "Options", {{"OptionsPiano", "Mouse Piano", "Cmd+P"}}},
        {"HelpMenu", "Help", {{"HelpHelpOnLine", "Help On-Line", ""}}},
    };
    return menus;
}

bool SameName(std::string_view a, std::string_view b) {
    // Lengths are settled first because the loop reads b at a's indexes.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is defined only for EOF and values that fit an unsigned char, so a char that may
        // be negative is cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const Item* Find(std::string_view name) {
    for (const Menu& menu : Menus()) {
        for (const Item& item : menu.items) {
            // Both loops run over references, so this is the address of the element in the static
            // table and not of a passing copy.
            if (SameName(item.name, name)) return &item;
        }
    }
    return nullptr;
}

std::string BankTitle(std::string_view item, const std::string& bankName) {
    // The comparison is exact here, unlike in Find: a name in other letter case gets the empty
    // title, so it must be spelled as in BankTitledItems.
    if (item == "mnuBankLoadUserBank") return "Load to Bank " + bankName;
    if (item == "mnuBankSaveUserBank") return "Save Bank " + bankName;
    if (item == "MidiReceiveUserBank") return "Receive Bank " + bankName;
    if (item == "MidiTransmitUserBank") return "Send Bank " + bankName;
    return {};
}

const std::vector<std::string_view>& BankTitledItems() {
    // Each name must match a case of BankTitle letter for letter, or its title comes back empty.
    static const std::vector<std::string_view> items = {"mnuBankLoadUserBank", "mnuBankSaveUserBank",
                                                        "MidiReceiveUserBank", "MidiTransmitUserBank"};
    return items;
}

const std::vector<std::string_view>& PasteItems() {
    static const std::vector<std::string_view> items = {"mnuBankPaste", "mnuLibPaste"};
    return items;
}

std::string PortableShortcut(std::string_view shortcut) {
    // Words are translated one at a time and joined again in the same order: Cmd+Shift+Option+C
    // becomes Ctrl+Shift+Alt+C.
    std::string out;
    std::size_t start = 0;
    // start may equal the size so that an empty last word still counts: Cmd++ splits into Cmd and
    // two empty words and comes out as Ctrl++. An empty shortcut never enters the loop and gives
    // an empty result.
    while (start <= shortcut.size() && !shortcut.empty()) {
        std::size_t end = shortcut.find('+', start);
        if (end == std::string_view::npos) end = shortcut.size();
        std::string_view word = shortcut.substr(start, end - start);
        if (!out.empty()) out += '+';
        if (word == "Cmd")
            out += "Ctrl";
        else if (word == "Option")
            out += "Alt";
        else
            out += word;
        // After the last word end is the size, so start lands one past it and the loop stops.
        start = end + 1;
    }
    return out;
}

const std::vector<Command>& Commands() {
    using Op = LibrarianMenus::Op;
    namespace LM = LibrarianMenus;
    constexpr Op none = Op::UpdateMenus;  // not read for a dispatcher code
    // The code is read only for the Bank and Library sides and the operation only for Own, so the
    // other column holds a filler. mnuBankDelete is the one row that passes the bank grid's value,
    // and MIDIMidiSetup the one whose handler is spelled differently, in letter case alone.
    static const std::vector<Command> commands = {
        {"FileQuit", "FileQuit", Side::Own, 0, Op::CloseWindow, Value::Zero},
        {"mnuBankCopy", "mnuBankCopy", Side::Bank, LM::kCopy, none, Value::Zero},
        {"mnuBankPaste", "mnuBankPaste", Side::Bank, LM::kPaste, none, Value::Zero},
        {"mnuBankRename", "mnuBankRename", Side::Bank, LM::kRename, none, Value::Zero},
        {"mnuBankSelectAll", "mnuBankSelectAll", Side::Own, 0, Op::SelectAllBank, Value::Zero},
        {"mnuBankDelete", "mnuBankDelete", Side::Bank, LM::kDelete, none, Value::BankGridValue},
        {"mnuBankEdit", "mnuBankEdit", Side::Bank, LM::kEdit, none, Value::Zero},
        {"mnuBankLoadUserBank", "mnuBankLoadUserBank", Side::Own, 0, Op::LoadUserBank, Value::ShownBank},
        {"mnuBankSaveUserBank", "mnuBankSaveUserBank", Side::Own, 0, Op::SaveUserBank, Value::ShownBank},
        {"mnuLibCopy", "mnuLibCopy", Side::Library, LM::kCopy, none, Value::Zero},
        {"mnuLibPaste", "mnuLibPaste", Side::Library, LM::kPaste, none, Value::Zero},
        {"mnuLibCut", "mnuLibCut", Side::Library, LM::kCut, none, Value::Zero},
        {"mnuLibDelete", "mnuLibDelete", Side::Library, LM::kDelete, none, Value::Zero},
        {"mnuLibSelectAll", "mnuLibSelectAll", Side::Own, 0, Op::SelectAllLib, Value::Zero},
        {"mnuLibEdit", "mnuLibEdit", Side::Library, LM::kEdit, none, Value::Zero},
        {"mnuLibRename", "mnuLibRename", Side::Library, LM::kRename, none, Value::Zero},
        {"mnuLibNew", "mnuLibNew", Side::Own, 0, Op::NewLibrary, Value::Zero},
        {"mnuLibClearCat", "mnuLibClearCat", Side::Own, 0, Op::ClearCategory, Value::Zero},
        {"mnuLibLoad", "mnuLibLoad", Side::Own, 0, Op::LoadLibrary, Value::Zero},
        {"mnuLibSave", "mnuLibSave", Side::Own, 0, Op::SaveLibrary, Value::Zero},
        {"mnuLibLoadFromBank", "mnuLibLoadFromBank", Side::Library, LM::kSortBank, none, Value::ShownBank},
        {"mnuLibImportFromFile", "mnuLibImportFromFile", Side::Own, 0, Op::ImportBankFile, Value::Zero},
        {"MidiReceiveUserBank", "MidiReceiveUserBank", Side::Own, 0, Op::ReceiveBank, Value::ShownBank},
        {"MidiTransmitUserBank", "MidiTransmitUserBank", Side::Own, 0, Op::TransmitBank, Value::ShownBank},
        {"MIDIMidiSetup", "MIDIMIDISetup", Side::Own, 0, Op::MidiSetup, Value::Zero},
        {"OptionsPiano", "OptionsPiano", Side::Own, 0, Op::Piano, Value::Zero},
        {"HelpHelpOnLine", "HelpHelpOnLine", Side::Own, 0, Op::HelpOnLine, Value::Zero},
    };
    return commands;
}

const Command* FindCommand(std::string_view name) {
    for (const Command& command : Commands()) {
        if (SameName(command.item, name) || SameName(command.handler, name)) return &command;
    }
    return nullptr;
}

platform::Outcome RunCommand(const Command& command, LibrarianMenus::Operations& ops, int bankGridValue, int shownBank) {
    // With bankGridValue 12 and shownBank 3, mnuBankDelete passes 12, mnuBankSaveUserBank passes 3
    // and mnuBankCopy passes 0.
    const int value = command.value == Value::BankGridValue ? bankGridValue
                      : command.value == Value::ShownBank   ? shownBank
                                                            : 0;
    switch (command.side) {
        case Side::Bank: return LibrarianMenus::MenuFunctions_Bank(ops, command.code, value);
        case Side::Library: return LibrarianMenus::MenuFunctions_Lib(ops, command.code, value);
        case Side::Own: break;
    }
    // No dispatcher stands round this call, so an Own operation that changes what the menus depend
    // on gets no UpdateMenus from here.
    return LibrarianMenus::Guarded(ops, command.op, value);
}

}  // namespace ProgramLibrarianMenu
