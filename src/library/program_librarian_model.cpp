/*
 * Carries out the librarian window's work without drawing it: fills the bank and library grids,
 * moves programs among the bank, the library's categories and the LIB_COPY buffer, and settles
 * drops and the arrow. A grid selection is first turned into checked ids or row indexes, then the
 * programs move, and the Display callbacks let the window follow. The methods share the shown
 * category (library().Cur_LPrgCat) and the shown bank (LibCur_Bank), which Libra_DisplayCat and
 * Bank_DisplayAll set together with the grid contents. Both ways into the bank, a move and a
 * paste, end in writeToBank.
 */
#include "library/program_librarian_model.h"

#include <algorithm>
#include <utility>

#include "editing/banks/librarian_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/files/object_lists.h"
#include "editing/files/stored_object_sending.h"
#include "files/records/file_state.h"
#include "library/program_librarian_layout.h"
#include "library/program_library_access.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/program/program_library.h"
#include "model/program/stored_object_lookup.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "widgets/grid/grid_model.h"
#include "widgets/grid/object_grid_adapter.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: the library's
// programs written into the bank off line, in the round the store announces them.
class value_writers::ProgramLibrarianBank {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Librarian {

namespace L = ProgramLibrarianLayout;

namespace {

// Answers the category's own vector and not a copy, since Move_LibToBank keeps pointers into it.
std::vector<ObjProgramClass>& categoryPrograms(int c) { return library().LIB_PRG.at(static_cast<std::size_t>(c)); }

// Ids from 1: id 0 names no program the librarian lists.
const ObjProgramClass* storedProgram(int id) { return id < 1 ? nullptr : StoredObjects::program(id); }

std::string trimmed(const std::string& text) {
    // Only spaces are cut, not tabs. For two spaces, Bass and two spaces, first is 2 and the last
    // other character is at 5, so 5 - 2 + 1 = 4 characters remain. A text of spaces alone gives an
    // empty one.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The three answers of a Yes, No and Cancel question, in the order of its buttons.
enum Answer { kYes = 0, kNo = 1, kCancel = 2 };

Answer ask(const std::string& text) {
    const int answer = platform::dialogs().question(text, {"Yes", "No", "Cancel"});
    // Any answer other than the first two buttons counts as Cancel, so an unexpected value never
    // leads to a write.
    return answer == kYes ? kYes : answer == kNo ? kNo : kCancel;
}

}  // namespace

std::string ProgramLibrarianModel::FactoryRefusal(int id) {
    return "Factory program ID# " + std::to_string(id) + " cannot be overwritten.";
}

// --- display ---

void ProgramLibrarianModel::Bank_DisplayAll(int bank) {
    // The bank is stored before the callback runs, because BankName reads it and the window may
    // ask for that name there.
    LibCur_Bank = bank;
    Widgets::ObjectGridAdapter adapter(*bank_);
    CommandModule::FillList_Bank(bank, adapter);
    if (Display.BankShown) Display.BankShown();
}

std::string ProgramLibrarianModel::BankName() const { return Program_Banks_Module::BankNameLG(LibCur_Bank); }

void ProgramLibrarianModel::Libra_DisplayCat(int c) {
    if (!Lib_Prg_Module::isCategory(c)) return;
    library().Cur_LPrgCat = c;
    // The old index belonged to the category shown before. It stays -1 until Change_LibSelection
    // takes a new one from the grid.
    Cur_InLib = -1;
    library_->ChangeMode(0, {0}, library().LIB_PRG_SIZE(c), CategoryName(c));
    library_->setRow(-1);
    if (Display.CategoryShown) Display.CategoryShown(c);
}

void ProgramLibrarianModel::Libra_DispNumsInCat() {
    if (Display.CountsShown) Display.CountsShown();
}

std::string ProgramLibrarianModel::CountText(int c) {
    return Lib_Prg_Module::isCategory(c) ? L::CountText(library().LIB_PRG_SIZE(c)) : std::string("-");
}

std::string ProgramLibrarianModel::CategoryName(int c) { return Program_Banks_Module::CategoryPrg_M(c); }

std::string ProgramLibrarianModel::BankCaption(int id, int column) {
    // This column reads the same in every row, so no program is looked up for it.
    if (column == 3) return "  Select";
    return CommandModule::ProgramRowCaption(id, column);
}

std::string ProgramLibrarianModel::LibraryCaption(int row, int column) {
    const auto& programs = categoryPrograms(library().Cur_LPrgCat);
    // Grid rows count from 1 and the vector from 0: row 1 reads programs[0]. A row outside 1 to
    // size gets an empty name, though its number is still shown.
    const bool held = row >= 1 && row <= static_cast<int>(programs.size());
    const std::string name = held ? ShownName::of(programs[static_cast<std::size_t>(row - 1)].Name()) : std::string();
    return L::LibraryCaption(row, column, name);
}

// --- selections ---

std::vector<int> ProgramLibrarianModel::selectedBankIds() const {
    std::vector<int> ids;
    for (int id : bank_->Selected()) {
        // Callers dereference storedProgram(id) without a test, which holds only because ids
        // without a stored program are left out here.
        if (storedProgram(id) != nullptr) ids.push_back(id);
    }
    return ids;
}

std::vector<int> ProgramLibrarianModel::selectedLibraryRows() const {
    std::vector<int> rows;
    const int size = library().LIB_PRG_SIZE(library().Cur_LPrgCat);
    for (int value : library_->Selected()) {
        // Grid values count from 1 and the answer from 0. In a category of 5 programs, selected
        // values 0, 3 and 6 give the single index 2, so the results can index the category
        // directly.
        if (value >= 1 && value <= size) rows.push_back(value - 1);
    }
    return rows;
}

std::string ProgramLibrarianModel::storedName(int id) {
    const ObjProgramClass* program = storedProgram(id);
    // An id without a program gives an empty name, so a question can be built for it all the same.
    return program != nullptr ? trimmed(ShownName::of(program->Name())) : std::string();
}

void ProgramLibrarianModel::redisplayLibrary() {
    // Showing the category again also resets the grid's row and Cur_InLib, so a method that needs
    // the selection must read it before calling this.
    Libra_DispNumsInCat();
    Libra_DisplayCat(library().Cur_LPrgCat);
}

void ProgramLibrarianModel::repaintBank() {
    if (Display.BankRepaint) Display.BankRepaint();
}

// --- bank to library ---

// Duplicates are skipped without a word; a program the library file cannot keep stays in the bank,
// and the user is told which and why once the library is shown again.
void ProgramLibrarianModel::Move_BankToLib() {
    // Refusals add up here over the loop, so several refused programs end in one report and do not
    // interrupt the others.
    platform::Outcome refused;
    for (int id : selectedBankIds()) {
        const ObjProgramClass& program = *storedProgram(id);
        // A main category the library does not show goes to category 0.
        const int c = Lib_Prg_Module::isCategory(program.CatM()) ? program.CatM() : 0;
        refused += Lib_Prg_Module::refusalOf(Lib_Prg_Module::AddPresetToLibLg(library(), program, c), program);
    }
    redisplayLibrary();
    library().LIB_PRG_On = true;
    platform::show(refused);
}

void ProgramLibrarianModel::Move_BankToCat(int c) {
    if (!Lib_Prg_Module::isCategory(c)) return;
    platform::Outcome refused;
    for (int id : selectedBankIds()) {
        const ObjProgramClass& program = *storedProgram(id);
        // The target c decides here; the program's own main category, which Move_BankToLib
        // follows, is not looked at.
        refused += Lib_Prg_Module::refusalOf(Lib_Prg_Module::AddPresetToLibLg(library(), program, c), program);
    }
    redisplayLibrary();
    library().LIB_PRG_On = true;
    platform::show(refused);
}

// --- library to bank ---

void ProgramLibrarianModel::writeToBank(const std::vector<const ObjProgramClass*>& programs, int first, int last) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    // The state is read once, so all programs of one call take the same path.
    const bool onLine = editState().offline;  // true while an instrument answers
    bool sentOne = false;
    // Program k goes to id first + k, and the rest are dropped past last: five programs with first
    // 200 and last 202 fill 200, 201 and 202.
    for (std::size_t k = 0; k < programs.size() && first + static_cast<int>(k) <= last; ++k) {
        const int id = first + static_cast<int>(k);
        // A skipped program still uses up its id, so the ones after it keep their places: if the
        // second of three is not OK, the third still goes to first + 2.
        if (!store->Program.contains(id) || !programs[k]->OK()) continue;
        if (!onLine) {
            store->Program.write(value_writers::ProgramLibrarianBank::key(), id).CopyFrom(programs[k]->DATA);
            continue;
        }
        // One spool carries them all; the store takes each program once the instrument has it.
        if (!platform::show(StoredObjectSending::Send_ROM(*programs[k], id, !sentOne))) break;
        // Set only after a send that went through, so the first program really sent carries the
        // true flag, even when earlier ones were skipped. A failed send ends the loop, and the
        // programs sent before it are not taken back.
        sentOne = true;
    }
    // Told once after the loop and not once per program. The repaint below follows on both paths,
    // also after a send that failed halfway.
    if (!onLine) platform::dialogs().message(InstrumentLink::OffLineText(kOffLineWrite));
    repaintBank();
}

void ProgramLibrarianModel::Move_LibToBank() {
    if (library_->GetValue() < 1 || library_->getRows() == 0 || bank_->GetValue() < 1) return;
    const std::vector<int> rows = selectedLibraryRows();
    if (rows.empty()) return;
    const int first = bank_->GetValue();
    if (Lib_Prg_Module::is_ROM(first)) {
        platform::dialogs().message(FactoryRefusal(first));
        return;
    }
    const int n = static_cast<int>(rows.size());
    // The range is cut at the upper limit. With first 9, four programs and a limit of 10, 9 + 4 -
    // 1 = 12 becomes 10, and only two programs are written.
    const int last = n == 1 ? first : std::min(first + n - 1, UpperLimit());
    const std::string text = n == 1 ? "Write/Replace Program:  " + storedName(first) + " " + " in the Bank?"
                                    : "Write/Replace Programs:  " + storedName(first) + "..." + storedName(last) + " " +
                                          " in the Bank?";
    // No writes nothing: the bank and the instrument keep the same programs.
    if (ask(text) != kYes) return;
    std::vector<const ObjProgramClass*> programs;
    // These point into the shown category's vector, so nothing may add to or remove from that
    // category until writeToBank returns.
    for (int r : rows) programs.push_back(&categoryPrograms(library().Cur_LPrgCat)[static_cast<std::size_t>(r)]);
    // For a single program last is simply first, so the limit is applied here again: a first above
    // it makes last smaller than first, and writeToBank's loop does not run.
    writeToBank(programs, first, std::min(last, UpperLimit()));
}

void ProgramLibrarianModel::Paste_ToBank() {
    const int first = bank_->GetValue();
    // Testing the front program is enough to turn away an unusable buffer early; writeToBank
    // checks each program again and skips those that are not OK.
    if (LIB_COPY.empty() || !LIB_COPY.front().OK() || first < 1) return;
    if (Lib_Prg_Module::is_ROM(first)) {
        platform::dialogs().message(FactoryRefusal(first));
        return;
    }
    const int n = LIB_COPY_COUNT();
    const int last = n == 1 ? first : std::min(first + n - 1, UpperLimit());
    const std::string text = n == 1 ? "Write/Replace Program: " + storedName(first) + " with " +
                                          trimmed(ShownName::of(LIB_COPY.front().Name())) + "?"
                                    : "Write/Replace Programs: " + storedName(first) + "..." + storedName(last) +
                                          " in the Bank?";
    const Answer answer = ask(text);
    if (answer == kCancel) return;
    // No differs from Cancel only in that the bank is painted again; neither writes anything.
    if (answer == kNo) return repaintBank();
    std::vector<const ObjProgramClass*> programs;
    // The loop variable is a reference, so the stored address is that of the buffer's element.
    // LIB_COPY must stay unchanged until writeToBank returns.
    for (const ObjProgramClass& p : LIB_COPY) programs.push_back(&p);
    writeToBank(programs, first, last);
}

// --- between categories ---

void ProgramLibrarianModel::Move_LibToCat(int c) {
    const int from = library().Cur_LPrgCat;
    if (c == from || !Lib_Prg_Module::isCategory(c) || library_->GetValue() < 1 || library_->getRows() == 0) return;
    // The rows are indexes into the category being left, so they are taken before the move and
    // before the redisplay clears the selection.
    const std::vector<int> rows = selectedLibraryRows();
    // The programs stay in the library, so no adder's test of what enters it applies. One the
    // target already holds leaves the shown category without a second copy; a target without room
    // for all the others takes none of them, and the shown category keeps them all.
    const Lib_Prg_Module::CategoryMove move = Lib_Prg_Module::moveToCategory(library(), from, rows, c);
    redisplayLibrary();
    library().LIB_PRG_On = true;
    if (move.answer == Lib_Prg_Module::Added::Full) {
        // rows.size() is what the user selected and move.adding what the target would have gained,
        // which is smaller when the target already holds some of them.
        platform::dialogs().message(FullCategoryText(c, from, static_cast<int>(rows.size()), move.adding, move.room));
    }
}

std::string ProgramLibrarianModel::FullCategoryText(int to, int from, int selected, int adding, int room) {
    const auto named = [](int c) { return "category " + std::to_string(c) + ", \"" + CategoryName(c) + "\""; };
    const std::string target = "The library " + named(to) + ",";
    const std::string most = std::to_string(Lib_Prg_Module::kRowCapacity);
    // The wording turns on room. With 5 selected, 4 to add and room 2, the text says there is room
    // for 2 more programs, that the move would add 4 and that the 5 selected stay; with room 0 it
    // says the category is full and leaves out the advice to move fewer.
    const std::string why = room == 0 ? target + " is full: it holds " + most + " programs, the most it can hold."
                                      : target + " has room for " + std::to_string(room) + " more " +
                                            (room == 1 ? "program" : "programs") + ", and the move would add " +
                                            std::to_string(adding) + " (it holds at most " + most + ").";
    const std::string kept = selected == 1 ? " The selected program was not moved and stays in "
                                           : " The " + std::to_string(selected) +
                                                 " selected programs were not moved and stay in ";
    return why + kept + named(from) + (room == 0 ? "." : "; move fewer at a time.");
}

// --- the copy buffer ---

void ProgramLibrarianModel::CopyFromBank() {
    // The buffer is emptied before the selection is read, so copying with no usable program
    // selected leaves it empty.
    LIB_COPY.clear();
    for (int id : selectedBankIds()) {
        if (const ObjProgramClass& program = *storedProgram(id); program.OK()) LIB_COPY.push_back(program);
    }
}

void ProgramLibrarianModel::CopyFromLibrary() {
    // This return comes before the clear, so with no current row or no rows at all the earlier
    // copy is kept.
    if (library_->GetValue() < 1 || library_->getRows() == 0) return;
    LIB_COPY.clear();
    for (int r : selectedLibraryRows()) LIB_COPY.push_back(categoryPrograms(library().Cur_LPrgCat)[static_cast<std::size_t>(r)]);
}

void ProgramLibrarianModel::Paste_ToLib() {
    const int c = library().Cur_LPrgCat;
    bool added = false;
    platform::Outcome refused;
    for (const ObjProgramClass& program : LIB_COPY) {
        const Lib_Prg_Module::Added answer = Lib_Prg_Module::Libra_Program_AddItem(library(), program, c);
        // Once true it stays true: one program taken is enough to call for a redisplay, whatever
        // becomes of those after it.
        added = answer == Lib_Prg_Module::Added::Added || added;
        refused += Lib_Prg_Module::refusalOf(answer, program);
    }
    // When nothing was added the grid is left alone, which keeps the user's row and Cur_InLib.
    if (added) redisplayLibrary();
    platform::show(refused);
}

// --- the library selection ---

void ProgramLibrarianModel::Change_LibSelection(int row, bool send) {
    if (row < 0 || library_->getRows() == 0) return;
    // The row argument only guards the entry; the index comes from the grid's value. Value 3 gives
    // index 2, and value 0 gives -1, which ends the method below before anything is sent.
    Cur_InLib = library_->GetValue() - 1;
    const auto& programs = categoryPrograms(library().Cur_LPrgCat);
    if (!send || Cur_InLib < 0 || Cur_InLib >= static_cast<int>(programs.size())) return;
    const ObjProgramClass& program = programs[static_cast<std::size_t>(Cur_InLib)];
    if (!program.OK()) return;
    // A failed audition shows its own problem and returns, so the off-line notice never comes on
    // top of it.
    if (!platform::show(LibrarianSends::AuditionInEditBuffer(program, editState().CUR_CHANNEL))) return;
    if (!editState().offline) platform::dialogs().message(InstrumentLink::OffLineText(kOffLineAudition));
}

// --- drops and the arrow ---

void ProgramLibrarianModel::DropOnCategory(int c, std::string_view payload) {
    // While the shown category is empty no drop on a category label does anything.
    if (library_->getRows() == 0) return;
    switch (L::ActionOfDrop(L::DropTarget::Category, payload)) {
        case L::DropAction::BankToCat: return Move_BankToCat(c);
        case L::DropAction::LibToCat: return Move_LibToCat(c);
        default: return;
    }
}

void ProgramLibrarianModel::DropOnBankGrid(std::string_view payload) {
    // Only the library grid's text gives LibToBank, so a bank row dropped on its own grid is
    // ignored.
    if (L::ActionOfDrop(L::DropTarget::BankGrid, payload) == L::DropAction::LibToBank) Move_LibToBank();
}

void ProgramLibrarianModel::DropOnLibraryGrid(std::string_view payload) {
    if (L::ActionOfDrop(L::DropTarget::LibraryGrid, payload) == L::DropAction::BankToLib) Move_BankToLib();
}

bool ProgramLibrarianModel::ArrowPress(int x, int y, int left, int width) {
    // Both edges are left out: with left 389 and width 12, x from 390 to 400 is taken.
    if (!(left < x && x < left + width)) return false;
    ArrowDrag(y);
    return true;  // taken even between rows, so that the drag that follows comes here
}

void ProgramLibrarianModel::ArrowDrag(int y) {
    const int row = L::CountRowAt(y);
    // Between two rows the marker stays where it was, so a drag moves it from row to row without
    // passing through an invalid place.
    if (row >= 0) PlaceArrow(row);
}

void ProgramLibrarianModel::PlaceArrow(int c) {
    if (!Lib_Prg_Module::isCategory(c)) return;
    // Cur_MoveTo is stored before the callback, since ArrowTop computes from it when the window
    // asks for the new position.
    Cur_MoveTo = c;
    if (Display.ArrowMoved) Display.ArrowMoved();
}

// The top is that of the count label in the same row: category 2 gives 46 + 20 * 2 = 86.
int ProgramLibrarianModel::ArrowTop() const { return L::CatNuRect(Cur_MoveTo).top; }

}  // namespace Librarian
