/*
 * Turns a chosen program id into an edit of the part that opened the chooser, and prepares the
 * lists to choose from. Listings go out through ListingGrid, which records the mode and ids, and
 * presentInView() later reads that record to know which programs the current view covers. ShowMe()
 * sets the caller's kind and channel, which SelectPRG() and SearC_Return() test, so it has to run
 * before a choice can reach the right target.
 */
#include "app/panels/program_chooser_model.h"

#include <cstddef>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/object_ids.h"
#include "editing/core/section_requests.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/setup/zone/zone_program.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/program/stored_object_lookup.h"
#include "params/labels/bank_number_text.h"

namespace ProgramChooser {

namespace {

constexpr int kGridTop = 27;
constexpr int kRowHeight = 20;
using ObjectKinds::kEditBuffer;
using ObjectKinds::kProgramMode;

bool validId(int id) { return id >= 1 && id <= ObjectKinds::kStoreLastId; }

}  // namespace

int gridRowsFor(int windowHeight) {
    // At a height of 437 this is (437 - 27 - 30) / 20 = 19 rows; a window too low for the
    // subtraction gives 0, not a negative count.
    const int rows = (windowHeight - kGridTop - 30) / kRowHeight;
    return rows < 0 ? 0 : rows;
}

ProgSelectModel::ProgSelectModel(CommandModule::ObjectGrid& grid) : listing_(grid) {}

void ProgSelectModel::ShowMe(const std::string& kind, int channel, int programId) {
    mPN_ = programId;
    myChan_ = channel;
    typeX_ = kind;
}

std::string ProgSelectModel::PRGSGrid_GetCaption(int id, int column) const {
    return CommandModule::ProgramRowCaption(id, column);
}

void ProgSelectModel::BBank3_Click() { listing_.ChangeMode(kPlainMode, {0}, ObjectKinds::kListedLastId, ""); }

CommandModule::WorkList ProgSelectModel::presentInView() const {
    CommandModule::WorkList rows;
    const auto take = [&rows](int id) {
        const ObjProgramClass* program = StoredObjects::program(id);
        if (program != nullptr && program->OK()) rows.push_back({id, program->Name()});
    };
    if (listing_.mode == kPlainMode) {
        for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) take(id);
    } else {
        // Entry 0 is a placeholder, so ids are read from index 1; the list {0} yields no rows.
        for (std::size_t at = 1; at < listing_.ids.size(); ++at) take(listing_.ids[at]);
    }
    return rows;
}

bool ProgSelectModel::BOrg_Click(int index) {
    sortList_.clear();
    if (index == 1 || index == 2) {
        // Collected before the grid is filled, since presentInView() depends on the ids recorded
        // from the previous listing.
        sortList_ = presentInView();
        if (index == 1) CommandModule::SortByName(sortList_);
        CommandModule::FillList_Selected(listing_, sortList_);
    } else if (index == 3) {
        searchNames_.clear();
        SC_.clear();
        for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) {
            const ObjProgramClass* program = StoredObjects::program(id);
            if (program == nullptr || !program->OK()) continue;
            searchNames_.push_back(ShownName::of(program->Name()));
            // Names and ids are added in pairs, so a search row indexes both. With programs only
            // in slots 1 and 3, row 1 stands for id 3.
            SC_.push_back(id);
        }
        searchShown_ = !searchShown_;
    }
    return searchShown_;
}

int ProgSelectModel::searchId(int row) const {
    // A combo box without a choice reports -1; the answer 0 can mean "none" because ids start at
    // 1.
    if (row < 0 || static_cast<std::size_t>(row) >= SC_.size()) return 0;
    return SC_[static_cast<std::size_t>(row)];
}

void ProgSelectModel::SearC_Change(int row) {
    if (const int id = searchId(row); id != 0) SelectPRG(id);
}

platform::Outcome ProgSelectModel::SearC_Return(int row) {
    const int id = searchId(row);
    if (id == 0 || typeX_ != "CMix" || editState().ZR5_Mode != kProgramMode) return {};
    return CommandModule::Select_Program(myChan_, id, false);
}

void ProgSelectModel::SelectPRG(int id) {
    // A rejected id also leaves the previous status text standing.
    if (!validId(id)) return;
    if (typeX_ == "CMix") {
        if (editState().ZR5_Mode == kProgramMode) {
            InstrumentCommands::ChangeProgram(myChan_, id);
            if (myChan_ >= 0 && myChan_ < ObjectKinds::kChannels) {
                (void)SectionRequests::AskProgramCommon(kEditBuffer, myChan_);
            }
        } else {
            ZoneProgram::PutProgram(myChan_, id);
        }
    } else if (typeX_ == "Szone") {
        ZoneProgram::PutProgram(myChan_, id);  // the zone the caller named, not the current one
    }
    // An empty slot is still applied above; only its name stays blank. Id 300 is shown as bank 2,
    // number 044, because 300 = 2 * 128 + 44.
    const ObjProgramClass* program = StoredObjects::program(id);
    // The bank and number the id is sent as, not the list numbering of the other displays.
    status_ = "ID#: " + Program_Banks_Module::BankNameSM(ObjectIds::Bank(id)) + ":" +
              DecimalText::padded(ObjectIds::NumberInBank(id), 3) + "  " +
              (program != nullptr ? ShownName::of(program->Name()) : "");
}

}  // namespace ProgramChooser
