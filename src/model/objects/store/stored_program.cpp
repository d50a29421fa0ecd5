// The stored program: construction and copying, the block copies, names, categories, flags,
// per-layer fields and the lists of the objects a program depends on.

#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/store/stored_program.h"

#include <algorithm>
#include <string_view>

#include "codec/object_kinds.h"
#include "model/core/name_fields.h"
#include "model/core/object_name_field.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/object_store_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "platform/data/text_case.h"

namespace {

using platform::ByteBuffer;

namespace pc = program_common_parameters;

// Bytes of DATA that hold program-common parameters: their common-block bytes after kCommonAt.
constexpr std::size_t commonByte(int number) {
    // Parameter descriptions count from the start of the common block, so 25 is added: the layer
    // count, at byte 35 of the block, lands at byte 60 of DATA.
    return ObjProgramClass::kCommonAt + static_cast<std::size_t>(pc::at(number).block.byte);
}

constexpr std::size_t kLayerCountByte = commonByte(pc::kLayerCount);
constexpr std::size_t kGlobalsByte = commonByte(pc::kGlobals);
constexpr int kGlobalsBit = static_cast<int>(pc::at(pc::kGlobals).block.mask());
constexpr std::size_t kCategoryMainByte = commonByte(pc::kMainCategory);
constexpr std::size_t kCategorySubByte = commonByte(pc::kSubCategory);
constexpr std::size_t kStampAt = 20;
using ProgramCommonBlock::kOrganMarker;

// Fields of a layer block, counted from the layer's start.
constexpr std::size_t kLayerCategory = LayerIntClass::kCategoryMainByte;
constexpr std::size_t kLayerKeyMap = LayerIntClass::kKeyMapByte;
constexpr std::size_t kLayerAlgHigh = LayerIntClass::kAlgHighByte;
constexpr std::size_t kLayerAlgLow = LayerIntClass::kAlgLowByte;
constexpr std::size_t kLayerInsert = LayerIntClass::kInsertByte;
constexpr std::size_t kLayerFxMode = LayerIntClass::kFxModeByte;
constexpr std::size_t kLayerFxRoute = LayerIntClass::kFxRouteByte;
constexpr std::size_t kLayerName = LayerIntClass::kNameOffset;

// The program's effect chain fields, in the order of its dependency list.
constexpr std::size_t kProgramChains[] = {109, 121, 133};
// The chain fields read 0 unless DATA holds the common block up to the last parameter that names one.
constexpr std::size_t kLeastForChains = 152;
constexpr int kLastUnlistedAlgorithm = 1024;
constexpr int kFxModeOwnInsert = 1;

bool isPlaceholderLayerName(const std::string& name) {
    return platform::equalsIgnoringCase(name, "LayerNameHere0123456") || name == std::string(ObjectKinds::kNameLength, ' ');
}

// The name of the main store's key map of that id, made exactly 20 bytes; 20 NUL bytes when there
// is no such key map.
std::string keyMapName20(int id) {
    std::string name;
    const ZR5Class* store = objectStoreState().ZR5OBJ;
    if (store && store->KeyMap.contains(id)) name = store->KeyMap[id].Name();
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    return name;
}

}  // namespace

void ObjProgramClass::Constructor() {
    DATA = ByteBuffer();
    ROM = false;
    mDATA.reset();
}

void ObjProgramClass::PUT(const ByteBuffer& first, const ByteBuffer& second) {
    // Joined in a separate buffer, so either argument may be DATA itself.
    ByteBuffer joined = second;
    joined.append(first);
    DATA = std::move(joined);
}

void ObjProgramClass::NEW_Program() {
    const ZR5Class* store = objectStoreState().ZR5OBJ;
    // A template that is present but incomplete is passed over too, since block offsets are
    // computed from its contents. Only DATA is replaced here; ROM and mDATA keep what they held.
    if (store && store->Program[kTemplateProgram].WholeProgram()) {
        DATA = store->Program[kTemplateProgram].DATA;
    } else {
        DATA = MinimalProgram();
    }
    ReName(ByteBuffer::fromString("INITIAL"));
}

