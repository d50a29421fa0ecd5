// Speed of the bounds-checked byte buffer accessors, which every block decoder uses.

#include <benchmark/benchmark.h>

#include "platform/data/byte_buffer.h"

static void BM_ReadU16AcrossLayerBlock(benchmark::State& state) {
    platform::ByteBuffer block(318);
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(i));
    for (auto _ : state) {
        unsigned sum = 0;
        for (std::size_t i = 0; i + 1 < block.size(); i += 2) sum += block.u16(i);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadU16AcrossLayerBlock);
