// The program bank panel as the user keeps it open, and the agreement that reads what it shows: its
// grid lists a bank of stored programs, and each row as it last painted it (model_check/
// painted_grid.h) shows the id, name and category the store holds. The panel paints a row again
// when the store announces its program, so a stored program written beside the store's
// announcement stays stale on it and shows. The panel lists one bank, and only the id, name and
// category of each program: beside it, what the store announced of every stored program
// (model_check/stored_announcements.h) shows a program written beside the announcement wherever
// it lies.

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>

#include "app/banks/program_bank_panel.h"
#include "editing/files/object_lists.h"
#include "model_check/painted_grid.h"
#include "model_check/stored_announcements.h"
#include "model_check/program_world.h"
#include "widgets/grid/sts_grid_control.h"

namespace model_check {

namespace {
constexpr int kBankColumns = 3;  // the id, the name, the main category
}  // namespace

struct StoredShown {
    std::unique_ptr<app::ProgBankCon> panel;
    PaintedGrid rows{kBankColumns};
    StoredAnnouncements announced{ObjectKinds::Kind::Program};
};

std::shared_ptr<StoredShown> makeStoredShown() { return std::make_shared<StoredShown>(); }

void openStoredPrograms(StoredShown& shown) {
    shown.panel = std::make_unique<app::ProgBankCon>();
    shown.panel->show();
    // The bank listed as its bank button lists it, without the program selection the button makes.
    CommandModule::FillList_Bank(kFirstCheckedBank, shown.panel->model().Grid());
    shown.rows.follow(shown.panel->PRGGrid());
    QCoreApplication::processEvents();  // the grid paints
    shown.announced.followFromNow();
}

void closeStoredPrograms(StoredShown& shown) {
    shown.announced.stop();
    shown.rows.grid = nullptr;
    shown.rows.rows.clear();
    shown.panel.reset();
}

void stopStoredProgramsPainting(StoredShown& shown) {
    if (shown.panel != nullptr) shown.panel->PRGGrid().setUpdatesEnabled(false);
}

Agreement storedProgramsAgreement(const ProgramBench& bench) {
    return {"the program bank panel shows the stored programs as the store holds them",
            [shown = bench.stored]() -> std::optional<std::string> {
                if (shown->panel == nullptr) return std::nullopt;
                QCoreApplication::processEvents();  // the grid paints what it was asked to
                return firstPaintedOtherwise(shown->rows, "the program bank panel's grid (bank " + std::to_string(kFirstCheckedBank) + ")",
                                             "the store (a stored program written without the store's announcement)");
            }};
}

Agreement storedProgramsAnnouncedAgreement(const ProgramBench& bench) {
    return {"the store announced every write of a stored program",
            [shown = bench.stored] { return shown->announced.firstUnannounced("program"); }};
}

}  // namespace model_check
