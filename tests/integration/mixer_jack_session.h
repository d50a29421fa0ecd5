#pragma once
// What the two programs of the JACK mixer test share: the editor's client name, the output gain
// the simulated instrument's program in edit holds on each of the 16 channels, the drag on channel
// 3's level fader and the parameter change it sends, written out byte for byte.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and opens "Channel Mixer" with the mode bar's MIXER button. The window, active, reads the
// program-common data of the 16 channels one after the other, each reply asking for the next, and
// every strip shows its channel's gain. A press on strip 3's gain slider and one drag down it then
// send exactly one parameter change: the gain (program-common parameter 55) of channel 3 with the
// value under the pointer. Then the editor loads a mixer file that gives every channel another
// gain. The editor ends the instrument with MIDI Stop; the instrument program checks that it was
// asked for the program-common data of channels 0 to 15, once each and in order, before the
// first controller message, that the first controller messages it received are exactly those of
// the fader's change, and that the program in edit of each of the 16 channels holds the file's gain.
// Its master volume block puts stored program 1 on every channel.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_samples.h"

namespace mixer_jack {

inline constexpr const char* kEditorClient = "zr5-mixer-editor";

inline constexpr int kChannels = 16;

// Output gain ("Out Gain", program-common parameter 55): common byte 55 signed, its sign in byte 54.
inline constexpr std::size_t kGainByte = 55;
inline constexpr std::size_t kGainSignByte = 54;

// The gain each channel's program holds: all different, negative ones among them.
inline constexpr int gainOf(int channel) { return 20 - 4 * channel; }

// The fader moved: channel 3's, from its gain of 8.
inline constexpr int kFaderChannel = 3;
inline constexpr int kGainBefore = gainOf(kFaderChannel);

// The drag on the gain slider (strip pixels; the slider's box is 18, 373, 19 x 156, its thumb 41
// high): pressed on the track, then moved to y 443, where the thumb's centre stands for
// 24 - trunc(trunc(443 - 373 - 20.5) * 120 / 115) = 24 - trunc(49 * 1.0434783) = -27 dB.
inline constexpr int kFaderX = 27;
inline constexpr int kPressY = 400;
inline constexpr int kDragY = 443;
inline constexpr int kGainAfter = -27;

// The gain each channel has in the mixer file the editor loads last: all different, and none the
// gain the channel held before. Loading it hands the output some 1 100 controller messages at once.
inline constexpr int fileGainOf(int channel) { return -3 - 2 * channel; }

// The gain a program in edit of the instrument holds.
inline int heldGain(const sim::ProgramMemory& program) {
    const int low = program.common().u8(kGainByte);
    return program.common().u8(kGainSignByte) == 0xFF ? low - 256 : low;
}

// The parameter change the drag sends, as it leaves: controllers 110 object 1 (program common),
// 111 sub-object 0, 112..114 the address (1, 0, 20), 118 and 119 the value -27 + 8192 = 8165 as
// 63 * 128 + 101, all on channel 3 (status B3). Nothing went to channel 3 before, so the whole
// address goes out.
inline std::vector<sim::Bytes> faderChange() {
    return {
        sim::Bytes{0xB3, 0x6E, 0x01}, sim::Bytes{0xB3, 0x6F, 0x00}, sim::Bytes{0xB3, 0x70, 0x01},
        sim::Bytes{0xB3, 0x71, 0x00}, sim::Bytes{0xB3, 0x72, 0x14}, sim::Bytes{0xB3, 0x76, 0x3F},
        sim::Bytes{0xB3, 0x77, 0x65},
    };
}

// The program in edit on a channel: a sample program with the channel's gain.
inline sim::ProgramMemory program(int channel) {
    sim::ProgramParts parts = sim::sampleProgram(40 + channel, 1);
    const int gain = gainOf(channel);
    parts.common.setU8(kGainByte, static_cast<std::uint8_t>(gain & 0xFF));
    parts.common.setU8(kGainSignByte, gain < 0 ? 0xFF : 0x00);
    return sim::ProgramMemory(parts);
}

// The master volume block: 16 records of 8 bytes, each channel playing stored program 1 (bytes 2
// and 3 of its record), which the editor's factory store holds under another name than the
// programs in edit carry.
inline sim::Bytes volumeBlock() {
    sim::Bytes block(8 * kChannels);
    for (std::size_t channel = 0; channel < kChannels; ++channel) block.setU8(8 * channel + 3, 1);
    return block;
}

// A request of the program-common section of the program in edit on the channel.
inline bool isCommonRequest(const sim::Bytes& m, int channel) { return jack_program::isEditRequest(m, 2, channel, 0); }

}  // namespace mixer_jack
