#include "model/objects/store/stored_effect_chain.h"

#include <algorithm>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_text.h"
#include "model/core/object_name_field.h"
#include "model/objects/store/effect_preset_names.h"

using platform::ByteBuffer;

namespace {

constexpr int kBlockMark = 20;                 // chain block byte 2, the mark of the block start
// From s.
constexpr auto kCountOffset = static_cast<std::size_t>(effect_parameters::kBoxCountByte - ObjFXChainClass::kStartByte);
constexpr std::size_t kFirstRecordOffset = kCountOffset + 1;  // from s
constexpr std::size_t kRecordHeader = 8;       // preset id, then box block bytes 0 to 5
constexpr std::size_t kWordCountOffset = 6;    // in a record
constexpr auto kPresetIdsStart = static_cast<std::size_t>(effect_parameters::kPresetIdsByte);  // in the chain block

constexpr const char* kOuterStart = "FX***Data>";
constexpr const char* kOuterEnd = "<FX***Data";
constexpr const char* kInnerStart = "FX*-*Data>";
constexpr const char* kInnerEnd = "<FX*-*Data";

// The bytes of data from offset on, at most length of them; empty when offset lies beyond the end.
ByteBuffer copyInside(const ByteBuffer& data, std::size_t offset, std::size_t length) {
    if (offset >= data.size()) return {};
    return data.mid(offset, std::min(length, data.size() - offset));
}

}  // namespace

void ObjFXChainClass::PUT(const ByteBuffer& body, const ByteBuffer& name) {
    ByteBuffer joined = name;
    joined.append(body);
    DATA = std::move(joined);
}

std::string ObjFXChainClass::Name() const { return ObjectNameField::read(DATA); }

void ObjFXChainClass::ReName(const ByteBuffer& name) {
    if (OK()) ObjectNameField::write(DATA, name);
}

int ObjFXChainClass::OFS_BASE() const {
    for (std::size_t p = ObjectKinds::kNameLength; p < DATA.size(); ++p) {
        if (DATA.u8(p) == kBlockMark && DATA.u8(p - 1) == 0 && DATA.u8(p - 2) == 0) return static_cast<int>(p);
    }
    return 0;
}

bool ObjFXChainClass::Set_Par_Obj() {
    boxes_.clear();
    Box_Count = 0;
    OFF_INFO = 0;
    if (!OK()) return true;
    const auto s = static_cast<std::size_t>(OFS_BASE());
    std::size_t p = s + kFirstRecordOffset;
    OFF_INFO = static_cast<int>(std::min(p, DATA.size()));
    if (s + kCountOffset >= DATA.size()) return false;
    const int counted = DATA.u8(s + kCountOffset);
    const int wanted = std::min(counted, kMaxBoxes);
    for (int i = 0; i < wanted; ++i) {
        if (p + kRecordHeader > DATA.size()) return false;
        const std::size_t length = kRecordHeader + 2 * static_cast<std::size_t>(DATA.u16(p + kWordCountOffset));
        if (p + length > DATA.size()) return false;
        boxes_.push_back({static_cast<int>(p), static_cast<int>(length), DATA.u16(p)});
        Box_Count = static_cast<int>(boxes_.size());
        p += length;
        OFF_INFO = static_cast<int>(p);
    }
    return counted <= kMaxBoxes;
}

int ObjFXChainClass::FUN_Box_Count() {
    Box_Count = std::as_const(*this).FUN_Box_Count();
    return Box_Count;
}

int ObjFXChainClass::FUN_Box_Count() const {
    const auto at = static_cast<std::size_t>(OFS_BASE()) + kCountOffset;
    return at < DATA.size() ? std::min<int>(DATA.u8(at), kMaxBoxes) : 0;
}

const ObjFXChainClass::BoxRecord* ObjFXChainClass::box(int index) const {
    if (index < 0 || index >= static_cast<int>(boxes_.size())) return nullptr;
    return &boxes_[static_cast<std::size_t>(index)];
}

