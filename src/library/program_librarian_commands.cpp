// The program librarian window's commands: its menu bar handlers, the pop-up menus of the two
// grids and the bank choosers, the dispatch of the pop-up codes, and renaming.

#include "library/program_librarian_window.h"

#include <QAction>

#include <algorithm>
#include <utility>

#include "editing/files/stored_object_sending.h"
#include "files/file_state.h"
#include "library/librarian_surface.h"
#include "library/program_librarian_layout.h"
#include "library/program_librarian_menu.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "platform/byte_buffer.h"
#include "platform/dialogs.h"
#include "platform/problem.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"

namespace Librarian {

namespace L = ProgramLibrarianLayout;

namespace {

// Factory programs have ids 1 to 1023: they are neither renamed nor overwritten.
constexpr int kFirstUserId = 1024;
constexpr int kRenameBarWidth = 290;

Lib_Prg_Module::ProgramLibrary& library() { return fileState().Library; }

std::vector<ObjProgramClass>& category(int c) { return library().LIB_PRG.at(static_cast<std::size_t>(c)); }

}  // namespace

void Prg_LIB::AddMenuHandlers() {
    auto bank = [this](int code) { return [this, code] { MenuFunctions_Bank(code, 0); }; };
    auto lib = [this](int code) { return [this, code] { MenuFunctions_Lib(code, 0); }; };
    auto later = [this](const char* what) { return [this, what] { tellNotThereYet(what); }; };
    handlers_ = {
        {"FileQuit", [this] { close(); }},
        {"mnuBankCopy", bank(1)},
        {"mnuBankPaste", bank(7)},
        {"mnuBankRename", bank(11)},
        {"mnuBankSelectAll", [this] { prgGrid_->SelectAll(); prgGrid_->PaintMe(); }},
        {"mnuBankDelete", [this] { MenuFunctions_Bank(5, prgGrid_->GetValue()); }},
        {"mnuBankEdit", bank(15)},
        {"mnuBankLoadUserBank", later("Loading a program bank file into the bank")},
        {"mnuBankSaveUserBank", later("Saving the bank to a program bank file")},
        {"mnuLibCopy", lib(1)},
        {"mnuLibPaste", lib(7)},
        {"mnuLibCut", lib(3)},
        {"mnuLibDelete", [this] { MenuFunctions_Lib(5, library().Cur_LPrgCat); }},
        {"mnuLibSelectAll", [this] { libGrid_->SelectAll(); libGrid_->PaintMe(); }},
        {"mnuLibEdit", lib(15)},
        {"mnuLibRename", lib(11)},
        {"mnuLibNew", later("A new library")},
        {"mnuLibClearCat", [this] { Libra_ClearCat(); }},
        {"mnuLibLoad", later("Loading a library file")},
        {"mnuLibSave", later("Saving the library")},
        {"mnuLibLoadFromBank", [this] { MenuFunctions_Lib(17, LibCur_Bank); }},
        {"mnuLibImportFromFile", later("Importing a program bank file")},
        {"MidiReceiveUserBank", [this] { if (calls_.M_REC_ShowMe) calls_.M_REC_ShowMe(1, LibCur_Bank); }},
        {"MidiTransmitUserBank", [this] { if (calls_.M_TRN_ShowMe) calls_.M_TRN_ShowMe(1, LibCur_Bank); }},
        {"_MIDIMIDISetup", [this] { if (calls_.Show) calls_.Show("MIDI_IO"); }},
        {"OptionsPiano", [this] { if (calls_.Show) calls_.Show("VPiano"); }},
        {"HelpHelpOnLine", [this] { if (calls_.HelpOnLine) calls_.HelpOnLine(); }},
    };
}

void Prg_LIB::PRGGrid_PopHeader() { showBankChooser(L::kHeadingChooserLast); }

namespace {
// "name" for one program, "first ... last" for several.
std::string namesOf(const std::vector<ObjProgramClass>& programs) {
    if (programs.empty()) return {};
    if (programs.size() == 1) return programs.front().Name();
    return programs.front().Name() + " ... " + programs.back().Name();
}
}  // namespace

void Prg_LIB::PRGGrid_Pop(int value, int column) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (column > 1 || value < 1 || store == nullptr || !store->Program.contains(value)) return;
    const std::string name = std::as_const(*store).Program[value].Name();
    const std::vector<ObjProgramClass> chosen = selectedBankPrograms();
    const std::string names = chosen.size() > 1 ? namesOf(chosen) : name;
    std::vector<platform::MenuItem> items = {{"Copy: " + names, 1}};
    if (!LIB_COPY.empty()) items.push_back({"Paste " + namesOf(LIB_COPY), 7});
    const std::vector<platform::MenuItem> rest = {{"-", 100},         {"Select All", 13}, {"-", 100},
                                                  {"Rename " + name, 11}, {"Delete " + name, 5}, {"-", 100},
                                                  {"Program Property", 9}};
    items.insert(items.end(), rest.begin(), rest.end());
    if (std::optional<int> code = platform::dialogs().popupMenu(items)) MenuFunctions_Bank(*code, prgGrid_->GetValue());
}

