/*
 * Turns channel values into fixed-position bytes and back. One field table drives both directions,
 * so a strip value is read from where it was written. The mixer functions wrap sixteen channel
 * records between a start and an end tag that carry the same number, and decoding returns either
 * all channels or nothing. Values are not range-checked here: encoding keeps only the low bits
 * that fit.
 */
#include "editors/mixer/mixer_record.h"

#include <cstddef>

namespace MixerRecords {

namespace {

constexpr std::string_view kChannelMarker = "<Chn_";
// The closing marker takes five bytes and the channel one, so 94 + 6 fills the 100-byte record
// exactly.
constexpr std::size_t kTrailerAt = 94;
constexpr std::string_view kStartTag = "<ZR5MixerCh";
constexpr std::string_view kEndTag = ">ZR5MixerCh";

// Where each strip control's value lies in the record, and in how many bytes.
struct Field {
    std::size_t at;
    enum class Form { Byte, Pair, Signed } form;
};
// Indexed by strip control k. A Pair also takes the byte after its offset, which is why 12 is
// followed by 14. The last field is at 26, and an added one must stay below the trailer at 94.
constexpr std::array<Field, MixerChannels::kStripControls> kFields = {{
    {11, Field::Form::Byte},   {12, Field::Form::Pair},   {14, Field::Form::Byte},
    {15, Field::Form::Pair},   {17, Field::Form::Signed}, {18, Field::Form::Byte},
    {19, Field::Form::Byte},   {20, Field::Form::Pair},   {22, Field::Form::Signed},
    {23, Field::Form::Byte},   {24, Field::Form::Byte},   {25, Field::Form::Signed},
    {26, Field::Form::Signed},
}};

std::uint8_t low(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// High byte first: 300 is stored as 1, 44. Bits above the sixteenth are lost.
void putPair(Bytes& out, std::size_t at, int v) {
    out[at] = low(v >> 8);
    out[at + 1] = low(v);
}

// The cast matters where char is signed: without it, bytes from 128 up would read as negative.
int byteAt(std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); }

// Undoes low() for values from -128 to 127: -10 is written as 246 and read back as 246 - 256 =
// -10.
int signedAt(std::string_view s, std::size_t at) {
    const int b = byteAt(s, at);
    return b < 128 ? b : b - 256;
}

void putMarker(Bytes& out, std::size_t at, int channel) {
    for (std::size_t i = 0; i < kChannelMarker.size(); ++i) out[at + i] = static_cast<std::uint8_t>(kChannelMarker[i]);
    out[at + kChannelMarker.size()] = low(channel);
}

void append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

Bytes encodeChannel(int channel, const ChannelValues& values) {
    // Starting from zeros gives the bytes between the last field and the trailer their defined
    // content.
    Bytes out(kChannelRecordSize, 0);
    putMarker(out, 0, channel);
    putPair(out, 6, values.programId);
    out[8] = values.organ ? 1 : 0;
    out[9] = low(values.aux1SendType);
    out[10] = low(values.aux2SendType);
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        const Field& f = kFields[k];
        if (f.form == Field::Form::Pair) putPair(out, f.at, values.values[k]);
        else out[f.at] = low(values.values[k]);
    }
    putMarker(out, kTrailerAt, channel);
    return out;
}

std::optional<ChannelValues> decodeChannel(std::string_view record) {
    // Must come before the rest, since the byte reads below do not check their offsets. Bytes past
    // the hundredth are ignored.
    if (record.size() < kChannelRecordSize) return std::nullopt;
    if (record.substr(0, kChannelMarker.size()) != kChannelMarker ||
        record.substr(kTrailerAt, kChannelMarker.size()) != kChannelMarker) {
        return std::nullopt;
    }
    ChannelValues v;
    v.programId = byteAt(record, 6) * 256 + byteAt(record, 7);
    v.organ = byteAt(record, 8) != 0;
    v.aux1SendType = byteAt(record, 9);
    v.aux2SendType = byteAt(record, 10);
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        const Field& f = kFields[k];
        switch (f.form) {
            case Field::Form::Byte: v.values[k] = byteAt(record, f.at); break;
            case Field::Form::Pair: v.values[k] = byteAt(record, f.at) * 256 + byteAt(record, f.at + 1); break;
            case Field::Form::Signed: v.values[k] = signedAt(record, f.at); break;
        }
    }
    return v;
}

std::string mixerNumberText(int number) {
    // Also keeps the text to four digits at most, so the unsigned subtraction below cannot wrap.
    // 42 becomes "0042".
    if (number < 0 || number > 9999) number = 0;
    std::string digits = std::to_string(number);
    return std::string(4 - digits.size(), '0') + digits;
}

Bytes encodeMixer(int number, const std::array<ChannelValues, MixerChannels::kChannels>& channels) {
    const std::string digits = mixerNumberText(number);
    Bytes out;
    out.reserve(kMixerRecordSize);
    append(out, kStartTag);
    append(out, digits);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const Bytes record = encodeChannel(static_cast<int>(c), channels[c]);
        out.insert(out.end(), record.begin(), record.end());
    }
    append(out, kEndTag);
    append(out, digits);
    return out;
}

std::optional<std::array<ChannelValues, MixerChannels::kChannels>> decodeMixer(std::string_view text, int number) {
    const std::string digits = mixerNumberText(number);
    const std::string key = std::string(kStartTag) + digits;
    // Only the first match is tried; if that record is damaged, a later one with the same number
    // is not looked for.
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + key.size());
    const std::size_t endAt = MixerChannels::kChannels * kChannelRecordSize;
    const std::string endKey = std::string(kEndTag) + digits;
    // The end tag is checked at its fixed place, 1600 bytes after the start tag, rather than
    // searched for, so record bytes that resemble it cannot end the record early. The length test
    // comes first and also covers the slices taken below.
    if (rest.size() < endAt + endKey.size() || rest.substr(endAt, endKey.size()) != endKey) return std::nullopt;
    std::array<ChannelValues, MixerChannels::kChannels> channels{};
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const std::optional<ChannelValues> v = decodeChannel(rest.substr(c * kChannelRecordSize, kChannelRecordSize));
        if (!v) return std::nullopt;
        channels[c] = *v;
    }
    return channels;
}

}  // namespace MixerRecords
