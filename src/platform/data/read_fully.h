#pragma once
// Reading a file descriptor until a buffer is full or the file ends, shared by the file readers.

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace platform {

// Reads into [data, data + size) until it is full or the file ends; the bytes read, or -1 on an error
// of the operating system.
inline ssize_t readFully(int fd, char* data, std::size_t size) {
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = ::read(fd, data + used, size - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(used);
}

}  // namespace platform
