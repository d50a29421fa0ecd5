// The program librarian's commands that write a bank slot or a category, as the window's buttons,
// menus, pop-ups and rename bar reach them, and the bank and the category shown. Each reads its
// numbers modulo what it chooses from: a row among the first rows of a grid, a category among
// the few the steps use, the answer to the question it asks.

#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "files/records/file_state.h"
#include "library/program_librarian_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "model_check/library_world.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"

namespace model_check {

namespace library_steps {
namespace {

using Librarian::Prg_LIB;

// The rows of the bank grid the steps choose from: the first ones, which the grid shows.
constexpr int kChosenBankRows = 12;
constexpr int kMostSelected = 3;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Rows first to first + more of a grid selected, the current row at first; answers the rows.
std::string select(Widgets::StsGridControl& grid, int first, int more) {
    const int last = std::min(first + more, std::max(grid.getRows() - 1, 0));
    grid.model().Row = first;
    grid.model().RowSel = last;
    return first == last ? "row " + std::to_string(first) : "rows " + std::to_string(first) + "-" + std::to_string(last);
}

std::string selectBank(Prg_LIB& window, int n, int more) {
    return "bank " + select(*window.PRGGrid(), n % kChosenBankRows, more % kMostSelected);
}

// The library rows selected, or nothing when the category shown is empty.
std::optional<std::string> selectLibrary(Prg_LIB& window, int n, int more) {
    const int rows = window.LIBGrid()->getRows();
    if (rows == 0) return std::nullopt;
    return "library " + select(*window.LIBGrid(), n % rows, more % kMostSelected);
}

int categoryOf(int n) { return n % kLibrarianCategories; }

bool onLine() { return editState().offline; }

// The ids from the bank grid's current row on, as many as `count`, within the bank shown: those a
// write there may change. Off line the editor keeps them alone; on line the instrument has them.
void written(const LibraryBench& bench, int count) {
    Prg_LIB& window = bench.window();
    const int first = window.PRGGrid()->GetValue();
    for (int id = first; id >= 1 && id < first + count && id <= window.UpperLimit(); ++id) {
        if (onLine()) {
            bench.keptInEditor->erase(id);
        } else {
            bench.keptInEditor->insert(id);
        }
    }
}

// The question a step's command asks, answered by the step's number: mostly the first button.
void answer(const LibraryBench& bench, int n) { bench.dialogs().questionAnswers = {n % 4 == 3 ? 1 : 0}; }

// Whether the command asked its question (and took the answer).
bool asked(const LibraryBench& bench) { return bench.dialogs().questionAnswers.empty(); }

std::string answered(const LibraryBench& bench) {
    const bool wasAsked = asked(bench);
    bench.dialogs().questionAnswers.clear();
    bench.deliver();
    return wasAsked ? "" : " (nothing asked)";
}

std::string onOrOffLine() { return onLine() ? "on line" : "off line"; }

std::string bankShown(const LibraryBench& bench, const Action& a) {
    const int bank = kFirstLibrarianBank + a.n[0] % kLibrarianBanks;
    bench.dialogs().menuAnswers = {bank + 1};
    bench.window().ButBankF_Click();
    bench.dialogs().menuAnswers.clear();
    bench.deliver();
    return "bank " + std::to_string(bank) + " shown";
}

std::string categoryShown(const LibraryBench& bench, const Action& a) {
    const int category = categoryOf(a.n[0]);
    bench.window().Libra_DisplayCat(category);
    bench.deliver();
    return "category " + std::to_string(category) + " shown";
}

std::string libraryToBank(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::optional<std::string> rows = selectLibrary(window, a.n[0], a.n[1]);
    if (!rows) return "no library rows";
    const std::string bank = selectBank(window, a.n[2], 0);
    answer(bench, a.n[3]);
    const int count = window.LIBGrid()->model().RowSel - window.LIBGrid()->model().Row + 1;
    const bool yes = a.n[3] % 4 != 3;
    window.Move_LibToBank();
    if (asked(bench) && yes) written(bench, count);
    return *rows + " moved to " + bank + " " + onOrOffLine() + (yes ? "" : ", answered No") + answered(bench);
}

std::string bankToCategory(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::string rows = selectBank(window, a.n[0], a.n[1]);
    if (a.n[2] % 3 == 0) {
        window.Move_BankToLib();
        bench.deliver();
        return rows + " moved to the library";
    }
    const int category = categoryOf(a.n[3]);
    window.Move_BankToCat(category);
    bench.deliver();
    return rows + " moved to category " + std::to_string(category);
}

std::string libraryToCategory(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::optional<std::string> rows = selectLibrary(window, a.n[0], a.n[1]);
    if (!rows) return "no library rows";
    const int category = categoryOf(a.n[2]);
    window.Move_LibToCat(category);
    bench.deliver();
    return *rows + " moved to category " + std::to_string(category);
}

std::string copied(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    if (a.n[0] % 2 == 0) {
        const std::string rows = selectBank(window, a.n[1], a.n[2]);
        window.chooseMenuItem("mnuBankCopy");
        return rows + " copied";
    }
    const std::optional<std::string> rows = selectLibrary(window, a.n[1], a.n[2]);
    if (!rows) return "no library rows";
    window.chooseMenuItem(a.n[3] % 3 == 0 ? "mnuLibCut" : "mnuLibCopy");
    bench.deliver();
    return *rows + (a.n[3] % 3 == 0 ? " cut" : " copied");
}

std::string pastedToBank(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::string bank = selectBank(window, a.n[0], 0);
    answer(bench, a.n[1]);
    const bool yes = a.n[1] % 4 != 3;
    const int count = window.LIB_COPY_COUNT();
    window.chooseMenuItem("mnuBankPaste");
    if (asked(bench) && yes) written(bench, count);
    return std::to_string(count) + " copied pasted to " + bank + " " + onOrOffLine() + (yes ? "" : ", answered No") +
           answered(bench);
}

std::string pastedToLibrary(const LibraryBench& bench, const Action&) {
    const int count = bench.window().LIB_COPY_COUNT();
    bench.window().chooseMenuItem("mnuLibPaste");
    bench.deliver();
    return std::to_string(count) + " copied pasted to category " + std::to_string(fileState().Library.Cur_LPrgCat);
}

std::string libraryDeleted(const LibraryBench& bench, const Action& a) {
    const std::optional<std::string> rows = selectLibrary(bench.window(), a.n[0], a.n[1]);
    if (!rows) return "no library rows";
    bench.window().chooseMenuItem("mnuLibDelete");
    bench.deliver();
    return *rows + " deleted";
}

std::string categoryCleared(const LibraryBench& bench, const Action& a) {
    answer(bench, a.n[0]);
    bench.window().chooseMenuItem("mnuLibClearCat");
    return "category " + std::to_string(fileState().Library.Cur_LPrgCat) + " cleared" + answered(bench);
}

// A name of the step's numbers, in printable letters.
std::string nameOf(int n) { return "Named " + std::to_string(n % 100); }

// The rename bar the menu item opened takes the name, and its OK; false when no bar opened.
bool renamedInBar(Prg_LIB& window, const std::string& name) {
    Widgets::RenameContainer& bar = *window.RenameCon();
    if (!bar.isVisible()) return false;
    bar.field()->setText(QString::fromStdString(name));
    bar.ExecuteMe();
    return true;
}

std::string bankRenamed(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::string row = selectBank(window, a.n[0], 0);
    const int id = window.PRGGrid()->GetValue();
    const ObjProgramClass& program = std::as_const(editState().ZR5OBJ->Program)[id];
    const std::string name = nameOf(a.n[1]);
    // The bar renames nothing when it is given the name it showed.
    const bool renames = program.OK() && program.Name() != name;
    window.chooseMenuItem("mnuBankRename");
    if (!renamedInBar(window, name)) return row + " offers no rename";
    if (renames) written(bench, 1);
    bench.deliver();
    return row + " renamed " + quoted(name) + " " + onOrOffLine();
}

std::string libraryRenamed(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::optional<std::string> rows = selectLibrary(window, a.n[0], 0);
    if (!rows) return "no library rows";
    window.chooseMenuItem("mnuLibRename");
    const std::string name = nameOf(a.n[1]);
    if (!renamedInBar(window, name)) return *rows + " offers no rename";
    bench.deliver();
    return *rows + " renamed " + quoted(name);
}

// A delete changes the store's program once the instrument took it (off line at once); one the
// instrument does not hold stays.
std::string bankDeleted(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const std::string row = selectBank(window, a.n[0], 0);
    const int id = window.PRGGrid()->GetValue();
    const bool held = std::as_const(editState().ZR5OBJ->Program)[id].OK();
    answer(bench, a.n[1]);
    const bool yes = a.n[1] % 4 != 3;
    window.chooseMenuItem("mnuBankDelete");
    const std::string words = row + " deleted " + onOrOffLine() + (yes ? "" : ", answered Cancel") + answered(bench);
    if (held && !std::as_const(editState().ZR5OBJ->Program)[id].OK()) written(bench, 1);
    return words;
}

// "Load From User Bank Data": the bank's programs sorted into their own categories, or all into
// the one shown.
std::string bankSorted(const LibraryBench& bench, const Action& a) {
    bench.dialogs().questionAnswers = {a.n[0] % 2};
    bench.window().chooseMenuItem("mnuLibLoadFromBank");
    return std::string("bank ") + std::to_string(bench.window().LibCur_Bank) + " sorted into " +
           (a.n[0] % 2 == 0 ? "its categories" : "the category shown") + answered(bench);
}

std::string lineChanged(const LibraryBench& bench, const Action& a) {
    editState().offline = a.n[0] % 2 == 0;
    bench.deliver();
    return onOrOffLine();
}

}  // namespace
}  // namespace library_steps

std::vector<StepKind> librarySteps(const LibraryBench& bench) {
    using namespace library_steps;
    return {
        {"bank shown", 2, [bench](const Action& a) { return bankShown(bench, a); }},
        {"category shown", 3, [bench](const Action& a) { return categoryShown(bench, a); }},
        {"library to bank", 3, [bench](const Action& a) { return libraryToBank(bench, a); }},
        {"bank to category", 3, [bench](const Action& a) { return bankToCategory(bench, a); }},
        {"library to category", 2, [bench](const Action& a) { return libraryToCategory(bench, a); }},
        {"copied", 3, [bench](const Action& a) { return copied(bench, a); }},
        {"pasted to bank", 2, [bench](const Action& a) { return pastedToBank(bench, a); }},
        {"pasted to library", 2, [bench](const Action& a) { return pastedToLibrary(bench, a); }},
        {"library deleted", 1, [bench](const Action& a) { return libraryDeleted(bench, a); }},
        {"category cleared", 1, [bench](const Action& a) { return categoryCleared(bench, a); }},
        {"bank renamed", 2, [bench](const Action& a) { return bankRenamed(bench, a); }},
        {"library renamed", 1, [bench](const Action& a) { return libraryRenamed(bench, a); }},
        {"bank deleted", 1, [bench](const Action& a) { return bankDeleted(bench, a); }},
        {"bank sorted", 1, [bench](const Action& a) { return bankSorted(bench, a); }},
        {"line changed", 2, [bench](const Action& a) { return lineChanged(bench, a); }},
    };
}

}  // namespace model_check
