/*
 * Sends the windows' section requests through the dump-request module and opens whole-object
 * read-backs in the progress window. A request returns its frame to the caller, while a read-back
 * returns nothing and shows its course in the window. Program requests carry a channel beside the
 * id because id 0 means a channel's edit buffer; setup requests need none, as there is one setup
 * in edit.
 */
#include "editing/core/section_requests.h"

#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"

namespace SectionRequests {

platform::ByteBuffer AskMasterMidi() { return DumpReq_Module::ASK_MASTER_MIDI(); }
platform::ByteBuffer AskMasterEffects() { return DumpReq_Module::ASK_MASTER_FX(); }
platform::ByteBuffer AskMasterVolumes() { return DumpReq_Module::ASK_MASTER_VOLP(); }

platform::ByteBuffer AskProgramCommon(int id, int channel) { return DumpReq_Module::ASK_PROGRAM_COMM(id, channel); }
platform::ByteBuffer AskProgramLayer(int id, int channel, int layer) {
    return DumpReq_Module::ASK_PROGRAM_LAYER(id, channel, layer);
}
platform::ByteBuffer AskProgramSummary(int id, int channel) { return DumpReq_Module::ASK_SUMMARY_PROGRAM(id, channel); }
platform::ByteBuffer AskAlgorithm(int id, int channel, int layer) { return DumpReq_Module::ASK_ALG(id, channel, layer); }

platform::ByteBuffer AskSetupBase(int id) { return DumpReq_Module::ASK_SETUP_BASE(id); }
platform::ByteBuffer AskSetupEffects(int id) { return DumpReq_Module::ASK_SETUP_FX(id); }
platform::ByteBuffer AskSetupZone(int id, int zone) { return DumpReq_Module::ASK_SETUP_ZONE(id, zone); }
platform::ByteBuffer AskSetupSummary(int id) { return DumpReq_Module::ASK_SUMMARY_SETUP(id); }

namespace {

void readBack(int code, int id) {
    // Id 0 would name an edit buffer, not a stored object, so ids below 1 open no window. The id
    // travels in the last value: stored program 5 is asked for as (code, -1, 0, 0, 5).
    if (id >= 1) TransferWindows::view().ShowRecR(code, -1, 0, 0, id);
}

}  // namespace

void ReadBackStoredProgram(int id) { readBack(TransferWindows::kReadBackProgram, id); }
void ReadBackStoredSetup(int id) { readBack(TransferWindows::kReadBackSetup, id); }

}  // namespace SectionRequests
