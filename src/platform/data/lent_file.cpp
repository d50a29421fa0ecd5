#include "platform/data/lent_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// A lease the break handler looks after: the descriptor it was taken on, the mapping (nothing until
// it is made), whether a break came and whether the handler has dealt with it. Read and written in
// the signal handler, so atomics only.
struct LeaseSlot {
    std::atomic<int> fd{-1};
    std::atomic<const char*> start{nullptr};
    std::atomic<std::size_t> size{0};
    std::atomic<bool> broken{false};
    std::atomic<bool> done{false};
};

constexpr std::size_t kSlots = 64;  // far more files than a data folder holds
std::array<LeaseSlot, kSlots> leaseSlots;

// The thread that maps files and uses what is read from them: the only one that writes the bytes,
// so the only one the handler may copy them on.
std::atomic<pid_t> mappingThread{0};

// The bytes of [start, start + size) move into memory of the process's own, at the same place (a
// copy of them, its current bytes, put over the file's mapping), then the lease is given up. Making
// the mapping's pages private would not do: a file cut short takes even those pages with it. Only
// system calls and a copy: it runs in the signal handler.
void moveOutAndRelease(int fd, const char* start, std::size_t size) {
    if (start != nullptr) {
        void* own = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (own != MAP_FAILED) {
            std::memcpy(own, start, size);
            ::mremap(own, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, const_cast<char*>(start));
        }
    }
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
}

// Every lease marked broken and not dealt with yet.
void dealWithBreaks() {
    for (LeaseSlot& slot : leaseSlots) {
        const int fd = slot.fd.load();
        if (fd < 0 || !slot.broken.load() || slot.done.exchange(true)) continue;
        moveOutAndRelease(fd, slot.start.load(), slot.size.load());
    }
}

// Another program is about to open a leased file for writing or cut it short. The handler marks the
// lease broken (the mapper checks the mark after it published the mapping, so one of the two sees
// the other), and deals with it on the mapping thread, passing the signal on to that thread when it
// runs on another, so that no write of the bytes runs beside their copy.
void onLeaseBreak(int signal, siginfo_t* info, void* /*context*/) {
    const int savedErrno = errno;
    for (LeaseSlot& slot : leaseSlots) {
        const int fd = slot.fd.load();
        if (fd >= 0 && fd == info->si_fd) slot.broken.store(true);
    }
    const pid_t mapper = mappingThread.load();
    if (mapper != 0 && ::gettid() != mapper) {
        ::tgkill(::getpid(), mapper, signal);
    } else {
        dealWithBreaks();
    }
    errno = savedErrno;
}

// The signal lease breaks are told by; installed once. Nothing when it cannot be.
int leaseSignal() {
    static const int signal = [] {
        const int chosen = SIGRTMIN + 6;
        struct sigaction action {};
        action.sa_sigaction = onLeaseBreak;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(chosen, &action, nullptr) == 0 ? chosen : 0;
    }();
    return signal;
}

int claimSlot(int fd) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        int free = -1;
        if (leaseSlots[i].fd.compare_exchange_strong(free, fd)) {
            leaseSlots[i].broken.store(false);
            leaseSlots[i].done.store(false);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void freeSlot(int slot) {
    leaseSlots[static_cast<std::size_t>(slot)].start.store(nullptr);
    leaseSlots[static_cast<std::size_t>(slot)].fd.store(-1);
}

// The lent files, for holding(): used by the mapping thread alone, as what is read from them is.
std::vector<std::weak_ptr<LentFile>> lentFiles;
std::atomic<int> lentCount{0};

}  // namespace

std::shared_ptr<LentFile> LentFile::map(int fd, std::size_t size) {
    const int signal = leaseSignal();
    if (size == 0 || signal == 0) return nullptr;
    mappingThread.store(::gettid());
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);  // the lease lives as long as this one
    if (own < 0) return nullptr;
    const int slot = claimSlot(own);
    if (slot < 0 || ::fcntl(own, F_SETSIG, signal) != 0 || ::fcntl(own, F_SETLEASE, F_RDLCK) != 0) {
        if (slot >= 0) freeSlot(slot);
        ::close(own);
        return nullptr;
    }
    void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, own, 0);
    LeaseSlot& lease = leaseSlots[static_cast<std::size_t>(slot)];
    if (mapped != MAP_FAILED) {
        lease.size.store(size);
        lease.start.store(static_cast<const char*>(mapped));
    }
    if (mapped == MAP_FAILED || lease.broken.load()) {  // a break before the mapping was published
        freeSlot(slot);
        ::fcntl(own, F_SETLEASE, F_UNLCK);
        if (mapped != MAP_FAILED) ::munmap(mapped, size);
        ::close(own);
        return nullptr;
    }
    std::shared_ptr<LentFile> file(new LentFile(own, static_cast<const char*>(mapped), size, slot));
    std::erase_if(lentFiles, [](const std::weak_ptr<LentFile>& f) { return f.expired(); });
    lentFiles.push_back(file);
    ++lentCount;
    return file;
}

LentFile::~LentFile() {
    --lentCount;
    freeSlot(slot_);
    ::fcntl(fd_, F_SETLEASE, F_UNLCK);
    ::munmap(const_cast<char*>(start_), size_);
    ::close(fd_);
}

bool LentFile::holds(const void* p, std::size_t n) const {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto start = reinterpret_cast<std::uintptr_t>(start_);
    return at >= start && n <= size_ && at - start <= size_ - n;
}

bool LentFile::anyLent() { return lentCount.load(std::memory_order_relaxed) != 0; }

std::shared_ptr<LentFile> LentFile::holding(const void* p, std::size_t n) {
    if (!anyLent()) return nullptr;
    for (const std::weak_ptr<LentFile>& lent : lentFiles) {
        std::shared_ptr<LentFile> file = lent.lock();
        if (file && file->holds(p, n)) return file;
    }
    return nullptr;
}

}  // namespace platform
