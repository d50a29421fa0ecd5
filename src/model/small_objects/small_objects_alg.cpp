/*
 * Fills, converts and describes the 24 bytes of an algorithm. CopyFrom and the text reader
 * U_Format_ME share one length gate, so a block is turned away unless it gives exactly 24 bytes,
 * while PUT stores its body unchecked. mDATA is filled apart from DATA and takes no part in
 * formatting or numbering.
 */
#include "model/small_objects/small_objects_alg.h"

#include "model/core/packed_payload.h"

void ObjAlgClass::ReName(const platform::ByteBuffer& /*name*/) {}

bool ObjAlgClass::CopyFrom(const platform::ByteBuffer& block) {
    if (block.size() == kLength) {
        DATA = block;
        return true;
    }
    // The older packed form: its packed bytes give the 24 bytes exactly, and carry 7 bits each.
    if (!PackedPayload::sevenBit(block) || PackedPayload::unpack(block).size() != kLength) return false;
    // Import_Old overwrites DATA without a check, so the size test has to come first.
    Import_Old(block);
    return true;
}

std::size_t ObjAlgClass::BytesBehindEnd(const platform::ByteBuffer& block) {
    return block.size() == kLength ? 0 : PackedPayload::bytesBehindEnd(block);
}

void ObjAlgClass::Import_Old(const platform::ByteBuffer& block) {
    DATA = PackedPayload::unpack(block);
}

void ObjAlgClass::mCopyFrom(const platform::ByteBuffer& block) {
    if (block.size() == kLength) mDATA = block;
}

void ObjAlgClass::PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& /*name*/) { DATA = body; }

std::string ObjAlgClass::Format_Alg(int id) const { return SmallObjectRecord::format(kTags, id, DATA); }

Taken ObjAlgClass::U_Format_ME(const platform::ByteBuffer& text) {
    constexpr std::size_t kLeastRecordText = 100;
    // Read into a local buffer, so DATA is still intact if CopyFrom turns the bytes away.
    platform::ByteBuffer read;
    Taken taken = SmallObjectRecord::read(kTags, text, kLeastRecordText, read);
    if (!taken) return taken;
    // The record of an absent algorithm is valid, but its zero length would not pass CopyFrom.
    if (read.empty()) {
        DATA = platform::ByteBuffer();
        return taken;
    }
    // An algorithm of another length would shrink at every load: the record is damaged.
    if (!CopyFrom(read)) return Taken::refused(platform::Outcome::failed(SmallObjectRecord::damagedText(kTags)));
    return taken;
}

int ObjAlgClass::AlgTypeNo() const {
    if (!OK()) return 0;
    const auto byteOrZero = [this](std::size_t i) { return i < DATA.size() ? DATA.u8(i) : 0; };
    // Integer division drops bit 0: values 2, 3, 2 at positions 1 to 3 give 1 + 2 + 4 = 7.
    return byteOrZero(1) / 2 + 2 * (byteOrZero(2) / 2) + 4 * (byteOrZero(3) / 2);
}
