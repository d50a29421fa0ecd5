#pragma once
// What the fuzz targets share: a reader of the fuzzer's bytes, a private folder for the files a
// target must write, and the stop on a broken check.
//
// A failed check aborts: libFuzzer then keeps the input as a crash, and the replay test of the
// committed corpus fails on it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace fuzz {

// Stops the run: the input broke a property the target checks.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
}

// Reads the fuzzer's bytes front to back; past the end every read answers 0 or nothing.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Two bytes, low byte first.
    int word() {
        const int low = byte();
        return low | (byte() << 8);
    }
    bool empty() const { return at_ >= size_; }
    // The next `length` bytes, fewer at the end.
    std::string take(std::size_t length) {
        const std::size_t n = length < size_ - at_ ? length : size_ - at_;
        std::string out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }
    std::string rest() { return take(size_ - at_); }
    // One packet: its length in two bytes, low first, then that many bytes (fewer at the end).
    platform::ByteBuffer packet() {
        if (empty()) return {};
        const std::size_t length = static_cast<std::size_t>(word());
        const std::size_t n = length < size_ - at_ ? length : size_ - at_;
        platform::ByteBuffer out(std::vector<std::uint8_t>(data_ + at_, data_ + at_ + n));
        at_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Appends a packet in the form Input::packet reads it.
inline void appendPacket(std::string& out, const platform::ByteBuffer& packet) {
    out.push_back(static_cast<char>(packet.size() & 0xFF));
    out.push_back(static_cast<char>((packet.size() >> 8) & 0xFF));
    out.append(packet.begin(), packet.end());
}

// A folder of this process for the files a target writes and reads back: on the tmpfs /dev/shm
// when the machine has one, so that the writes cost no disk. Made empty on first use.
inline const std::filesystem::path& privateFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        const auto made = base / ("zr5n-fuzz-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::remove_all(made, error);
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

// Removes the private folder at exit.
inline void removePrivateFolderAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(privateFolder(), ignored);
    });
}

// Points the preferences folder (XDG_CONFIG_HOME) and the resources folder (ZR5_RESOURCES) into
// the private folder, which goes at exit; the resources folder stays empty, so factory sets are
// empty and cheap.
inline void usePrivateFolders() {
    const auto preferences = privateFolder() / "preferences";
    const auto resources = privateFolder() / "resources";
    std::filesystem::create_directories(preferences);
    std::filesystem::create_directories(resources);
    setenv("XDG_CONFIG_HOME", preferences.c_str(), 1);
    setenv("HOME", privateFolder().c_str(), 1);
    setenv("ZR5_RESOURCES", resources.c_str(), 1);
    removePrivateFolderAtExit();
}

}  // namespace fuzz
