/*
 * Answers the percussion window's questions from the edit state as it stands at each call; one
 * test, whether a channel is in organ mode, decides both edits and closing.
 */
#include "editors/program/organ/percussion_window_model.h"

#include <cstddef>

#include "editing/program/organ/organ_value_handlers.h"
#include "model/objects/edit_state.h"

namespace PercussionWindowModel {

namespace {

// The sign is tested before the cast, which would turn -1 into a huge index. A channel outside
// QH7_MODE counts as not organ-mode.
bool isOrganProgram(int channel) {
    const auto& modes = editState().QH7_MODE;
    return channel >= 0 && static_cast<std::size_t>(channel) < modes.size() && modes[static_cast<std::size_t>(channel)];
}

Follow followChannel(int channel) { return isOrganProgram(channel) ? Follow::Redraw : Follow::Close; }

}  // namespace

bool Shows(int n) { return New_ProgramModule::IsPercussionParameter(n); }

bool EditsAllowed() { return isOrganProgram(editState().CUR_CHANNEL); }

Follow OnProgramShown(int channel) {
    if (channel != editState().CUR_CHANNEL) return Follow::Nothing;
    return followChannel(channel);
}

Follow OnCurrentChannel(int channel) { return followChannel(channel); }

}  // namespace PercussionWindowModel
