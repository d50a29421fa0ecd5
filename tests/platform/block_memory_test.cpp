// Block memory and the byte buffers that keep their bytes in it.

#include "platform/data/block_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace {

using platform::BlockMemory;
using platform::ByteBuffer;

bool inOrdinaryMemory(const ByteBuffer& buffer) {
    return buffer.bytes().get_allocator().resource() == std::pmr::get_default_resource();
}

// What a load announces fills one block, however many buffers share it; a huge reservation is one
// block too, and what comes after it without a reservation starts a small block.
TEST(BlockMemory, AReservationIsFilledFromOneBlock) {
    BlockMemory memory;
    memory.reserve(1000 * 300);
    const std::size_t reserved = memory.mapped();
    std::vector<void*> handed;
    for (int i = 0; i < 1000; ++i) handed.push_back(memory.allocate(300, 1));
    EXPECT_EQ(memory.blockCount(), 1u);
    EXPECT_EQ(memory.mapped(), reserved);
    for (std::size_t i = 1; i < handed.size(); ++i) {
        EXPECT_EQ(static_cast<std::byte*>(handed[i]) - static_cast<std::byte*>(handed[i - 1]), 300);
    }

    memory.reserve(5u << 20);  // huge pages where the system has them
    EXPECT_EQ(memory.blockCount(), 2u);
    auto* big = static_cast<std::uint8_t*>(memory.allocate(5u << 20, 1));
    big[0] = 1;
    big[(5u << 20) - 1] = 2;
    EXPECT_EQ(memory.blockCount(), 2u);
    EXPECT_NE(memory.allocate(10, 1), nullptr);
    EXPECT_EQ(memory.blockCount(), 3u);

    memory.release();
    EXPECT_EQ(memory.mapped(), 0u);
    EXPECT_EQ(memory.blockCount(), 0u);
}

// Memories reserved together fill their parts of one mapping, one behind the other, and each gives
// its own part back; one of a huge page or more gets a block of its own, and one that has the room
// already gets nothing.
TEST(BlockMemory, MemoriesReservedTogetherShareOneMapping) {
    BlockMemory first;
    BlockMemory second;
    BlockMemory large;
    BlockMemory roomy;
    roomy.reserve(64 << 10);
    BlockMemory::reserveTogether({{&first, 10000}, {&second, 300}, {&large, 3u << 20}, {&roomy, 1000}});
    EXPECT_EQ(first.blockCount(), 1u);
    EXPECT_EQ(second.blockCount(), 1u);
    EXPECT_EQ(large.blockCount(), 1u);
    EXPECT_EQ(roomy.blockCount(), 1u);
    EXPECT_GE(large.mapped(), 3u << 20);
    auto* a = static_cast<std::uint8_t*>(first.allocate(10000, 1));
    auto* b = static_cast<std::uint8_t*>(second.allocate(300, 1));
    EXPECT_EQ(b - a, static_cast<std::ptrdiff_t>(first.mapped())) << "the second part lies right behind the first";
    a[9999] = 1;
    first.release();
    b[0] = 2;
    b[299] = 3;
    EXPECT_EQ(b[0] + b[299], 5);
    EXPECT_NE(second.allocate(100, 1), nullptr);
    EXPECT_EQ(second.blockCount(), 1u);
}

// A buffer given back serves the next request of its size; requests honour their alignment, also
// one larger than any block made without a reservation.
TEST(BlockMemory, ReusesWhatIsGivenBackAndKeepsAlignment) {
    BlockMemory memory;
    void* first = memory.allocate(2200, 1);
    memory.deallocate(first, 2200, 1);
    EXPECT_EQ(memory.allocate(2200, 1), first);
    EXPECT_NE(memory.allocate(2200, 1), first);

    EXPECT_NE(memory.allocate(3, 1), nullptr);
    for (const std::size_t alignment : {2u, 8u, 64u}) {
        const auto at = reinterpret_cast<std::uintptr_t>(memory.allocate(24, alignment));
        EXPECT_EQ(at % alignment, 0u) << alignment;
    }
    auto* large = static_cast<std::uint8_t*>(memory.allocate(3u << 20, 16));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % 16, 0u);
    large[(3u << 20) - 1] = 7;
}

// A buffer kept in block memory stays there through assignments, and no other buffer ever takes its
// bytes: copies and buffers moved out of it hold theirs in ordinary memory, and outlive the blocks.
TEST(BlockMemory, BuffersKeptInItNeverHandTheirBytesAway) {
    std::vector<ByteBuffer> outside;
    {
        BlockMemory memory;
        ByteBuffer kept = ByteBuffer::fromString("held");
        kept.keepBytesIn(&memory);
        EXPECT_EQ(kept.toString(), "held");
        EXPECT_FALSE(inOrdinaryMemory(kept));

        kept = ByteBuffer::fromString("a longer text than before");
        EXPECT_FALSE(inOrdinaryMemory(kept));
        kept = ByteBuffer(8);
        EXPECT_FALSE(inOrdinaryMemory(kept));
        kept = ByteBuffer::fromString("last");

        outside.push_back(kept);
        outside.push_back(std::move(kept));
        EXPECT_EQ(kept.toString(), "last");  // a move out of kept memory copies
        ByteBuffer mid = kept.mid(1, 2);
        outside.push_back(std::move(mid));
        for (const ByteBuffer& buffer : outside) EXPECT_TRUE(inOrdinaryMemory(buffer));
    }
    EXPECT_EQ(outside[0].toString(), "last");
    EXPECT_EQ(outside[1].toString(), "last");
    EXPECT_EQ(outside[2].toString(), "as");

    ByteBuffer ordinary = ByteBuffer::fromString("ordinary");
    const std::uint8_t* bytes = ordinary.data();
    ByteBuffer taken(std::move(ordinary));
    EXPECT_EQ(taken.data(), bytes);  // ordinary buffers still move without copying
}

}  // namespace
