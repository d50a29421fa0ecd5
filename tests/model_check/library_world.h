#pragma once
// The program librarian's window, driven as a user drives it: programs moved, copied, pasted,
// renamed and deleted between the store's banks and the library's categories, the bank and the
// category shown, the library and a bank saved to files and loaded, the library saved at quit and
// read at the next start; on line (the simulated instrument takes what is written to a bank) and
// off line. After each step, what the window shows and what the files and the instrument hold
// must be what the store and the library hold.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model_check/model_check.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/simulated_instrument.h"

namespace Librarian {
class Prg_LIB;
}

namespace model_check {

// The banks the steps use: user banks A and B (ids 1025 to 1280).
inline constexpr int kFirstLibrarianBank = 8;
inline constexpr int kLibrarianBanks = 2;
// The categories the steps use: few, so that steps meet on the same ones.
inline constexpr int kLibrarianCategories = 4;

// What the librarian window's grids and labels would show (library_views.cpp): each grid row's
// texts as read when the grid last asked to paint it, and each stored program as the store last
// announced it.
struct LibraryShown;
std::shared_ptr<LibraryShown> makeLibraryShown();
// Follows the open window's grids and the store's announcements from now on (a fresh start).
void followLibrarianFromNow(LibraryShown& shown, Librarian::Prg_LIB& window);

// What the steps need of the test that runs them.
struct LibraryBench {
    std::function<void()> deliver;  // every message and answer arrives, every posted call runs
    std::function<sim::SimulatedInstrument&()> instrument;
    std::function<Librarian::Prg_LIB&()> window;
    std::function<platform::ScriptedDialogs&()> dialogs;
    std::function<platform::ScriptedFileDialogs&()> files;
    std::filesystem::path folder;  // where the steps save their files
    // What a file a step saved read back as, where it is not what was saved; the agreement "the
    // files read back as what was saved" tells it once.
    std::shared_ptr<std::optional<std::string>> savedDisagreement = std::make_shared<std::optional<std::string>>();
    // The window closed and opened again, as the next start opens it, and followed from then on.
    std::function<void()> reopen;
    // The ids of the banks whose programs the editor changed without sending them (off line, or a
    // bank file loaded), until the librarian writes them on line again: the instrument held every
    // other program of the banks as the store does.
    std::shared_ptr<std::set<int>> keptInEditor = std::make_shared<std::set<int>>();
    std::shared_ptr<LibraryShown> shown = makeLibraryShown();
};

// The librarian's commands on the banks and the categories, as the window's buttons, menus and
// rename bar reach them (library_steps.cpp).
std::vector<StepKind> librarySteps(const LibraryBench& bench);
// The librarian's files: the library file and a bank file saved and loaded, the library saved at
// quit and read at the next start (library_file_steps.cpp).
std::vector<StepKind> libraryFileSteps(const LibraryBench& bench);

// What the window shows against the store and the library, the stored programs against the
// store's announcements, the files read back and the instrument's programs (library_views.cpp).
std::vector<Agreement> libraryAgreements(const LibraryBench& bench);

}  // namespace model_check
