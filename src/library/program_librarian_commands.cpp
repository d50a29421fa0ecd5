// The program librarian window's commands: its menu bar handlers, the pop-up menus of the two
// grids and the bank choosers, the dispatch of the command codes, renaming, and editing. What the
// menus hold and which operations a code runs is librarian_menus_model.h and
// program_librarian_menu.h; this file binds those operations to the window.

#include "codec/object_kinds.h"
#include "editing/core/instrument_link.h"
#include "files/banks/bank_files.h"
#include "library/program_librarian_window.h"

#include <utility>

#include "editing/banks/librarian_program_sends.h"
#include "editing/banks/program_bank_menus.h"
#include "editing/banks/program_library_upkeep.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/program/display/program_property_view.h"
#include "files/banks/program_bank_import.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "library/librarian_menus_model.h"
#include "library/librarian_surface.h"
#include "library/program_librarian_layout.h"
#include "library/program_librarian_menu.h"
#include "library/program_library_access.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "platform/notices/notices.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"

namespace Librarian {

namespace L = ProgramLibrarianLayout;
namespace M = ProgramLibrarianMenu;
namespace LM = LibrarianMenus;
namespace Sends = LibrarianProgramSends;

namespace {

constexpr int kRenameBarWidth = 290;
using ZR5_File_Module::kProgramBankFile;
constexpr int kLoadBankFile = 500;    // HandlerPopUpBank: load a bank file into the bank
constexpr int kSaveBankFile = 600;    // HandlerPopUpBank: save the bank as a bank file
using ObjectKinds::kGeneralMidiBank;

// at() throws std::out_of_range for a category that does not exist, a negative one included. The
// reference points into the library, so changes made through it are changes to the library.
std::vector<ObjProgramClass>& category(int c) { return library().LIB_PRG.at(static_cast<std::size_t>(c)); }

// The shown category's program at the 1-based row, or nullptr.
const ObjProgramClass* libraryProgram(int row) {
    // Row 1 is programs[0]. The returned pointer aims into the category's vector and is good only
    // until programs are added to or removed from it.
    const auto& programs = category(library().Cur_LPrgCat);
    if (row < 1 || row > static_cast<int>(programs.size())) return nullptr;
    return &programs[static_cast<std::size_t>(row - 1)];
}

const ObjProgramClass* bankProgram(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // The order matters: the store is tested before it is used, and Program is indexed only for an
    // id it holds.
    if (store == nullptr || id < 1 || !store->Program.contains(id)) return nullptr;
    return &store->Program[id];
}

// Tells what a send came to: its problem in a message box, and off line that nothing was sent.
platform::Outcome told(const Sends::Result& result) {
    // Off line is a notice, not a failure: the outcome goes back unchanged beside it.
    if (result.offline) platform::notices().add(InstrumentLink::OffLineText(Sends::kKeptInEditor));
    return result.outcome;
}

}  // namespace

// The window's side of the commands: each operation of a code or menu item on the grids, the
// library, the store and the windows the librarian opens.
class Prg_LIB::CommandOps final : public LM::Operations {
public:
    explicit CommandOps(Prg_LIB& window) : w_(window) {}

