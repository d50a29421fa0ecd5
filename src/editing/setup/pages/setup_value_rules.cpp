#include "editing/setup/pages/setup_value_rules.h"

#include <algorithm>
#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_riff_arp.h"
#include "params/tables/value_tables/tables_state.h"

namespace SetupValueRules {

namespace {

namespace sp = setup_parameters;
constexpr int kDefaultTempo = 120, kLeastTempo = 30;

// The riff position fields: bar, beat and tick of the start and the stop, and where each position
// is sent (its high part, then its low part at the next number).
using setup_parameters::kRiffStartBar;
using setup_parameters::kRiffStartTick;
using setup_parameters::kRiffStopBar;
using setup_parameters::kRiffStopFraction;
using setup_parameters::kRiffStartPosition;
using setup_parameters::kRiffStopPosition;
using setup_parameters::kTicksPerBar;
using setup_parameters::kTicksPerBeat;

using setup_parameters::kRiffTempoFraction;
using setup_parameters::kRiffTempoInBpm;

int cell(int zone, int parameter) { return tablesState().STP_PAR(zone, parameter); }

// A zone value set through the store: held to its range, kept, announced and sent by the zone
// values' sender.
bool setZone(int zone, int parameter, int value) {
    return SetupInEditDispatch::ApplySetupZoneValue(zone, parameter, value);
}

int heldTo(int parameter, int value) {
    const auto range = SetupInEditDispatch::ZoneRange(parameter);
    return range ? std::clamp(value, range->min, range->max) : value;
}

void markChanged() { editState().SetupHasChanged = 1; }

// A riff position's group: its bar, beat and tick fields, and the position's number, whose value
// the store keeps (its bar, beat and tick with it) and sends as its high and low parts.
struct PositionFields {
    int bar;
    int at;
};
constexpr PositionFields kStart{kRiffStartBar, kRiffStartPosition};
constexpr PositionFields kStop{kRiffStopBar, kRiffStopPosition};

void changePosition(int zone, const PositionFields& fields, int bar, int beat, int tick) {
    if (zone < 0 || zone >= New_SetupModule::kSetupValueRows) return;
    const int position =
        RiffPosition(heldTo(fields.bar, bar), heldTo(fields.bar + 1, beat), heldTo(fields.bar + 2, tick));
    (void)setZone(zone, fields.at, position);
}

}  // namespace

int& Setup_mTempo() { return editingState().Setup_mTempo; }

int RiffPosition(int bar, int beat, int tick) { return tick + kTicksPerBeat * (beat - 1) + kTicksPerBar * (bar - 1); }

bool ApplyTempoClock(int parameter, int value) {
    if (parameter == sp::kTempo) {
        Setup_mTempo() = value;
        return SetupInEditDispatch::ApplySetupBaseValue(sp::kTempoBase, value);
    }
    if (parameter == sp::kTempoFraction) return SetupInEditDispatch::ApplySetupBaseValue(sp::kTempoFractionBase, value);
    if (parameter != sp::kClockSource) return false;
    markChanged();
    // External goes out as the tempo 0 (the clock source's sender); the tempo is kept.
    if (!SetupInEditDispatch::ApplyClockSource(value)) return false;
    if (value != 0) return true;
    int& tempo = Setup_mTempo();
    if (tempo == 0) tempo = kDefaultTempo;
    tempo = std::max(tempo, kLeastTempo);
    return SetupInEditDispatch::ApplySetupBaseValue(sp::kTempoBase, tempo);
}

bool ApplyStatus(int zone, int value) {
    if (!SetupInEditDispatch::ApplySetupZoneValue(zone, sp::kStatus, value)) return false;
    if (MIDI_Module::OnLine()) (void)DumpReq_Module::ASK_SETUP_ZONE(ObjectKinds::kEditBuffer, zone);  // the reply redraws the zone
    return true;
}

int LeastStopBar(int zone) {
    if (zone < 0 || zone >= New_SetupModule::kSetupValueRows) return 1;
    return std::max<int>(1, cell(zone, kRiffStartBar));
}

bool ApplyRiff(int zone, int parameter, int value) {
    if (parameter == kRiffStopBar && value < LeastStopBar(zone)) return false;
    markChanged();  // every riff edit is one the user may want to save
    // A position's bar, beat or tick: the position as stored with the edited field's new value.
    if (parameter >= kRiffStartBar && parameter <= kRiffStopFraction) {
        const PositionFields& fields = parameter <= kRiffStartTick ? kStart : kStop;
        int v[3] = {cell(zone, fields.bar), cell(zone, fields.bar + 1), cell(zone, fields.bar + 2)};
        v[parameter - fields.bar] = value;
        changePosition(zone, fields, v[0], v[1], v[2]);
        return true;
    }
    // A tempo in beats per minute starts at 120 with no fraction, which the BPM row sends (the riff
    // tempo's own sender sends a tempo source only); "Tempo BPM" goes out as the tempo itself.
    if (parameter == sp::kRiffTempo) {
        if (!setZone(zone, parameter, value)) return false;
        if (value != kRiffTempoInBpm) return true;
        (void)setZone(zone, setup_parameters::kRiffTempoBpm, kDefaultTempo);
        (void)setZone(zone, kRiffTempoFraction, 0);
        return true;
    }
    return setZone(zone, parameter, value);
}

}  // namespace SetupValueRules

namespace New_SetupModule {

bool Multi_Switch_ValueChanged(const StSVirPRGCont& control, int zone, int parameter, int value) {
    if (zone < 0 || zone >= kSetupValueRows) return false;
    if (!SetupInEditDispatch::EditZoneValue(zone, parameter, value)) return false;
    if (control.NRPN_p != 0) return true;
    // The instrument sets the OFF Control with the On Control; the editor's copy follows it, held to
    // the OFF Control's range.
    (void)SetupInEditDispatch::ApplySetupZoneValue(zone, parameter + 1, value);
    return true;
}

void Change_Riff_Start(int zone, int bar, int beat, int tick) {
    SetupValueRules::changePosition(zone, SetupValueRules::kStart, bar, beat, tick);
}

void Change_Riff_Stop(int zone, int bar, int beat, int tick) {
    SetupValueRules::changePosition(zone, SetupValueRules::kStop, bar, beat, tick);
}

}  // namespace New_SetupModule
