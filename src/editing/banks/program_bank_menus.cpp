/*
 * Builds the program bank pop-ups as lists of items and carries out the chosen tags. A pop-up
 * function makes its list and gives it to showPopUp with a lambda that holds the bank or id; the
 * lambda passes the tag to HandlerPopUpBank or HandlerPopUpInBank. The handlers open windows, call
 * the bank file functions or change stored programs, and return an Outcome for the caller to show.
 * They take the bank or id as an argument, while the current channel and program come from the
 * shared edit state.
 */
#include "editing/banks/program_bank_menus.h"

#include "codec/object_kinds.h"
#include "editing/banks/bank_menu_support.h"
#include "editing/banks/object_deleting.h"
#include "editing/banks/object_popup_menus.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/program_property_view.h"
#include "files/banks/bank_files.h"
#include "files/records/record_readers.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/dialogs.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): a program bank initialized.
class value_writers::ProgramBankMenus {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Menu_Module {

namespace {

constexpr int kProgramsPerBank = 128;
constexpr int kFirstWritable = 2;    // ids 0 and 1 take no paste, rename, load or save
constexpr int kLastUserEdit = 4095;  // the GM bank starts above
constexpr int kProgramDumpType = 2;  // the delete command's dump type byte for programs

int currentChannel() { return editState().CUR_CHANNEL; }

// The current program is kept per channel, so the current channel must be a valid index into
// CUR_Prg.
int currentProgram() { return editState().CUR_Prg[static_cast<std::size_t>(currentChannel())]; }

std::string firstProgramCopy() {
    // An empty string stands for "no copy"; PrgInBankItems relies on this to choose the form of
    // its Paste entry.
    const auto& copies = editingState().Copy_Program;
    return copies.empty() ? std::string{} : copies.front();
}

platform::Outcome openInfoPage(int id) {
    reopenInfoPage(id);
    return {};
}

// The property window for a stored program, or why it does not open.
platform::Outcome showProperties(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // Tested in this order so that a null store is not followed and an id outside the store is not
    // read.
    if (store == nullptr || !store->Program.contains(id) || !store->Program(id).OK()) {
        return platform::Outcome::failed("Program " + std::to_string(id) + " is empty: it has no properties.");
    }
    // The properties are displayed only in a window that is already open; nothing here opens one,
    // so without it the answer is a problem text.
    if (!changeHub().isOpen<ProgramPropertyView::ProgProp>()) {
        return platform::Outcome::failed(DeferredSteps::NotThereYet("The program properties window"));
    }
    ProgramPropertyView::DisplayProgramProperty(store->Program(id), id);
    return {};
}

platform::Outcome deleteProgram(int id) {
    // A "no" gives an empty outcome, as a delete without a problem does. Because the question is
    // asked here, a direct call of HandlerPopUpInBank asks it too.
    if (!AskYes("Delete " + EntryLabel(id, StoredProgramName(id)) + "?")) return {};
    return Master_Module::COM_Delete(kProgramDumpType, id);
}

}  // namespace

// Id 12 with the name Piano gives "(12)  Piano", with two spaces after the bracket.
std::string EntryLabel(int id, const std::string& name) { return "(" + std::to_string(id) + ")  " + name; }

std::vector<platform::MenuItem> PrgFileItems(int bank) {
    const std::string name = Program_Banks_Module::BankNameLG(bank);
    std::vector<platform::MenuItem> items{
        {"Load Bank To Bank " + name, kBankLoadFile},
        {"Save Program Bank " + name, kBankSaveFile},
        platform::kMenuSeparator,
        {"Program Object Loader ", kBankObjectLoader},
    };
    if (bank != kGeneralMidiBank) {
        items.push_back(platform::kMenuSeparator);
        items.push_back({kInitializeBankText, kBankInitialize});
    }
    return items;
}

std::vector<platform::MenuItem> PrgMIDIItems(int bank) {
    const std::string name = Program_Banks_Module::BankNameLG(bank);
    return {{"Receive Bank " + name, kBankReceive}, {"Send Bank " + name, kBankSend}};
}

std::vector<platform::MenuItem> PrgInBankItems(int id) {
    const std::string label = EntryLabel(id, StoredProgramName(id));
    // Id 1 gets Copy, the library entry and the user entries, but no Paste, Rename, Load or Save.
    // Id 2 gets all of them, and id 4096 gets just Copy and Add to Program Library.
    const bool writable = id >= kFirstWritable && id <= kLastUserEdit;
    const bool user = id <= kLastUserEdit;
    std::vector<platform::MenuItem> items{{"Copy " + label, kPrgCopy}};
    if (writable) {
        const std::string copy = firstProgramCopy();
        if (copy.empty()) {
            // This entry carries tag 0, which HandlerPopUpInBank answers by doing nothing.
            items.push_back({"Paste/Write Program", 0, false});
        } else {
            items.push_back({"Paste/Write: " + CopiedName(copy), kPrgPaste});
        }
        items.push_back({"Rename " + label, kPrgRename});
        items.push_back(platform::kMenuSeparator);
        items.push_back({"Load/Write Program from File", kPrgLoadFile});
        items.push_back({"Save " + label + " " + "As...", kPrgSaveAs});
    }
    items.push_back({"Add to Program Library", kPrgAddToLibrary});
    if (user) {
        items.push_back(platform::kMenuSeparator);
        items.push_back({"Delete " + label, kPrgDelete});
        items.push_back(platform::kMenuSeparator);
        items.push_back({"Info Page" + label, kPrgInfoPage});
        items.push_back({"Program Properties", kPrgProperties});
    }
    return items;
}

platform::Outcome PopUpPrgFile(int bank, int /*x*/, int /*y*/) {
    return showPopUp(PrgFileItems(bank), [bank](int tag) { return HandlerPopUpBank(bank, tag); });
}

platform::Outcome PopUpPrgMIDI(int bank, int /*x*/, int /*y*/) {
    // The File and MIDI menus can share one handler because their tags do not overlap.
    return showPopUp(PrgMIDIItems(bank), [bank](int tag) { return HandlerPopUpBank(bank, tag); });
}

platform::Outcome PopUpPrgInBank(int id, int /*x*/, int /*y*/) {
    const std::vector<platform::MenuItem> items = PrgInBankItems(id);
    SetMainNoDump();
    return showPopUp(items, [id](int tag) { return HandlerPopUpInBank(tag, id, StoredProgramName(id)); });
}

platform::Outcome HandlerPopUpBank(int bank, int tag) {
    switch (tag) {
        case kBankReceive: callEach(&TransferWindowViews::M_REC_ShowMe, 1, bank, 0); break;
        case kBankSend: callEach(&TransferWindowViews::M_TRN_ShowMe, 1, bank); break;
        // What the file could not give or take is the problem to show: a refused bank changed nothing.
        case kBankLoadFile: return ZR5_File_Module::LoadTo_Bank_Program(bank, true, "", true).outcome;
        case kBankSaveFile: return ZR5_File_Module::Save_Bank_Program(bank, true, Program_Banks_Module::BankNameLG(bank)).outcome;
        case kBankInitialize:
            // The question belongs to this handler: InitializeProgramBank empties the programs at
            // once, so another caller has to ask for itself.
            if (AskYes("Initialize Bank " + Program_Banks_Module::BankNameLG(bank) +
                           "?\rIts 128 programs are emptied in the editor.",
                       kInitializeBankText)) {
                InitializeProgramBank(bank);
            }
            break;
        // The loader is opened for the current channel and its program; the bank of the menu is
        // not passed on.
        case kBankObjectLoader: openWindows(&WindowOpeners::ProgramLoader_ShowMeX, currentChannel(), currentProgram()); break;
        default: break;
    }
    return {};
}

platform::Outcome HandlerPopUpInBank(int tag, int id, const std::string& /*name*/) {
    switch (tag) {
        case kPrgCopy:
        case kPrgPaste:
            // The tag is handed on unchanged, so kPrgCopy (1) and kPrgPaste (2) cannot be
            // renumbered without regard to what Editor_ROM_Functions takes.
            return Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::kKindProgram, tag, id);
        case kPrgSaveAs: openWindows(&WindowOpeners::ProgramLoader_SaveProgram, id, currentChannel()); return {};
        case kPrgLoadFile: openWindows(&WindowOpeners::ProgramLoader_LoadProgram, id, currentChannel()); return {};
        case kPrgDelete: return deleteProgram(id);
        case kPrgRename: openWindows(&WindowOpeners::RenameProgram, id); return {};
        case kPrgInfoPage: return openInfoPage(id);
        case kPrgAddToLibrary: openWindows(&WindowOpeners::AddToProgramLibrary, id); return {};
        case kPrgProperties: return showProperties(id);
        default: return {};
    }
}

void InitializeProgramBank(int bank) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    // Bank 0 covers ids 1 to 128, as id 0 belongs to no bank. Bank 2 starts at 2 * 128 + 1 = 257
    // and ends at 384.
    const int first = bank * kProgramsPerBank + 1;
    for (int id = first; id < first + kProgramsPerBank; ++id) {
        // Ids that the store does not hold are skipped, so a bank that lies partly outside it is
        // emptied as far as the store goes.
        if (store->Program.contains(id)) store->Program.clear(value_writers::ProgramBankMenus::key(), id);
    }
}

}  // namespace Menu_Module
