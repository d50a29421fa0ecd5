/*
 * Runs a chooser behind its window: it fills the list grid, writes a chosen id into a parameter
 * and remembers a deletion until it can be reported. A choice goes through SelectObject, which
 * records the id, checks the range, writes the parameter and then loads the panel. Cur_Obj carries
 * the last id over to the row pop-up. The design's master flag decides whether the parameter lives
 * in the master or the setup zone, and the helpers for name, range, reading and writing must all
 * branch on it alike.
 */
#include "editors/patterns/pattern_chooser_model.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editing/setup/master/master_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace PatternChooser {

// An index into the master parameters, not the setup zone ones, because kIntonationDesign sets
// master.
constexpr int kIntonationParameter = 12;

const Design kShiftDesign{"Shift Pattern Select", 9, ObjectKinds::kKindShiftPattern,
                          setup_parameters::kArpShiftPattern, false, "All Patterns:", ObjectKinds::kListedLastId, 163,
                          854, 428, 428, 386, 222, false, 390};
const Design kVelocityDesign{"Velocity Pattern Select", 10, ObjectKinds::kKindVelocityPattern,
                             setup_parameters::kArpVelocityPattern, false, "All Patterns:", ObjectKinds::kListedLastId, 164,
                             843, 428, 428, 386, 222, true, 386};
// A panelType of 0 means no step pattern panel: the window makes none and loadIntoPanel returns at
// once.
const Design kIntonationDesign{"Intonation Select", 14, ObjectKinds::kKindIntonation, kIntonationParameter, true,
                               "All Tables:", ObjectKinds::kListedLastId, 0, 384, 400, 400, 364, 214, false, 0};

namespace {

// The name of stored object `id` of the kind; empty beyond the store or without a store.
std::string storedName(int kind, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    const auto storeKind = ObjectKinds::kindOfObjectCode(kind);
    if (store == nullptr || !storeKind) return {};
    return visitArray(*store, *storeKind, [id](const auto& array) {
        return array.contains(id) ? array(id).Name() : std::string();
    });
}

// The answer is also false without a store or for an unknown kind, so TakeDeletedChoiceNote takes
// those cases as the object being gone.
bool storedHoldsData(int kind, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    const auto storeKind = ObjectKinds::kindOfObjectCode(kind);
    if (store == nullptr || !storeKind) return false;
    return visitArray(*store, *storeKind,
                      [id](const auto& array) { return array.contains(id) && !array(id).DATA.empty(); });
}

const char* parameterName(const Design& design) {
    if (design.master) {
        const master_parameters::MasterParameter* row = master_parameters::find(design.parameter);
        return row == nullptr ? "" : row->name;
    }
    const setup_parameters::SetupParameter* row = setup_parameters::find(design.parameter);
    return row == nullptr ? "" : row->name;
}

}  // namespace

ChooserModel::ChooserModel(const Design& design, CommandModule::ObjectGrid& grid)
    : popEdit(&ObjectSelect_Module::PopSubObjEdit), design_(design), grid_(grid) {}

void ChooserModel::ShowMe(int type, int capturedZone) {
    DomX = type;
    zone = capturedZone;
    title = design_.title;
}

// Fills the list for the mode, then moves GridMode on, so that passing GridMode back in cycles 0,
// 1, 2 and 0 again. Mode 0, for example, lists the found objects, sets the caption to "A...Z" and
// leaves GridMode at 1.
void ChooserModel::GridShowType(int mode) {
    switch (mode) {
        case kFoundMode:
            CommandModule::FillList_Object(design_.kind, grid_, editingState().SortList, "Found:", false);
            modeCaption = "A...Z";
            GridMode = kSortedMode;
            break;
        case kSortedMode:
        // 99 shares this case, so the cycle goes on from a refresh after a delete as from an
        // ordinary sorted list: the next mode is the all-ids list.
        case kSortedAgain:
            modeCaption = "All";
            CommandModule::FillList_Object(design_.kind, grid_, editingState().SortList, "Sorted A...Z:", true);
            GridMode = kAllMode;
            break;
        case kAllMode:
            modeCaption = "Found";
            grid_.ChangeMode(0, {0}, design_.allCount, design_.allHeading);
            GridMode = kFoundMode;
            break;
        default: break;
    }
}

platform::Outcome ChooserModel::SnGrid_ValueChanged(int value) {
    if (value < 0) return {};
    return SelectObject(value);
}

// Without a descriptor the answer is the default range, 0 to -1. No id fits into it, so
// SelectObject then refuses every choice.
ChooserModel::Range ChooserModel::parameterRange() const {
    if (design_.master) {
        const master_parameters::MasterParameter* row = master_parameters::find(design_.parameter);
        return row == nullptr ? Range{} : Range{row->range.min, row->range.max};
    }
    const StSVirPRGCont* control = New_SetupModule::setupControl(design_.parameter);
    return control == nullptr ? Range{} : Range{control->Min, control->Max};
}