    // What value means depends on the operation: a program id for BankProperties, a 1-based row
    // for LibraryProperties, a bank for loading, saving, receiving and transmitting. Others ignore
    // it and read the window's own selection, as Delete_FromLib does.
    platform::Outcome Run(LM::Op op, int value) override {
        using Op = LM::Op;
        // No default case, so a compiler that checks enum switches can report an operation added
        // without a case.
        switch (op) {
            case Op::CopyFromBank: w_.CopyFromBank(); return {};
            case Op::CopyFromLibrary: w_.CopyFromLibrary(); return {};
            case Op::Paste_ToBank: w_.Paste_ToBank(); return {};
            case Op::Paste_ToLib: w_.Paste_ToLib(); return {};
            case Op::Delete_FromBank: return LibraryUpkeep::Delete_FromBank(value);
            case Op::Delete_FromLib: return deleteFromLibrary();
            case Op::BankProperties: return bankProperties(value);
            case Op::LibraryProperties: return libraryProperties(value);
            case Op::Rename_Bank: w_.Rename_Bank(); return {};
            case Op::Rename_Lib: w_.Rename_Lib(); return {};
            case Op::SelectAllBank: return selectAll(*w_.prgGrid_);
            case Op::SelectAllLib: return selectAll(*w_.libGrid_);
            case Op::Edit_BankProg: return w_.Edit_BankProg();
            case Op::Edit_LibProg: return w_.Edit_LibProg();
            case Op::Load_LibFromBank: return redisplayed(LibraryUpkeep::Load_LibFromBank(w_.LibCur_Bank));
            case Op::UpdateMenus: w_.UpdateMenus(); return {};
            case Op::CloseWindow: w_.close(); return {};
            case Op::LoadUserBank: return loadUserBank(value);
            case Op::SaveUserBank:
                // Saving the General MIDI bank does nothing and gives no message.
                return value == kGeneralMidiBank ? platform::Outcome{} : Menu_Module::HandlerPopUpBank(value, kSaveBankFile);
            case Op::NewLibrary: return redisplayed(LibraryUpkeep::Libra_NewLibrary());
            case Op::ClearCategory: return clearCategory();
            case Op::LoadLibrary: return redisplayed(LibraryUpkeep::F_Load_Library_As());
            case Op::SaveLibrary: return LibraryUpkeep::F_Save_Library_As("").outcome;
            case Op::ImportBankFile: return importBankFile();
            case Op::ReceiveBank: return call(w_.calls_.M_REC_ShowMe, "The receive dialog", value);
            case Op::TransmitBank: return call(w_.calls_.M_TRN_ShowMe, "The transmit dialog", value);
            case Op::MidiSetup: return show("MIDI_IO", "The MIDI settings window");
            case Op::Piano: return show("VPiano", "The mouse piano");
            case Op::HelpOnLine: return helpOnLine();
        }
        return {};
    }

private:
    // The argument is computed before this body starts, so redisplayed(operation()) first runs the
    // operation and then redraws the counts and the shown category. A failed or cancelled
    // operation redraws as well.
    platform::Outcome redisplayed(platform::Outcome outcome) {
        w_.Libra_DispNumsInCat();
        w_.Libra_DisplayCat(library().Cur_LPrgCat);
        return outcome;
    }

    platform::Outcome deleteFromLibrary() {
        std::vector<int> rows;
        // The grid counts rows from 1 and Delete_FromLib gets indexes from 0: with rows 2 and 5
        // selected it receives 1 and 4. Selected rows without a program drop out.
        for (int row : w_.libGrid_->Selected()) {
            if (libraryProgram(row) != nullptr) rows.push_back(row - 1);
        }
        if (rows.empty()) return {};
        LibraryUpkeep::Delete_FromLib(library().Cur_LPrgCat, rows);
        return redisplayed({});
    }

    static platform::Outcome bankProperties(int id) {
        if (const ObjProgramClass* program = bankProgram(id)) ProgramPropertyView::DisplayProgramProperty(*program, id);
        return {};
    }

    static platform::Outcome libraryProperties(int row) {
        // 0 goes in the place of the bank id, as a library program has none.
        if (const ObjProgramClass* program = libraryProgram(row)) ProgramPropertyView::DisplayProgramProperty(*program, 0);
        return {};
    }

    static platform::Outcome selectAll(Widgets::StsGridControl& grid) {
        grid.SelectAll();
        grid.PaintMe();
        return {};
    }

    // The bank is shown again from the store also when the dialog was cancelled.
    platform::Outcome loadUserBank(int bank) {
        platform::Outcome loaded = Menu_Module::HandlerPopUpBank(bank, kLoadBankFile);
        w_.Bank_DisplayAll(bank);
        return loaded;
    }

    platform::Outcome clearCategory() {
        if (w_.libGrid_->getRows() == 0) return {};
        return redisplayed(LibraryUpkeep::Libra_ClearCat(library().Cur_LPrgCat));
    }

