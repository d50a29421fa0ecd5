#pragma once
// The 39 modulation destinations of a layer: the layer parameters whose value names the control
// source that drives them. Each row is a layer parameter number and the name the modulation lists
// show; the rows are in the order the assignment search reports them, the names sorted without
// regard to case. Where a destination's value lies in the layer block is not repeated here: the
// 27 layer destinations read the byte their layer parameter row gives, the 12 DSP block sources
// (Source 1, Depth Control and Source 2 of blocks 1 to 4) read their slot of the block's table.

#include <array>
#include <cstddef>
#include <string>

namespace ModToVP_module {

struct ModDestination {
    int number;        // layer parameter number
    const char* name;  // shown text
};

inline constexpr int kDestinationCount = 39;
inline constexpr int kLastDestinationColumn = 1000;  // destination columns 0..1000 of a layer

inline constexpr std::array<ModDestination, kDestinationCount> kModDestinations = {{
    {9, "Alt Control"},
    {86, "ASR 1 Trigger"},
    {91, "ASR 2 Trigger"},
    {83, "Cross Fade"},
    {14, "Delay Control"},
    {406, "DSP Depth Cntr Block 1"},
    {506, "DSP Depth Cntr Block 2"},
    {606, "DSP Depth Cntr Block 3"},
    {706, "DSP Depth Cntr Block 4"},
    {214, "DSP Depth Cntr Level"},
    {224, "DSP Depth Cntr Pitch"},
    {404, "DSP Source 1 Block 1"},
    {504, "DSP Source 1 Block 2"},
    {604, "DSP Source 1 Block 3"},
    {704, "DSP Source 1 Block 4"},
    {212, "DSP Source 1 Level"},
    {222, "DSP Source 1 Pitch"},
    {409, "DSP Source 2 Block 1"},
    {509, "DSP Source 2 Block 2"},
    {609, "DSP Source 2 Block 3"},
    {709, "DSP Source 2 Block 4"},
    {217, "DSP Source 2 Level"},
    {227, "DSP Source 2 Pitch"},
    {17, "Enable"},
    {136, "Envelope Cntr Attack "},
    {137, "Envelope Cntr Decay"},
    {139, "Envelope Cntr Impact"},
    {138, "Envelope Cntr Release"},
    {112, "Function 1 in A"},
    {116, "Function 1 in B"},
    {113, "Function 2 in A"},
    {117, "Function 2 in B"},
    {114, "Function 3 in A"},
    {118, "Function 3 in B"},
    {115, "Function 4 in A"},
    {119, "Function 4 in B"},
    {282, "Layer FX send"},
    {98, "LFO 1 Rate Control"},
    {103, "LFO 2 Rate Control"},
}};

// The place of destination `number` in kModDestinations; -1 for a number that is none.
constexpr int destinationIndex(int number) {
    for (int i = 0; i < kDestinationCount; ++i) {
        if (kModDestinations[static_cast<std::size_t>(i)].number == number) return i;
    }
    return -1;
}

// The name of destination `number`; the empty text for a number that is none.
std::string GetModDescriprion(int number);

}  // namespace ModToVP_module
