#include "editing/setup/base/setup_page_refresh.h"

#include "model/objects/edit_state.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"

namespace SetupPageRefresh {

namespace {

namespace G = setup_parameters::SetupGroup;

// The formatter codes whose edits re-lay their page first.
constexpr int kDestinationTypeCode = 67;
constexpr int kDrumPadTypeCode = 121;

struct GroupPanel {
    int group;
    Window window;
    Panel panel;
};
// The setup-wide groups, with the window each needs open.
constexpr GroupPanel kWidePanels[] = {
    {G::kAux1SendLevel, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux1SendOutput, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux2SendLevel, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux2SendOutput, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux1OverrideOutput, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux2OverrideOutput, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux1Override, Window::AuxEffects, Panel::AuxEffects},
    {G::kAux2Override, Window::AuxEffects, Panel::AuxEffects},
    {G::kFxAllocation, Window::AuxEffects, Panel::Allocation},
    {G::kEq, Window::EqComp, Panel::Eq},
    {G::kCompressor, Window::EqComp, Panel::Compressor},
    {G::kEqBar, Window::EqComp, Panel::EqBar},
    {G::kCommon, Window::SetupEditor, Panel::Common},
    {G::kTempoClock, Window::SetupEditor, Panel::Common},
};

// The zone groups and the setup editor page of each.
struct ZonePanel {
    int group;
    Panel panel;
    bool layoutHooks;  // a destination type (or drum pad type) change re-lays the page first
};
constexpr ZonePanel kZonePanels[] = {
    {G::kZone, Panel::Zone, false},         {G::kArpeggiator, Panel::Arp, false},
    {G::kRiff, Panel::Riff, false},         {G::kSliders, Panel::Sliders, false},
    {G::kControls, Panel::Controls, true},  {G::kSwitches, Panel::Switches, true},
    {G::kProgramSwitches, Panel::PrgSwitches, true}, {G::kDrumPads, Panel::DrumPads, true},
    {kKnobsGroup, Panel::Knobs, true},
};

// Setup-wide parameters the rules read or change.
using setup_effects::kAux1Chain;
using setup_effects::kAux2Chain;
using setup_effects::kAux1Override;
using setup_effects::kAux2Override;
using setup_effects::kBarOrder;
using setup_effects::kBarBypass;
using setup_effects::kBarMode;
constexpr int kEqPanelsShown = 6, kEqPanelsParked = -906;
using setup_parameters::kRibbonSectionCount;
using setup_parameters::kArpGlobal;
using setup_parameters::kArpSync;
using setup_parameters::kTempo;
using setup_parameters::kClockSource;
using setup_parameters::kTempoFraction;
constexpr int kSectionFields[] = {1007, 1008, 1009, 1011, 1012, 1013};

// Zone parameters the rules read.
using setup_parameters::kKeyZoneLow;
using setup_parameters::kKeyZoneHigh;
using setup_parameters::kVelocityLow;
using setup_parameters::kVelocityHigh;
constexpr int kArpOn = 22;
constexpr int kArpKeyLow = 1032, kArpKeyHigh = 1033;
using setup_parameters::kArpShiftPattern;
using setup_parameters::kArpShiftAmount;
using setup_parameters::kArpPlayOrder;
using setup_parameters::kArpVelocity;
using setup_parameters::kArpFixedVelocity;
using setup_parameters::kArpVelocityPattern;
constexpr int kVelocityFixed = 5, kVelocityFromPattern = 6;
using setup_parameters::kRiffActive;
using setup_parameters::kRiffRootNote;
using setup_parameters::kRiffTriggerLow;
using setup_parameters::kRiffTriggerHigh;
using setup_parameters::kRiffReleaseLow;
using setup_parameters::kRiffReleaseHigh;
using setup_parameters::kRiffTempo;
constexpr int kDefaultBpm = 120;

int value(int zone, int parameter) { return New_SetupModule::SetupValue(zone, parameter); }

// Applies the rule of a setup-wide key parameter, once its control was redrawn.
void wideRule(Pages& p, int zone, int parameter) {
    switch (parameter) {
        case kAux1Override: return p.Par_SetVisibleS(Panel::AuxEffects, kAux1Chain, value(0, kAux1Override) >= 1);
        case kAux2Override: return p.Par_SetVisibleS(Panel::AuxEffects, kAux2Chain, value(0, kAux2Override) >= 1);
        case kBarMode: {
            const bool setup = value(0, kBarMode) != 0;
            p.Par_SetVisibleS(Panel::EqBar, kBarOrder, setup);
            p.Par_SetVisibleS(Panel::EqBar, kBarBypass, setup);
            p.SetLeft(Panel::Eq, setup ? kEqPanelsShown : kEqPanelsParked);
            return p.SetLeft(Panel::Compressor, setup ? kEqPanelsShown : kEqPanelsParked);
        }
        case kRibbonSectionCount: {
            const bool three = value(zone, kRibbonSectionCount) != 0;
            for (const int n : kSectionFields) p.Par_SetVisibleS(Panel::Common, n, three);
            return;
        }
        case kArpGlobal: return p.Par_SetVisibleS(Panel::Common, kArpSync, value(zone, kArpGlobal) == 0);
        case kClockSource: {
            const bool internal = value(zone, kClockSource) == 0;
            p.Par_SetVisibleS(Panel::Common, kTempo, internal);
            return p.Par_SetVisibleS(Panel::Common, kTempoFraction, internal);
        }
        default: return;
    }
}

// The arpeggiator switched off: its page goes, if it is the one shown.
void arpPageRule(Pages& p, int zone, int parameter) {
    if (parameter == kArpOn && value(zone, kArpOn) == 0 && p.Shown(Panel::Arp)) p.HidePage(Panel::Arp);
}

void zonePageRule(Pages& p, int zone, int parameter) {
    if (parameter == kKeyZoneLow || parameter == kKeyZoneHigh) {
        return p.Set_Zone(Bar::ZoneKey, value(zone, kKeyZoneLow), value(zone, kKeyZoneHigh));
    }
    if (parameter == kVelocityLow || parameter == kVelocityHigh) {
        return p.Set_Zone(Bar::ZoneVelocity, value(zone, kVelocityLow), value(zone, kVelocityHigh));
    }
    if (parameter != kArpOn) return;
    p.SetArpButtonVisible(value(zone, kArpOn) != 0);
    arpPageRule(p, zone, parameter);
}

void arpRule(Pages& p, int zone, int parameter) {
    if (parameter == kArpShiftPattern) {
        const bool none = value(zone, kArpShiftPattern) == 0;
        p.Par_SetVisibleS(Panel::Arp, kArpShiftAmount, none);
        return p.Par_SetVisibleS(Panel::Arp, kArpPlayOrder, none);
    }
    if (parameter == kArpKeyLow || parameter == kArpKeyHigh) {
        return p.Set_Zone(Bar::ArpKey, value(zone, kArpKeyLow), value(zone, kArpKeyHigh));
    }
    if (parameter != kArpVelocity) return;
    const int v = value(zone, kArpVelocity);
    p.Par_SetVisibleS(Panel::Arp, kArpFixedVelocity, v == kVelocityFixed);
    p.Par_SetVisibleS(Panel::Arp, kArpVelocityPattern, v == kVelocityFromPattern);
}

// The riff's range bars take both ends from the stored values, so that a bar never keeps an end
// the setup values do not hold.
void riffRule(Pages& p, int zone, int parameter) {
    const int v = value(zone, parameter);
    switch (parameter) {
        case kRiffActive: return p.HideCnt(v != 0);
        case kRiffRootNote: return p.Set_Zone(Bar::RiffRoot, v, v);
        case kRiffTriggerLow:
        case kRiffTriggerHigh: return p.Set_Zone(Bar::RiffTrigger, value(zone, kRiffTriggerLow), value(zone, kRiffTriggerHigh));
        case kRiffReleaseLow:
        case kRiffReleaseHigh: return p.Set_Zone(Bar::RiffRelease, value(zone, kRiffReleaseLow), value(zone, kRiffReleaseHigh));
        case kRiffTempo:
            if (v != setup_parameters::kRiffTempoInBpm) {
                p.SetRiffTempoFieldVisible(kRiffBpmField, false);
                return p.SetRiffTempoFieldVisible(kRiffFractionField, false);
            }
            p.SetRiffTempoField(kRiffBpmField, kDefaultBpm);
            p.SetRiffTempoField(kRiffFractionField, 0);
            p.SetRiffTempoFieldVisible(kRiffBpmField, true);
            return p.SetRiffTempoFieldVisible(kRiffFractionField, true);
        case setup_parameters::kRiffTempoBpm: return p.SetRiffTempoField(kRiffBpmField, v);
        default: return;
    }
}

void layoutHook(Pages& p, const StSVirPRGCont& control, int parameter) {
    if (control.Param == kDestinationTypeCode) return p.Change_Virtual_Controller(parameter);
    if (control.Group == G::kDrumPads && control.Param == kDrumPadTypeCode) p.Change_DrumPad_Type(parameter);
}

}  // namespace

std::optional<Panel> PanelOfGroup(int group) {
    for (const GroupPanel& g : kWidePanels) {
        if (g.group == group) return g.panel;
    }
    for (const ZonePanel& g : kZonePanels) {
        if (g.group == group) return g.panel;
    }
    return std::nullopt;
}

namespace {

void updateWide(Pages& p, const StSVirPRGCont& control, int zone, int parameter) {
    for (const GroupPanel& g : kWidePanels) {
        if (g.group != control.Group) continue;
        if (!p.IsOpen(g.window) || !p.Exists(g.panel)) return;
        p.Par_SetValueS(g.panel, parameter);
        return wideRule(p, zone, parameter);
    }
}

// With redrawValue false the pages follow the value's announcement and redraw it with the bars,
// fields and controls tied to it (the zone page its bars and "Arp Settings" button, the arpeggiator
// and riff pages their own rules); only the layout hooks and the rule across pages apply here.
void updateZone(Pages& p, const StSVirPRGCont& control, int zone, int parameter, bool redrawValue) {
    if (!p.IsOpen(Window::SetupEditor) || zone != editState().CUR_Zone) return;
    for (const ZonePanel& g : kZonePanels) {
        if (g.group != control.Group) continue;
        if (!p.Exists(g.panel)) return;  // drawn from the stored values when first shown
        if (g.layoutHooks) layoutHook(p, control, parameter);
        if (!redrawValue) {
            if (g.panel == Panel::Zone) arpPageRule(p, zone, parameter);
            return;
        }
        p.Par_SetValueS(g.panel, parameter);
        if (g.panel == Panel::Zone) return zonePageRule(p, zone, parameter);
        if (g.panel == Panel::Arp) return arpRule(p, zone, parameter);
        if (g.panel == Panel::Riff) return riffRule(p, zone, parameter);
        return;
    }
}

// A zone value or the clock source changed in the store, by an edit, a paste, a learn or a block
// received. The pages that follow a value's announcement redraw it with what is tied to it: a zone
// value on its page, a base value (the tempo and its fraction too) on the common page, an effects
// value in its window. What the pages do not is done here: a zone value's layout hooks and the rule
// across pages, and the clock source redrawn with its rule.
void edited(Pages& p, int zone, int parameter) {
    const StSVirPRGCont* control = New_SetupModule::describedSetupControl(parameter);
    if (control == nullptr) return;
    if (parameter == kClockSource) return updateWide(p, *control, 0, parameter);
    if (G::isZoneGroup(control->Group)) updateZone(p, *control, zone, parameter, false);
}

// A riff position stored (its high part, the first sent): the riff page's bar, beat and tick fields
// of it show the stored values again, while the page is shown.
void positionStored(const Pages& p, int zone, int position) {
    if (!p.IsOpen(Window::SetupEditor) || !p.Shown(Panel::Riff)) return;
    const int bar = position == setup_parameters::kRiffStartPosition ? setup_parameters::kRiffStartBar
                                                                     : setup_parameters::kRiffStopBar;
    for (int n = bar; n < bar + 3; ++n) parameter_store::parameterStore().announce(setup_zone_store::keyOf(zone, n));
}

}  // namespace

Following Follow(Pages& pages) {
    Following following;
    ChangeHub& hub = changeHub();
    following.push_back(hub.subscribe({Subject::SetupInEditZoneValue}, [&pages](const Change& c) {
        edited(pages, c.layer, c.parameter);
    }));
    following.push_back(hub.subscribe({Subject::SetupInEditBaseValue, kAny, kAny, kClockSource - setup_parameters::kFirstBaseNumber},
                                      [&pages](const Change&) { edited(pages, 0, kClockSource); }));
    for (const int position : {setup_parameters::kRiffStartPosition, setup_parameters::kRiffStopPosition}) {
        following.push_back(hub.subscribe({Subject::SetupInEditZoneValue, kAny, kAny, position},
                                          [&pages](const Change& c) { positionStored(pages, c.layer, c.parameter); }));
    }
    return following;
}

void STP_Update(Pages& pages, const StSVirPRGCont& control, int zone, int parameter) {
    updateWide(pages, control, zone, parameter);
}

void STP_UpdateZones(Pages& pages, const StSVirPRGCont& control, int zone, int parameter) {
    updateZone(pages, control, zone, parameter, true);
}

}  // namespace SetupPageRefresh
