// The baselines of the first-load benchmark: a fresh process that reads the files it is given whole
// with open() and read(), in one of two ways, chosen by an optional first argument:
//
//   --into=huge   every file into one block of huge pages mapped for the total of their sizes, the
//                 files one behind the other: the least the first touch of that much memory costs.
//                 The block is mapped from the huge-page pool (MAP_HUGETLB) where the system has
//                 one, else aligned to a huge page and advised for transparent huge pages.
//   --into=fresh  each file into memory allocated for it and kept to the end, in ordinary pages
//                 (also without the argument).
//
// Either way no byte lands in memory the process touched before, and read() writes every byte of
// it, as the load does the first time. Prints the CPU time, wall time and page faults of the
// reading alone ("read_…"), the bytes read, and for the block how it was mapped (hugetlb=1: from
// the pool) and how much of it the system backed with huge pages (huge_kb); fails when a file could
// not be read whole.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "process_figures.h"

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

// Reads the open file whole into `into` (room for `size` bytes); false when it could not.
bool readInto(int fd, char* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into + done, size - done);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

struct Opened {
    int fd = -1;
    std::size_t size = 0;
};

// The files opened, with their sizes; false when one could not be.
bool openAll(int count, char** names, std::vector<Opened>& files) {
    for (int i = 0; i < count; ++i) {
        const int fd = ::open(names[i], O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0) return false;
        files.push_back({fd, static_cast<std::size_t>(status.st_size)});
    }
    return true;
}

// One block of `bytes` (a multiple of the huge page) of huge pages: from the pool when it has them,
// else ordinary memory aligned to a huge page and advised for transparent huge pages.
char* hugeBlock(std::size_t bytes, bool& fromPool) {
    void* pooled = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_HUGETLB, -1, 0);
    fromPool = pooled != MAP_FAILED;
    if (fromPool) return static_cast<char*>(pooled);
    void* over = ::mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (over == MAP_FAILED) return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(over);
    char* const start = static_cast<char*>(over) + (roundUp(at, kHugePage) - at);
    ::madvise(start, bytes, MADV_HUGEPAGE);
    return start;
}

// Kilobytes of the process's anonymous memory backed by transparent huge pages.
long anonHugeKb() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.rfind("AnonHugePages:", 0) == 0) return std::atol(line.c_str() + 14);
    }
    return 0;
}

bool readIntoHugeBlock(const std::vector<Opened>& files, std::size_t total, bool& fromPool) {
    char* const block = hugeBlock(roundUp(total, kHugePage), fromPool);
    if (!block) return false;
    std::size_t at = 0;
    for (const Opened& file : files) {
        if (!readInto(file.fd, block + at, file.size)) return false;
        ::close(file.fd);
        at += file.size;
    }
    return true;
}

bool readIntoFreshMemory(const std::vector<Opened>& files, std::vector<std::unique_ptr<char[]>>& kept) {
    for (const Opened& file : files) {
        kept.push_back(std::make_unique_for_overwrite<char[]>(file.size));
        if (!readInto(file.fd, kept.back().get(), file.size)) return false;
        ::close(file.fd);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    const bool chosen = argc > 1 && std::strncmp(argv[1], "--into=", 7) == 0;
    const bool huge = chosen && std::strcmp(argv[1], "--into=huge") == 0;
    if (chosen && !huge && std::strcmp(argv[1], "--into=fresh") != 0) return 2;
    const int first = chosen ? 2 : 1;
    std::vector<Opened> files;
    files.reserve(static_cast<std::size_t>(argc));
    std::vector<std::unique_ptr<char[]>> kept;
    kept.reserve(static_cast<std::size_t>(argc));
    bool fromPool = false;

    const bench_child::Mark before = bench_child::mark();
    bool whole = openAll(argc - first, argv + first, files);
    std::size_t total = 0;
    for (const Opened& file : files) total += file.size;
    if (whole) whole = huge ? readIntoHugeBlock(files, total, fromPool) : readIntoFreshMemory(files, kept);
    const bench_child::Mark after = bench_child::mark();
    if (!whole) return 1;

    std::string more = bench_child::part("read", before, after) + " bytes=" + std::to_string(total);
    if (huge) more += " hugetlb=" + std::to_string(fromPool ? 1 : 0) + " huge_kb=" + std::to_string(anonHugeKb());
    bench_child::printFigures(more);
    std::_Exit(0);
}
