/*
 * Connects the control events of the program-common domain to the edit path of its values. The one
 * static page passes each event to a PCMN function; PCMN_ValueChanged checks the indices, hands
 * the value to COM_Parameter and then has PCMN_Update run. commonRange supplies the limits that
 * the parameter store asks for on an edit, so it takes part in this path although nothing here
 * calls it.
 */
#include "editing/program/display/program_common_dispatch.h"

#include <algorithm>
#include <cstddef>

#include "editing/program/display/program_common_change.h"
#include "editing/program/display/program_common_in_store.h"
#include "editing/program/pages/program_common_menu.h"
#include "editing/program/pages/program_common_refresh.h"
#include "model/objects/edit_state.h"
#include "model/parameters/program_common_description.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

namespace pc = program_common_parameters;
// A parameter-change message carries value + 8192 in 14 bits.
constexpr int kMessageMin = -8192;
// The ends map to the full 14 bits: -8192 + 8192 = 0 and 8191 + 8192 = 16383.
constexpr int kMessageMax = 8191;

bool insideCommon(int channel, int parameter) {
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
    std::optional<parameter_store::Key> keyOf(const ParameterDomains::ParameterEvent& e) const override {
        // Indices outside the arrays give no key rather than one that names no value.
        if (!insideCommon(e.channel, e.index)) return std::nullopt;
        return CommonKey(e.channel, e.index);
    }
};

// A single instance, so that detachPage gets the same address that attachPage got.
ProgramCommonPage& commonPage() {
    static ProgramCommonPage instance;
    return instance;
}

}  // namespace

CommonRange commonRange(int channel, int parameter) {
    CommonRange range{kMessageMin, kMessageMax};
    // Also keeps the channel from indexing the PRG_COM_MAX rows out of bounds.
    if (!insideCommon(channel, parameter)) return range;
    const pc::ProgramCommonParameter* row = pc::find(parameter);
    if (row == nullptr || !row->hasRange()) return range;
    int max = row->range.max;
    // The aux sends' named override: the bound their type sets on the channel (dB or %).
    if (parameter == pc::kAux1Send) max = parameterState().PRG_COM_MAX_86[static_cast<std::size_t>(channel)];
    if (parameter == pc::kAux2Send) max = parameterState().PRG_COM_MAX_87[static_cast<std::size_t>(channel)];
    range.min = std::clamp(row->range.min, kMessageMin, kMessageMax);
    // Held to at least min, because COM_Parameter passes both to std::clamp, which needs min <=
    // max: a max of -5 with min 0 becomes 0, and 9000 becomes 8191.
    range.max = std::clamp(max, range.min, kMessageMax);
    return range;
}

void PCMN_Par_MouseUp(int /*channel*/, int /*parameter*/, int /*value*/) {}

void PCMN_RightClick(int /*channel*/, int /*parameter*/) {}

void PCMN_ValueChanged(int channel, int parameter, int value) {
    if (!insideCommon(channel, parameter)) return;
    (void)ProgComm_Module::COM_Parameter(channel, parameter, value);  // a channel without a program keeps the value only
    // Runs even when COM_Parameter returns false, as it does for a channel without a program in
    // edit.
    PCMN_Update(channel, parameter);
}

void InstallProgramCommonDispatch() {
    ParameterDomains::attachPage(&commonPage(), ParameterDomains::kProgramCommon);
}

void RemoveProgramCommonDispatch() {
    ParameterDomains::detachPage(&commonPage(), ParameterDomains::kProgramCommon);
}

}  // namespace New_ProgramModule