int ObjFXChainClass::Box_Offset(int index) const { return box(index) ? box(index)->offset : 0; }
int ObjFXChainClass::Box_Len(int index) const { return box(index) ? box(index)->length : 0; }
int ObjFXChainClass::Box_IDno(int index) const { return box(index) ? box(index)->presetId : 0; }

// A damaged chain is read as far as it holds (Set_Par_Obj answers false then): the getters answer
// empty for the boxes and blocks that are missing, so the result of Set_Par_Obj does not matter here.
ByteBuffer ObjFXChainClass::GET_BASE() {
    (void)Set_Par_Obj();
    const auto s = static_cast<std::size_t>(OFS_BASE());
    if (s == 0) return {};
    ByteBuffer base = copyInside(DATA, ObjectKinds::kNameLength, 2);
    base.resize(2);
    base.append(copyInside(DATA, s, kChainBlockLength - 2));
    base.resize(kChainBlockLength);
    for (std::size_t i = kPresetIdsStart; i < kChainBlockLength; ++i) base.setU8(i, 0);
    for (int i = 0; i < Box_Count; ++i) {
        base.setU16(kPresetIdsStart + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(Box_IDno(i)));
    }
    return base;
}

ByteBuffer ObjFXChainClass::GET_BOX(int index) {
    (void)Set_Par_Obj();  // see GET_BASE
    const BoxRecord* record = box(index);
    if (record == nullptr) return {};
    return DATA.mid(static_cast<std::size_t>(record->offset) + 2, static_cast<std::size_t>(record->length) - 2);
}

ByteBuffer ObjFXChainClass::GET_MODS() {
    const ByteBuffer base = GET_BASE();
    if (base.empty()) return {};
    return base.mid(kModulationStart, kModulationLength);
}

ByteBuffer ObjFXChainClass::GET_INFO() {
    (void)Set_Par_Obj();  // see GET_BASE
    return copyInside(DATA, static_cast<std::size_t>(OFF_INFO), DATA.size());
}

std::string ObjFXChainClass::FXBOXNAME(int index) const {
    const BoxRecord* record = box(index);
    return record ? FXPresetNamesModule::FXPresetName(record->presetId) : std::string();
}

std::string ObjFXChainClass::Format_FXC(int id) const {
    std::string text;
    AppendRecord(text, id);
    return text;
}

void ObjFXChainClass::AppendRecord(std::string& text, int id) const {
    const std::string digits = DecimalText::padded(id, 4);
    RecordText::appendJoined(text, {kOuterStart, digits, kInnerStart, RecordText::bytesOf(DATA.data(), DATA.size()),
                                    kInnerEnd, kOuterEnd, digits});
}

bool ObjFXChainClass::U_Format_FXC(const ByteBuffer& record) {
    return U_Format_FXC(RecordText::bytesOf(record.data(), record.size()));
}

// Reads the record text where it stands: only the bytes kept are copied.
bool ObjFXChainClass::U_Format_FXC(std::string_view record) {
    const std::string_view text = RecordText::insideRecord(record, kOuterStart, kOuterEnd);
    const std::string_view innerStart = kInnerStart;
    const std::string_view innerEnd = kInnerEnd;
    // The record Format_FXC writes for an empty cell holds no chain.
    if (text.size() == innerStart.size() + innerEnd.size() && text.starts_with(innerStart) && text.ends_with(innerEnd)) {
        return true;
    }
    // The writer puts the bytes between the inner tags and nothing else in the record, so the tags
    // stand at its two ends whatever the bytes hold. Without them there, or with bytes too short
    // to be a chain between them, the record is damaged: the chain keeps its bytes, and so does a
    // data file that holds the record (a byte outside the inner tags would be lost at its save).
    const std::optional<std::string_view> bytes = RecordText::innerBytes(text, innerStart, innerEnd);
    if (!bytes || bytes->size() < kLeastLength) return false;
    DATA.assign(*bytes);
    return true;
}