bool ChooserModel::writeParameter(int id) {
    if (design_.master) return MasterDispatch::ApplyMasterValue(design_.parameter, id);
    StSVirPRGCont* control = New_SetupModule::setupControl(design_.parameter);
    if (control == nullptr) return false;
    control->PutValue(0, zone, id);
    return true;
}

void ChooserModel::loadIntoPanel(int id) {
    // loadPanel is a callback that the window sets only when it has a panel, so an empty one is a
    // normal case.
    if (design_.panelType == 0 || !loadPanel) return;
    const ZR5Class* store = editState().ZR5OBJ;
    const auto storeKind = ObjectKinds::kindOfObjectCode(design_.kind);
    if (store == nullptr || !storeKind) return;
    visitArray(*store, *storeKind, [&](const auto& array) {
        // The lambda is compiled for the array type of each kind that visitArray can hand over.
        // The requires test drops the body for elements without Get_Data, which would not compile
        // otherwise.
        if constexpr (requires { array(id).Get_Data(); }) {
            if (array.contains(id)) loadPanel({id, array(id).Get_Data(), array(id).Name()});
        }
    });
}

// The id and its split into 128s are recorded before the range check, so the row pop-up works on a
// refused id as well. Id 300 gives MBn 2 and MPr 44.
platform::Outcome ChooserModel::SelectObject(int id) {
    MBn = id / 128;
    MPr = id % 128;
    Cur_Obj = id;
    const Range range = parameterRange();
    if (id < range.min || id > range.max) {
        return platform::Outcome::failed("ID# " + std::to_string(id) + " is outside the range of " +
                                         parameterName(design_) + " (" + std::to_string(range.min) + " to " +
                                         std::to_string(range.max) + ") and was not chosen.");
    }
    if (!writeParameter(id)) return platform::Outcome::failed("ID# " + std::to_string(id) + " was not chosen.");
    // Comes after the write, so a refused or failed choice leaves the panel on the pattern it
    // already shows.
    loadIntoPanel(id);
    return {};
}

std::string ChooserModel::SnGrid_GetCaption(int id, int column) const {
    switch (column) {
        case 0: return std::to_string(id);
        case 1: return storedName(design_.kind, id);
        default: return {};
    }
}

platform::Outcome ChooserModel::SnGrid_Pop(int x, int y) {
    if (!popEdit) return {};
    const ObjectSelect_Module::EditChoice choice = popEdit(design_.kind, Cur_Obj, x, y);
    if (choice.item == ObjectSelect_Module::kPaste && choice.outcome) {
        // The pop-up sent the buffer under this id already: the chooser only shows and chooses it.
        gridChanged = true;
        // A pasted object counts as a choice: it passes the same range check, is written into the
        // parameter and is loaded into the panel. A failed paste skips this block and only hands
        // back its outcome.
        return SelectObject(Cur_Obj);
    }
    if (choice.item == ObjectSelect_Module::kDelete) {
        // Only a delete that succeeded arms the note, while the list is rebuilt in either case.
        if (choice.outcome) deletedId = Cur_Obj;
        GridShowType(kSortedAgain);
        gridChanged = true;
    }
    return choice.outcome;
}

int ChooserModel::parameterValue() const {
    if (design_.master) return static_cast<int>(parameterState().MST_PAR[static_cast<std::size_t>(design_.parameter)]);
    return New_SetupModule::SetupValue(zone, design_.parameter);
}

std::string ChooserModel::TakeDeletedChoiceNote() {
    // While the object still holds data, deletedId is kept, so that a later call can try again.
    // Ids start at 1 here, and 0 means that no deletion is waiting.
    if (deletedId < 1 || storedHoldsData(design_.kind, deletedId)) return {};
    const int id = deletedId;
    // Cleared before the comparison, so the deletion is dealt with once, even when the parameter
    // has moved on to another id and no note results.
    deletedId = 0;
    if (parameterValue() != id) return {};
    std::string owner = parameterName(design_);
    // Zones count from 0 inside and from 1 in the text: zone 3 is reported as "zone 4".
    if (!design_.master) owner += " of zone " + std::to_string(zone + 1);
    return owner + " still names ID# " + std::to_string(id) + ", which was deleted.";
}

int ChooserModel::ButLib_Click(int windowWidth) {
    // For a kind whose pane does not toggle, the width comes back unchanged and libVisible stays
    // as it was, which is how the window tells that nothing happened.
    return paneToggles(design_.kind) ? ShowLib(!libVisible, windowWidth) : windowWidth;
}

}  // namespace PatternChooser
