/*
 * Writes and reads the tagged data-file records of small objects and handles the name and body of
 * the named kinds. The reader's result says whether the text was long enough to be searched, not
 * whether a record was found.
 */
#include "model/small_objects_base.h"

#include <string>

#include "codec/decimal_text.h"
#include "model/object_name_field.h"

namespace SmallObjectRecord {

namespace {
constexpr std::size_t kIdDigits = 4;
}

std::string format(const SmallObjectTags& tags, int id, const platform::ByteBuffer& data) {
    const std::string digits = DecimalText::padded(id, static_cast<int>(kIdDigits));
    std::string record;
    // Room for two 10-byte tags and two four-digit ids, 28 bytes beside the data, so appending
    // needs no regrowth.
    record.reserve(2 * (tags.start.size() + digits.size()) + data.size());
    record.append(tags.start).append(digits);
    record.append(data.toString());
    record.append(tags.end).append(digits);
    return record;
}

bool read(const SmallObjectTags& tags, const platform::ByteBuffer& text, std::size_t minimum,
          platform::ByteBuffer& data) {
    // The one exit that leaves data untouched.
    if (text.size() < minimum) return false;
    const std::string bytes = text.toString();
    // Emptied before the search, so each later exit without a complete record hands back an empty
    // buffer and true. The text was copied first, so emptying data cannot disturb the search.
    data = platform::ByteBuffer();
    const std::size_t start = bytes.find(tags.start);
    if (start == std::string::npos) return true;
    const std::size_t body = start + tags.start.size() + kIdDigits;
    if (body > bytes.size()) return true;
    // Starts behind the id digits, so an earlier end tag is not matched.
    const std::size_t end = bytes.find(tags.end, body);
    if (end == std::string::npos) return true;
    data = platform::ByteBuffer::fromString(std::string_view(bytes).substr(body, end - body));
    return true;
}

}  // namespace SmallObjectRecord

std::string SmallObject::Name() const { return ObjectNameField::read(DATA); }

void SmallObject::ReName(const platform::ByteBuffer& name) { ObjectNameField::write(DATA, name); }

void SmallObject::CopyFrom(const platform::ByteBuffer& block) { DATA = block; }

void SmallObject::PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& name) {
    // The name goes first, although it is the second argument.
    platform::ByteBuffer joined = name;
    joined.append(body);
    DATA = std::move(joined);
}

platform::ByteBuffer SmallObject::bodyCopy() const {
    constexpr std::size_t kWholeUpTo = 22;
    // Up to 22 bytes the copy includes the name; from 23 on it holds only what follows the name.
    if (DATA.size() <= kWholeUpTo) return DATA;
    return DATA.mid(ObjectNameField::kLength, DATA.size() - ObjectNameField::kLength);
}
