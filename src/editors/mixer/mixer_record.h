#pragma once
// The mixer's channel record (100 bytes) and mixer record (1630 bytes), both ways, without Qt.
//
// Channel record: "<Chn_", the channel, the program id (big-endian), the organ flag, the two aux
// send types, the 13 strip values (chain ids as two bytes, sends, pan and gain as signed bytes),
// zeros up to byte 93, then "<Chn_" and the channel again. Mixer record: "<ZR5MixerCh" with a
// four-digit number, the 16 channel records in channel order, ">ZR5MixerCh" with the same number.
// The mixer file (".5mix") holds one mixer record and nothing else.
//
// Reading checks every record whole before anything is applied: a short or damaged record gives
// nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/mixer/mixer_channel_model.h"

namespace MixerRecords {

inline constexpr std::size_t kChannelRecordSize = 100;
inline constexpr std::size_t kMixerTagSize = 15;  // "<ZR5MixerCh" and four digits
inline constexpr std::size_t kMixerRecordSize = 2 * kMixerTagSize + MixerChannels::kChannels * kChannelRecordSize;

// What one channel record carries.
struct ChannelValues {
    int programId = 0;
    bool organ = false;
    int aux1SendType = 0;  // parameter 176
    int aux2SendType = 0;  // parameter 177
    std::array<int, MixerChannels::kStripControls> values{};  // by strip control k
    bool operator==(const ChannelValues&) const = default;
};

using Bytes = std::vector<std::uint8_t>;

// ChannelGet's bytes for `values` written as channel `channel`.
Bytes encodeChannel(int channel, const ChannelValues& values);
// The values of a channel record; nothing when it is shorter than 100 bytes or a "<Chn_" marker
// (bytes 0-4, 94-98) is missing. The channel bytes are not read: a record applies to the channel
// it is given.
std::optional<ChannelValues> decodeChannel(std::string_view record);

// The four-digit number text of the mixer record: "0000" to "9999"; a number outside 0..9999 is
// taken as 0.
std::string mixerNumberText(int number);
// PackMixer's bytes for the 16 channels.
Bytes encodeMixer(int number, const std::array<ChannelValues, MixerChannels::kChannels>& channels);
// LoadMix's reading: the 16 channels of the first mixer record numbered `number` in `text`
// (bytes before it are ignored); nothing when there is none, when fewer than the 16 records and the
// end tag follow it, or when a record or the end tag is damaged.
std::optional<std::array<ChannelValues, MixerChannels::kChannels>> decodeMixer(std::string_view text, int number);

inline std::string_view asText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace MixerRecords
