#pragma once
// The frames the instrument sends when the editor reads the program in edit of a channel, built
// with the program's own frame and packing code: common, info pages, then every layer. Used by the
// benchmark runner and by the helper programs, each from the store it holds.

#include <vector>

#include "platform/data/byte_buffer.h"

class ObjProgramClass;
class ZR5Class;

namespace bench {

using Messages = std::vector<platform::ByteBuffer>;

// The first program of the store with `layers` layers; throws when it holds none.
const ObjProgramClass& firstProgramWithLayers(const ZR5Class& store, int layers);

// The frames of a whole-program read of `program` for the program in edit of the channel.
Messages programFrames(const ObjProgramClass& program, int channel);

}  // namespace bench
