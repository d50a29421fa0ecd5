/*
 * Reading needs the whole field to be present, while writing fills as much of it as the data
 * holds.
 */
#include "model/core/object_name_field.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "model/core/name_fields.h"

namespace ObjectNameField {

std::string read(const platform::ByteBuffer& data) {
    if (data.size() < ObjectKinds::kNameLength) return {};
    const std::string field = data.str(0, ObjectKinds::kNameLength);
    return field.front() == '\0' ? field : MacModule::WithoutPad(field);
}

void write(platform::ByteBuffer& data, const platform::ByteBuffer& name) {
    const std::size_t end = std::min<std::size_t>(ObjectKinds::kNameLength, data.size());
    // Zeros past the name's end overwrite what a longer earlier name left there.
    for (std::size_t i = 0; i < end; ++i) data.setU8(i, i < name.size() ? name.u8(i) : 0);
}

}  // namespace ObjectNameField