ByteBuffer ObjProgramClass::MinimalProgram() {
    constexpr std::size_t kEmptyBlocks = 4 + 4;  // info block and table without entries
    ObjProgramClass minimal;
    // 249 + 318 bytes up to the end of the layer, 1 spare, 8 for the two empty blocks, 34 and 22:
    // 632 bytes in all.
    minimal.DATA = ByteBuffer(OF_Layer(1) + 1 + kEmptyBlocks + Len_ARP() + Len_PAD());
    // Must come before the info stamp: OF_Info() is derived from this count, and with a count of 0
    // it would give 250, inside the layer block, instead of 568.
    minimal.Change_Layer_Count(1);
    // Its layer plays the whole keyboard, as every new layer does.
    const auto setKey = [&minimal](int parameter, int key) {
        const auto at = OF_Layer(0) + static_cast<std::size_t>(layer_parameters::at(parameter).block.byte);
        minimal.DATA.setU8(at, static_cast<std::uint8_t>(key));
    };
    setKey(layer_parameters::kKeyZoneLow, layer_parameters::kNewLayerLowKey);
    setKey(layer_parameters::kKeyZoneHigh, layer_parameters::kNewLayerHighKey);
    minimal.Stamp_Version();
    minimal.Stamp_Version_Info();
    minimal.ReName(ByteBuffer::fromString("INITIAL"));
    return minimal.DATA;
}

bool ObjProgramClass::WholeProgram() const {
    const int layers = FUN_Layer_Count();
    // The count is tested first, so the walk over the tail blocks in OF_PAD() starts only from a
    // plausible layer count. An empty DATA reads as 0 layers and fails here.
    return layers >= 1 && layers <= kMaxLayers && DATA.size() >= OF_PAD() + Len_PAD();
}

bool ObjProgramClass::holdsLayer(int layer) const {
    // The last byte of the layer must exist as well: layer 1 of a two-layer program needs 567 +
    // 318 = 885 bytes. The test for a negative layer comes first because OF_Layer casts to an
    // unsigned type.
    return layer >= 0 && layer < FUN_Layer_Count() && DATA.size() >= OF_Layer(layer) + kLayerLength;
}

void ObjProgramClass::setByte(std::size_t offset, int value) {
    // Only the low eight bits are stored, so 300 becomes 44 and -1 becomes 255. An offset past the
    // end is ignored; DATA never grows here.
    if (OK() && offset < DATA.size()) DATA.setU8(offset, static_cast<std::uint8_t>(value & 0xFF));
}

void ObjProgramClass::setWord(std::size_t offset, int value) {
    // Both bytes must fit, so a word is never half written.
    if (!OK() || offset + 2 > DATA.size()) return;
    DATA.setU16(offset, static_cast<std::uint16_t>(value & 0xFFFF));
}

ByteBuffer ObjProgramClass::copyRange(std::size_t offset, std::size_t length) const {
    // Without this return the subtraction below would wrap for an offset past the end, and the
    // length would no longer be limited.
    if (offset >= DATA.size()) return {};
    return DATA.mid(offset, std::min(length, DATA.size() - offset));
}

ByteBuffer ObjProgramClass::GET_Common() const { return copyRange(kCommonAt, kCommonLength); }
ByteBuffer ObjProgramClass::GET_QH7() const { return copyRange(kQH7At, kQH7Length); }
ByteBuffer ObjProgramClass::GET_Info() const { return copyRange(OF_Info(), Len_Info()); }

ByteBuffer ObjProgramClass::GET_Layer(int layer) const {
    // There is no check against the layer count: a layer past it yields whatever bytes DATA holds
    // at that position, such as the tail blocks.
    if (!OK() || layer < 0) return {};
    ByteBuffer block = copyRange(OF_Layer(layer), kLayerLength);
    // A block cut off before the end of its name is returned as it is, because the placeholder
    // test needs all 20 name bytes.
    if (block.size() < kLayerName + ObjectKinds::kNameLength) return block;
    if (isPlaceholderLayerName(block.str(kLayerName, ObjectKinds::kNameLength))) {
        // Only the returned copy gets the key map's name; DATA keeps the placeholder, so a later
        // call picks up a key map renamed in the meantime.
        block.setStr(kLayerName, keyMapName20(block.u16(kLayerKeyMap)));
    }
    return block;
}

void ObjProgramClass::Stamp_Version() {
    static constexpr std::uint8_t kStamps[] = {0x5A, 0x52, 0x35, 4, 5, 0x5A, 0x52, 0x35, 3, 3};
    // The ten bytes run on from the program stamp at 20 into the common stamp at 25, so DATA needs
    // at least 30 bytes; with fewer, neither stamp is written.
    if (DATA.size() < kStampAt + sizeof kStamps) return;
    for (std::size_t i = 0; i < sizeof kStamps; ++i) DATA.setU8(kStampAt + i, kStamps[i]);
}

std::string ObjProgramClass::Name() const { return ObjectNameField::read(DATA); }

void ObjProgramClass::ReName(const ByteBuffer& name) { ObjectNameField::write(DATA, name); }

int ObjProgramClass::CatM() const { return byteAt(kCategoryMainByte); }
int ObjProgramClass::CatS() const { return byteAt(kCategorySubByte); }
void ObjProgramClass::ReCatM(int value) { setByte(kCategoryMainByte, value); }
void ObjProgramClass::ReCatS(int value) { setByte(kCategorySubByte, value); }

