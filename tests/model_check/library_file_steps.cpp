// The program librarian's files, as its menus reach them: the library saved to a library file, a
// new library made and the file loaded into it; a bank saved to a bank file and the file loaded
// into the same bank or the other one; the library saved at quit and read when the window opens
// at the next start. What each file gives back must be what was saved.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "files/banks/program_library_file.h"
#include "files/records/file_state.h"
#include "library/program_librarian_window.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "model_check/library_world.h"

namespace model_check {

namespace library_file_steps {
namespace {

using Librarian::Prg_LIB;
using Programs = std::vector<ObjProgramClass>;
using Categories = std::vector<Programs>;

Categories categories() {
    const auto& all = fileState().Library.LIB_PRG;
    return Categories(all.begin(), all.end());
}

// Where the library read back differs from the one saved; nothing when it is the same.
std::optional<std::string> libraryDiffers(const Categories& saved, const Categories& read, const std::string& what) {
    for (std::size_t c = 0; c < saved.size() && c < read.size(); ++c) {
        const std::string at = what + ", category " + std::to_string(c);
        if (saved[c].size() != read[c].size())
            return at + " holds " + std::to_string(read[c].size()) + (read[c].size() == 1 ? " program" : " programs") +
                   ", not the " + std::to_string(saved[c].size()) + " saved";
        for (std::size_t row = 0; row < saved[c].size(); ++row) {
            if (saved[c][row].DATA != read[c][row].DATA)
                return at + " row " + std::to_string(row + 1) + " is \"" + ShownName::of(read[c][row].Name()) + "\", not \"" +
                       ShownName::of(saved[c][row].Name()) + "\" as saved";
        }
    }
    return std::nullopt;
}

void tell(const LibraryBench& bench, std::optional<std::string> differs) {
    if (differs && !*bench.savedDisagreement) *bench.savedDisagreement = std::move(differs);
}

// The library file: "Save Library File As", then "New Library" (its question whether to save the
// changes answered No) and "Load Library File" of the file saved.
std::string libraryFile(const LibraryBench& bench, const Action&) {
    Prg_LIB& window = bench.window();
    const std::filesystem::path file = bench.folder / "programs.5prl";
    std::filesystem::remove(file);
    const Categories before = categories();
    bench.files().answers = {file.string()};
    window.chooseMenuItem("mnuLibSave");
    bench.files().answers.clear();
    if (!std::filesystem::exists(file)) {
        bench.dialogs().messages.clear();
        return "library file not saved";
    }
    bench.dialogs().questionAnswers = {1};
    window.chooseMenuItem("mnuLibNew");
    bench.files().answers = {file.string()};
    window.chooseMenuItem("mnuLibLoad");
    bench.files().answers.clear();
    bench.dialogs().questionAnswers.clear();
    bench.deliver();
    tell(bench, libraryDiffers(before, categories(), "the library file loaded into a new library"));
    return "library saved to a file, a new library made and the file loaded";
}

std::string bankShownAs(const LibraryBench& bench, int bank) {
    bench.dialogs().menuAnswers = {bank + 1};
    bench.window().ButBankF_Click();
    bench.dialogs().menuAnswers.clear();
    return std::to_string(bank);
}

// "Save User Bank Data As" of one bank, then "Load User Bank Data" of the file into a bank shown,
// nothing transmitted: each program the saved bank held is in the loaded bank's slot.
std::string bankFile(const LibraryBench& bench, const Action& a) {
    Prg_LIB& window = bench.window();
    const int from = kFirstLibrarianBank + a.n[0] % kLibrarianBanks;
    const int to = kFirstLibrarianBank + a.n[1] % kLibrarianBanks;
    const std::filesystem::path file = bench.folder / "programs.5pb";
    std::filesystem::remove(file);
    bankShownAs(bench, from);
    const ZR5Class& store = *editState().ZR5OBJ;
    Programs saved;
    Programs before;  // of the bank loaded into
    for (int slot = 1; slot <= ObjectKinds::kBankSize; ++slot) {
        saved.push_back(store.Program[from * ObjectKinds::kBankSize + slot]);
        before.push_back(store.Program[to * ObjectKinds::kBankSize + slot]);
    }
    bench.files().answers = {file.string()};
    window.chooseMenuItem("mnuBankSaveUserBank");
    bankShownAs(bench, to);
    bench.files().answers = {file.string()};
    bench.dialogs().questionAnswers = {1};  // nothing transmitted
    window.chooseMenuItem("mnuBankLoadUserBank");
    bench.files().answers.clear();
    bench.dialogs().questionAnswers.clear();
    bench.deliver();
    for (int slot = 1; slot <= ObjectKinds::kBankSize; ++slot) {
        const int id = to * ObjectKinds::kBankSize + slot;
        const ObjProgramClass& was = saved[static_cast<std::size_t>(slot - 1)];
        const ObjProgramClass& now = store.Program[id];
        if (now.DATA != before[static_cast<std::size_t>(slot - 1)].DATA) bench.keptInEditor->insert(id);
        if (was.OK() && now.DATA != was.DATA)
            tell(bench, "the bank file of bank " + std::to_string(from) + " loaded into bank " + std::to_string(to) +
                            " gives program " + std::to_string(id) + " \"" + ShownName::of(now.Name()) + "\", not \"" +
                            ShownName::of(was.Name()) + "\" as saved");
    }
    return "bank " + std::to_string(from) + " saved to a bank file and loaded into bank " + std::to_string(to);
}

// The quit saves the library to its autosave file; the next start's librarian reads it when it
// opens.
std::string quitAndStart(const LibraryBench& bench, const Action&) {
    const Categories before = categories();
    const std::string saved = ProgramLibraryFile::saveAutosaveAtQuit(fileState().Library);
    fileState().Library = Lib_Prg_Module::ProgramLibrary{};
    bench.reopen();
    bench.deliver();
    tell(bench, libraryDiffers(before, categories(), "the library read at the next start"));
    return "the library saved at quit and read at the next start" + (saved.empty() ? "" : " (" + saved + ")");
}

}  // namespace
}  // namespace library_file_steps

std::vector<StepKind> libraryFileSteps(const LibraryBench& bench) {
    using namespace library_file_steps;
    return {
        {"library file", 1, [bench](const Action& a) { return libraryFile(bench, a); }},
        {"bank file", 1, [bench](const Action& a) { return bankFile(bench, a); }},
        {"quit and start", 1, [bench](const Action& a) { return quitAndStart(bench, a); }},
    };
}

}  // namespace model_check
