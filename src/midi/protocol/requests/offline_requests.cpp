/*
 * Builds request frames and hands them to Get_OFFLINE, whose empty body drops them.
 */
#include "midi/protocol/requests/offline_requests.h"

#include "codec/sysex_frame.h"

namespace Off_Line_Module {

void Get_OFFLINE(bool /*flag*/, const platform::ByteBuffer& /*message*/) {}

}  // namespace Off_Line_Module

namespace DataReq_Module {

namespace {
constexpr int kProgramType = 2;
constexpr int kStoredMode = 32;
}  // namespace

// Id 5 on channel 3 gives c = 32; id 0 gives c = 3.
void GDT_PROGRAM_COMM(int id, int channel) { Data_Request(id, kProgramType, id != 0 ? kStoredMode : channel, 0, 0); }

void Data_Request(int id, int type, int c, int d, int e) {
    platform::ByteBuffer frame = Model_Module::Dump_Print(id, type, c, d, e, {}, DumpFrame::kFunctionRequest);
    // The payload is empty, so the F7 that ends a SysEx message is added here.
    frame.append(0xF7);
    Off_Line_Module::Get_OFFLINE(true, frame);
}

}  // namespace DataReq_Module
