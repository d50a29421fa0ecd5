/*
 * Passes the windows' short commands straight to the command and dump-request modules. Only the
 * setup change and the master store hand a result back; the others return nothing to check.
 */
#include "editing/core/instrument_commands.h"

#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"

namespace InstrumentCommands {

void ChangeMode(int mode) { Master_Module::COM_Mode(mode); }
void AskChannel() { Master_Module::COM_GetChannel(); }
void ChangeProgram(int channel, int id) { Master_Module::COM_ChangeProgram(channel, id); }
platform::Outcome ChangeSetup(int id) { return Master_Module::COM_ChangeSetup(id); }
platform::ByteBuffer StoreMaster() { return DumpReq_Module::WRITE_MASTER(); }

}  // namespace InstrumentCommands
