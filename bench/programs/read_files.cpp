// The baseline of the first-load benchmark: a fresh process that reads the files it is given whole
// with open() and read(), each into memory allocated for it and kept to the end (so no byte lands
// in memory the process touched before, and read() writes every byte of it), as the load does the
// first time. Prints the CPU time, wall time and page faults of the reading alone ("read_…") and
// the bytes read; fails when a file could not be read whole.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "process_figures.h"

namespace {

// The file read whole into a new buffer; false when it could not be.
bool readWhole(const char* file, std::vector<std::unique_ptr<char[]>>& kept, std::size_t& total) {
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    auto buffer = std::make_unique_for_overwrite<char[]>(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer.get() + done, size - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    total += done;
    kept.push_back(std::move(buffer));
    return done == size;
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    std::vector<std::unique_ptr<char[]>> kept;
    kept.reserve(static_cast<std::size_t>(argc));
    std::size_t total = 0;
    bool whole = true;
    const bench_child::Mark before = bench_child::mark();
    for (int i = 1; i < argc; ++i) whole = readWhole(argv[i], kept, total) && whole;
    const bench_child::Mark after = bench_child::mark();
    if (!whole) return 1;
    bench_child::printFigures(bench_child::part("read", before, after) + " bytes=" + std::to_string(total));
    std::_Exit(0);
}
