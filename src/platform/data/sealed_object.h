#pragma once
// One object made in pages of its own that are then sealed read-only: a value the whole run shares
// and nothing may write (what a store's never-written cell reads). A write into it, which only a cast
// of its constness can spell, stops the program at the write rather than changing what every reader
// of it sees. The pages are never given back and the object never ends, so it must own nothing
// outside them (an empty object owns nothing).

#include <cstddef>
#include <new>

namespace platform {

// Fresh page-aligned memory of at least `bytes`, readable and writable.
void* mapSealablePages(std::size_t bytes);
// That memory made read-only (a failure ends the program: the object would stay writable).
void sealPages(void* room, std::size_t bytes);
// That memory given back, for an object whose making threw.
void unmapSealablePages(void* room, std::size_t bytes);

// A default-made T in sealed pages of its own.
template <class T>
const T& makeSealed() {
    void* const room = mapSealablePages(sizeof(T));
    const T* made = nullptr;
    try {
        made = ::new (room) T();
    } catch (...) {
        unmapSealablePages(room, sizeof(T));
        throw;
    }
    sealPages(room, sizeof(T));
    return *made;
}

}  // namespace platform
