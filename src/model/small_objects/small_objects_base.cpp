/*
 * Turns small objects into data-file records and back, and gives the named kinds their shared
 * handling of name and body. A record is found by searching for its tags, and the caller's buffer
 * is assigned only once both are located, so a refusal leaves the object untouched. Damage travels
 * back in a Taken whose problem text names the kind.
 */
#include "model/small_objects/small_objects_base.h"

#include <string>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/record_text.h"
#include "model/core/object_name_field.h"

namespace SmallObjectRecord {

namespace {
using RecordTags::kIdDigits;
}

std::string format(const SmallObjectTags& tags, int id, const platform::ByteBuffer& data) {
    const std::string digits = DecimalText::padded(id, static_cast<int>(kIdDigits));
    return RecordText::join({tags.start, digits, RecordText::bytesOf(data.data(), data.size()), tags.end, digits});
}

std::string damagedText(const SmallObjectTags& tags) {
    struct Word {
        const SmallObjectTags& tags;
        const char* word;
    };
    // Kinds are told apart by their start tag alone; a pair missing from this table keeps the
    // general word "object".
    static const Word kWords[] = {{kSongTags, "song"},       {kPatShiftTags, "shift pattern"},
                                  {kPatVelTags, "velocity pattern"}, {kPatIntTags, "intonation table"},
                                  {kSampleTags, "sample setting"}, {kKeyMapTags, "key map"},
                                  {kAlgTags, "algorithm"},   {kFXPresetTags, "FX preset"}};
    std::string word = "object";
    for (const Word& w : kWords) {
        if (w.tags.start == tags.start) word = w.word;
    }
    return "The " + word + " record is damaged and was not taken.";
}

// A text without the start tag, or without an end tag behind it, used to empty the object: a
// damaged file erased it. Such a record is refused now and the object keeps its bytes.
Taken read(const SmallObjectTags& tags, const platform::ByteBuffer& text, std::size_t minimum,
           platform::ByteBuffer& data) {
    // Refused without a problem text, unlike the damaged cases below, so the caller has nothing to
    // report.
    if (text.size() < minimum) return Taken::refused();
    const std::string bytes = text.toString();
    const auto damaged = [&tags] { return Taken::refused(platform::Outcome::failed(damagedText(tags))); };
    const std::size_t start = bytes.find(tags.start);
    if (start == std::string::npos) return damaged();
    // Steps over the four digits without comparing them to an id: a 10-byte start tag at 0 puts
    // the body at 14.
    const std::size_t body = start + tags.start.size() + kIdDigits;
    if (body > bytes.size()) return damaged();
    // Searching from the body on keeps an end tag that stands before the start tag from matching.
    // An end tag right at the body gives an empty buffer.
    const std::size_t end = bytes.find(tags.end, body);
    if (end == std::string::npos) return damaged();
    data = platform::ByteBuffer::fromString(std::string_view(bytes).substr(body, end - body));
    return Taken::accepted();
}

}  // namespace SmallObjectRecord

std::string SmallObject::Name() const { return ObjectNameField::read(DATA); }

void SmallObject::ReName(const platform::ByteBuffer& name) { ObjectNameField::write(DATA, name); }

void SmallObject::CopyFrom(const platform::ByteBuffer& block) { DATA = block; }

void SmallObject::CopyFrom(std::string_view bytes) { DATA.assign(bytes); }

void SmallObject::PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& name) {
    // Joined in a separate buffer, so an argument that is DATA itself stays whole while it is
    // read.
    platform::ByteBuffer joined = name;
    joined.append(body);
    DATA = std::move(joined);
}

platform::ByteBuffer SmallObject::bodyCopy() const {
    constexpr std::size_t kWholeUpTo = 22;
    // At 22 bytes the name is still part of the copy; at 23 it is cut off and 3 bytes remain.
    if (DATA.size() <= kWholeUpTo) return DATA;
    return DATA.mid(ObjectKinds::kNameLength, DATA.size() - ObjectKinds::kNameLength);
}
