/*
 * Holds the algorithm's conversions between raw bytes, the packed form and the data-file record.
 * CopyFrom accepts only what ends up 24 bytes long, whereas PUT and U_Format_ME store whatever
 * length they are given.
 */
#include "model/small_objects_alg.h"

#include "model/packed_payload.h"

void ObjAlgClass::ReName(const platform::ByteBuffer& /*name*/) {}

bool ObjAlgClass::CopyFrom(const platform::ByteBuffer& block) {
    if (block.size() == kLength) {
        DATA = block;
        return true;
    }
    // Trial unpacking comes before Import_Old, which replaces DATA without looking at the length.
    if (PackedPayload::unpack(block).size() != kLength) return false;
    Import_Old(block);
    return true;
}

void ObjAlgClass::Import_Old(const platform::ByteBuffer& block) {
    DATA = PackedPayload::unpack(block);
}

void ObjAlgClass::mCopyFrom(const platform::ByteBuffer& block) {
    // Another length leaves mDATA as it was, possibly without a buffer.
    if (block.size() == kLength) mDATA = block;
}

void ObjAlgClass::PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& /*name*/) { DATA = body; }

std::string ObjAlgClass::Format_Alg(int id) const { return SmallObjectRecord::format(kTags, id, DATA); }

void ObjAlgClass::U_Format_ME(const platform::ByteBuffer& text) {
    constexpr std::size_t kLeastRecordText = 100;
    // A text too short to hold a record leaves the algorithm as it was, and there is nothing to tell.
    (void)SmallObjectRecord::read(kTags, text, kLeastRecordText, DATA);
}

int ObjAlgClass::AlgTypeNo() const {
    if (!OK()) return 0;
    const auto byteOrZero = [this](std::size_t i) { return i < DATA.size() ? DATA.u8(i) : 0; };
    // Each byte is halved before it is weighted: values 3, 0, 2 at positions 1 to 3 give 1 + 0 + 4
    // = 5.
    return byteOrZero(1) / 2 + 2 * (byteOrZero(2) / 2) + 4 * (byteOrZero(3) / 2);
}
