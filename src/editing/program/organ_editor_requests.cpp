/*
 * Asks for the common section of the program in the edit buffer, ignoring the request's result.
 */
#include "editing/program/organ_editor_requests.h"

#include "midi/protocol/dump_requests.h"

namespace CommandModule {

namespace {
constexpr int kEditBuffer = 0;
}  // namespace

void Request_QH7_COM(int channel) { (void)DumpReq_Module::ASK_PROGRAM_COMM(kEditBuffer, channel); }

}  // namespace CommandModule