    platform::Outcome importBankFile() {
        QSR_FileM_Module::FileDialResult chosen = QSR_FileM_Module::SetFileDial(kProgramBankFile, QSR_FileM_Module::kModeOpen, "");
        if (!chosen.done) return chosen.outcome;
        // Takes no file name: it depends on what the dialog has just recorded about the choice, so
        // the dialog has to come first.
        QSR_FileM_Module::FileDialResult read = ZR5_File_Module::LoadTo_Bank_Program_Data_To_Lib();
        if (read.done) library().LIB_PRG_On = true;
        return redisplayed(read.outcome);
    }

    static platform::Outcome call(const std::function<void(int, int)>& open, const char* what, int bank) {
        // These callbacks may be unset, and calling an empty std::function throws
        // std::bad_function_call.
        if (!open) return notThere(what);
        open(1, bank);
        return {};
    }

    platform::Outcome show(const char* window, const char* what) {
        if (!w_.calls_.Show) return notThere(what);
        w_.calls_.Show(window);
        return {};
    }

    platform::Outcome helpOnLine() {
        // Unlike a missing window or dialog, missing help is reported as a failure.
        if (!w_.calls_.HelpOnLine) return platform::Outcome::failed("There is no address of an on-line help to open.");
        w_.calls_.HelpOnLine();
        return {};
    }

    static platform::Outcome notThere(const char* what) {
        platform::notices().add(DeferredSteps::NotThereYet(what));
        return {};
    }

