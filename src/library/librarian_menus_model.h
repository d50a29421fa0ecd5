#pragma once
// The program librarian's pop-up menus and command dispatch, without Qt.
//
// A pop-up is two parallel lists built by its caller, captions and codes: a caption "-" is a
// separator, a single blank is no item, an empty caption ends the list, any other caption is an
// item whose tag is the code beside it. The bank and library context menus are built from a
// summary of the grid's selection and of the copy buffer. The two dispatchers turn a command code
// (1 copy, 3 cut, 5 delete, 7 paste, 9 program properties, 11 rename, 13 select all, 15 edit,
// 17 sort the shown bank into the library) into the operations of its side, and always end with
// UpdateMenus. The window implements Operations over the grids, the library and the store.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

class ObjProgramClass;

namespace LibrarianMenus {

inline constexpr int kCopy = 1;
inline constexpr int kCut = 3;
inline constexpr int kDelete = 5;
inline constexpr int kPaste = 7;
inline constexpr int kProperties = 9;
inline constexpr int kRename = 11;
inline constexpr int kSelectAll = 13;
inline constexpr int kEdit = 15;
inline constexpr int kSortBank = 17;
inline constexpr int kSeparatorCode = 100;  // what the builders put beside a "-"

// --- the pop-up builder ---

struct PopLists {
    std::vector<std::string> captions;
    std::vector<int> codes;
    void add(std::string caption, int code);
    void separator() { add("-", kSeparatorCode); }
    bool empty() const { return captions.empty(); }
};

// The menu items of the lists, by the caption rules above.
std::vector<platform::MenuItem> PopItems(const std::vector<std::string>& captions, const std::vector<int>& codes);
// The code of a choice: none when nothing was chosen or the chosen item's tag is 0.
std::optional<int> ChosenCode(std::optional<int> tag);
// Shows the pop-up through the platform's dialogs and answers the chosen code. (x, y) is where the
// click was; the platform opens the menu at the pointer, which is that point.
std::optional<int> LibPopMenu(const std::vector<std::string>& captions, const std::vector<int>& codes, int x, int y);

// --- the context menus ---

// The text with leading and trailing blanks removed.
std::string Trim(std::string_view text);

// One selected entry of a grid: its number (program id in the bank grid, 1-based row in the
// library grid) and its program (nullptr when the entry has none).
struct Entry {
    int number = 0;
    const ObjProgramClass* program = nullptr;
};

// From the selected entries that hold a program: "first" is the first one's number, a blank and
// its name, "last" the same for the last one, empty when only one entry holds a program; both
// trimmed. `selected` counts every selected entry; `singleHoldsProgram` is true when exactly one
// entry is selected and it holds a program.
struct SelectionSummary {
    std::string first;
    std::string last;
    int selected = 0;
    bool singleHoldsProgram = false;
};
SelectionSummary Summarize(const std::vector<Entry>& entries);

// The copy buffer as the paste captions name it: its count and the trimmed names of its first and
// last programs.
struct CopySummary {
    int count = 0;
    std::string first;
    std::string last;
};
CopySummary SummarizeCopy(const std::vector<ObjProgramClass>& buffer);

// The bank grid's context menu: copy, paste, select all, and rename, delete and properties for a
// single program.
PopLists BankMenu(const SelectionSummary& selection, const CopySummary& copy);
// The library grid's context menu over a category with rows: copy, paste, cut, select all, and
// rename, delete and properties for a single program.
PopLists LibraryMenu(const SelectionSummary& selection, const CopySummary& copy);
// The library grid's menu over an empty category: the paste item alone; no lists for an empty
// copy buffer.
PopLists EmptyCategoryMenu(const CopySummary& copy);

// --- the dispatch ---

// What a command runs; each answers its problem for the window to tell.
enum class Op {
    CopyFromBank,
    CopyFromLibrary,
    Delete_FromBank,    // the value: the program id
    Delete_FromLib,     // the shown category's selected rows
    Paste_ToBank,
    Paste_ToLib,
    BankProperties,     // the value: the program id
    LibraryProperties,  // the value: the 1-based row
    Rename_Bank,
    Rename_Lib,
    SelectAllBank,
    SelectAllLib,
    Edit_BankProg,
    Edit_LibProg,
    Load_LibFromBank,   // the bank shown
    UpdateMenus,
    // the menu bar's own commands
    CloseWindow,
    LoadUserBank,
    SaveUserBank,
    NewLibrary,
    ClearCategory,
    LoadLibrary,
    SaveLibrary,
    ImportBankFile,
    ReceiveBank,
    TransmitBank,
    MidiSetup,
    Piano,
    HelpOnLine,
};

class Operations {
public:
    virtual ~Operations() = default;
    virtual platform::Outcome Run(Op op, int value) = 0;
};

// The operations of a code on each side, in order; none for a code without any (3 on the bank side).
std::vector<Op> BankOps(int code);
std::vector<Op> LibraryOps(int code);

// Runs the code's operations with the value, stopping at the first that fails (a cut whose copy
// failed deletes nothing), then UpdateMenus in every case. Answers the first problem. An exception
// an operation throws is answered as a problem too, never dropped.
platform::Outcome MenuFunctions_Bank(Operations& ops, int code, int value);
platform::Outcome MenuFunctions_Lib(Operations& ops, int code, int value);

// Runs one operation, answering an exception it throws as the problem "<what> failed: <reason>".
platform::Outcome Guarded(Operations& ops, Op op, int value);

}  // namespace LibrarianMenus
