#pragma once
// Program sections whose data are all zero, for the whole-program sends: a layer slot or the organ
// block that a program does not use is overwritten with zeros on the instrument. Each builder
// answers the complete dump frame and sends nothing.
//
//   layer:       type 2, segment 1, instance = layer, 364 zero bytes (a packed 318-byte block), F7
//   organ block: type 2, segment 2, instance 0, 106 zero bytes (a packed 92-byte block), F7
// The stored program `id` is addressed with mode 32 and op 3; the program in edit of a channel with
// id 0, mode = channel and the caller's op.

#include "platform/data/byte_buffer.h"

namespace Write_Module {

constexpr int kZeroLayerPayload = 364;
constexpr int kZeroOrganPayload = 106;

platform::ByteBuffer Print_ZeroLayer(int id, int layer);
platform::ByteBuffer Print_ZeroQH7(int id);
platform::ByteBuffer Print_Edit_ZeroLayer(int channel, int layer, int op);
platform::ByteBuffer Print_Edit_ZeroQH7(int channel, int op);

}  // namespace Write_Module
