/*
 * Carries an edit of a program-common control from the change hub to the stored values, the
 * program in edit and the subscribers. A page object attached for the domain forwards hub events
 * to the free functions, which hold the edit to its range, store it, apply it and announce it, in
 * that order.
 */
#include "editing/program/program_common_dispatch.h"

#include <algorithm>
#include <cstddef>

#include "editing/program/program_common_change.h"
#include "editing/program/program_common_menu.h"
#include "editing/program/program_common_refresh.h"
#include "model/change_hub.h"
#include "model/program_common_description.h"
#include "params/parameter_state.h"
#include "params/control/parameter_domains.h"
#include "params/tables/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

using program_common_parameters::kAux1Send;
using program_common_parameters::kAux1Type;
using program_common_parameters::kAux2Send;
using program_common_parameters::kAux2Type;
constexpr int kTypeToSend = kAux1Type - kAux1Send;  // 176 -> 86, 177 -> 87
// A parameter-change message carries value + 8192 in 14 bits.
constexpr int kMessageMin = -8192;
constexpr int kMessageMax = 8191;

bool inside(int channel, int parameter) {
    return channel >= 0 && channel < kChannels && parameter >= 0 && parameter < kCommonParameters;
}

class ProgramCommonPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        PCMN_ValueChanged(e.channel, e.index, e.value);
    }
    void ShowMenu(const ParameterDomains::ParameterEvent& e) override { PCMN_ShowMenu(e.channel, e.index, e.dx, e.dy); }
    void Par_MouseUp(const ParameterDomains::ParameterEvent& e) override {
        PCMN_Par_MouseUp(e.channel, e.index, e.value);
    }
    void RightClick(const ParameterDomains::ParameterEvent& e) override { PCMN_RightClick(e.channel, e.index); }
};

// One instance for the whole run, built on first use, so that attach and detach pass the same
// pointer.
ProgramCommonPage& page() {
    static ProgramCommonPage instance;
    return instance;
}

}  // namespace

// Starts from the message range and narrows it only when the table entry really describes this
// parameter; an entry with another domain or index leaves -8192..8191.
CommonRange commonRange(int channel, int parameter) {
    CommonRange range{kMessageMin, kMessageMax};
    if (!inside(channel, parameter)) return range;
    const StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(parameter)];
    if (control.DomainType != ParameterDomains::kProgramCommon || control.xIndex != parameter) return range;
    int max = control.Max;
    // The aux send limits are kept per channel, so they replace the control's own maximum.
    if (parameter == kAux1Send) max = parameterState().PRG_COM_MAX_86[static_cast<std::size_t>(channel)];
    if (parameter == kAux2Send) max = parameterState().PRG_COM_MAX_87[static_cast<std::size_t>(channel)];
    range.min = std::clamp(control.Min, kMessageMin, kMessageMax);
    // Clamping against range.min keeps max from falling below min, which std::clamp in the caller
    // requires: min 0 with max -5 gives 0..0.
    range.max = std::clamp(max, range.min, kMessageMax);
    return range;
}

void PCMN_Par_MouseUp(int /*channel*/, int /*parameter*/, int /*value*/) {}

void PCMN_RightClick(int /*channel*/, int /*parameter*/) {}

void PCMN_ValueChanged(int channel, int parameter, int value) {
    if (!inside(channel, parameter)) return;
    const CommonRange range = commonRange(channel, parameter);
    value = std::clamp(value, range.min, range.max);
    // Stored first because COM_Parameter expects PRG_COM to hold the new value already.
    PRG_COM_SET(channel, parameter, value);
    ProgComm_Module::COM_Parameter(channel, parameter, value);
    changeHub().notify({Subject::ProgramCommon, channel, kAny, parameter, value});
    if (parameter == kAux1Type || parameter == kAux2Type) {
        // A new aux type starts from send level 0: the level is set and sent too, so that the
        // instrument and the editor agree on it.
        const int send = parameter - kTypeToSend;
        // For type 177 this is level 87 (177 - 90). The steps are repeated directly rather than by
        // calling PCMN_ValueChanged, so PCMN_Update runs once, for the type alone.
        PRG_COM_SET(channel, send, 0);
        ProgComm_Module::COM_Parameter(channel, send, 0);
        changeHub().notify({Subject::ProgramCommon, channel, kAny, send, 0});
    }
    // Runs after COM_Parameter, which can change GlobalsON, the switch the program-wide rows are
    // laid out from.
    PCMN_Update(channel, parameter);
}

void InstallProgramCommonDispatch() {
    changeHub().attach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kProgramCommon);
}

void RemoveProgramCommonDispatch() {
    changeHub().detach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kProgramCommon);
}

}  // namespace New_ProgramModule
