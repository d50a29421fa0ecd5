// The program bank panel and the program chooser as the user keeps them open, and the agreement
// that reads what they show: each grid lists a bank of stored programs, and each row as it last
// painted it (model_check/painted_grid.h) shows the id, name and category the store holds. Each
// paints a row again when the store announces its program, so a stored program written beside the
// store's announcement stays stale on it and shows. They list one bank, and only the id, name and
// category of each program: beside them, what the store announced of every stored program
// (model_check/stored_announcements.h) shows a program written beside the announcement wherever
// it lies.

#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <optional>
#include <string>

#include "app/banks/bank_button_panel.h"
#include "app/banks/program_bank_panel.h"
#include "app/panels/program_chooser_window.h"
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
    PaintedGrid chooserRows{kBankColumns};  // the program chooser's grid, while it is open
    StoredAnnouncements announced{ObjectKinds::Kind::Program};
};

std::shared_ptr<StoredShown> makeStoredShown() { return std::make_shared<StoredShown>(); }

void openStoredPrograms(StoredShown& shown) {
    shown.panel = std::make_unique<app::ProgBankCon>();
    shown.panel->show();
    // The bank listed as its bank button lists it, without the program selection the button makes.
    CommandModule::FillList_Bank(kFirstCheckedBank, shown.panel->model().Grid());
    shown.rows.follow(shown.panel->PRGGrid());
    // The chooser as the mixer's program button opens it for channel 0, its bank button pressed.
    app::ProgSelect::ShowMe("CMix", 0, 0);
    app::ProgSelect& chooser = app::ProgSelect::instance();
    chooser.FrameBanks().BankClick(kFirstCheckedBank);
    shown.chooserRows.follow(chooser.PRGSGrid());
    QCoreApplication::processEvents();  // the grids paint
    shown.announced.followFromNow();
}

void closeStoredPrograms(StoredShown& shown) {
    shown.announced.stop();
    for (PaintedGrid* grid : {&shown.rows, &shown.chooserRows}) grid->forget();
    shown.panel.reset();
    if (app::ProgSelect* chooser = app::ProgSelect::existing()) chooser->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed chooser is gone
}

void stopStoredProgramsPainting(StoredShown& shown) {
    if (shown.panel != nullptr) shown.panel->PRGGrid().setUpdatesEnabled(false);
}

void stopProgramChooserPainting(StoredShown& shown) {
    if (shown.chooserRows.widget != nullptr) shown.chooserRows.widget->setUpdatesEnabled(false);
}

Agreement storedProgramsAgreement(const ProgramBench& bench) {
    return {"the program bank panel and the program chooser show the stored programs as the store holds them",
            [shown = bench.stored]() -> std::optional<std::string> {
                if (shown->panel == nullptr) return std::nullopt;
                QCoreApplication::processEvents();  // the grids paint what they were asked to
                const std::string bank = " (bank " + std::to_string(kFirstCheckedBank) + ")";
                const std::string holder = "the store (a stored program written without the store's announcement)";
                if (auto wrong = firstPaintedOtherwise(shown->rows, "the program bank panel's grid" + bank, holder)) return wrong;
                if (shown->chooserRows.widget == nullptr) return "the program chooser was closed";
                return firstPaintedOtherwise(shown->chooserRows, "the program chooser's grid" + bank, holder);
            }};
}

Agreement storedProgramsAnnouncedAgreement(const ProgramBench& bench) {
    return {"the store announced every write of a stored program",
            [shown = bench.stored] { return shown->announced.firstUnannounced("program"); }};
}

}  // namespace model_check
