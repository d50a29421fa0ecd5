#pragma once
// Note names of MIDI key numbers, as the instrument's displays write them: the pitch class and the
// octave, key 60 being "C4" and key 0 "C-1".

#include <cstdint>
#include <string>

namespace Key_Piano_Module {

// The pitch class 0..11 as "C", "C#" .. "B"; the empty text for another value.
std::string PitchClass(std::int64_t pitch);

// The pitch class by key mod 12 ("C" .. "B") followed at once by the octave key / 12 - 1, both
// taken towards zero. A negative key that is not a multiple of 12 has no name: the empty text
// (-1 gives "", -12 gives "C-2").
std::string KEYLIST(std::int64_t key);

}  // namespace Key_Piano_Module
