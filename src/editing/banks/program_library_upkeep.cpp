/*
 * Edits the program library held in fileState() and brings programs into it from stored banks,
 * progress windows and library files. Where a question is asked, the checks come first and the
 * library stays as it was until the answer is in. Library files travel through the FILEMANData
 * text of fileState(), which saving fills before the file dialog opens and loading reads after it
 * returns. Clearing, deleting rows and sorting in a bank end by redrawing the counts and then the
 * shown category. Programs fetched by a progress window arrive through the object that
 * attachProgramLibrary installs, so that call has to come before such a transfer.
 */
#include "editing/banks/program_library_upkeep.h"

#include <algorithm>
#include <set>
#include <utility>

#include "codec/object_kinds.h"
#include "editing/banks/object_deleting.h"
#include "editing/core/progress_reads.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/program/commands/progress_transaction.h"
#include "editing/program/commands/stored_object_commands.h"
#include "files/banks/program_library_file.h"
#include "files/records/file_state.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/program/program_categories.h"
#include "model/program/program_library.h"
#include "model/program/stored_object_lookup.h"
#include "platform/dialogs/dialogs.h"

namespace LibraryUpkeep {

namespace {

using Lib_Prg_Module::ProgramLibrary;

constexpr int kLibraryFileKind = 12;
using ObjectKinds::kBankSize;

// Looked up afresh at each use, so the functions here work on the one shared library and never on
// a copy.
ProgramLibrary& library() { return fileState().Library; }

void redrawCounts() { Lib_Prg_Module::ShowLibraryCounts(); }

void redrawShown() { Lib_Prg_Module::ShowLibraryCategory(library().Cur_LPrgCat); }

// The answer is the index of the pressed button: 0 is "OK", and any other value counts as a no.
bool confirmed(const std::string& text) { return platform::dialogs().question(text, {"OK", "Cancel"}) == 0; }

// The program library as the progress and wait windows reach it.
class TransferredLibrary final : public DeferredSteps::ProgramLibrary {
public:
    // The interface passes no library, so the shared one is supplied here; the caller gives only
    // the program and its category.
    platform::Outcome Add_Program_To_Lib(const ObjProgramClass& program, int category) override {
        return ProgramLibraryFile::Add_Program_To_Lib(library(), program, category);
    }
};

}  // namespace

bool Libra_CheckYes() {
    for (int category = 0; category < Lib_Prg_Module::kCategories; ++category) {
        if (library().LIB_PRG_SIZE(category) > 0) return true;
    }
    return false;
}

platform::Outcome Libra_NewLibrary() {
    if (Libra_CheckYes()) {
        // Answers are button positions: 2 (Cancel) leaves at once, 0 (Yes) saves first, and 1 (No)
        // falls through to the clearing below.
        const int answer = platform::dialogs().question(kSaveChanges, {"Yes", "No", "Cancel"});
        if (answer == 2) return {};
        if (answer == 0) {
            QSR_FileM_Module::FileDialResult saved = F_Save_Library_As({});
            // A save that is not done, whether cancelled or failed, must return before the
            // clearing, or the only copy of the programs could be lost.
            if (!saved.done) return std::move(saved.outcome);
        }
    }
    // Each category list is emptied in place; the lists themselves stay, so category numbers
    // remain valid indexes.
    for (auto& row : library().LIB_PRG) row.clear();
    // The empty library is a change: it replaces the autosave file at quit.
    library().LIB_PRG_On = true;
    redrawCounts();
    redrawShown();
    return {};
}

platform::Outcome Libra_ClearCat(int category) {
    // The range test has to stand first: the category is used as an index from here on, and ||
    // skips the size lookup when it is out of range.
    if (!Lib_Prg_Module::isCategory(category) || library().LIB_PRG_SIZE(category) == 0) return {};
    const int count = library().LIB_PRG_SIZE(category);
    // One program reads "Remove the program of the category ..."; five read "Remove the 5 programs
    // of the category ...".
    const std::string programs = count == 1 ? "the program" : "the " + std::to_string(count) + " programs";
    const std::string text = "Remove " + programs + " of the category \"" +
                             Program_Banks_Module::CategoryPrg_M(category) + "\" from the library?";
    if (!confirmed(text)) return {};
    library().LIB_PRG[static_cast<std::size_t>(category)].clear();
    library().LIB_PRG_On = true;
    redrawCounts();
    redrawShown();
    return {};
}

void Delete_FromLib(int category, const std::vector<int>& selectedRows) {
    if (!Lib_Prg_Module::isCategory(category) || selectedRows.empty()) return;
    std::vector<ObjProgramClass>& programs = library().LIB_PRG[static_cast<std::size_t>(category)];
    // As a set, the selection may come in any order and with repeats. With five programs and
    // selected rows {3, 1, 3}, rows 0, 2 and 4 are kept, in that order.
    const std::set<int> doomed(selectedRows.begin(), selectedRows.end());
    std::vector<ObjProgramClass> kept;
    for (std::size_t row = 0; row < programs.size(); ++row) {
        if (!doomed.contains(static_cast<int>(row))) kept.push_back(std::move(programs[row]));
    }
    if (kept.size() == programs.size()) return;
    programs = std::move(kept);
    redrawCounts();
    redrawShown();
}

platform::Outcome Delete_FromBank(int id) {
    if (id < 1) return {};
    // Tested before the store is consulted, so a factory id gets its message even when the store
    // holds no program for it.
    if (Lib_Prg_Module::is_ROM(id)) {
        return platform::Outcome::failed("Factory program ID# " + std::to_string(id) + " cannot be deleted.");
    }
    const ObjProgramClass* program = StoredObjects::wholeProgram(id);
    // The question below takes the name from this pointer, so an id without a program has to leave
    // here.
    if (program == nullptr) return {};
    if (!confirmed("Delete program ID# " + std::to_string(id) + "   " + program->Name() + "?")) return {};
    return Master_Module::COM_Delete(ObjectKinds::kTypeProgram, id);
}

QSR_FileM_Module::FileDialResult F_Save_Library_As(const std::string& name) {
    if (!Libra_CheckYes()) return {false, platform::Outcome::failed(kNothingInLibrary)};
    // A file that would read back without a program is not saved: the user can move it and save again.
    ProgramLibraryFile::CollectedLibrary collected = ProgramLibraryFile::F_Collect_Library_Program(library());
    if (!collected.leftOut.ok()) {
        return {false, platform::Outcome::failed(collected.leftOut.text() + "\nThe library file was not saved.")};
    }
    // The dialog call receives no text as an argument; the collected library must be in
    // FILEMANData before SetFileDial runs.
    fileState().FILEMANData = std::move(collected.text);
    return QSR_FileM_Module::SetFileDial(kLibraryFileKind, QSR_FileM_Module::kModeSave, name);
}

platform::Outcome F_Load_Library_As() {
    QSR_FileM_Module::FileDialResult opened =
        QSR_FileM_Module::SetFileDial(kLibraryFileKind, QSR_FileM_Module::kModeOpen, {});
    if (!opened.done) return std::move(opened.outcome);
    // A chosen file without text ends quietly: nothing is merged and no problem is reported.
    if (fileState().FILEMANData.empty()) return {};
    ProgramLibraryFile::LibraryRead read = ProgramLibraryFile::F_Load_Library_Program(library(), fileState().FILEMANData);
    return std::move(read.taken.problems);
}

platform::Outcome Libra_AddCurrent(const std::function<void(int channel)>& startAddLib) {
    // The autosaved library is read before the wait window starts, so that the new program joins
    // the programs already kept. A problem in reading does not stop the adding; it is returned at
    // the end.
    platform::Outcome loaded = ProgramLibraryFile::loadAutosaveWhenNeeded(library());
    if (startAddLib) startAddLib(editState().CUR_CHANNEL);
    library().LIB_PRG_On = true;
    return loaded;
}

platform::Outcome Load_LibFromBank(int bank) {
    if (bank < 0) return {};
    const int answer = platform::dialogs().question(kSortBank, {"By Category", "Current Category", "Cancel"});
    if (answer != 0 && answer != 1) return {};
    const bool sorting = answer == 0;
    int leftOut = 0;
    platform::Outcome refused;
    // Ids count from 1 while banks count from 0: with 128 programs to a bank, bank 2 covers ids
    // 257 to 384.
    for (int id = bank * kBankSize + 1; id <= bank * kBankSize + kBankSize; ++id) {
        const ObjProgramClass* program = StoredObjects::wholeProgram(id);
        if (program == nullptr) continue;
        // A program whose own category is out of range is sorted into category 0 instead of being
        // dropped.
        const int own = Lib_Prg_Module::isCategory(program->CatM()) ? program->CatM() : 0;
        const int target = sorting ? own : library().Cur_LPrgCat;
        const Lib_Prg_Module::Added added = Lib_Prg_Module::AddPresetToLibLg(library(), *program, target);
        // A full library does not end the loop: later programs are still tried, and those that
        // found no room are counted for one closing message.
        if (added == Lib_Prg_Module::Added::Full) ++leftOut;
        refused += Lib_Prg_Module::refusalOf(added, *program);
    }
    library().LIB_PRG_On = true;
    redrawCounts();
    redrawShown();
    if (leftOut > 0) {
        refused += platform::Outcome::failed("The library is full: " + std::to_string(leftOut) +
                                             (leftOut == 1 ? " program was" : " programs were") + " not added.");
    }
    return refused;
}

platform::Outcome AddStoredProgramToLibrary(int id) {
    const ObjProgramClass* program = StoredObjects::wholeProgram(id);
    if (program == nullptr) return {};
    // A true answer means the progress window has taken over and will deliver the program itself;
    // adding it here as well would use the stored copy instead of the freshly read one.
    if (ProgressReads::ShowRecR(ProgressTransaction::kAddStoredProgramToLibrary, -1, 0, 0, id)) return {};
    return ProgramLibraryFile::Add_Program_To_Lib(library(), *program, program->CatM());
}

void attachProgramLibrary() {
    // Static because only its address is handed over: the object must outlive this call. Calling
    // again installs the same object.
    static TransferredLibrary instance;
    DeferredSteps::installProgramLibrary(&instance);
}

}  // namespace LibraryUpkeep
