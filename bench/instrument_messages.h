#pragma once
// What the instrument sends when the editor reads its edit buffers, built with the program's own
// frame and packing code from the largest objects of the largest data folder: the whole-program
// read of a 32-layer program (common, info pages, then every layer) and the whole-setup read of a
// 16-zone Multi (base, effects, then every zone).

#include <cstddef>
#include <vector>

#include "platform/data/byte_buffer.h"
#include "program_frames.h"

namespace bench {

// The frames of a 32-layer program for the program in edit of the channel.
const Messages& programReadFrames(int channel);
// The frames of a 16-zone Multi for the setup in edit.
const Messages& setupReadFrames();

std::size_t byteCount(const Messages& messages);

// The receive side as the start-up leaves it: the parameter domains bound, edit buffers, the receive
// object, and the program and setup parameter tables.
void prepareReceiveSide();

}  // namespace bench
