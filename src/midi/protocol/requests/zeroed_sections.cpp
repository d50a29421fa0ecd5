/*
 * Builds dump frames that overwrite a program's layer or organ block with zeros. The four builders
 * share zeroPayload and differ only in how they address the target: a stored program by its id,
 * the program in edit by its channel.
 */
#include "midi/protocol/requests/zeroed_sections.h"

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"

namespace Write_Module {

namespace {

using ObjectKinds::kTypeProgram;
using DumpFrame::kSegmentLayer;
using DumpFrame::kSegmentOrgan;
constexpr int kStoredOp = 3;

// `zeros` zero bytes and F7.
platform::ByteBuffer zeroPayload(int zeros) {
    // The F7 comes on top of the count: 364 zeros make a payload of 365 bytes.
    platform::ByteBuffer payload(static_cast<std::size_t>(zeros));
    payload.append(0xF7);
    return payload;
}

}  // namespace

platform::ByteBuffer Print_ZeroLayer(int id, int layer) {
    return Model_Module::Dump_Print(id, kTypeProgram, DumpFrame::kModeStored, kSegmentLayer, layer,
                                    zeroPayload(kZeroLayerPayload), kStoredOp);
}

platform::ByteBuffer Print_ZeroQH7(int id) {
    return Model_Module::Dump_Print(id, kTypeProgram, DumpFrame::kModeStored, kSegmentOrgan, 0,
                                    zeroPayload(kZeroOrganPayload), kStoredOp);
}

// The channel stands in the mode position, with id 0; neither channel nor layer is range-checked
// here.
platform::ByteBuffer Print_Edit_ZeroLayer(int channel, int layer, int op) {
    return Model_Module::Dump_Print(0, kTypeProgram, channel, kSegmentLayer, layer, zeroPayload(kZeroLayerPayload), op);
}

platform::ByteBuffer Print_Edit_ZeroQH7(int channel, int op) {
    return Model_Module::Dump_Print(0, kTypeProgram, channel, kSegmentOrgan, 0, zeroPayload(kZeroOrganPayload), op);
}

}  // namespace Write_Module
