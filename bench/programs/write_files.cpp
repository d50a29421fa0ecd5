// The baseline of the quit-save benchmark: a fresh process that reads the files it is given whole
// (untimed), then writes each one's bytes with write() into a new file beside it ("<file>.bench")
// and fsync()s and closes it, one file after another, as the quit's save writes its files. Prints
// the CPU time, wall time and page faults of the writing alone ("write_…") and the bytes written;
// the copies are removed again (untimed). Fails when a file could not be read or written whole.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "process_figures.h"

namespace {

struct Text {
    std::string copy;   // where it is written
    std::string bytes;  // what is written
};

bool readWhole(const char* file, std::string& bytes) {
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0;
    bytes.resize(sized ? static_cast<std::size_t>(status.st_size) : 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return sized && done == bytes.size();
}

bool writeAndSync(const Text& text) {
    const int fd = ::open(text.copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.bytes.size()) {
        const ssize_t put = ::write(fd, text.bytes.data() + done, text.bytes.size() - done);
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    const bool synced = ::fsync(fd) == 0;
    return (::close(fd) == 0) && synced && done == text.bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    std::vector<Text> texts(static_cast<std::size_t>(argc > 1 ? argc - 1 : 0));
    std::size_t total = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i].copy = std::string(argv[i + 1]) + ".bench";
        if (!readWhole(argv[i + 1], texts[i].bytes)) return 1;
        total += texts[i].bytes.size();
    }
    bool whole = true;
    const bench_child::Mark before = bench_child::mark();
    for (const Text& text : texts) whole = writeAndSync(text) && whole;
    const bench_child::Mark after = bench_child::mark();
    for (const Text& text : texts) ::unlink(text.copy.c_str());
    if (!whole) return 1;
    bench_child::printFigures(bench_child::part("write", before, after) + " bytes=" + std::to_string(total));
    std::_Exit(0);
}
