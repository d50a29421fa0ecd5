#pragma once
// What the stored small objects share: songs, shift, velocity and intonation patterns, sample
// settings, key maps, algorithms and effect presets each keep the instrument's bytes of one object
// in DATA. For every kind but the algorithm, bytes 0 to 19 are the object's name.
//
// An object whose DATA holds no bytes is empty: it stands for an object the instrument does not
// have. A default-constructed object is empty and allocates nothing.

#include <cstddef>
#include <string>
#include <string_view>

#include "codec/record_tags.h"
#include "model/core/taken.h"
#include "platform/data/byte_buffer.h"

// The two 10-byte tags of a kind's data-file record.
using SmallObjectTags = RecordTags::TagPair;

inline constexpr const SmallObjectTags& kSongTags = RecordTags::kSong;
inline constexpr const SmallObjectTags& kPatShiftTags = RecordTags::kPatShift;
inline constexpr const SmallObjectTags& kPatVelTags = RecordTags::kPatVel;
inline constexpr const SmallObjectTags& kPatIntTags = RecordTags::kPatInt;
inline constexpr const SmallObjectTags& kSampleTags = RecordTags::kSample;
inline constexpr const SmallObjectTags& kKeyMapTags = RecordTags::kKeyMap;
inline constexpr const SmallObjectTags& kAlgTags = RecordTags::kAlg;
inline constexpr const SmallObjectTags& kFXPresetTags = RecordTags::kFXPreset;

namespace SmallObjectRecord {

// The data-file record of an object: start tag, the id as four digits, all bytes of the data
// unchanged, end tag, the id again. No separators, no line end.
std::string format(const SmallObjectTags& tags, int id, const platform::ByteBuffer& data);

// Reads the bytes of an object back from a text that holds its record: data becomes the bytes after
// the first start tag and its four digits, up to the first end tag behind them (an empty buffer for
// the record of an empty object). Not taken, with data unchanged: a text shorter than `minimum`
// bytes (ignored, no problem), and a text without a whole record (no start tag, or no end tag
// behind it), which is refused as damaged with the kind's problem (damagedText).
Taken read(const SmallObjectTags& tags, const platform::ByteBuffer& text, std::size_t minimum,
           platform::ByteBuffer& data);

// "The " kind " record is damaged and was not taken." ("key map", "algorithm", ...).
std::string damagedText(const SmallObjectTags& tags);

}  // namespace SmallObjectRecord

// The shape of the named small objects (all kinds but the algorithm).
class SmallObject {
public:
    platform::ByteBuffer DATA;

    // The name (bytes 0 to 19 up to the first NUL; all 20 when byte 0 is NUL; empty under 20 bytes).
    std::string Name() const;
    // Writes a new name into bytes 0 to 19; the body and the size of DATA stay as they are.
    void ReName(const platform::ByteBuffer& name);
    // DATA becomes a copy of all bytes of the block.
    void CopyFrom(const platform::ByteBuffer& block);
    // The same from bytes where they stand (a record's payload), one byte per character.
    void CopyFrom(std::string_view bytes);
    // DATA becomes the name followed by the body (note the order of the arguments).
    void PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& name);
    // True when DATA holds at least one byte.
    bool OK() const { return !DATA.empty(); }

protected:
    SmallObject() = default;
    ~SmallObject() = default;
    SmallObject(const SmallObject&) = default;
    SmallObject& operator=(const SmallObject&) = default;
    SmallObject(SmallObject&&) = default;
    SmallObject& operator=(SmallObject&&) = default;

    // The body for the pattern editors: always a new buffer, never DATA itself. An object of 22
    // bytes or fewer gives a copy of all its bytes, a longer one the bytes after the name.
    platform::ByteBuffer bodyCopy() const;
};

// A named small object with its kind's record tags.
template <const SmallObjectTags& Tags, std::size_t MinimumRecordText = 100>
class TaggedSmallObject : public SmallObject {
public:
    static constexpr const SmallObjectTags& kTags = Tags;

    // The object's data-file record for the id of its cell.
    std::string Format_ME(int id) const { return SmallObjectRecord::format(Tags, id, DATA); }
    // Reads DATA back from a text that holds the object's record (SmallObjectRecord::read): short
    // texts are ignored, a damaged record is refused and the object stays as it was.
    Taken U_Format_ME(const platform::ByteBuffer& text) {
        return SmallObjectRecord::read(Tags, text, MinimumRecordText, DATA);
    }
};
