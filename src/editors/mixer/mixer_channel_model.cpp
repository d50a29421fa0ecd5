/*
 * Translates between the controls of a mixer strip and the program-common parameters of the
 * channel's program. On the way in, actionOf turns a control's report into an action without
 * touching any state, and applyAction carries it out through applyValue or the chain chooser
 * callback. On the way out, refreshChannel collects what a strip shows from the program in edit.
 * Channels count from 0, and a bad channel gives an empty or neutral result.
 */
#include "editors/mixer/mixer_channel_model.h"

#include <cstddef>

#include "editing/program/display/mixer_program_step.h"
#include "editing/program/display/program_on_channel.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_common_description.h"
#include "model/program/program_categories.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"

namespace MixerChannels {

namespace {

bool validChannel(int channel) { return channel >= 0 && channel < kChannels; }

bool hasControl(int parameter) {
    return parameter >= 0 && static_cast<std::size_t>(parameter) < parameterState().STSCOM.size();
}

}  // namespace

std::optional<int> parameterOf(int control) {
    // The control number is itself the index into kStrip, so the table's rows must stand in
    // control order for controlOf to be the exact reverse.
    if (control < 0 || control >= kStripControls) return std::nullopt;
    return kStrip[static_cast<std::size_t>(control)].parameter;
}

std::optional<int> controlOf(int parameter) {
    for (const StripControl& c : kStrip) {
        if (c.parameter == parameter) return c.control;
    }
    return std::nullopt;
}

std::optional<int> chainChooserOf(int control) {
    // The kinds do not follow the control order: a click on control 1 gives 503, on control 3
    // gives 501.
    switch (control) {
        case 1: return 503;
        case 3: return 501;
        case 7: return 502;
        default: return std::nullopt;
    }
}

StripAction actionOf(const StripReport& report) {
    StripAction action;
    const std::optional<int> parameter = parameterOf(report.control);
    // Tested before the call type, so even a chain click needs a control that is on the strip.
    if (!parameter) return action;
    switch (report.callType) {
        case static_cast<int>(Raised::Toggled):
            return {StripAction::Kind::Edit, *parameter, report.toggledValue, 0};
        case static_cast<int>(Raised::Dragged):
            return {StripAction::Kind::Edit, *parameter, report.draggedValue, 0};
        case static_cast<int>(Raised::ChainClicked):
            // A chain click on a control without a chooser, such as control 2, returns the action
            // as it was default-constructed.
            if (const std::optional<int> kind = chainChooserOf(report.control)) {
                action.kind = StripAction::Kind::OpenChainChooser;
                action.chooserKind = *kind;
            }
            return action;
        default: return action;
    }
}

void applyAction(int channel, const StripAction& action, ChainChooserOpener openChainChooser) {
    if (!validChannel(channel)) return;
    switch (action.kind) {
        case StripAction::Kind::Edit: applyValue(channel, action.parameter, action.value); break;
        case StripAction::Kind::OpenChainChooser:
            // The opener may be null, in which case the click has no effect.
            if (openChainChooser) openChainChooser(action.chooserKind, channel);
            break;
        case StripAction::Kind::Nothing: break;
    }
}

bool applyValue(int channel, int parameter, int value) {
    if (!validChannel(channel) || !hasControl(parameter)) return false;
    StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(parameter)];
    // A value outside the range is dropped, not clamped: with a range of 0 to 127, 128 changes
    // nothing and gives false.
    if (value < control.Min || value > control.Max) return false;
    control.PutValue(channel, 0, value);
    // True says that the value was handed to the descriptor, not what its handler did with it.
    return true;
}

// The 0 for a bad channel or parameter looks the same as a held 0, so callers that must tell them
// apart have to check first.
int heldValue(int channel, int parameter) {
    if (!validChannel(channel) || parameter < 0) return 0;
    const auto& row = parameterState().PRG_COM[static_cast<std::size_t>(channel)];
    if (static_cast<std::size_t>(parameter) >= row.size()) return 0;
    return row[static_cast<std::size_t>(parameter)];
}

ProgramCaption programCaption(int channel, int id) {
    // The channel is checked before it indexes CUR_Prg. When the id is not the one the channel
    // plays, the caption comes from the stored program instead.
    const bool onChannel = validChannel(channel) && editState().CUR_Prg[static_cast<std::size_t>(channel)] == id;
    const ProgramDisplay::ShownProgram program =
        onChannel ? ProgramDisplay::ProgramOnChannel(channel) : ProgramDisplay::StoredProgram(id);
    if (!program.known) return {"?", ""};
    return {program.name, Program_Banks_Module::CategoryPrg_M(program.mainCategory)};
}

StripPlace placeOf(int parameter) {
    // The two send types are matched before the strip lookup and go to cells 4 and 8; a parameter
    // found in neither way gets the default place.
    if (parameter == kAux1SendType) return {StripPlace::Where::Cell, 4};
    if (parameter == kAux2SendType) return {StripPlace::Where::Cell, 8};
    if (const std::optional<int> control = controlOf(parameter)) return {StripPlace::Where::Control, *control};
    return {};
}

// Channel 0 gives 1, and the last channel gives nothing, so a caller stepping from marker to
// marker ends there.
std::optional<int> markerAfter(int channel) {
    if (channel < 0 || channel >= kChannels - 1) return std::nullopt;
    return channel + 1;
}

std::optional<ChannelShown> refreshChannel(int channel) {
    if (!validChannel(channel)) return std::nullopt;
    const EditState& state = editState();
    const std::size_t c = static_cast<std::size_t>(channel);
    const ZR5ProgClass* program = state.ZR5EDIT[c].get();
    // A channel may have no program in edit; the empty result keeps that apart from a program
    // whose values are all 0.
    if (program == nullptr) return std::nullopt;
    // CMN_E holds a value in the program's own form; the description gives the form the strip shows.
    auto shown = [program](int parameter) {
        return program_common_parameters::shownValue(parameter, program->CMN_E[static_cast<std::size_t>(parameter)]);
    };
    ChannelShown out;
    out.programId = state.CUR_Prg[c];
    out.caption = {ShownName::of(program->ProgramName()), Program_Banks_Module::CategoryPrg_M(program->ProgramCatM)};
    out.aux1SendType = shown(kAux1SendType);
    out.aux2SendType = shown(kAux2SendType);
    out.organ = program->QH7on;
    // The refresh is not a pure read: it also passes the channel's organ flag on to Mix_Module.
    Mix_Module::AssignChannelOrgan(channel, program->QH7on);
    for (std::size_t i = 0; i < kRefreshOrder.size(); ++i) {
        const int parameter = kRefreshOrder[i];
        // The control is dereferenced untested, so a parameter added to kRefreshOrder must also
        // have a row in kStrip.
        out.values[i] = {parameter, *controlOf(parameter), shown(parameter)};
    }
    return out;
}

ChannelProgram programOnChannel(int channel) {
    if (!validChannel(channel)) return {0, {"?", ""}};
    const int id = editState().CUR_Prg[static_cast<std::size_t>(channel)];
    // Passing the channel's own id makes programCaption take the program on the channel, not the
    // stored one.
    return {id, programCaption(channel, id)};
}

}  // namespace MixerChannels