bool ObjProgramClass::QH7on() const { return DATA.size() > kQH7At && DATA.u8(kQH7At) == kOrganMarker; }

bool ObjProgramClass::GlobalsON() const { return (byteAt(kGlobalsByte) & kGlobalsBit) != 0; }

void ObjProgramClass::Set_GlobalsON(bool on) {
    const int old = byteAt(kGlobalsByte);
    // The other bits of the byte belong to other settings and are kept: with the globals flag at
    // bit 2, switching it on turns 0x03 into 0x07.
    setByte(kGlobalsByte, (old & ~kGlobalsBit) | (on ? kGlobalsBit : 0));
}

int ObjProgramClass::FUN_Layer_Count() const { return byteAt(kLayerCountByte); }

// Every block behind the layers is located through this byte. Going from 1 to 2 moves OF_Info()
// from 568 to 886 at once, so the tail blocks are not found correctly until the caller has moved
// the bytes to match.
void ObjProgramClass::Change_Layer_Count(int count) { setByte(kLayerCountByte, count); }

std::string ObjProgramClass::Name_Layer(int layer) const {
    const ByteBuffer block = GET_Layer(layer);
    if (block.size() < kLayerName + ObjectKinds::kNameLength) return {};
    return ObjectNameField::read(block.mid(kLayerName, ObjectKinds::kNameLength));
}

void ObjProgramClass::ReName_Layer(int layer, const ByteBuffer& name) {
    if (!holdsLayer(layer)) return;
    // The name field helper works from the start of the buffer it is given, so the 20 bytes are
    // cut out, rewritten and put back at the same place.
    ByteBuffer field = DATA.mid(OF_Layer(layer) + kLayerName, ObjectKinds::kNameLength);
    ObjectNameField::write(field, name);
    DATA.setStr(OF_Layer(layer) + kLayerName, field.toString());
}

int ObjProgramClass::CatM_Layer(int layer) const { return layer < 0 ? 0 : byteAt(OF_Layer(layer) + kLayerCategory); }

// The test for a negative layer is needed: for -1 the unsigned offset wraps to 249 - 318 + 276 =
// 207, which is a valid position in the organ-mode block and would read as an id.
int ObjProgramClass::FUN_FX_Layer_ID(int layer) const { return layer < 0 ? 0 : wordAt(OF_Layer(layer) + kLayerInsert); }

int ObjProgramClass::FUN_FX_Layer_Type(int layer) const {
    return layer < 0 ? 0 : byteAt(OF_Layer(layer) + kLayerFxMode);
}

bool ObjProgramClass::FUN_FX_Layer_ON(int layer) const { return FUN_FX_Layer_Type(layer) == kFxModeOwnInsert; }

int ObjProgramClass::FUN_FX_Layer_Route(int layer) const {
    return layer < 0 ? 0 : byteAt(OF_Layer(layer) + kLayerFxRoute);
}

int ObjProgramClass::FUN_Alg_Layer_ID(int layer) const {
    if (layer < 0) return 0;
    // The two halves are not adjacent (layer bytes 158 and 160), so wordAt cannot read them. High
    // 4 and low 1 give 4 x 256 + 1 = 1025.
    return 256 * byteAt(OF_Layer(layer) + kLayerAlgHigh) + byteAt(OF_Layer(layer) + kLayerAlgLow);
}

std::vector<int> ObjProgramClass::Get_ObjDep_PrgFX() const {
    std::vector<int> ids;
    const auto listed = [&ids](int id) {
        // Drops 0 and ids out of range, which also covers layers that DATA does not reach, since
        // their fields read 0. Repeated ids stay in the list.
        if (id >= 1 && id <= Loader_declar::OBJrange_Fxc()) ids.push_back(id);
    };
    for (std::size_t field : kProgramChains) listed(DATA.size() < kLeastForChains ? 0 : wordAt(field));
    // A layer's insert id is listed whatever its effect mode, so a chain that is not switched on
    // still counts as a dependency.
    for (int k = 0; k < FUN_Layer_Count(); ++k) listed(FUN_FX_Layer_ID(k));
    return ids;
}

std::vector<int> ObjProgramClass::Get_ObjDep_PrgAlg() const {
    std::vector<int> ids;
    for (int k = 0; k < FUN_Layer_Count(); ++k) {
        // Id 1024 is left out and 1025 is the first one listed. An id shared by several layers
        // appears once for each of them.
        if (FUN_Alg_Layer_ID(k) > kLastUnlistedAlgorithm) ids.push_back(FUN_Alg_Layer_ID(k));
    }
    return ids;
}
