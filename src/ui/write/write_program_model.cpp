/*
 * Holds the state and decisions for storing a program under an id. Bank and slot (BankX, ProgX)
 * name the destination; the bank menu, the list and the typed id change them. ShowMe fills
 * everything and, for an instrument target, follows the program shown on the channel. Write hands
 * a loader's program over and closes at once, while a write to the instrument holds further writes
 * until its result arrives and closes only on success. Event_Close ends both the waiting and the
 * following.
 */
#include "ui/write/write_program_model.h"

#include <algorithm>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/instrument_link.h"
#include "editing/core/object_saves.h"
#include "editing/core/section_requests.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/program_in_setups.h"
#include "files/opening/loader_write_targets.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "platform/dialogs/problem.h"
#include "ui/write/write_dialog_common.h"

namespace WritePRG {

namespace {

constexpr int kMostCategories = 128;
inline const std::string kNotWritten = "The program was not written.";  // told after the off-line text

std::string bankPrefixedDestination(int id) {
    return ZR5_Program_Setup_Module::BANKNOPROGNO(id) + WriteDialogCommon::kAsId + std::to_string(id);
}

Row rowOf(int bank, int slot) {
    Row row;
    row.cells[0] = Program_Banks_Module::BankNameSM(bank) + ": " + DecimalText::padded(slot, 3);
    const ZR5Class* store = editState().ZR5OBJ;
    // Slots count from 1: with 128 programs to a bank, bank 2 slot 5 would be id 261. The early
    // returns below still give a labelled row, so a row's index stays its slot less one.
    const int id = bank * ObjectKinds::kBankSize + slot;
    if (store == nullptr || id > store->Program.lastId()) return row;
    const ObjProgramClass& program = store->Program[id];
    if (!program.OK()) return row;
    row.cells[1] = ShownName::of(program.Name());
    row.cells[2] = Program_Banks_Module::CategoryPrg_M(program.CatM());
    row.cells[3] = Program_Banks_Module::CategoryPrg_S(program.CatM(), program.CatS());
    return row;
}

Loader_Targets::Arrangements* loaders() { return changeHub().view<Loader_Targets::Arrangements>(); }

}  // namespace

Model::Model(Hooks hooks) : hooks_(std::move(hooks)) {}

Model::~Model() { Event_Close(); }

void Model::ShowMe(int id, int type, const std::string& name, int category) {
    TypeX = type;
    const int d = std::max(id, 0);
    // Reverses the sum in rowOf. Taking 1 off first keeps a bank's last program in its own bank:
    // with 128 to a bank, id 128 is bank 0 slot 128, and 261 is bank 2 slot 5. An id of 0 or below
    // gives slot 0, which no row has.
    BankX = d == 0 ? 0 : (d - 1) / ObjectKinds::kBankSize;
    ProgX = d == 0 ? 0 : (d - 1) % ObjectKinds::kBankSize + 1;
    C_Cat = category;
    name_.Give(name);
    // Only the instrument target follows the current channel's program in edit: a loader's
    // program is not the one the channel plays.
    if (TypeX == Win_Manage_Module::kWriteProgramToInstrument && !listening_) {
        // The callback captures this, so the subscription must end before the model does;
        // Event_Close, called by the destructor, releases it. listening_ keeps a second ShowMe
        // from subscribing again.
        programs_ = changeHub().subscribe({Subject::ProgramShown}, [this](const Change&) {
            if (const ZR5ProgClass* current = ProgramDisplay::CurrentProgramInEdit())
                Prog_Set(current->ProgramName(), current->ProgramCatM);
        });
        listening_ = true;
    }
    Prog_Edit();
    gon = false;
    // Asked last, when the subscription and the menus are in place, so that a ProgramShown change
    // that follows finds them ready.
    if (TypeX == Win_Manage_Module::kWriteProgramToInstrument) {
        (void)SectionRequests::AskProgramCommon(0, editState().CUR_CHANNEL);
    }
}

void Model::Prog_Edit() {
    // While gon is set, CatMainMenu_Change returns at once, so filling the menus cannot change the
    // program's category.
    gon = true;
    CatMainMenu.clear();
    for (int i = 0; i < kMostCategories; ++i) {
        std::string text = Program_Banks_Module::CategoryPrg_M(i);
        // The list ends at the first empty name, so an entry's index is also its category number.
        if (text.empty()) break;
        CatMainMenu.push_back(std::move(text));
    }
    BankMenu.clear();
    for (int b = 0; b < ObjectKinds::kProgramBanks; ++b) BankMenu.push_back(Program_Banks_Module::BankNameLG(b));
    if (BankX < ObjectKinds::kProgramBanks) {
        bankIndex = BankX;
        BankMenu_Change(BankX);
    } else {
        bankIndex = -1;
        BankList.clear();
        // The new version number is what makes the window drop the rows it still shows.
        ++rowsVersion;
        selectedRow = -1;
    }
    selectCategory(C_Cat);
    gon = false;
    DestID = bankPrefixedDestination(Destination());
}

void Model::selectCategory(int index) {
    // A category outside the menu shows entry 0, and an empty menu gives -1. C_Cat keeps the
    // number it was given.
    catIndex = index >= 0 && index < static_cast<int>(CatMainMenu.size()) ? index : 0;
    if (CatMainMenu.empty()) catIndex = -1;
}

void Model::BankMenu_Change(int index) {
    if (index < 0 || index >= ObjectKinds::kProgramBanks) return;
    bankIndex = index;
    BankList.clear();
    // No row is chosen in the new bank, but ProgX is left alone, so the slot number carries over.
    selectedRow = -1;
    BankX = index;
    for (int slot = 1; slot <= ObjectKinds::kBankSize; ++slot) BankList.push_back(rowOf(BankX, slot));
    ++rowsVersion;
    DestID = bankPrefixedDestination(Destination());
}

void Model::BankList_Change(int row) {
    if (row < 0 || row >= static_cast<int>(BankList.size())) return;
    selectedRow = row;
    ProgX = row + 1;
    const int d = Destination();
    DestID = WriteDialogCommon::kAsId + std::to_string(d);
    // While an id is being typed gonX is set, and the text stays as the user wrote it.
    if (!gonX) EFT = std::to_string(d);
    DisplayProp(d);
}

void Model::EFT_TextChange(const std::string& text) {
    EFT = text;
    const auto n = WriteDialogCommon::TypedId(text, kLastId);
    if (!n) return;
    const int bank = (*n - 1) / ObjectKinds::kBankSize;
    const int row = (*n - 1) % ObjectKinds::kBankSize;
    gonX = true;
    // The bank goes first because BankMenu_Change resets selectedRow to -1, so the row test below
    // then passes even for the same row number. With 128 to a bank, 261 gives bank 2 and row 4.
    if (bank != bankIndex) BankMenu_Change(bank);
    if (row != selectedRow) BankList_Change(row);
    gonX = false;
}

void Model::CatMainMenu_Change(int index) {
    if (gon || index < 0) return;
    catIndex = index;
    C_Cat = index;
    // Should the change raise ProgramShown during the call, Prog_Set would replace name_ with the
    // program's own name. Putting the copy back keeps what the user typed.
    const WriteDialogCommon::NameField kept = name_;
    if (Loader_Targets::IsLoaderTarget(TypeX)) {
        if (auto* arrangements = loaders()) arrangements->ProgramCategory(TypeX, index);
    } else {
        ObjectSaves::ChangeProgramCategoryInEdit(editState().CUR_CHANNEL, index);
    }
    name_ = kept;
}

// Reached from the subscription and not from a control, so it has to notify the window itself. It
// also replaces a name the user has typed.
void Model::Prog_Set(const std::string& name, int mainCategory) {
    C_Cat = mainCategory;
    name_.Give(name);
    gon = true;
    selectCategory(mainCategory);
    gon = false;
    notify();
}

void Model::MoreB_Action() {
    Usage = !Usage;
    if (Usage) {
        DisplayProp(Destination());
        height = kUsageHeight;
    } else {
        height = kHeight;
    }
}

void Model::RefreshB_Action() {
    const bool open = Usage;
    // DisplayProp does nothing while Usage is false, so the flag is raised for this one call and
    // then put back.
    Usage = true;
    DisplayProp(Destination());
    Usage = open;
}

void Model::DisplayProp(int id) {
    if (!Usage || id == 0) return;
    STCollection list;
    Property_Module::FindProgamInSetups(id, list, this);
    EditF.clear();
    for (int i = 0; i < list.Count; ++i) EditF += list.Item[static_cast<std::size_t>(i)] + "\n";
}

void Model::WriteB_Action() { Write_Action(); }

void Model::Write_Action() {
    const int d = Destination();
    // A second press while a write is waiting does nothing.
    if (d < 1 || writing) return;
    const std::string name = name_.Stored();
    if (Loader_Targets::IsLoaderTarget(TypeX)) {
        if (auto* arrangements = loaders()) arrangements->ConfirmProgram(TypeX, d, name);
        if (hooks_.close) hooks_.close();
        return;
    }
    if (TypeX != Win_Manage_Module::kWriteProgramToInstrument) return;
    // Off line nothing could be written: it is said at once, before any question.
    if (!InstrumentLink::OnLine()) {
        platform::show(platform::Outcome::failed(InstrumentLink::OffLineText(kNotWritten)));
        return;
    }
    if (!WriteDialogCommon::ConfirmFactoryWrite("program", d)) return;
    writeToInstrument(d, name);
}

void Model::writeToInstrument(int id, const std::string& name) {
    // Taken once and captured below, so a change of the current channel during the wait does not
    // redirect the program change.
    const int channel = editState().CUR_CHANNEL;
    if (!platform::show(ObjectSaves::WriteProgram(name, channel, id))) return;
    // Set before Start: if the result came back within that call, setting it afterwards would
    // leave Write held for good.
    writing = true;
    wait_.Start(ObjectKinds::kTypeProgram, id, channel, "Program", [this, id, channel](const platform::Outcome& stored) {
        writing = false;
        // Stored or not, Write is no longer held; stored, the write is done whatever its read-back shows.
        notify();
        // After a failed store the window stays open with its entries, and Write can be pressed
        // again.
        if (!platform::show(stored)) return;
        InstrumentCommands::ChangeProgram(channel, id);
        SectionRequests::ReadBackStoredProgram(id);
        if (hooks_.close) hooks_.close();
    });
    notify();
}

// Can run more than once, as the window's close handler and both destructors call it. Each step
// only returns to the idle state, and with listening_ cleared a later ShowMe subscribes anew.
void Model::Event_Close() {
    wait_.Cancel();
    writing = false;
    programs_.reset();
    listening_ = false;
}

void Model::notify() {
    if (hooks_.changed) hooks_.changed();
}

}  // namespace WritePRG
