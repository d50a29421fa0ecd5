#pragma once
// Memory handed out from a few large blocks, all given back at once: where many buffers that live
// together (the objects of one kind of a store) take their bytes, so that filling them costs a few
// blocks rather than an allocation each, and a block that is told ahead how much will come is mapped
// whole and advised for huge pages where the system has them, so that its first use costs few page
// faults (its last huge page may be mapped whole, past the block's bytes, see hugeMapping).
//
// A buffer given back is kept for the next request of exactly its size (the objects of one kind come
// in few sizes); the rest is only given back with release() or the destruction. Not thread safe: one
// thread uses it, as one thread uses the store.
//
// The bytes handed out may also be the place in a lent file (lent_file.h) where they lie: a buffer
// that takes bytes lying there keeps them in place, and the memory keeps the file mapped until
// release().

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace platform {

class LentFile;

class BlockMemory final : public std::pmr::memory_resource {
public:
    BlockMemory() = default;
    BlockMemory(const BlockMemory&) = delete;
    BlockMemory& operator=(const BlockMemory&) = delete;
    ~BlockMemory() override;

    // Makes room for `bytes` more in one block, mapped at once (a block of 2 MB or more is advised
    // for huge pages): the caller is about to fill that much.
    void reserve(std::size_t bytes);
    // Makes room for each memory's bytes as `reserve` does, but the memories of less than a huge
    // page share one mapping: memories about to be filled together (the kinds of a store a load
    // fills) cost the pages of their total, not pages of their own each. Each memory gives its part
    // back on its own.
    struct Request {
        BlockMemory* memory;
        std::size_t bytes;
    };
    static void reserveTogether(const std::vector<Request>& requests);
    // Gives every block back (and every lent file it kept); nothing handed out may be used after it.
    void release();

    // The next allocation of exactly `bytes` bytes is the place [at, at + bytes) of the lent file
    // that holds it, which the memory keeps mapped from now on: the buffer allocated takes those
    // bytes without copying them. False, and nothing changes, when no lent file holds them.
    bool placeNextAt(const void* at, std::size_t bytes);

    // What the blocks hold, handed out or not, in bytes.
    std::size_t mapped() const { return mapped_; }
    std::size_t blockCount() const { return blocks_.size(); }

private:
    struct Block {
        std::byte* start = nullptr;
        std::size_t size = 0;    // the bytes handed out from it
        std::size_t mapped = 0;  // the bytes mapped for it (more for the last huge page of a large one)
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    // A new current block of at least `bytes`.
    void addBlock(std::size_t bytes);
    // The part of a mapping from `start`, `size` bytes (a multiple of the page size), as the new current block.
    void adoptBlock(std::byte* start, std::size_t size);

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;  // the first free byte of the current (last) block
    std::byte* end_ = nullptr;   // the end of the current block
    std::size_t mapped_ = 0;
    std::size_t nextBlock_ = 0;  // the size of the next block made without a reservation
    std::unordered_map<std::size_t, std::vector<void*>> givenBack_;  // by size
    std::vector<std::shared_ptr<LentFile>> lent_;        // the files some of its bytes lie in
    void* placed_ = nullptr;                             // the next allocation of placedBytes_, if any
    std::size_t placedBytes_ = 0;
};

}  // namespace platform
