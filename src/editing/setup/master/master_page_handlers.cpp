#include "editing/setup/master/master_page_handlers.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/master/master_menu.h"
#include "editing/setup/master/master_views.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/installed_pointer.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace New_MasterModule {

namespace {

enum class Path { Common, Effects, None };

// The window panel that shows a group.
enum class MasterPanel { Midi, Table, EqComp, FxAllocation, FxWindow };

// How a group's edit is written and where it is shown: effects position = base + scale * (n - from).
struct GroupRoute {
    int group;
    Path path;
    int base;
    int from;
    int scale;
    MasterPanel panel;
};

constexpr GroupRoute kRoutes[] = {
    {kMasterTableGroup, Path::Common, 0, 0, 0, MasterPanel::Table},
    {kMidiGroup, Path::Common, 0, 0, 0, MasterPanel::Midi},
    {kEqGroup, Path::Effects, 0, 0, 1, MasterPanel::EqComp},
    {kCompressorGroup, Path::Effects, 0, 0, 1, MasterPanel::EqComp},
    {kBarGroup, Path::Effects, 0, 0, 1, MasterPanel::EqComp},
    {7, Path::Effects, 2, 3000, 1, MasterPanel::FxAllocation},
    {11, Path::Effects, 34, 3300, 2, MasterPanel::FxWindow},
    {19, Path::Effects, 66, 3400, 2, MasterPanel::FxWindow},
    {13, Path::Effects, 98, 3100, 2, MasterPanel::FxWindow},
    {21, Path::Effects, 130, 3200, 2, MasterPanel::FxWindow},
    {23, Path::Effects, 162, 3162, 1, MasterPanel::FxWindow},
    {25, Path::Effects, 162, 3162, 1, MasterPanel::FxWindow},
    {27, Path::Effects, 162, 3162, 1, MasterPanel::FxWindow},
    {29, Path::Effects, 162, 3162, 1, MasterPanel::FxWindow},
};

constexpr int kAllocationGroup = 7;
using setup_effects::kAux1Override;
using setup_effects::kAux2Override;
using setup_effects::kAux1Chain;
using setup_effects::kAux2Chain;
using master_parameters::kGeneralMidi;
constexpr int kGeneralMidiOn = 32;
constexpr int kGeneralMidiOff = 0;

const GroupRoute* routeOf(int group) {
    for (const GroupRoute& r : kRoutes) {
        if (r.group == group) return &r;
    }
    return nullptr;
}

New_MasterModule::MasterValueTable::Value stored(int parameter) {
    return parameterState().MST_PAR[static_cast<std::size_t>(parameter)];
}

// Set while a control's edit of General MIDI runs: its steps run once the value is stored and
// announced, before it is sent (the mode it leaves is left before the instrument hears the switch).
bool generalMidiEdited = false;

void generalMidiSteps() {
    if (!std::exchange(generalMidiEdited, false)) return;
    GM_Change();
}

// A common or MIDI value: checked against its row's range, stored, sent and redrawn by the master
// edit path (the redraw follows its announcement on the hub).
bool editCommon(int parameter, int value) {
    generalMidiEdited = parameter == kGeneralMidi;
    const bool taken = MasterDispatch::EditMasterValue(parameter, value);
    // Without the redraw's subscription (handlers not installed) the steps run after the send.
    if (taken) generalMidiSteps();
    generalMidiEdited = false;
    return taken;
}

bool writeEffect(const GroupRoute& route, int parameter, int value) {
    MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr) return false;
    return MasterDispatch::ApplyMasterEffectValue(*master, EffectPosition(route.group, parameter), value);
}

// An effects value the master's effects block holds: checked against its row's range, stored and
// sent by the master effects edit path, and redrawn by its announcement on the hub.
bool editHeldEffect(const GroupRoute& route, int parameter, int value) {
    return MasterDispatch::EditMasterEffectValue(EffectPosition(route.group, parameter), value);
}

// Any other effects value (an allocation, or no effects block yet): the control's range is its one
// check on this route.
bool editEffect(const StSVirPRGCont& control, const GroupRoute& route, int parameter, int value) {
    if (effect_block_values::master().held(parameter)) return editHeldEffect(route, parameter, value);
    if (value < control.Min || value > control.Max) return false;
    New_MasterModule::MasterValueTable::Value slot = stored(parameter);
    const std::int64_t before = slot;
    slot = value;
    // An allocation is redrawn before it is written and sent; the other effects values after.
    const bool allocation = control.Group == kAllocationGroup;
    if (allocation) MST_Update(parameter);
    if (!writeEffect(route, parameter, value)) {
        slot = before;
        if (allocation) MST_Update(parameter);
        return false;
    }
    if (!allocation) MST_Update(parameter);
    if (allocation && MIDI_Module::OnLine()) (void)DumpReq_Module::ASK_MASTER_FX();
    return true;
}

