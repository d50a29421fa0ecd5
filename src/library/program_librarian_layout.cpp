/*
 * Supplies the librarian window with its button table, the hit test of the count column, the
 * meaning of drops and the texts of cells and labels. Each function works from its arguments and
 * fixed constants alone, and the one table is built on first use and never changes, so calls need
 * no order.
 */
#include "library/program_librarian_layout.h"

#include <algorithm>

namespace ProgramLibrarianLayout {

const std::vector<Button>& Buttons() {
    static const std::vector<Button> buttons = {
        {"Libbut", 1, {665, 3, 60, 18}, "Load", "Load Librarian file"},
        {"Libbut", 2, {729, 3, 60, 18}, "Save", "Save Librarian"},
        {"Libbut", 0, {599, 3, 60, 18}, "New", ""},
        {"MoveToCatBut", -1, {552, 48, 30, 14}, "->->->", "Move selected Programs to another Category"},
        {"MoveToLibBut", -1, {332, 74, 38, 95}, "->->->", "Add Selected Programs to Library"},
        {"MoveToBankBut", -1, {332, 186, 38, 95}, "->->->", "Write selected programs to banks"},
        {"AddCur", -1, {413, 3, 144, 18}, "Add Current Program", ""},
        {"PushEditBut", -1, {341, 3, 60, 18}, "Edit", ""},
        {"ButBankF", -1, {6, 5, 150, 18}, "Bank A", ""},
    };
    return buttons;
}

int CountRowAt(int y) {
    // Both bounds are strict. Row 0 has its top at 46, so y from 47 to 61 answers 0, y from 62 to
    // 66 answers -1, and 67 is the first y of row 1.
    for (int i = 0; i < kCategories; ++i) {
        const int top = CatNuRect(i).top;
        if (top < y && y < top + 16) return i;
    }
    return -1;
}

std::string CountText(int n) { return n > 0 ? "(" + std::to_string(n) + ")" : "-"; }

DropAction ActionOfDrop(DropTarget target, std::string_view text) {
    // An unknown text leaves both flags false and gives None for every target, as does a grid's
    // own text dropped back on that grid.
    const bool fromBank = text == kBankDrag;
    const bool fromLib = text == kLibDrag;
    switch (target) {
        case DropTarget::BankGrid: return fromLib ? DropAction::LibToBank : DropAction::None;
        case DropTarget::LibraryGrid: return fromBank ? DropAction::BankToLib : DropAction::None;
        case DropTarget::Category:
            if (fromBank) return DropAction::BankToCat;
            if (fromLib) return DropAction::LibToCat;
            return DropAction::None;
    }
    return DropAction::None;
}

std::string BankCaption(int id, int column, const std::string& name, const std::string& category) {
    switch (column) {
        case 0: return std::to_string(id);
        case 1: return name;
        case 2: return category;
        case 3: return "  Select";
        default: return {};
    }
}

std::string LibraryCaption(int row, int column, const std::string& name) {
    switch (column) {
        case 0: return std::to_string(row);
        case 1: return name;
        case kLibrarySendColumn: return "  SEND";
        default: return {};
    }
}

// A window of 901 with a bar of 300 gives (901 - 300) / 2 = 300, which is raised to 320.
int RenameBarLeft(int windowWidth, int barWidth) { return std::max(320, (windowWidth - barWidth) / 2); }

}  // namespace ProgramLibrarianLayout
