// What the program librarian window would show, and the agreements that read it: the bank grid
// shows the store's programs, the library grid and the count labels the library's categories,
// every stored program is what the store's last announcement said, the files a step saved read
// back as what was saved, and the instrument holds what the librarian wrote to it.
//
// A grid paints the texts its host gives for the rows it asks to paint, when it asks: a bank grid
// row is painted again when the store announces its program, the library grid when a librarian
// command shows the category again. LibraryShown keeps each row's texts as read when its grid last
// asked to paint it, so a program written beside the store's announcement, or a category changed
// without its redraw, stays stale there and shows.

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QCoreApplication>
#include <QRegion>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "files/records/file_state.h"
#include "library/program_librarian_model.h"
#include "library/program_librarian_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "model_check/library_world.h"
#include "model_check/painted_grid.h"
#include "model_check/stored_announcements.h"
#include "widgets/grid/sts_grid_control.h"

namespace model_check {

namespace library_views {
namespace {

constexpr int kFirstId = kFirstLibrarianBank * ObjectKinds::kBankSize + 1;
constexpr int kLastId = (kFirstLibrarianBank + kLibrarianBanks) * ObjectKinds::kBankSize;
constexpr int kShownColumns = 3;  // the id or row, the name, the category

}  // namespace
}  // namespace library_views

struct LibraryShown {
    Librarian::Prg_LIB* window = nullptr;
    PaintedGrid bank{library_views::kShownColumns};
    PaintedGrid library{library_views::kShownColumns};
    // The librarian's banks' programs as the store last announced them.
    StoredAnnouncements stored{ObjectKinds::Kind::Program, library_views::kFirstId, library_views::kLastId};
};

std::shared_ptr<LibraryShown> makeLibraryShown() { return std::make_shared<LibraryShown>(); }

void followLibrarianFromNow(LibraryShown& shown, Librarian::Prg_LIB& window) {
    shown.window = &window;
    shown.bank.follow(*window.PRGGrid());
    shown.library.follow(*window.LIBGrid());
    shown.stored.followFromNow();
    QCoreApplication::processEvents();  // the grids paint
}

namespace library_views {
namespace {

using Disagreement = std::optional<std::string>;
using Librarian::ProgramLibrarianModel;

Disagreement bankGridShown(const LibraryShown& shown) {
    return firstPaintedOtherwise(shown.bank, "the librarian's bank grid",
                       "the store (a bank program written without the store's announcement)");
}

Disagreement libraryGridShown(const LibraryShown& shown) {
    const int category = fileState().Library.Cur_LPrgCat;
    const int rows = shown.library.widget->model().getRows();
    const int held = fileState().Library.LIB_PRG_SIZE(category);
    if (rows != held)
        return "the librarian's library grid lists " + std::to_string(rows) + " rows of category " + std::to_string(category) +
               ", which holds " + std::to_string(held) + (held == 1 ? " program" : " programs") +
               " (the category changed without being shown again)";
    return firstPaintedOtherwise(shown.library, "the librarian's library grid",
                       "the category (a category written without being shown again)");
}

Disagreement countsShown(const LibraryShown& shown) {
    for (int category = 0; category < Librarian::kLibraryCategories; ++category) {
        const std::string label = shown.window->CatNu(category)->text().toStdString();
        const std::string held = ProgramLibrarianModel::CountText(category);
        if (label != held)
            return "the librarian's count label of category " + std::to_string(category) + " shows \"" + label +
                   "\" against \"" + held + "\" in the library (its count not shown again)";
    }
    return std::nullopt;
}


// The instrument held every program of the banks as the store did at the start; each program the
// librarian has written, renamed or deleted on line since is what the store holds, byte for byte
// (the store takes a write once the instrument acknowledged it). Programs the editor changed
// alone are left out.
Disagreement instrumentHolds(const LibraryBench& bench) {
    for (int id = kFirstId; id <= kLastId; ++id) {
        if (bench.keptInEditor->contains(id)) continue;
        const ObjProgramClass& held = std::as_const(editState().ZR5OBJ->Program)[id];
        const std::optional<sim::ProgramMemory> there = bench.instrument().store.program(id);
        if (!held.OK() && !there) continue;
        if (!held.OK() || !there) {
            return "program " + std::to_string(id) + (held.OK() ? " is in the store but not" : " is not in the store but") +
                   " in the instrument";
        }
        if (there->bytes() != held.DATA)
            return "program " + std::to_string(id) + " \"" + there->name() + "\" in the instrument is not the store's \"" +
                   held.Name() + "\"";
    }
    return std::nullopt;
}

}  // namespace
}  // namespace library_views

std::vector<Agreement> libraryAgreements(const LibraryBench& bench) {
    using namespace library_views;
    return {
        {"the librarian's bank grid shows the store's programs", [bench] { return bankGridShown(*bench.shown); }},
        {"the stored programs are as the store announced them", [bench] { return bench.shown->stored.firstUnannounced("program"); }},
        {"the librarian's library grid shows the category's programs", [bench] { return libraryGridShown(*bench.shown); }},
        {"the librarian's count labels show the categories' sizes", [bench] { return countsShown(*bench.shown); }},
        {"the files read back as what was saved", [bench] { return *bench.savedDisagreement; }},
        {"the instrument holds what the librarian wrote to it", [bench] { return instrumentHolds(bench); }},
    };
}

}  // namespace model_check
