/*
 * Turns a press on a master control into a new value or an opened chooser. The control's group
 * picks a handler, which reads the present value or range from the parameter store and works out
 * the next value or asks a popup menu for it. Results computed here leave through the control's
 * PutValue, so nothing in this code writes to the store directly. Choosers are only asked to open,
 * and their choice does not come back through these functions. The only state kept here is the
 * pair of warning flags, which lasts from press to press until it is reset.
 */
#include "editing/setup/master/master_menu.h"

#include <cstddef>
#include <optional>

#include "editing/setup/base/pattern_choosers.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/master/master_views.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_menus.h"
#include "params/labels/midi_mode_labels.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "platform/notices/notices.h"

namespace New_MasterModule {

namespace {

using master_parameters::kGeneralMidi;
using setup_effects::kAux1Chain;
using setup_effects::kAux2Chain;
constexpr int kAux1ChainChooser = 701;
constexpr int kAux2ChainChooser = 702;
constexpr int kControlSourceMenu = 14;
constexpr int kFirstAllocation = 3000;
constexpr int kLastAllocation = 3015;

// The master page switches that toggle between their ends, and the MIDI page's.
constexpr int kTableToggles[] = {18, 20, 24, 29, 30, 33, 34, 40};
constexpr int kMidiToggles[] = {48};
// The EQ, compressor and bar switches: 0 gives 1, anything else 0; and the two that cycle 0, 1, 2.
constexpr int kEqToggles[] = {189, 231, 235, 282, 283, 284};
constexpr int kEqCycles[] = {233, 239};

// One flag for each guarded field, a for the destination and b for the Sysex ID, so having seen
// the warning for one does not skip it for the other.
struct Warnings {
    bool a = false;
    bool b = false;
};
Warnings& warnings() {
    static Warnings w;
    return w;
}

template <std::size_t N>
bool listed(const int (&list)[N], int parameter) {
    for (int p : list) {
        if (p == parameter) return true;
    }
    return false;
}

// The value the store holds for the parameter's key; 0 for a parameter without one.
std::int64_t storedValue(int parameter) {
    const std::optional<parameter_store::Key> key = MasterKeyOf(parameter);
    if (!key) return 0;
    // A key without a value also reads as 0, so the switches treat it as off.
    return parameter_store::parameterStore().value(*key).value_or(0);
}

// The range of the parameter's key; nothing for a parameter without one, which no menu edits.
std::optional<parameter_facts::Range> rangeOf(int parameter) {
    const std::optional<parameter_store::Key> key = MasterKeyOf(parameter);
    if (!key) return std::nullopt;
    return parameter_store::parameterStore().range(*key);
}

void apply(StSVirPRGCont& control, std::optional<int> value) {
    // An empty value means that nothing was chosen; PutValue is then not called, and the control
    // keeps what it shows.
    if (value) control.PutValue(0, 0, *value);
}

void toggleEnds(StSVirPRGCont& control, int parameter) {
    const std::optional<parameter_facts::Range> range = rangeOf(parameter);
    if (!range) return;
    // Only the exact minimum leads to the maximum. With a range of 0 to 1, a stored 0 gives 1,
    // while 1, or a stray 5, gives 0.
    apply(control, storedValue(parameter) == range->min ? range->max : range->min);
}

// Unlike toggleEnds, this ignores the range: any value but 0 counts as on, so a stored 2 gives 0
// and the next press gives 1.
void toggleOnOff(StSVirPRGCont& control, int parameter) { apply(control, storedValue(parameter) != 0 ? 0 : 1); }

void valueMenu(StSVirPRGCont& control, int parameter, int dx, int dy) {
    const std::optional<parameter_facts::Range> range = rangeOf(parameter);
    if (!range) return;
    apply(control, ZR5_MIDI_MODE_Module::PopUPMidModes(control.Param, range->min, range->max, dx, dy));
}

}  // namespace

Subscription Listen(CommunicationWarningView& view) {
    // The handler keeps a reference to the view, so the subscription must end before the view is
    // destroyed.
    return changeHub().subscribe({Subject::CommunicationWarning},
                                 [&view](const Change&) { view.ShowWarning(kCommunicationWarning); });
}

namespace {

// True when this press only showed the warning.
bool warnedFirst(bool& shown) {
    if (shown) return false;
    // Set before the warning goes out, so a press handled while the warning is still showing
    // already counts as warned.
    shown = true;
    if (changeHub().isSubscribed(Subject::CommunicationWarning)) {
        changeHub().notify({Subject::CommunicationWarning});
    } else {
        platform::notices().add(kCommunicationWarning);
    }
    return true;
}

void tableMenu(StSVirPRGCont& control, int parameter, int dx, int dy) {
    // Parameters with a chooser must be caught first, or they would fall through to the value menu
    // below.
    if (MST_ShowMenu(parameter)) return;
    if (!listed(kTableToggles, parameter)) return valueMenu(control, parameter, dx, dy);
    toggleEnds(control, parameter);
    if (parameter != kGeneralMidi) return;
    // Reached only after the toggle has passed its value to the control, so the timer never starts
    // ahead of the switch.
    ArmGeneralMidiTimer();
}

void midiMenu(StSVirPRGCont& control, int parameter, int dx, int dy) {
    if (MST_ShowMenu(parameter)) return;
    // The parameter is compared first, so a press on any other field leaves the flag alone. The
    // first press on this field ends here, and the next one goes on to the value menu.
    if (parameter == kDestination && warnedFirst(warnings().a)) return;
    if (parameter == kSysexId && warnedFirst(warnings().b)) return;
    if (listed(kMidiToggles, parameter)) return toggleEnds(control, parameter);
    valueMenu(control, parameter, dx, dy);
}

void eqMenu(StSVirPRGCont& control, int parameter) {
    const std::int64_t now = storedValue(parameter);
    // Steps 0, 1, 2 and back to 0: a stored 2 gives (2 + 1) % 3 = 0. A parameter in neither list
    // is left unchanged.
    if (listed(kEqCycles, parameter)) return apply(control, static_cast<int>((now + 1) % 3));
    if (listed(kEqToggles, parameter)) apply(control, now == 0 ? 1 : 0);
}

void auxChainMenu(StSVirPRGCont& control, int parameter, int dx, int dy) {
    if (parameter == kAux1Chain || parameter == kAux2Chain) {
        const int kind = parameter == kAux1Chain ? kAux1ChainChooser : kAux2ChainChooser;
        // The stored chain goes along so that the chooser can start from it. Nothing is put into
        // the control here.
        callEach(&Choosers::FXSelect_ShowMe, kind, 0, 0, static_cast<int>(storedValue(parameter)));
        return;
    }
    if (parameter == 3167 || parameter == 3169) return toggleOnOff(control, parameter);
    if (parameter == 3174 || parameter == 3175) {
        const std::optional<parameter_facts::Range> range = rangeOf(parameter);
        if (!range) return;
        // The menu is asked for with the current layer, though the range is that of the master
        // parameter, and the result goes to the master control.
        apply(control,
              Layer_Module::PopMenuLayerPar(editState().CUR_LAYER, kControlSourceMenu, range->min, range->max, dx, dy));
    }
}

}  // namespace

// True tells the calling handler that the press is dealt with, so it must not toggle or open a
// value menu as well.
bool MST_ShowMenu(int parameter) {
    switch (parameter) {
        case kControlMulti:
            callEach(&Choosers::SetupSel_ShowMe, "M");
            return true;
        case kDefaultSequence:
            callEach(&Choosers::SongSelect_ShowMe, "MSTS", 0, 0);
            return true;
        case kIntonation:
            callEach(&Choosers::PatternChooser_ShowMe, New_SetupModule::kIntonationType, 0);
            return true;
        default: return false;
    }
}

void MST_ShowMenu(StSVirPRGCont& control, int parameter, int dx, int dy) {
    switch (control.Group) {
        case kMasterTableGroup: return tableMenu(control, parameter, dx, dy);
        case kMidiGroup: return midiMenu(control, parameter, dx, dy);
        case kEqGroup:
        case kCompressorGroup:
        case kBarGroup: return eqMenu(control, parameter);
        case 7:
            // Group 7 reacts only to the sixteen numbers 3000 to 3015; a press on another number
            // of that group does nothing.
            if (parameter >= kFirstAllocation && parameter <= kLastAllocation) toggleOnOff(control, parameter);
            return;
        case master_parameters::kAux1ChainGroup:
        case master_parameters::kAux2ChainGroup: return auxChainMenu(control, parameter, dx, dy);
        default: return;
    }
}

bool WarnA() { return warnings().a; }
bool WarnB() { return warnings().b; }
// Clears both flags, so the next press on either guarded field warns again.
void ResetWarnings() { warnings() = {}; }

}  // namespace New_MasterModule
