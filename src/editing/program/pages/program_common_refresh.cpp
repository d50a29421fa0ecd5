/*
 * Refreshes the program-global rows when a common parameter's control belongs to them: group 100
 * runs PRGGLB_SET_L and group 101 PRGGLB_SET_K, and either one then asks for the channel's common
 * section again. For a control of another group nothing happens.
 */
#include "editing/program/pages/program_common_refresh.h"

#include <cstddef>

#include "editing/program/pages/program_global_rows.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

constexpr int kGlobalsGroup = 100;
constexpr int kGlobalsOrganGroup = 101;

void askCommonSection(int channel) {
    // Off line nothing is asked for, so only the rows are refreshed.
    if (MIDI_Module::OnLine()) DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

}  // namespace

void PCMN_Update(int channel, int parameter) {
    if (channel < 0 || channel >= kChannels || parameter < 0 || parameter >= kCommonParameters) return;
    const int group = parameterState().STSCOM[static_cast<std::size_t>(parameter)].Group;
    if (group == kGlobalsGroup) PRGGLB_SET_L();
    if (group == kGlobalsOrganGroup) PRGGLB_SET_K();
    if (group == kGlobalsGroup || group == kGlobalsOrganGroup) askCommonSection(channel);
}

}  // namespace New_ProgramModule
