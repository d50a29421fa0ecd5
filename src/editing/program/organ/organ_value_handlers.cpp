#include "editing/program/organ/organ_value_handlers.h"

#include <cstddef>
#include <optional>
#include <string>

#include "editing/program/organ/organ_edit_sending.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_keys.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/menus/organ_value_menu.h"
#include "params/labels/menus/value_menus.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/drawbar_positions.h"
#include "params/tables/descriptions/organ_virtual_entries.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/dialogs/problem.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::OrganDescription {
public:
    static value_write_keys::ProgramValues key() { return {}; }
    static value_write_keys::ProgramInEdit programKey() { return {}; }
};

namespace New_ProgramModule {

namespace {

// Writes organ parameter `parameter` = `value` once into every store of the channel that holds it:
// the editor's values through PRG_QH7_SET (with the drawbar bound that Steps sets) and, when the
// channel has a program in edit, the program's organ block (DAT_K, by the parameter's coding). The
// slot value is the entry's own value, set by the domain's sender (below). A drawbar is held
// by its slot value: the block takes it upside down (kContinuousDrawbarTop - slot value); while
// Steps is neither 0 nor 1 it has no slot value and only the editor's values take it. A channel or
// parameter outside the arrays: nothing is written.
// The organ description's write alone: no other file writes an organ value beside the store.
void StoreOrganValue(int channel, int parameter, int value);

using ParameterDomains::ParameterEvent;

using ValueMenus::kNothingChosen;
using organ_parameters::EntryCoding;
constexpr int kDrawbarTop = organ_parameters::kContinuousDrawbarTop;  // the organ section keeps drawbars upside down

bool insideOrgan(int channel, int parameter) {
    return channel >= 0 && channel < kChannels && parameter >= 0 && parameter < kOrganParameters;
}

bool isDrawbar(int parameter) { return parameter >= kFirstDrawbar && parameter <= kLastDrawbar; }

int organValue(int channel, int parameter) {
    return parameterState().PRG_QH7[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

ZR5ProgClass* editProgram(int channel) { return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get(); }

// The entry element of the slot that plays a parameter; nothing for a parameter no slot plays.
std::optional<int> slotElement(int parameter) {
    const int slot = QH7_Module::VP_QH7_Map(parameter);
    if (slot == QH7_Module::kNoEntry) return std::nullopt;
    return kSlotControls + slot;
}

// The slot value of an organ edit, by the description's coding of the slot that plays it; nothing
// where no slot plays it, nor for a drawbar while "Steps" is neither 0 nor 1.
std::optional<int> playedValue(int channel, int parameter, int value) {
    const organ_parameters::OrganParameter* p = organ_parameters::find(parameter);
    if (p == nullptr || !slotElement(parameter)) return std::nullopt;
    switch (p->entry.coding) {
        case EntryCoding::None: return std::nullopt;
        case EntryCoding::Drawbar: {
            const int steps = organValue(channel, kOrganSteps);
            if (steps == 1) return Drawbar_8_Value_Set(value);
            if (steps == 0) return value;
            return std::nullopt;
        }
        case EntryCoding::Value: return value;
        case EntryCoding::Switch: return value != 0 ? organ_parameters::kEntrySwitchOn : 0;
        case EntryCoding::Selector: return QH7_Module::VibChorSelect_set(value);
    }
    return std::nullopt;
}

// The slot value is the store's set of the slot's entry: kept in the channel's table, announced and
// sent once as the entry's change (a value outside the entry's range, or a table without the entry,
// sets nothing); every parameter but a drawbar (which the slot alone plays) goes out under its own
// address too. The organ value is stored and announced before: this runs as the organ domain's
// listener, after the store's set of the organ key.
void send(int channel, int parameter, int value) {
    const std::optional<int> element = slotElement(parameter);
    if (const std::optional<int> played = playedValue(channel, parameter, value); element && played)
        (void)parameter_store::parameterStore().set(parameter_keys::entryKey(channel, *element), *played);
    if (isDrawbar(parameter)) return;
    if (const ZR5ProgClass* program = editProgram(channel)) ZR5ProgEditing::SendQH7(*program, parameter, value);
}

// The entry that plays a drawbar takes its value as the instrument played it, where the table has
// the entry: announced as the entry's change, sent nowhere.
void takePlayedEntry(int channel, int parameter, int value) {
    const std::optional<int> element = slotElement(parameter);
    const std::optional<int> played = playedValue(channel, parameter, value);
    if (!isDrawbar(parameter) || !element || !played || !VP_Module::HasEntry(channel, *element)) return;
    (void)parameter_store::parameterStore().take(parameter_keys::entryKey(channel, *element), *played);
}

// Redraws organ parameter `parameter` on the open window that shows it, by its control's group: the
// percussion window or the organ-mode editor.
void redraw(int parameter) {
    if (IsPercussionParameter(parameter)) {
        if (PercussionControls* window = changeHub().view<PercussionControls>()) window->Par_SetValueK(parameter);
        return;
    }
    if (OrganModeControls* editor = changeHub().view<OrganModeControls>()) editor->Par_SetValueK(parameter);
}

void requestOrganSection(int channel) {
    if (MIDI_Module::OnLine()) DumpReq_Module::ASK_PROGRAM_QH7(0, channel);
}

class OrganPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterEvent& e) override { QH7L_ValueChanged(e.channel, e.index, e.value); }
    void ShowMenu(const ParameterEvent& e) override { QH7L_ShowMenu(e.channel, e.index, e.dx, e.dy); }
    void Par_MouseUp(const ParameterEvent& e) override { QH7L_Par_MouseUp(e.channel, e.index, e.value); }
    void RightClick(const ParameterEvent& e) override { QH7L_RightClick(e.channel, e.index); }
    std::optional<parameter_store::Key> keyOf(const ParameterEvent& e) const override {
        if (!insideOrgan(e.channel, e.index)) return std::nullopt;
        return OrganKey(e.channel, e.index);
    }
};

OrganPage& organPage() {
    static OrganPage instance;
    return instance;
}

// The store's listener of the organ-mode domain: the sender, then what follows the edit, once the
// instrument has it (the section asked for again comes back with the edit in it).
void sendAndFollow(const parameter_store::Key& key, int value) {
    send(key.unit, key.parameter, value);
    QH7L_Update(key.unit, key.parameter);
}

bool heldOrgan(const parameter_store::Key& key) { return insideOrgan(key.unit, key.parameter); }

// A key holds an organ parameter of a channel; every store of the channel takes the value, but a
// drawbar the instrument cannot play has no place for it.
parameter_store::Description<parameter_store::Key> organCells() {
    using parameter_store::Key;
    using parameter_store::Names;
    return {
        .find = [](const Key& key) { return parameter_store::cellOf(key, heldOrgan(key)); },
        .range = [](const Key& key) -> std::optional<parameter_facts::Range> {
            return OrganEditRange(key.unit, key.parameter);
        },
        .read = [](const Key& key) -> std::optional<int> { return organValue(key.unit, key.parameter); },
        .write = [](const Key& key, int value) {
            if (!DrawbarPlayable(key.unit, key.parameter)) return false;
            StoreOrganValue(key.unit, key.parameter, value);
            return true;
        },
        .announces = {Subject::OrganParameter, Names::Unit, Names::Nothing, Names::Parameter},
        // A drawbar the instrument moved was played: every holder takes it, the entry of the table
        // that plays it too (so that a save or a copy of the program in edit, whose drawbars are
        // read back from the entries, keeps where the instrument moved it); nothing is sent.
        .take = [](const Key& key, int value) {
            StoreOrganValue(key.unit, key.parameter, value);
            takePlayedEntry(key.unit, key.parameter, value);
            return true;
        },
    };
}

parameter_store::DomainValues& organValues() {
    static parameter_store::DescribedValues<parameter_store::Key> values{organCells()};
    return values;
}

}  // namespace

parameter_store::Key OrganKey(int channel, int parameter) { return parameter_keys::organKey(channel, parameter); }

void BindOrganValues() {
    parameter_store::bindDomain(ParameterDomains::kOrganMode, organValues(), sendAndFollow);
}

parameter_facts::Range OrganEditRange(int channel, int parameter) {
    const organ_parameters::OrganParameter* p = organ_parameters::find(parameter);
    if (p == nullptr || !p->hasRange()) return organ_parameters::kSectionByteValues;
    if (isDrawbar(parameter) && channel >= 0 && channel < kChannels)
        return {p->range.min, parameterState().PRG_QH7_MAX_8[static_cast<std::size_t>(channel)]};
    return p->range;
}

namespace {

void StoreOrganValue(int channel, int parameter, int value) {
    if (!insideOrgan(channel, parameter)) return;
    PRG_QH7_SET(value_writers::OrganDescription::key(), channel, parameter, value);
    const std::optional<int> played = playedValue(channel, parameter, value);
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;
    if (!isDrawbar(parameter)) {
        (void)program->SetQH7(value_writers::OrganDescription::programKey(), parameter, value);
    } else if (played) {
        // The slot plays the drawbar; the program keeps it too, so that saving or copying the
        // program in edit carries the edit.
        (void)program->SetQH7(value_writers::OrganDescription::programKey(), parameter, kDrawbarTop - *played);
    }
}

}  // namespace

platform::Outcome DrawbarPlayable(int channel, int parameter) {
    if (!insideOrgan(channel, parameter) || !isDrawbar(parameter) || !MIDI_Module::OnLine()) return {};
    // Short enough to be read whole in a row of the notice window.
    const std::string drawbar = std::string("The ") + organ_parameters::drawbarFootage(parameter) + " drawbar stays: ";
    if (!playedValue(channel, parameter, 0)) {
        return platform::Outcome::failed(drawbar + "Steps " + std::to_string(organValue(channel, kOrganSteps)) +
                                         " gives it no value to play.");
    }
    const int slot = QH7_Module::VP_QH7_Map(parameter);
    if (!VP_Module::HasEntry(channel, kSlotControls + slot)) {
        return platform::Outcome::failed(drawbar + "the parameter table has no entry " + std::to_string(slot) + ".");
    }
    return {};
}

bool ApplyOrganValue(int channel, int parameter, int value) {
    switch (parameter_store::parameterStore().set(OrganKey(channel, parameter), value)) {
        case parameter_store::Stored::Taken: return true;
        case parameter_store::Stored::NoPlace:
            redraw(parameter);  // a drawbar that cannot be played goes back to where it was
            return false;
        default: return false;
    }
}

bool ApplyOrganEdit(int channel, int parameter, int value) {
    if (ApplyOrganValue(channel, parameter, value)) return true;
    (void)platform::notify(DrawbarPlayable(channel, parameter));
    return false;
}

void QH7L_ValueChanged(int channel, int parameter, int value) { (void)ApplyOrganEdit(channel, parameter, value); }

bool QH7L_ValueChanged_VPT(int channel, int parameter, int value) {
    if (!insideOrgan(channel, parameter) || !slotElement(parameter)) return false;
    return ApplyOrganEdit(channel, parameter, value);
}

bool IsPercussionParameter(int parameter) {
    const StSVirPRGCont* d = organControl(parameter);
    return d != nullptr && d->Group == kPercussionGroup;
}

void QH7L_Update(int channel, int parameter) {
    if (IsPercussionParameter(parameter)) {
        redraw(parameter);
        return;
    }
    if (parameter == kOrganModeSwitch) requestOrganSection(channel);
    // The drawbars' range follows "Steps" in the store (OrganEditRange): their controls take it at
    // their next showing or edit.
    if (parameter == kOrganSteps) requestOrganSection(channel);
    redraw(parameter);
}

void QH7L_Par_MouseUp(int /*channel*/, int /*parameter*/, int /*value*/) {}

void QH7L_RightClick(int /*channel*/, int /*parameter*/) {}

void QH7L_ShowMenu(int channel, int parameter, int dx, int dy) {
    if (!insideOrgan(channel, parameter)) return;
    StSVirPRGCont* d = organControl(parameter);
    if (d == nullptr) return;
    const std::optional<parameter_facts::Range> range = parameter_store::parameterStore().range(OrganKey(channel, parameter));
    if (!range) return;
    // A switch toggles (an LED is one whatever its range).
    if ((range->min == 0 && range->max == 1) || d->CntType == StSVirPRGCont::kLed) {
        d->PutValue(channel, 0, organValue(channel, parameter) != 0 ? 0 : 1);
        return;
    }
    const std::optional<int> v = QH7_Module::PopMenuQH7Par(channel, d->Param, range->min, range->max, dx, dy);
    if (v && *v != kNothingChosen) d->PutValue(channel, 0, *v);
}

void InstallOrganValueHandlers() {
    ParameterDomains::attachPage(&organPage(), ParameterDomains::kOrganMode);
}

void RemoveOrganValueHandlers() {
    ParameterDomains::detachPage(&organPage(), ParameterDomains::kOrganMode);
}

}  // namespace New_ProgramModule