// The redraw of a common or MIDI value, from its announcement.
std::optional<Subscription>& redraws() {
    static std::optional<Subscription> subscription;
    return subscription;
}

// The redraw of an effects value the master's effects block holds, from its announcement; the
// allocations are redrawn by their edit.
std::optional<Subscription>& effectRedraws() {
    static std::optional<Subscription> subscription;
    return subscription;
}

class MasterPage final : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { (void)MST_ValueChanged(e.index, e.value); }
    void ShowMenu(const ParameterDomains::ParameterEvent& e) override {
        if (e.control != nullptr) MST_ShowMenu(*e.control, e.index, e.dx, e.dy);
    }
};

MasterPage& page() {
    static MasterPage instance;
    return instance;
}

}  // namespace

int EffectPosition(int group, int parameter) {
    const GroupRoute* route = routeOf(group);
    if (route == nullptr || route->path != Path::Effects) return -1;
    if (route->scale == 1 && route->from == 0) return parameter;
    return route->base + route->scale * (parameter - route->from);
}

bool MST_ValueChanged(int parameter, int value) {
    const StSVirPRGCont* control = masterControl(parameter);
    if (control == nullptr) return false;
    const GroupRoute* route = routeOf(control->Group);
    if (route == nullptr) return false;
    if (route->path == Path::Common) return editCommon(parameter, value);
    return editEffect(*control, *route, parameter, value);
}

void MST_Update(int parameter) {
    const StSVirPRGCont* control = masterControl(parameter);
    if (control == nullptr) return;
    const GroupRoute* route = routeOf(control->Group);
    if (route == nullptr) return;
    switch (route->panel) {
        case MasterPanel::Midi: return TellMaster(Subject::MasterMidiShown, kRedrawControl, parameter);
        case MasterPanel::Table: return TellMaster(Subject::MasterTableShown, kRedrawControl, parameter);
        case MasterPanel::EqComp: return TellMaster(Subject::MasterEqCompShown, kRedrawControl, parameter);
        case MasterPanel::FxAllocation: return TellMaster(Subject::MasterFxShown, kRedrawAllocation, parameter);
        case MasterPanel::FxWindow: break;
    }
    TellMaster(Subject::MasterFxShown, kRedrawControl, parameter);
    if (control->Group == master_parameters::kAux1ChainGroup && parameter == kAux1Override) {
        TellMaster(Subject::MasterFxShown, kShowField, kAux1Chain, stored(kAux1Override) > 0 ? 1 : 0);
    } else if (control->Group == master_parameters::kAux2ChainGroup && parameter == kAux2Override) {
        TellMaster(Subject::MasterFxShown, kShowField, kAux2Chain, stored(kAux2Override) > 0 ? 1 : 0);
    }
}

void installGeneralMidiSteps(GeneralMidiSteps* steps) { InstalledPointer<GeneralMidiSteps>::install(steps); }
GeneralMidiSteps* installedGeneralMidiSteps() { return InstalledPointer<GeneralMidiSteps>::get(); }

void GM_Change() {
    GeneralMidiSteps* steps = installedGeneralMidiSteps();
    if (steps == nullptr) return;
    if (stored(kGeneralMidi) == 0) {
        steps->BOrgClick(kGeneralMidiOff);
        return;
    }
    if (editState().ZR5_Mode == 1) steps->Change_Mode(0);
    for (GeneralMidiClosed w : {GeneralMidiClosed::SetupWin, GeneralMidiClosed::WinCopyZone, GeneralMidiClosed::PrgCOMM,
                                GeneralMidiClosed::QH7Win, GeneralMidiClosed::LAYR, GeneralMidiClosed::LayMix}) {
        if (steps->IsOpen(w)) steps->Close(w);
    }
    steps->BOrgClick(kGeneralMidiOn);
}

void InstallMasterPageHandlers() {
    ParameterDomains::attachPage(&page(), ParameterDomains::kMaster);
    redraws() = changeHub().subscribe({Subject::MasterValue}, [](const Change& c) {
        MST_Update(c.parameter);
        if (c.parameter == kGeneralMidi) generalMidiSteps();
    });
    effectRedraws() = changeHub().subscribe({Subject::MasterEffectValue}, [](const Change& c) {
        if (const std::optional<int> number = effect_block_values::master().numberAt(c.parameter)) MST_Update(*number);
    });
}
void RemoveMasterPageHandlers() {
    ParameterDomains::detachPage(&page(), ParameterDomains::kMaster);
    redraws().reset();
    effectRedraws().reset();
}

}  // namespace New_MasterModule
