/*
 * Carries an organ edit from the domain's page to the value array, the program in edit, the
 * instrument and the screen. QH7L_ValueChanged first offers the edit to QH7L_ValueChanged_VPT,
 * which takes the parameters that have a virtual-parameter slot; the others it stores and sends
 * itself. Both paths end in QH7L_Update, which reads the stored value back for the announcement,
 * so PRG_QH7_SET has to run before it.
 */
#include "editing/program/organ_value_handlers.h"

#include <cstddef>
#include <optional>

#include "editing/program/organ_edit_sending.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/dump_requests.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/labels/organ_value_menu.h"
#include "params/parameter_state.h"
#include "params/tables/drawbar_positions.h"
#include "params/tables/organ_mode_table.h"
#include "params/tables/organ_virtual_entries.h"
#include "params/control/parameter_domains.h"
#include "params/tables/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

using ParameterDomains::ParameterEvent;

constexpr int kDismissed = 999;
constexpr int kVibChorSelect = organ_parameters::kVibChorSelect;
constexpr int kDrawbarTop = organ_parameters::kContinuousDrawbarTop;  // the organ section keeps drawbars upside down

// organValue and editProgram index their arrays unchecked, so the edit and menu handlers call this
// first.
bool inside(int channel, int parameter) {
    return channel >= 0 && channel < kChannels && parameter >= 0 && parameter < kOrganParameters;
}

bool isDrawbar(int parameter) { return parameter >= kFirstDrawbar && parameter <= kLastDrawbar; }

int organValue(int channel, int parameter) {
    return parameterState().PRG_QH7[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

ZR5ProgClass* editProgram(int channel) { return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get(); }

// The slot value of an organ edit; nothing for a drawbar while "Steps" is neither 0 nor 1.
std::optional<int> slotValue(int channel, int parameter, int value) {
    if (isDrawbar(parameter)) {
        const int steps = organValue(channel, kOrganSteps);
        if (steps == 1) return Drawbar_8_Value_Set(value);
        if (steps == 0) return value;
        return std::nullopt;
    }
    if (parameter == kVibChorSelect) return QH7_Module::VibChorSelect_set(value);
    if (parameter == organ_parameters::kLeakage) return value;
    // The remaining slot parameters are on/off: 1 becomes 127 and 0 stays 0.
    return value != 0 ? 127 : 0;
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
};

// One instance for the run, so that detach is given the same pointer that attach took.
OrganPage& page() {
    static OrganPage instance;
    return instance;
}

}  // namespace

void QH7L_ValueChanged(int channel, int parameter, int value) {
    if (!inside(channel, parameter)) return;
    // True means that the edit is already stored, sent and announced; going on would do it all a
    // second time.
    if (QH7L_ValueChanged_VPT(channel, parameter, value)) return;
    PRG_QH7_SET(channel, parameter, value);
    if (ZR5ProgClass* program = editProgram(channel)) ZR5ProgEditing::UpDateQH7(*program, parameter, value, true);
    QH7L_Update(channel, parameter);
}

bool QH7L_ValueChanged_VPT(int channel, int parameter, int value) {
    if (!inside(channel, parameter)) return false;
    // Stored before the slot lookup, so the value is in the array even when the answer is false
    // for want of a slot.
    PRG_QH7_SET(channel, parameter, value);
    const int entry = QH7_Module::VP_QH7_Map(parameter);
    if (entry == QH7_Module::kNoEntry) return false;
    const std::optional<int> slot = entry;
    const std::optional<int> w = slotValue(channel, parameter, value);
    // Slot 3, for example, is common control 203. Without a slot value the control is left alone,
    // but the edit is still announced and answered with true.
    if (w) parameterState().STSCOM[static_cast<std::size_t>(kSlotControls + *slot)].PutValue(channel, 0, *w);
    if (ZR5ProgClass* program = editProgram(channel)) {
        // A parameter that is no drawbar also goes out under its own number, with the value as
        // edited: 1, where the slot was given 127.
        if (!isDrawbar(parameter)) {
            ZR5ProgEditing::UpDateQH7(*program, parameter, value, true);
        } else if (w) {
            // The virtual parameter plays the drawbar; the program keeps it too, so that saving or
            // copying the program in edit carries the edit.
            ZR5ProgEditing::UpDateQH7(*program, parameter, kDrawbarTop - *w, false);
        }
    }
    QH7L_Update(channel, parameter);
    return true;
}

bool IsPercussionParameter(int parameter) {
    const StSVirPRGCont* d = organControl(parameter);
    return d != nullptr && d->Group == kPercussionGroup;
}

void QH7L_Update(int channel, int parameter) {
    const Change redraw{Subject::OrganParameter, channel, kAny, parameter, organValue(channel, parameter)};
    // Percussion parameters leave here, so neither the requests nor the range change below applies
    // to them.
    if (IsPercussionParameter(parameter)) {
        changeHub().notify(redraw);
        return;
    }
    if (parameter == kOrganModeSwitch) requestOrganSection(channel);
    if (parameter == kOrganSteps) {
        // Steps at 0 gives the drawbars the continuous top, any other value the step top. The
        // ranges are set before the notify at the end, so a redraw meets the new limits. A control
        // is looked up by parameter alone, so its range is not kept per channel.
        const int max = organValue(channel, kOrganSteps) == 0 ? organ_parameters::kContinuousDrawbarTop
                                                              : organ_parameters::kStepDrawbarTop;
        for (int n = kFirstDrawbar; n <= kLastDrawbar; ++n) {
            if (StSVirPRGCont* drawbar = organControl(n)) drawbar->SetMinMax(0, max);
        }
        requestOrganSection(channel);
    }
    changeHub().notify(redraw);
}

void QH7L_Par_MouseUp(int /*channel*/, int /*parameter*/, int /*value*/) {}

void QH7L_RightClick(int /*channel*/, int /*parameter*/) {}

void QH7L_ShowMenu(int channel, int parameter, int dx, int dy) {
    if (!inside(channel, parameter)) return;
    StSVirPRGCont* d = organControl(parameter);
    if (d == nullptr) return;
    // A control with range 0..1 toggles without a menu: 0 becomes 1, any other stored value
    // becomes 0.
    if (d->Min == 0 && d->Max == 1) {
        d->PutValue(channel, 0, organValue(channel, parameter) != 0 ? 0 : 1);
        return;
    }
    const std::optional<int> v = QH7_Module::PopMenuQH7Par(channel, d->Param, d->Min, d->Max, dx, dy);
    // An empty answer or kDismissed leaves the value as it was.
    if (v && *v != kDismissed) d->PutValue(channel, 0, *v);
}

void InstallOrganValueHandlers() {
    changeHub().attach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kOrganMode);
}

void RemoveOrganValueHandlers() {
    changeHub().detach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kOrganMode);
}

}  // namespace New_ProgramModule
