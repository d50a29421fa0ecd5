#include "editing/setup/master/master_page_handlers.h"

#include <cstddef>
#include <cstdint>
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
#include "params/control/master_value_key.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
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

// The value a parameter holds now, as the master windows show it.
std::int64_t stored(int parameter) { return parameterState().MST_PAR[static_cast<std::size_t>(parameter)]; }

// Set while a control's edit of General MIDI runs: its steps run once the value is stored and
// announced, before it is sent (the mode it leaves is left before the instrument hears the switch).
bool generalMidiEdited = false;

void generalMidiSteps() {
    if (!std::exchange(generalMidiEdited, false)) return;
    GM_Change();
}

// A common or MIDI value: checked against its row's range, stored and sent by the master edit path,
// and redrawn by the open window that hears the store's change.
bool editCommon(int parameter, int value) {
    generalMidiEdited = parameter == kGeneralMidi;
    const bool taken = MasterDispatch::EditMasterValue(parameter, value);
    // Without the announcement's subscription (handlers not installed) the steps run after the send.
    if (taken) generalMidiSteps();
    generalMidiEdited = false;
    return taken;
}

// An effects value: checked against its row's range, stored, announced and sent by the master
// effects edit path, and redrawn by the open window that hears its change (an allocation before it
// is sent); an allocation then asks for the effects section, whose decoding gives the value the
// instrument made of it.
bool editMasterEffect(const GroupRoute& route, int parameter, int value) {
    if (!MasterDispatch::EditMasterEffectValue(EffectPosition(route.group, parameter), value)) return false;
    if (route.group == kAllocationGroup && MIDI_Module::OnLine()) (void)DumpReq_Module::ASK_MASTER_FX();
    return true;
}

// GM_Change after a control's edit of General MIDI, from its announcement: once stored, before it
// is sent.
std::optional<Subscription>& generalMidiFollows() {
    static std::optional<Subscription> subscription;
    return subscription;
}

}  // namespace

std::optional<parameter_store::Key> MasterKeyOf(int parameter) {
    const StSVirPRGCont* control = masterControl(parameter);
    if (control == nullptr || routeOf(control->Group) == nullptr) return std::nullopt;
    return ParameterDomains::masterValueKey(parameter);
}

namespace {

class MasterPage final : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { (void)MST_ValueChanged(e.index, e.value); }
    void ShowMenu(const ParameterDomains::ParameterEvent& e) override {
        if (e.control != nullptr) MST_ShowMenu(*e.control, e.index, e.dx, e.dy);
    }
    std::optional<parameter_store::Key> keyOf(const ParameterDomains::ParameterEvent& e) const override {
        return MasterKeyOf(e.index);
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
    return editMasterEffect(*route, parameter, value);
}

void MST_Update(int parameter) {
    const StSVirPRGCont* control = masterControl(parameter);
    if (control == nullptr) return;
    const GroupRoute* route = routeOf(control->Group);
    if (route == nullptr) return;
    switch (route->panel) {
        case MasterPanel::Midi:
            for (MasterMidView* view : openViews<MasterMidView>()) view->Par_SetValueM(parameter);
            return;
        case MasterPanel::Table:
            for (MasterTabView* view : openViews<MasterTabView>()) view->Par_SetValueMT(parameter);
            return;
        case MasterPanel::EqComp:
            for (MasterEqCompView* view : openViews<MasterEqCompView>()) view->PanelSetValueM(parameter);
            return;
        case MasterPanel::FxAllocation:
            for (MasterFxView* view : openViews<MasterFxView>()) view->AllocationSetValueM(parameter);
            return;
        case MasterPanel::FxWindow: break;
    }
    for (MasterFxView* view : openViews<MasterFxView>()) {
        view->Par_SetValueM(parameter);
        if (control->Group == master_parameters::kAux1ChainGroup && parameter == kAux1Override) {
            view->Par_SetVisibleM(kAux1Chain, stored(kAux1Override) > 0);
        } else if (control->Group == master_parameters::kAux2ChainGroup && parameter == kAux2Override) {
            view->Par_SetVisibleM(kAux2Chain, stored(kAux2Override) > 0);
        }
    }
}

std::optional<MasterWindow> WindowOf(int parameter) {
    const StSVirPRGCont* control = masterControl(parameter);
    const GroupRoute* route = control == nullptr ? nullptr : routeOf(control->Group);
    if (route == nullptr) return std::nullopt;
    switch (route->panel) {
        case MasterPanel::Midi: return MasterWindow::Midi;
        case MasterPanel::Table: return MasterWindow::Table;
        case MasterPanel::EqComp: return MasterWindow::EqComp;
        case MasterPanel::FxAllocation:
        case MasterPanel::FxWindow: return MasterWindow::Fx;
    }
    return std::nullopt;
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
    generalMidiFollows() = changeHub().subscribe({Subject::MasterValue, kAny, kAny, kGeneralMidi},
                                                 [](const Change&) { generalMidiSteps(); });
}
void RemoveMasterPageHandlers() {
    ParameterDomains::detachPage(&page(), ParameterDomains::kMaster);
    generalMidiFollows().reset();
}

}  // namespace New_MasterModule
