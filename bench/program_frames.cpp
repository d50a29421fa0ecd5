/*
 * Finds a stored program by its layer count and turns a program into the dump frames of one
 * channel's edit buffer.
 */
#include "program_frames.h"

#include <stdexcept>

#include "codec/sysex_frame.h"
#include "midi/protocol/receivers/object_receive_buffers.h"
#include "model/objects/store/object_store.h"

namespace bench {

namespace {

constexpr int kEditBuffer = 0;  // the id of a frame for an edit buffer

}  // namespace

const ObjProgramClass& firstProgramWithLayers(const ZR5Class& store, int layers) {
    // Ids start at 1 and lastId() is included; the lowest id that matches wins.
    for (int id = 1; id <= store.Program.lastId(); ++id) {
        if (store.Program[id].FUN_Layer_Count() == layers) return store.Program[id];
    }
    throw std::runtime_error("the store holds no program of that many layers");
}

Messages programFrames(const ObjProgramClass& program, int channel) {
    using namespace ObjectReceiveBuffers;
    const auto frame = [channel](int segment, int instance, const platform::ByteBuffer& payload) {
        return Model_Module::Dump_Print(kEditBuffer, DumpFrame::kDomainProgram, channel, segment, instance, payload,
                                        DumpFrame::kStatusData);
    };
    // Common and info pages occur once and take instance 0; the layers follow in order under their
    // zero-based index, so a program of 32 layers makes 34 frames.
    Messages made{frame(kCommon, 0, program.EXPORT_Common()), frame(kInfoPages, 0, program.PACK_Info_Data())};
    for (int layer = 0; layer < program.FUN_Layer_Count(); ++layer) {
        made.push_back(frame(kLayer, layer, program.EXPORT_Layer(layer)));
    }
    return made;
}

}  // namespace bench
