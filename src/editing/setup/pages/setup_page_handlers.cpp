#include "editing/setup/pages/setup_page_handlers.h"

#include <cstddef>
#include <optional>

#include "editing/setup/base/pattern_choosers.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/pages/setup_aux_routing.h"
#include "editing/setup/pages/setup_value_rules.h"
#include "editing/setup/zone/zone_channel.h"
#include "editing/setup/zone/zone_program.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/setup_value_menu.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_base_store.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"
#include "params/tables/value_tables/tables_state.h"
#include "platform/dialogs/problem.h"

namespace New_SetupModule {

namespace {

namespace fx = setup_effects;
using ParameterDomains::ParameterEvent;

// The row and channel of effect parameter n (any channel of a channel block).
struct EffectOf {
    const fx::EffectParameter* row;
    int channel;
};
std::optional<EffectOf> effectOf(int parameter) {
    const fx::RowAtPosition at = fx::rowOfNumber(parameter);
    if (at.row == nullptr) return std::nullopt;
    return EffectOf{at.row, at.channel};
}

std::optional<parameter_store::Key> editKeyOf(const StSVirPRGCont& control, int zone, int parameter);

// The range an edit of a control is held to: the store's for the key the edit sets, else the one the
// setup values hold the value to (its row's); nothing for a value taken as given.
std::optional<parameter_facts::Range> editRange(const StSVirPRGCont& control, int zone, int parameter) {
    if (const std::optional<parameter_store::Key> key = editKeyOf(control, zone, parameter)) {
        if (const std::optional<parameter_facts::Range> range = parameter_store::parameterStore().range(*key)) return range;
    }
    return SetupInEditDispatch::ZoneRange(parameter);
}

bool inRange(const StSVirPRGCont& control, int zone, int parameter, int value) {
    const std::optional<parameter_facts::Range> range = editRange(control, zone, parameter);
    return !range || range->contains(value);
}

// Whether the setup in edit holds its whole effect block; when not, the user is told that the edit
// was not made: there is no block to write it into, and a block made up here would overwrite the
// instrument's effects.
bool effectBlockHeld() {
    if (editState().ZR5SET.DAT_F.size() >= static_cast<std::size_t>(ZR5SetupClass::kEffectsLength)) return true;
    (void)platform::notify(platform::Outcome::failed(
        "The setup's effect data has not come from the instrument yet: the change was not made."));
    return false;
}

// An effect parameter's edit, taken only once the effect block has come: checked against its row's
// range once, by the effects edit.
bool applyEffect(const StSVirPRGCont& /*control*/, int /*zone*/, int parameter, int value) {
    const std::optional<EffectOf> effect = effectOf(parameter);
    if (!effect || !fx::written(*effect->row)) return false;
    const int position = fx::positionOf(*effect->row, effect->channel);
    return effectBlockHeld() && SetupInEditDispatch::EditSetupEffectValue(position, value);
}

// An effect allocation switch: taken as any effect value, then the effect block is asked for again
// (the instrument moves the channel's effects with it).
bool applyAllocation(const StSVirPRGCont& control, int zone, int parameter, int value) {
    if (!applyEffect(control, zone, parameter, value)) return false;
    if (MIDI_Module::OnLine()) (void)DumpReq_Module::ASK_SETUP_FX(0);  // the reply redraws the windows
    return true;
}

// A zone parameter's edit (zone value pages), applied as the zone's value: the zone edit checks it
// against its row's range once (SetupInEditDispatch::EditZoneValue).
bool applyZone(const StSVirPRGCont& /*control*/, int zone, int parameter, int value) {
    return SetupInEditDispatch::EditZoneValue(zone, parameter, value);
}

// A setup-wide base parameter's edit (the common page): control kFirstBaseNumber + p is base
// parameter p. One that the base block holds is checked against its row's range once, by the base
// edit; another is refused outside its range, else held to what its byte holds and kept.
bool applyBase(const StSVirPRGCont& control, int zone, int parameter, int value) {
    const int base = parameter - setup_parameters::kFirstBaseNumber;
    if (setup_base_store::placed(parameter)) return SetupInEditDispatch::EditBaseValue(base, value);
    return inRange(control, zone, parameter, value) && SetupInEditDispatch::ApplySetupBaseValue(base, value);
}

// The tempo, its fraction and the clock source (the common page's tempo group): held to the
// control's range, then the tempo and clock rules.
bool applyTempo(const StSVirPRGCont& control, int zone, int parameter, int value) {
    if (!inRange(control, zone, parameter, value)) return false;
    return SetupValueRules::ApplyTempoClock(parameter, value);
}

// A zone value applied by `rule`, which sets it through the store. One without a place in the zone
// block is refused outside its range (the store would hold it to it); a placed one is checked by the
// rule's zone edit.
template <class Rule>
bool applyZoneBy(const StSVirPRGCont& control, int zone, int parameter, int value, Rule rule) {
    if (zone < 0 || zone >= kSetupValueRows) return false;
    if (!setup_zone_store::placed(parameter) && !inRange(control, zone, parameter, value)) return false;
    return rule();
}

// The zone page: a zone's Status is asked for again once sent; its channel and program follow their
// own edits (which redraw what they change); the other fields as any zone value.
bool applyZonePage(const StSVirPRGCont& control, int zone, int parameter, int value) {
    if (parameter == setup_parameters::kChannel) return Multi_Channel_ValueChanged(control, zone, parameter, value);
    if (parameter == ZoneProgram::kParameter) return Multi_Program_ValueChanged(control, zone, parameter, value);
    if (parameter != setup_parameters::kStatus) return applyZone(control, zone, parameter, value);
    return applyZoneBy(control, zone, parameter, value, [&] { return SetupValueRules::ApplyStatus(zone, value); });
}

bool applySwitch(const StSVirPRGCont& control, int zone, int parameter, int value) {
    return applyZoneBy(control, zone, parameter, value,
                       [&] { return Multi_Switch_ValueChanged(control, zone, parameter, value); });
}

// A riff position in ticks is checked against its range once, by the zone edit; the other riff
// fields follow the riff rules.
bool applyRiff(const StSVirPRGCont& control, int zone, int parameter, int value) {
    if (parameter == setup_parameters::kRiffStartPosition || parameter == setup_parameters::kRiffStopPosition)
        return SetupInEditDispatch::EditZoneValue(zone, parameter, value);
    return applyZoneBy(control, zone, parameter, value, [&] { return SetupValueRules::ApplyRiff(zone, parameter, value); });
}

// The value fields that step through their range on a press instead of opening a menu.
bool stepsOnPress(const StSVirPRGCont& control) {
    if (control.CntType != StSVirPRGCont::kValueBox) return false;
    const std::optional<EffectOf> effect = effectOf(control.xIndex);
    return effect && (fx::onEqPages(*effect->row) || effect->row->panel == fx::Panel::FxAllocation);
}

// The aux overrides' chains are chosen in the effect chain chooser, by its slots 601 and 602.
std::optional<int> overrideChainChooser(int parameter) {
    if (parameter == fx::kAux1Chain) return 601;
    if (parameter == fx::kAux2Chain) return 602;
    return std::nullopt;
}

int nextInRange(const StSVirPRGCont& control, int zone, int value) {
    const std::optional<parameter_facts::Range> range = editRange(control, zone, control.xIndex);
    if (!range) return value;
    return value < range->min || value >= range->max ? range->min : value + 1;
}

// The aux effects window's parameters (sends, send points, overrides, their chain outputs and the
// channel outputs): held to their range, stored, sent, and for a channel output the block asked for
// again (editing/setup/pages/setup_aux_routing.h).
bool applyAux(const StSVirPRGCont& /*control*/, int /*zone*/, int parameter, int value) {
    return SetupAuxRouting::ApplyEffectParameter(parameter, value);
}

using Branch = bool (*)(const StSVirPRGCont&, int zone, int parameter, int value);
// Where the parameter store holds the values a branch sets: a zone's values, the base values
// (the tempo group's among them) or the effects values of the setup in edit.
enum class Held { Zone, Base, Effects };
struct GroupBranch {
    int group;
    Branch apply;
    Held held;
};
constexpr GroupBranch kBranches[] = {
    {SetupGroup::kEq, &applyEffect, Held::Effects},
    {SetupGroup::kCompressor, &applyEffect, Held::Effects},
    {SetupGroup::kEqBar, &applyEffect, Held::Effects},
    {SetupGroup::kFxAllocation, &applyAllocation, Held::Effects},
    {SetupGroup::kCommon, &applyBase, Held::Base},
    {SetupGroup::kTempoClock, &applyTempo, Held::Base},
    {SetupGroup::kArpeggiator, &applyZone, Held::Zone},
    {SetupGroup::kControls, &applyZone, Held::Zone},
    {SetupGroup::kRiff, &applyRiff, Held::Zone},
    {SetupGroup::kSliders, &applyZone, Held::Zone},
    {SetupGroup::kProgramSwitches, &applySwitch, Held::Zone},
    {SetupGroup::kSwitches, &applySwitch, Held::Zone},
    {SetupGroup::kZone, &applyZonePage, Held::Zone},
    {SetupGroup::kDrumPads, &applyZone, Held::Zone},
    {SetupGroup::kAux1SendLevel, &applyAux, Held::Effects},
    {SetupGroup::kAux1SendOutput, &applyAux, Held::Effects},
    {SetupGroup::kAux2SendLevel, &applyAux, Held::Effects},
    {SetupGroup::kAux2SendOutput, &applyAux, Held::Effects},
    {SetupGroup::kAux1Override, &applyAux, Held::Effects},
    {SetupGroup::kAux1OverrideOutput, &applyAux, Held::Effects},
    {SetupGroup::kAux2Override, &applyAux, Held::Effects},
    {SetupGroup::kAux2OverrideOutput, &applyAux, Held::Effects},
    {SetupGroup::kChannelOutput, &applyAux, Held::Effects},
};

const GroupBranch* branchOf(int group) {
    for (const GroupBranch& b : kBranches) {
        if (b.group == group) return &b;
    }
    return nullptr;
}

// The store's key the branch of a control's group sets, where the store holds the value: a zone
// program is checked against its control's range by its own edit; of the base values without a
// byte in the base block, the tempo group's have keys (the tempo and its fraction under their
// controls' numbers).
std::optional<parameter_store::Key> editKeyOf(const StSVirPRGCont& control, int zone, int parameter) {
    const GroupBranch* b = branchOf(control.Group);
    if (b == nullptr) return std::nullopt;
    switch (b->held) {
        case Held::Zone:
            // A zone program is checked by its own edit.
            if (zone < 0 || zone >= kSetupValueRows || parameter == ZoneProgram::kParameter) return std::nullopt;
            if (!setup_zone_store::placed(parameter)) return std::nullopt;
            return setup_zone_store::keyOf(zone, parameter);
        case Held::Base:
            if (!setup_base_store::placed(parameter) && control.Group != SetupGroup::kTempoClock) return std::nullopt;
            return setup_base_store::keyOf(parameter);
        case Held::Effects:
            if (!effect_block_values::setup().placed(parameter)) return std::nullopt;
            return effect_block_values::setup().keyOf(parameter);
    }
    return std::nullopt;
}

class SetupPage final : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterEvent& e) override {
        if (e.control != nullptr) (void)STP_ValueChanged(*e.control, e.layer, e.index, e.value);  // a refusal changes nothing
    }
    void ShowMenu(const ParameterEvent& e) override {
        if (e.control != nullptr) STP_ShowMenu(*e.control, e.layer, e.index, e.dx, e.dy);
    }
    std::optional<parameter_store::Key> keyOf(const ParameterEvent& e) const override {
        if (e.control == nullptr) return std::nullopt;
        return editKeyOf(*e.control, e.layer, e.index);
    }
};

