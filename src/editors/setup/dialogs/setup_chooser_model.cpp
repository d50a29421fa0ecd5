/*
 * Guards the master parameter's edit path with a range check and sorts the chooser window's keys
 * into closing, unhandled and piano.
 */
#include "editors/setup/dialogs/setup_chooser_model.h"

#include "editing/setup/base/setup_list_captions.h"
#include "editing/setup/master/master_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/control/control_keys.h"

namespace SetupChooser {

namespace {

using ControlKeys::kEscape;
constexpr int kFirstArrow = 28;
constexpr int kLastArrow = 31;

}  // namespace

bool PutMasterValue(int parameter, int value) {
    const master_parameters::MasterParameter* row = master_parameters::find(parameter);
    // The null test must stand first, as the range is read through row; both ends of the range are
    // accepted.
    if (row == nullptr || value < row->range.min || value > row->range.max) return false;
    return MasterDispatch::ApplyMasterValue(parameter, value);
}

std::string SetupSelModel::SpGrid_GetCaption(int id, int column) {
    return SetupListCaptions::caption(id, column);
}

KeyResult SetupSelModel::KeyDown(int firstByte) {
    if (firstByte == kEscape) return KeyResult::Close;
    if (firstByte >= kFirstArrow && firstByte <= kLastArrow) return KeyResult::NotHandled;
    // Includes 0, which the window passes for a key without text.
    return KeyResult::Piano;
}

}  // namespace SetupChooser