void Prg_LIB::LIBGrid_Pop(int value, int column) {
    std::vector<platform::MenuItem> items;
    const std::string pasted = namesOf(LIB_COPY);
    if (libGrid_->getRows() == 0) {
        if (LIB_COPY.empty()) return;
        items = {{"Paste " + pasted, 7}};
    } else {
        const int size = library().LIB_PRG_SIZE(library().Cur_LPrgCat);
        if (column > 1 || value < 1 || value > size) return;
        std::vector<ObjProgramClass> chosen;
        for (int r : selectedLibraryRows()) chosen.push_back(category(library().Cur_LPrgCat)[static_cast<std::size_t>(r)]);
        const std::string names = namesOf(chosen);
        const std::string name = category(library().Cur_LPrgCat)[static_cast<std::size_t>(value - 1)].Name();
        items = {{"Copy: " + names, 1}, {"Cut " + names, 3}, {"Paste " + pasted, 7, !LIB_COPY.empty()},
                 {"-", 0},              {"Select All", 13}, {"-", 0},
                 {"Rename " + name, 11}, {"Delete " + name, 5}, {"-", 0},
                 {"Program Property", 9}};
    }
    if (std::optional<int> code = platform::dialogs().popupMenu(items)) MenuFunctions_Lib(*code, value);
}

void Prg_LIB::MenuFunctions_Bank(int code, int /*value*/) {
    switch (code) {
        case 1: LIB_COPY = selectedBankPrograms(); break;
        case 11: Rename_Bank(); break;
        case 13: prgGrid_->SelectAll(); break;
        case 7: tellNotThereYet("Writing the copied programs to the bank"); break;
        case 5: tellNotThereYet("Deleting a bank program"); break;
        case 9: tellNotThereYet("The program properties"); break;
        case 15: tellNotThereYet("Editing a bank program"); break;
        case 17: tellNotThereYet("Loading the bank into the library"); break;
        default: break;
    }
    UpdateMenus();
}

void Prg_LIB::MenuFunctions_Lib(int code, int /*value*/) {
    auto copy = [this] {
        LIB_COPY.clear();
        for (int r : selectedLibraryRows()) LIB_COPY.push_back(category(library().Cur_LPrgCat)[static_cast<std::size_t>(r)]);
    };
    auto redisplay = [this] {
        Libra_DispNumsInCat();
        Libra_DisplayCat(library().Cur_LPrgCat);
    };
    switch (code) {
        case 1: copy(); break;
        case 3:
            copy();
            removeLibraryRows(selectedLibraryRows());
            redisplay();
            break;
        case 5:
            removeLibraryRows(selectedLibraryRows());
            redisplay();
            break;
        case 7:
            for (const ObjProgramClass& p : LIB_COPY) category(library().Cur_LPrgCat).push_back(p);
            if (!LIB_COPY.empty()) library().LIB_PRG_On = true;
            redisplay();
            break;
        case 11: Rename_Lib(); break;
        case 13: libGrid_->SelectAll(); break;
        case 9: tellNotThereYet("The program properties"); break;
        case 15: tellNotThereYet("Editing a library program"); break;
        case 17: tellNotThereYet("Loading the bank into the library"); break;
        default: break;
    }
    UpdateMenus();
}

void Prg_LIB::showRenameBar() {
    // The bar keeps clear of the category column: centred, but never left of 320.
    QWidget* bar = renameCon_->bar();
    bar->move(L::RenameBarLeft(surface_->width(), kRenameBarWidth), bar->y());
    renameCon_->raise();
}

void Prg_LIB::Rename_Bank() {
    const int id = prgGrid_->GetValue();
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id < 1 || !store->Program.contains(id)) return;
    if (id < kFirstUserId) {
        platform::dialogs().message("Factory program ID# " + std::to_string(id) + " cannot be renamed.");
        return;
    }
    const ObjProgramClass& program = std::as_const(*store).Program[id];
    if (!program.OK()) return;
    renameCon_->ShowMe("Bank", program.Name(), 0, 0, surface_->width(), surface_->height(), id, kRenameBarWidth);
    showRenameBar();
}

void Prg_LIB::Rename_Lib() {
    const int size = library().LIB_PRG_SIZE(library().Cur_LPrgCat);
    const int index = libGrid_->GetValue() - 1;
    if (size == 0 || index < 0 || index >= size) return;
    const std::string name = category(library().Cur_LPrgCat)[static_cast<std::size_t>(index)].Name();
    renameCon_->ShowMe("Lib", name, 0, 0, surface_->width(), surface_->height(), index, kRenameBarWidth);
    showRenameBar();
}

void Prg_LIB::RenameCon_RenameObj(const std::string& kind, int number, const std::string& name) {
    const platform::ByteBuffer bytes(std::vector<std::uint8_t>(name.begin(), name.end()));
    if (kind == "Lib") {
        auto& programs = category(library().Cur_LPrgCat);
        if (number < 0 || number >= static_cast<int>(programs.size())) return;
        programs[static_cast<std::size_t>(number)].ReName(bytes);
        library().LIB_PRG_On = true;
        libGrid_->PaintMe();
    } else if (kind == "Bank") {
        ZR5Class* store = editState().ZR5OBJ;
        if (store == nullptr || number < kFirstUserId || !store->Program.contains(number)) return;
        ObjProgramClass renamed = std::as_const(*store).Program[number];
        renamed.ReName(bytes);
        // On line (editState().offline is true then) the store keeps the old name unless the
        // program with the new one could be queued for the instrument; off line only the store changes.
        if (editState().offline) {
            if (platform::Outcome sent = StoredObjectSending::Send_ROM(renamed, number, true); !sent) {
                platform::show(sent);
                return;
            }
        }
        store->Program[number] = renamed;
        prgGrid_->PaintMe();
    }
}

}  // namespace Librarian