SetupPage& page() {
    static SetupPage instance;
    return instance;
}

}  // namespace

bool STP_ValueChanged(const StSVirPRGCont& control, int zone, int parameter, int value) {
    const GroupBranch* b = branchOf(control.Group);
    // The setup windows redraw from the store's announcement of what the edit set.
    return b != nullptr && b->apply(control, zone, parameter, value);
}

void STP_ShowMenu(StSVirPRGCont& control, int zone, int parameter, int /*dx*/, int /*dy*/) {
    if (parameter == setup_parameters::kRiffSong) {
        callEach(&Choosers::SongSelect_ShowMe, "SSSR", 0, zone);
        return;
    }
    if (parameter == setup_parameters::kArpShiftPattern || parameter == setup_parameters::kArpVelocityPattern) {
        const int type = parameter == setup_parameters::kArpShiftPattern ? kShiftPatternType : kVelocityPatternType;
        callEach(&Choosers::PatternChooser_ShowMe, type, zone);
        return;
    }
    if (const std::optional<int> kind = overrideChainChooser(parameter)) {
        callEach(&Choosers::FXSelect_ShowMe, *kind, 0, 0, SetupValue(0, parameter));
        return;
    }
    if (control.Group == SetupGroup::kAux1Override || control.Group == SetupGroup::kAux2Override) {
        return Setup_Module::ShowValueMenu(control, zone);
    }
    if (stepsOnPress(control)) return control.PutValue(0, zone, nextInRange(control, 0, SetupValue(0, parameter)));
    if (control.Group == SetupGroup::kCommon || control.Group == SetupGroup::kTempoClock) {
        // An on/off field toggles on its stored value; the others choose from their value menu.
        if (editRange(control, 0, parameter) == parameter_facts::Range{0, 1}) {
            return control.PutValue(0, 0, SetupValue(0, parameter) != 0 ? 0 : 1);
        }
        return Setup_Module::ShowValueMenu(control, 0);
    }
    // The program of a zone is chosen in the program chooser; the other zone fields from their value
    // menu (a destination's from the destination menu), applied once through the control.
    if (!SetupGroup::isZoneGroup(control.Group) || parameter == ZoneProgram::kParameter) return;
    Setup_Module::ShowValueMenu(control, zone);
}

int EffectControlAt(int position) {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr) return -1;
    return at.row->number + at.channel - 1;
}

void InstallSetupPageHandlers() { ParameterDomains::attachPage(&page(), ParameterDomains::kSetup); }

void RemoveSetupPageHandlers() { ParameterDomains::detachPage(&page(), ParameterDomains::kSetup); }

}  // namespace New_SetupModule
