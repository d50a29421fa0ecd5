/*
 * Takes whole anonymous pages from the system, makes them read-only or gives them back, rounding
 * the byte count in the same way each time.
 */
#include "platform/data/sealed_object.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

std::size_t sealedLength(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 1 gives 4096 and 4097 gives 8192.
    return (bytes + page - 1) / page * page;
}

}  // namespace

void* mapSealablePages(std::size_t bytes) {
    void* const start = ::mmap(nullptr, sealedLength(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    return start;
}

void sealPages(void* room, std::size_t bytes) {
    if (::mprotect(room, sealedLength(bytes), PROT_READ) != 0) std::abort();
}

void unmapSealablePages(void* room, std::size_t bytes) { ::munmap(room, sealedLength(bytes)); }

}  // namespace platform
