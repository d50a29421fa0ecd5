#include "model/core/object_name_field.h"

#include <algorithm>

#include "codec/object_kinds.h"

namespace ObjectNameField {

std::string read(const platform::ByteBuffer& data) {
    if (data.size() < ObjectKinds::kNameLength) return {};
    std::size_t count = 0;
    while (count < ObjectKinds::kNameLength && data.u8(count) != 0) ++count;
    return data.str(0, count == 0 ? ObjectKinds::kNameLength : count);
}

void write(platform::ByteBuffer& data, const platform::ByteBuffer& name) {
    const std::size_t end = std::min<std::size_t>(ObjectKinds::kNameLength, data.size());
    for (std::size_t i = 0; i < end; ++i) data.setU8(i, i < name.size() ? name.u8(i) : 0);
}

}  // namespace ObjectNameField
