/*
 * Answers the program grid's captions, clicks and menus, and runs the organise, search, bank and
 * rename commands behind them. Names and categories are looked up in the edit state's object store
 * at each request, so after a rename or a category change a repaint of the grid is enough.
 * Selections go through the navigation commands to the channel current at that moment. Organise,
 * search and bank commands put the search box away first and then refill or reset the grid.
 * Results of the editing commands are passed to platform::show.
 */
#include "app/banks/program_bank_panel_model.h"

#include <algorithm>
#include <array>

#include "app/shell/app_windows.h"
#include "app/shell/status_line.h"
#include "codec/object_kinds.h"
#include "editing/banks/program_bank_menus.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/object_ids.h"
#include "editing/core/object_saves.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/display/program_on_channel.h"
#include "editing/program/pages/program_category_change.h"
#include "editors/setup/dialogs/rename_popup_model.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/speech/speech_module.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace app {

namespace {

constexpr int kMainCategories = 21;  // the instrument's main categories 0..20

// A bank whose first program doesn't follow the 128-per-bank rule of firstProgramOfBank.
struct FixedBank {
    int bank;
    int first;
};
// These ids can't be computed: the rule for banks 0 to 19 would give 25 * 128 + 1 = 3201 for bank
// 25, while the table holds 3200. They need not rise with the bank number either, as bank 33
// starts at 951.
constexpr std::array<FixedBank, 4> kFixedBanks{{{25, 3200}, {28, 3700}, {32, 4096}, {33, 951}}};

// Answers a pointer into the store, which the caller doesn't own, or null when there is no store
// or it lacks the id. A program that is found may still fail OK(), so callers test both before
// they read its name or category.
const ObjProgramClass* storedProgram(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return nullptr;
    return &store->Program(id);
}

int currentChannel() { return editState().CUR_CHANNEL; }

// Strips spaces only, not tabs. "  Ab c " has its first non-blank at 2 and its last at 5, so 4
// characters, "Ab c", remain. A text of blanks alone must leave early, because substr from npos
// throws.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The main-category menu; answers the chosen category.
std::optional<int> chooseMainCategory(int current) {
    std::vector<platform::MenuItem> items;
    for (int k = 0; k < kMainCategories; ++k) {
        items.push_back({Program_Banks_Module::CategoryPrg_M(k), k, true, k == current});
    }
    return platform::dialogs().popupMenu(items);
}

// The stored copy may be older than the instrument's program, which the change overwrites whole:
// the user confirms first.
bool confirmCategoryWrite(int id, const ObjProgramClass& program) {
    const std::string text = "Change the category of program " + std::to_string(id) + " \"" +
                             ShownName::of(program.Name()) +
                             "\"?\rThe editor's copy of the program is sent whole and replaces the "
                             "program stored in the instrument.";
    // The answer is the index of the button, so 0 is "Change" and anything else leaves the program
    // alone.
    return platform::dialogs().question(text, {"Change", "Cancel"}) == 0;
}

}  // namespace

std::optional<int> firstProgramOfBank(int bank) {
    // Bank 0 starts at 1, bank 3 at 3 * 128 + 1 = 385 and bank 19 at 2433.
    if (bank >= 0 && bank <= 19) return bank * 128 + 1;
    for (const FixedBank& fixed : kFixedBanks) {
        if (fixed.bank == bank) return fixed.first;
    }
    return std::nullopt;
}

ProgramBankPanelModel::ProgramBankPanelModel(Widgets::GridModel& grid) : grid_(grid), adapter_(grid) {
    // This hook asks for the channel when a search picks a program, not when the model is built.
    // The hooks below capture this, so the model has to stay at its address while search_ can call
    // them.
    search_.hooks.selectProgram = [](int id) {
        platform::show(CommandModule::Select_Program(currentChannel(), id, false));
    };
    search_.hooks.selectInGrid = [this](int id, bool scroll) { grid_.SetValue(id, scroll); };
    search_.hooks.rowsChanged = [this] {
        // The window's hook is tested at each call, so it may be set after construction or left
        // empty.
        if (hooks.searchBoxChanged) hooks.searchBoxChanged();
    };
}

void ProgramBankPanelModel::HideSearchBox() { search_.hide(); }

void ProgramBankPanelModel::PRGGrid_Open() {
    grid_.Initialize(40, 160, 100, 3);
    grid_.SetCustomColors(1, false);
    BOrgClick(kOrgFound);
}

std::string ProgramBankPanelModel::PRGGrid_GetCaption(int value, int column) const {
    const ObjProgramClass* program = storedProgram(value);
    const bool present = program != nullptr && program->OK();
    switch (column) {
        case 0: return std::to_string(value);
        case 1: return present ? ShownName::of(program->Name()) : std::string{};
        // A missing program, or one that isn't OK, shows the name of category 0 here, while its
        // name column stays blank.
        case 2: return Program_Banks_Module::CategoryPrg_M(present ? program->CatM() : 0);
        default: return {};
    }
}

