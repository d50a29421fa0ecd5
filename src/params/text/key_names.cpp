#include "params/text/key_names.h"

#include <cstddef>
#include <string_view>

namespace Key_Piano_Module {
namespace {

constexpr std::string_view kPitchClasses[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

}  // namespace

std::string PitchClass(std::int64_t pitch) {
    if (pitch < 0 || pitch >= 12) return {};
    return std::string(kPitchClasses[static_cast<std::size_t>(pitch)]);
}

std::string KEYLIST(std::int64_t key) {
    const std::int64_t octave = key / 12;  // towards zero, like the remainder below
    const std::int64_t pitch = key - 12 * octave;
    if (pitch < 0) return {};
    return PitchClass(pitch) + std::to_string(octave - 1);
}

}  // namespace Key_Piano_Module
