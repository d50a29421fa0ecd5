#pragma once
// The stored bytes of a generated program with the given number of layers.

#include "platform/data/byte_buffer.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"

namespace layer_test {

inline platform::ByteBuffer sampleBytes(int seed, int layers) {
    return sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes();
}

}  // namespace layer_test
