/*
 * Asks the instrument for the common block of a channel's edit buffer and drops the returned
 * frame.
 */
#include "editing/program/organ/organ_editor_requests.h"

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/dump_requests.h"

namespace CommandModule {

namespace {
using ObjectKinds::kEditBuffer;
}  // namespace

void Request_QH7_COM(int channel) { (void)DumpReq_Module::ASK_PROGRAM_COMM(kEditBuffer, channel); }

}  // namespace CommandModule
