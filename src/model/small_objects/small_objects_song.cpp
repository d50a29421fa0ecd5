/*
 * Gives songs their two presence answers and makes room for a name before an empty song is
 * renamed.
 */
#include "model/small_objects/small_objects_song.h"

#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"

std::string ObjSongClass::OKN() const { return DATA.empty() ? "Bad" : ""; }

std::string ObjSongClass::OKD() const {
    constexpr std::size_t kLeastSongData = 100;
    // Strictly more: 100 bytes still answer "Bad", 101 pass.
    return DATA.size() > kLeastSongData ? "" : "Bad";
}

void ObjSongClass::ReName(const platform::ByteBuffer& name) {
    // The base rename keeps the size of DATA, so the room must exist first.
    if (DATA.empty()) DATA = platform::ByteBuffer(ObjectKinds::kNameLength);
    SmallObject::ReName(name);
}
