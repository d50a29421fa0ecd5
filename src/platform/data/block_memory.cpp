#include "platform/data/block_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "platform/data/lent_file.h"

namespace platform {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;  // the huge page of x86-64 and arm64 Linux
constexpr std::size_t kFirstBlock = std::size_t{64} << 10;
constexpr std::size_t kLargestUnreservedBlock = std::size_t{1} << 20;

std::size_t pageSize() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t roundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

std::byte* mapPages(std::size_t bytes) {
    void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::byte*>(start);
}

// The length mapped for a block of `bytes` (a multiple of the page size) in huge pages. A last part
// that fills a quarter of a huge page or more is mapped as a whole huge page, made by one fault in
// place of hundreds (a fault of a huge page costs what a few dozen ordinary ones cost; at most three
// quarters of a huge page beyond the block become resident); a smaller one gets ordinary pages, so
// that nothing beyond the block is made resident.
std::size_t hugeMapping(std::size_t bytes) {
    const std::size_t tail = bytes % kHugePage;
    return tail >= kHugePage / 4 ? roundUp(bytes, kHugePage) : bytes;
}

// `bytes` (a multiple of the page size) mapped at a huge-page boundary and advised for huge pages,
// so that each of its whole huge pages is made by one fault.
std::byte* mapHugePages(std::size_t bytes) {
    std::byte* const over = mapPages(bytes + kHugePage);
    const auto at = reinterpret_cast<std::uintptr_t>(over);
    std::byte* const start = over + (roundUp(at, kHugePage) - at);
    if (start > over) ::munmap(over, static_cast<std::size_t>(start - over));
    std::byte* const overEnd = over + bytes + kHugePage;
    if (overEnd > start + bytes) ::munmap(start + bytes, static_cast<std::size_t>(overEnd - (start + bytes)));
#if defined(MADV_HUGEPAGE)
    ::madvise(start, bytes, MADV_HUGEPAGE);  // only advice: without huge pages the block still works
#endif
    return start;
}

// The bytes to skip from `at` to the next start aligned to `alignment`. Alignments are powers of
// two (as std::pmr::memory_resource asks), so it is a mask, not a division.
std::size_t paddingAt(const std::byte* at, std::size_t alignment) {
    return static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(at)) & (alignment - 1);
}

}  // namespace

BlockMemory::~BlockMemory() { release(); }

void BlockMemory::reserve(std::size_t bytes) {
    if (bytes == 0 || static_cast<std::size_t>(end_ - next_) >= bytes) return;
    addBlock(bytes);
}

void BlockMemory::release() {
    for (const Block& block : blocks_) ::munmap(block.start, block.mapped);
    blocks_.clear();
    givenBack_.clear();
    lent_.clear();
    placed_ = nullptr;
    next_ = end_ = nullptr;
    mapped_ = 0;
    nextBlock_ = 0;
}

void BlockMemory::addBlock(std::size_t bytes) {
    const std::size_t size = roundUp(bytes, pageSize());
    const std::size_t mapped = size >= kHugePage ? hugeMapping(size) : size;
    std::byte* const start = size >= kHugePage ? mapHugePages(mapped) : mapPages(mapped);
    blocks_.push_back({start, size, mapped});
    next_ = start;
    end_ = start + size;
    mapped_ += size;
}

void BlockMemory::adoptBlock(std::byte* start, std::size_t size) {
    blocks_.push_back({start, size, size});
    next_ = start;
    end_ = start + size;
    mapped_ += size;
}

// Memories that fill a huge page or more get a block each; the parts of the rest lie one behind the
// other, each a whole number of pages, in one mapping that is mapped as `reserve` maps a block of
// their total, and each memory unmaps its own part.
void BlockMemory::reserveTogether(const std::vector<Request>& requests) {
    std::vector<Request> sharing;
    std::size_t total = 0;
    for (const Request& request : requests) {
        BlockMemory& memory = *request.memory;
        if (request.bytes == 0 || static_cast<std::size_t>(memory.end_ - memory.next_) >= request.bytes) continue;
        if (request.bytes >= kHugePage) {
            memory.addBlock(request.bytes);
            continue;
        }
        sharing.push_back({&memory, roundUp(request.bytes, pageSize())});
        total += sharing.back().bytes;
    }
    if (sharing.empty()) return;
    const std::size_t mapped = total >= kHugePage ? hugeMapping(total) : total;
    std::byte* at = total >= kHugePage ? mapHugePages(mapped) : mapPages(mapped);
    for (std::size_t i = 0; i < sharing.size(); ++i) {
        // The last part takes what the mapping holds beyond the total (a huge page mapped whole).
        const std::size_t size = i + 1 < sharing.size() ? sharing[i].bytes : sharing[i].bytes + (mapped - total);
        sharing[i].memory->adoptBlock(at, size);
        at += size;
    }
}

bool BlockMemory::placeNextAt(const void* at, std::size_t bytes) {
    if (bytes == 0) return false;
    // The files it keeps first: the records of a load lie in the file it took the last from.
    const auto kept = std::find_if(lent_.rbegin(), lent_.rend(), [&](const auto& f) { return f->holds(at, bytes); });
    if (kept == lent_.rend()) {
        std::shared_ptr<LentFile> file = LentFile::holding(at, bytes);
        if (!file) return false;
        lent_.push_back(std::move(file));
    }
    placed_ = const_cast<void*>(at);
    placedBytes_ = bytes;
    return true;
}

void* BlockMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
    bytes = std::max<std::size_t>(bytes, 1);
    if (placed_ != nullptr && bytes == placedBytes_) return std::exchange(placed_, nullptr);
    if (!givenBack_.empty()) {  // a load gives nothing back
        const auto kept = givenBack_.find(bytes);
        if (kept != givenBack_.end() && !kept->second.empty()) {
            void* const p = kept->second.back();
            if (reinterpret_cast<std::uintptr_t>(p) % alignment == 0) {
                kept->second.pop_back();
                return p;
            }
        }
    }
    if (!next_ || static_cast<std::size_t>(end_ - next_) < paddingAt(next_, alignment) + bytes) {
        nextBlock_ = nextBlock_ == 0 ? kFirstBlock : std::min(nextBlock_ * 2, kLargestUnreservedBlock);
        addBlock(std::max(bytes + alignment, nextBlock_));
    }
    std::byte* const p = next_ + paddingAt(next_, alignment);
    next_ = p + bytes;
    return p;
}

void BlockMemory::do_deallocate(void* p, std::size_t bytes, std::size_t /*alignment*/) {
    if (blocks_.empty()) return;
    givenBack_[std::max<std::size_t>(bytes, 1)].push_back(p);
}

}  // namespace platform