void ProgramBankPanelModel::PRGGrid_ValueChanged(int value) {
    if (value < 1) return;
    platform::show(CommandModule::Select_Program(currentChannel(), value, false));
    // Without a hook the window number kept in the editing state decides. The info page is opened
    // after the selection because it is given no id.
    const bool infoOpen = hooks.infoPageOpen ? hooks.infoPageOpen() : editingState().VinfoP_Win > 0;
    if (infoOpen) platform::show(Win_Manage_Module::Program_Info());
}

void ProgramBankPanelModel::PRGGrid_Double_Click() {
    platform::show(CommandModule::Edit_Program(currentChannel(), true));
}

void ProgramBankPanelModel::PRGGridPop(int value, int column, int x, int y) {
    if (value < 1) return;
    if (column == 0 || column == 1) {
        platform::show(Menu_Module::PopUpPrgInBank(value, x, y));
        return;
    }
    // The columns from 2 up offer the category menu; others do nothing.
    if (column < 2 || column > 4) return;
    const ObjProgramClass* program = storedProgram(value);
    const std::optional<int> category = chooseMainCategory(program != nullptr && program->OK() ? program->CatM() : 0);
    // The menu can end without a choice, and a category can only be written to a stored program
    // that is OK.
    if (!category || *category < 0 || program == nullptr || !program->OK()) return;
    if (InstrumentLink::OnLine() && !confirmCategoryWrite(value, *program)) return;
    platform::show(Write_Module::Change_ProgCatMRom(value, *category));
    grid_.PaintMe();
}

void ProgramBankPanelModel::PRGGrid_PopHeader() {
    if (hooks.showChannelBar) {
        hooks.showChannelBar();
    } else {
        tellNotThereYet("The channel bar");
    }
}

void ProgramBankPanelModel::BOrgClick(int n) {
    HideSearchBox();
    if (n == kOrgByName || n == kOrgFound) {
        found_.Show(n == kOrgByName);
    } else if (n == kSearchByName || n == kSearchById) {
        // The search marks its finds by setting the id in this grid, so a grid in another mode is
        // first put back to mode 0. One already in mode 0 isn't listed again.
        if (grid_.ModeX != 0) grid_.ChangeMode(0, {0}, ObjectKinds::kListedLastId, "");
        search_.PREPARESEARCH(-1, n == kSearchByName ? kSearchModeName : kSearchModeId);
    }
}

void ProgramBankPanelModel::ChooseSearchEntry(int id) {
    const std::vector<BankSearch::SearchEntry>& rows = search_.rows();
    const auto entry = std::find_if(rows.begin(), rows.end(), [id](const BankSearch::SearchEntry& e) { return e.id == id; });
    // The search takes a row index, not an id: with rows 5, 9 and 12, id 9 becomes row 1. An id
    // that isn't among the rows is ignored.
    if (entry != rows.end()) search_.Event_Change(static_cast<int>(entry - rows.begin()));
}

void ProgramBankPanelModel::BBankClick(int bank) {
    HideSearchBox();
    CommandModule::FillList_Bank(bank, adapter_);
    // This runs for each bank, also for one without a first program, such as 20, which is listed
    // but selects nothing.
    ZR5_Program_Setup_Module::EnsureChannelProgram(currentChannel());
    if (const std::optional<int> first = firstProgramOfBank(bank)) {
        platform::show(CommandModule::Select_Program(currentChannel(), *first, false));
    }
}

void ProgramBankPanelModel::BarButPClick(int n, int x, int y) {
    // The file and MIDI menus work on the bank of the current program, whichever bank the grid
    // lists. The current channel must be a valid index into CUR_Prg.
    const int bank = ObjectIds::Bank(editState().CUR_Prg[static_cast<std::size_t>(currentChannel())]);
    switch (n) {
        case kBarFile: platform::show(Menu_Module::PopUpPrgFile(bank, x, y)); break;
        case kBarMidi: platform::show(Menu_Module::PopUpPrgMIDI(bank, x, y)); break;
        case kBarEdit: PRGGrid_Double_Click(); break;
        case kBarInfo: platform::show(Win_Manage_Module::Program_Info()); break;
        case kBarChannel: PRGGrid_PopHeader(); break;
        default: break;
    }
}

RenameOffer ProgramBankPanelModel::RenameProgramHere(const std::string& nameCap) const {
    std::string name = nameCap;
    const std::string mark = ProgramDisplay::kOrganMark;
    // The size test comes first, since the unsigned subtraction would wrap for a name shorter than
    // the mark. Only a mark at the very end is removed, and trimming afterwards takes the blank
    // that stood before it.
    if (name.size() >= mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0) {
        name.erase(name.size() - mark.size());
    }
    return {editState().CUR_Prg[static_cast<std::size_t>(currentChannel())], trimmed(name)};
}

RenameOffer ProgramBankPanelModel::RenameOfferFor(int id) const {
    const ObjProgramClass* program = storedProgram(id);
    // The id is handed back even when no usable program is stored under it; the name is then
    // empty.
    return {id, program != nullptr && program->OK() ? trimmed(program->Name()) : std::string{}};
}

void ProgramBankPanelModel::CommitRename(int id, const std::string& typed) {
    if (id <= 0) return;
    platform::show(ObjectSaves::RenameStoredProgram(id, RenamePopup::NameBytes(typed)));
    grid_.PaintMe();
}

}  // namespace app
