#pragma once
// A file's bytes mapped privately into memory, so that the objects read from it can keep their bytes
// where they lie in it instead of copying them into memory of their own: no page of the file is
// copied until it is written (then the system gives this process its own copy of that page).
//
// A private mapping alone would still show what another program writes into the file later (until
// this process wrote the page), and a file cut short by another program would make reading its
// lost pages end the process. So the file is mapped only under a read lease: before another
// program's open of the file for writing, or its truncation, goes on, the system tells this process,
// which first puts a copy of the mapping's bytes in memory of its own at the same place and then
// gives the lease up. What the objects hold therefore never changes but by this program's writes. Where the
// system grants no lease (another program has the file open for writing, the file belongs to
// another user, its file system keeps no leases), the file is not mapped and its reader copies as
// before.

#include <cstddef>
#include <memory>
#include <string_view>

namespace platform {

class LentFile {
public:
    // The file open as `fd` (read only), `size` bytes, mapped privately under a read lease; nothing
    // when it cannot be (see above), or when it is empty.
    static std::shared_ptr<LentFile> map(int fd, std::size_t size);

    LentFile(const LentFile&) = delete;
    LentFile& operator=(const LentFile&) = delete;
    // Gives the lease up and unmaps the bytes: nothing may use them after.
    ~LentFile();

    std::string_view bytes() const { return {start_, size_}; }
    // True when [p, p + n) lies in the mapped bytes.
    bool holds(const void* p, std::size_t n) const;

    // The lent file whose mapped bytes hold [p, p + n); nothing when none does. Quick when no file is
    // lent.
    static std::shared_ptr<LentFile> holding(const void* p, std::size_t n);
    // True while some file is lent.
    static bool anyLent();

private:
    LentFile(int fd, const char* start, std::size_t size, int slot) : fd_(fd), start_(start), size_(size), slot_(slot) {}

    int fd_;
    const char* start_;
    std::size_t size_;
    int slot_;  // its place among the leases the break handler looks after
};

}  // namespace platform