    Prg_LIB& w_;
};

void Prg_LIB::AddMenuHandlers() {
    // Clearing first lets the table be built again without keeping entries of commands no longer
    // listed.
    handlers_.clear();
    for (const M::Command& command : M::Commands()) {
        // command is captured by reference, so the list M::Commands() gives must outlive
        // handlers_. The grid's value and LibCur_Bank are read when the menu item is run, not when
        // it is registered.
        auto run = [this, &command] {
            CommandOps ops(*this);
            platform::show(M::RunCommand(command, ops, prgGrid_->GetValue(), LibCur_Bank));
        };
        handlers_[std::string(command.handler)] = run;
    }
}

void Prg_LIB::PRGGrid_PopHeader() { showBankChooser(L::kHeadingChooserLast); }

void Prg_LIB::PRGGrid_Pop(int /*value*/, int column) {
    // The chosen row is taken from the grid, not from the argument. It is read before the menu
    // opens and is the value the picked command gets.
    const int value = prgGrid_->GetValue();
    if (column > 1 || value < 1) return;
    std::vector<LM::Entry> entries;
    // Slots without a program stay in the list with a null pointer, so the menu is built from the
    // whole selection.
    for (int id : prgGrid_->Selected()) entries.push_back({id, bankProgram(id)});
    const LM::PopLists lists = LM::BankMenu(LM::Summarize(entries), LM::SummarizeCopy(LIB_COPY));
    // No code comes back when the menu is closed without a choice, and then nothing runs.
    if (std::optional<int> code = LM::LibPopMenu(lists.captions, lists.codes, prgGrid_->x(), prgGrid_->y()))
        MenuFunctions_Bank(*code, value);
}

void Prg_LIB::LIBGrid_Pop(int /*value*/, int column) {
    // A category without programs has no row to act on, so its menu comes from the copied programs
    // alone.
    if (libGrid_->getRows() == 0) {
        const LM::PopLists lists = LM::EmptyCategoryMenu(LM::SummarizeCopy(LIB_COPY));
        // The picked code is not looked at: any choice pastes the copied programs.
        if (lists.empty() || !LM::LibPopMenu(lists.captions, lists.codes, libGrid_->x(), libGrid_->y())) return;
        const int shown = library().Cur_LPrgCat;
        platform::Outcome refused;
        // Runs over a copy of LIB_COPY, so the loop does not depend on it staying unchanged while
        // programs are added. Refusals add up and are shown together after the redraw, and one
        // refused program does not stop the others.
        for (const ObjProgramClass& program : std::vector<ObjProgramClass>(LIB_COPY))
            refused += Lib_Prg_Module::refusalOf(Lib_Prg_Module::Libra_Program_AddItem(library(), program, shown), program);
        Libra_DispNumsInCat();
        Libra_DisplayCat(shown);
        platform::show(refused);
        return;
    }
    const int value = libGrid_->GetValue();
    if (column > 1 || value < 1) return;
    std::vector<LM::Entry> entries;
    for (int row : libGrid_->Selected()) entries.push_back({row, libraryProgram(row)});
    const LM::PopLists lists = LM::LibraryMenu(LM::Summarize(entries), LM::SummarizeCopy(LIB_COPY));
    if (std::optional<int> code = LM::LibPopMenu(lists.captions, lists.codes, libGrid_->x(), libGrid_->y()))
        MenuFunctions_Lib(*code, value);
}

void Prg_LIB::MenuFunctions_Bank(int code, int value) {
    CommandOps ops(*this);
    platform::show(LM::MenuFunctions_Bank(ops, code, value));
}

void Prg_LIB::MenuFunctions_Lib(int code, int value) {
    CommandOps ops(*this);
    platform::show(LM::MenuFunctions_Lib(ops, code, value));
}

void Prg_LIB::showRenameBar() {
    // The bar keeps clear of the category column: centred, but never left of 320.
    QWidget* bar = renameCon_->bar();
    // Comes after ShowMe, so that this position is the one that stays; raise() then brings the
    // overlay to the front.
    bar->move(L::RenameBarLeft(surface_->width(), kRenameBarWidth), bar->y());
    renameCon_->raise();
}

void Prg_LIB::Rename_Bank() {
    const int id = prgGrid_->GetValue();
    const ObjProgramClass* program = bankProgram(id);
    if (program == nullptr) return;
    // Programs from Bank_USER_Prg_start() on can be renamed; a lower id gets the refusal text,
    // even when its slot holds no usable program.
    if (id < Loader_declar::Bank_USER_Prg_start()) {
        platform::dialogs().message(Sends::FactoryRenameRefusal(id));
        return;
    }
    // A slot without a program takes no name.
    if (!program->OK()) return;
    // "Bank" and the id come back in RenameCon_RenameObj, which tells the two kinds apart by this
    // exact word.
    renameCon_->ShowMe("Bank", program->Name(), 0, 0, surface_->width(), surface_->height(), id, kRenameBarWidth);
    showRenameBar();
}

void Prg_LIB::Rename_Lib() {
    const int row = libGrid_->GetValue();
    // With no rows shown, whatever GetValue returns counts as no choice.
    const ObjProgramClass* program = libGrid_->getRows() == 0 ? nullptr : libraryProgram(row);
    if (program == nullptr) return;
    // The number is the index from 0, not the row: row 3 is sent as 2, and RenameCon_RenameObj
    // passes it on as it is.
    renameCon_->ShowMe("Lib", program->Name(), 0, 0, surface_->width(), surface_->height(), row - 1, kRenameBarWidth);
    showRenameBar();
}

void Prg_LIB::RenameCon_RenameObj(const std::string& kind, int number, const std::string& name) {
    if (kind == "Lib") {
        const platform::Outcome renamed = Sends::RenameLibraryProgram(library().Cur_LPrgCat, number, name);
        libGrid_->PaintMe();
        platform::show(renamed);
    } else if (kind == "Bank") {
        // The overlay opens only for user programs; Rename_Bank has told why a factory one is refused.
        if (number < Loader_declar::Bank_USER_Prg_start()) return;
        platform::show(told(Sends::RenameBankProgram(number, name)));
        prgGrid_->PaintMe();
    }
}

platform::Outcome Prg_LIB::Edit_BankProg() {
    // The program goes to the channel that is current in the edit state. The window stays open,
    // unlike after Edit_LibProg.
    return told(Sends::Edit_BankProg(prgGrid_->GetValue(), editState().CUR_CHANNEL));
}

platform::Outcome Prg_LIB::Edit_LibProg() {
    if (libGrid_->getRows() == 0) return {};
    const ObjProgramClass* program = libraryProgram(libGrid_->GetValue());
    if (program == nullptr) return {};
    platform::Outcome sent = told(Sends::Edit_LibProg(*program, editState().CUR_CHANNEL));
    // The window hides whatever the send came to; the outcome is returned, so a caller shows it
    // with the window already out of the way.
    hide();
    return sent;
}

}  // namespace Librarian
