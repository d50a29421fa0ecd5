#include "model/objects/chains_in_edit/effect_chain_record.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/record_text.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/byte_buffer.h"

const char* const kDamagedChainText = "The effect chain data is damaged and was not taken.";

namespace EffectChainRecord {

namespace {

namespace ep = effect_parameters;
using platform::ByteBuffer;

constexpr std::string_view kRecordStart = "FX***Data>";
constexpr std::string_view kRecordEnd = "<FX***Data";
constexpr std::string_view kBaseStart = "FXCh*Data>";
constexpr std::string_view kBaseEnd = "<FXCh*Data";
constexpr std::string_view kBoxStart = "FXBX*Data>";
constexpr std::string_view kBoxEnd = "<FXBX*Data";
constexpr char kF7 = static_cast<char>(MIDI_codec_Module::kEndOfExclusive);
constexpr std::size_t kNameLength = ObjectKinds::kNameLength;
// Seven packed bytes give the first six bytes of a box block exactly, its word count among them.
constexpr std::size_t kBoxHeadPacked = 7;

ByteBuffer unpacked(std::string_view packed) {
    return MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(std::string(packed)));
}

std::string boxTag(std::string_view tag, int box) { return std::string(tag) + DecimalText::padded(box, 2); }

platform::Outcome damaged(const std::string& detail) {
    std::string text = kDamagedChainText;
    if (!detail.empty()) text.insert(text.size() - 1, ": " + detail);
    return platform::Outcome::failed(text);
}

// Where a segment that should end at `end` (its F7 there or not) ends if the tag follows it.
std::optional<std::size_t> endedBy(std::string_view text, std::size_t end, std::string_view tag) {
    if (end < text.size() && text[end] == kF7) ++end;
    if (end > text.size() || !text.substr(end).starts_with(tag)) return std::nullopt;
    return end;
}

// What the user reads of a box not as long as its word count makes it.
std::string boxLengthDetail(std::string_view text, std::size_t body, int box, std::size_t expected) {
    const std::string number = "box " + std::to_string(box + 1);
    const std::size_t tag = text.find(boxTag(kBoxEnd, box), body);
    if (tag == std::string_view::npos) return number + " has no end";
    std::size_t got = tag - body;
    if (got > 0 && text[tag - 1] == kF7) --got;
    if (got == expected) return number + " is not followed by its end";
    const std::size_t off = got < expected ? expected - got : got - expected;
    return number + " is " + std::to_string(off) + (off == 1 ? " byte " : " bytes ") +
           (got < expected ? "short" : "long") + " (" + std::to_string(got) + " bytes where its data gives " +
           std::to_string(expected) + ")";
}

// Reads box `box` at `from` (where the section of each box follows the one before); `from` moves
// behind it. Refused with the reason when the section is there but not whole.
platform::Outcome readBox(std::string_view text, std::size_t& from, int box, std::string& segment) {
    const std::string start = boxTag(kBoxStart, box);
    if (!text.substr(from).starts_with(start)) return {};  // saved without a segment
    const std::size_t body = from + start.size();
    // The head is read from the packed bytes before any F7 (which ends a segment).
    std::string_view packedHead = text.substr(body, std::min(kBoxHeadPacked, text.size() - body));
    packedHead = packedHead.substr(0, packedHead.find(kF7));
    const ByteBuffer head = unpacked(packedHead);
    const auto count = static_cast<std::size_t>(ep::kBoxWordCountByte);
    if (head.size() < count + 2) return damaged(boxLengthDetail(text, body, box, kBoxHeadPacked));
    const std::size_t expected = MIDI_codec_Module::PackedLength(ep::boxBlockLength(head.u16(count)));
    const std::string end = boxTag(kBoxEnd, box);
    const std::optional<std::size_t> stop = endedBy(text, body + expected, end);
    if (!stop) return damaged(boxLengthDetail(text, body, box, expected));
    // Packed bytes are 7-bit: a byte above 127 in them is damage (and would not be MIDI data).
    if (!RecordText::sevenBit(text.substr(body, expected))) {
        return damaged("box " + std::to_string(box + 1) + " holds bytes that are not MIDI data");
    }
    segment = std::string(text.substr(body, *stop - body));
    from = *stop + end.size();
    return {};
}

}  // namespace

int countedBoxes(std::string_view base) {
    if (base.size() <= kNameLength) return 0;
    const ByteBuffer block = unpacked(base.substr(kNameLength));
    const auto at = static_cast<std::size_t>(ep::kBoxCountByte);
    return block.size() > at ? std::min<int>(block.u8(at), kBoxes) : 0;
}

std::string text(int id, std::string_view base, const std::array<std::string, kBoxes>& boxes, int count) {
    const std::string digits = DecimalText::padded(id, 4);
    std::string record = std::string(kRecordStart) + digits + std::string(kBaseStart) + std::string(base) +
                         std::string(kBaseEnd);
    for (int i = 0; i < std::min(count, kBoxes); ++i) {
        const std::string& segment = boxes[static_cast<std::size_t>(i)];
        if (segment.empty()) continue;
        record += boxTag(kBoxStart, i) + segment + boxTag(kBoxEnd, i);
    }
    return record + std::string(kRecordEnd) + digits;
}

Read read(std::string_view text) {
    Read result;
    const std::size_t baseAt = text.find(kBaseStart);
    if (baseAt == std::string_view::npos) {
        result.sections = Sections{};
        return result;
    }
    const std::size_t body = baseAt + kBaseStart.size();
    // The base: its name field, then its packed block up to the block's F7.
    const std::size_t end = RecordText::packedSectionEnd(text, body, kNameLength, kBaseEnd);
    if (end == std::string_view::npos || end == body) {
        result.why = damaged("");
        return result;
    }
    // Packed bytes are 7-bit: a byte above 127 among the base's (its F7 aside) is damage.
    std::string_view packed = text.substr(std::min(body + kNameLength, end), end - std::min(body + kNameLength, end));
    if (packed.ends_with(kF7)) packed.remove_suffix(1);
    if (!RecordText::sevenBit(packed)) {
        result.why = damaged("the base holds bytes that are not MIDI data");
        return result;
    }
    Sections sections;
    sections.base = std::string(text.substr(body, end - body));
    std::size_t from = end + kBaseEnd.size();
    for (int i = 0; i < countedBoxes(sections.base); ++i) {
        result.why = readBox(text, from, i, sections.boxes[static_cast<std::size_t>(i)]);
        if (!result.why) return result;
    }
    result.sections = std::move(sections);
    return result;
}

}  // namespace EffectChainRecord
