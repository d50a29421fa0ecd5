// The stored program's blocks in their transfer forms, the rewrites of the ids it refers to, and
// the insertion and removal of layer blocks.

#include <algorithm>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"
#include "model/core/packed_payload.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_common_description.h"

namespace {

using platform::ByteBuffer;

// The effect chain ids: their common-block bytes after kCommonAt.
constexpr std::size_t chainByte(int number) {
    // The parameter description counts bytes from the start of the common block; adding kCommonAt
    // turns that into an offset in DATA.
    return ObjProgramClass::kCommonAt + static_cast<std::size_t>(program_common_parameters::at(number).block.byte);
}
constexpr std::size_t kInsertChain = chainByte(program_common_parameters::kInsertFx);
constexpr std::size_t kAux1Chain = chainByte(program_common_parameters::kAux1Fx);
constexpr std::size_t kAux2Chain = chainByte(program_common_parameters::kAux2Fx);
constexpr int kFxModeOtherLayer = 2;

// Gives an empty buffer when `from` is at or behind the end, so callers need no bounds test of
// their own.
ByteBuffer tailOf(const ByteBuffer& block, std::size_t from) {
    return from < block.size() ? block.mid(from, block.size() - from) : ByteBuffer();
}

// Gives every layer that takes its effects from another layer the number `renumber` answers for
// the number it holds. Numbers outside the old layers are left as they are.
template <class Renumber>
void renumberRoutes(ByteBuffer& data, int layers, int oldLayers, Renumber renumber) {
    // `layers` is the count after the change and `oldLayers` the one before it: the blocks must
    // already stand in their new places, and the loop also reaches a newly inserted layer.
    for (int k = 0; k < layers; ++k) {
        const std::size_t at = ObjProgramClass::OF_Layer(k);
        if (data.size() < at + ObjProgramClass::kLayerLength) continue;
        if (data.u8(at + LayerIntClass::kFxModeByte) != kFxModeOtherLayer) continue;
        const int route = data.u8(at + LayerIntClass::kFxRouteByte);
        if (route < oldLayers) data.setU8(at + LayerIntClass::kFxRouteByte, static_cast<std::uint8_t>(renumber(route)));
    }
}

}  // namespace

ByteBuffer ObjProgramClass::EXPORT_Common() const {
    if (!OK()) return {};
    // The name goes in front unpacked and only the common block is packed; IMPORT_Common splits
    // the form at the same length.
    ByteBuffer form = copyRange(0, ObjectKinds::kNameLength);
    form.append(MIDI_codec_Module::Data_Pack(GET_Common()));
    return form;
}

ByteBuffer ObjProgramClass::EXPORT_QH7() const {
    return OK() ? MIDI_codec_Module::Data_Pack(GET_QH7()) : ByteBuffer();
}

ByteBuffer ObjProgramClass::EXPORT_Layer(int layer) const {
    if (!OK() || layer < 0) return {};
    return MIDI_codec_Module::Data_Pack(copyRange(OF_Layer(layer), kLayerLength));
}

bool ObjProgramClass::writeBlock(std::size_t offset, std::size_t length, const ByteBuffer& block) {
    // Every check comes before the first write, so false means DATA is as it was. A longer block
    // is accepted and its surplus ignored; DATA keeps its size.
    if (!OK() || DATA.size() < offset + length || block.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) DATA.setU8(offset + i, block.u8(i));
    return true;
}

bool ObjProgramClass::writeUnpacked(std::size_t offset, std::size_t length, const ByteBuffer& packed) {
    return writeBlock(offset, length, PackedPayload::unpack(packed));
}

bool ObjProgramClass::IMPORT_Common(const ByteBuffer& block) {
    // The name and the version stamp follow only once the block is in, so a refused import leaves
    // the old name too.
    if (!writeUnpacked(kCommonAt, kCommonLength, tailOf(block, ObjectKinds::kNameLength))) return false;
    ReName(block.mid(0, std::min<std::size_t>(block.size(), ObjectKinds::kNameLength)));
    Stamp_Version();
    return true;
}

bool ObjProgramClass::IMPORT_QH7(const ByteBuffer& block) {
    if (!writeUnpacked(kQH7At, kQH7Length, block)) return false;
    Stamp_Version_QH7();
    return true;
}

bool ObjProgramClass::IMPORT_Layer(int layer, const ByteBuffer& block) {
    if (!holdsLayer(layer) || !writeUnpacked(OF_Layer(layer), kLayerLength, block)) return false;
    Stamp_Version_Layer(layer);
    return true;
}

void ObjProgramClass::Change_Insert(int id) { setWord(kInsertChain, id); }
void ObjProgramClass::Change_AUX1(int id) { setWord(kAux1Chain, id); }
void ObjProgramClass::Change_AUX2(int id) { setWord(kAux2Chain, id); }

void ObjProgramClass::Change_LayAlg(int layer, int id) {
    if (!holdsLayer(layer)) return;
    // The two halves of the id have byte places of their own: id 300 (0x012C) writes 1 to the high
    // byte and 44 to the low one.
    setByte(OF_Layer(layer) + LayerIntClass::kAlgHighByte, (id >> 8) & 0xFF);
    setByte(OF_Layer(layer) + LayerIntClass::kAlgLowByte, id & 0xFF);
}

void ObjProgramClass::Change_LayInsert(int layer, int id) {
    if (holdsLayer(layer)) setWord(OF_Layer(layer) + LayerIntClass::kInsertByte, id);
}

// Puts the block in the place of the oldLength bytes at offset; the bytes behind move with it.
bool ObjProgramClass::replaceBlock(std::size_t offset, std::size_t oldLength, const ByteBuffer& block) {
    if (DATA.size() < offset) return false;
    ByteBuffer joined = DATA.mid(0, offset);
    joined.append(block);
    // With offset 10, oldLength 4 and a block of 6 bytes, the bytes from 14 on now start at 16. An
    // oldLength of 0 inserts, an empty block removes.
    joined.append(tailOf(DATA, offset + oldLength));
    DATA = std::move(joined);
    return true;
}

void ObjProgramClass::Layer_Insert(int layer) {
    const int count = FUN_Layer_Count();
    if (!OK() || count < 1 || count >= kMaxLayers) return;
    const int k = std::clamp(layer, 0, count);
    const ByteBuffer copy = GET_Layer(0);
    if (copy.size() != kLayerLength || !replaceBlock(OF_Layer(k), 0, copy)) return;
    Change_Layer_Count(count + 1);
    // With 3 layers and an insertion at 1, route 0 stays while 1 becomes 2 and 2 becomes 3; the
    // copied layer's own route is adjusted the same way.
    renumberRoutes(DATA, count + 1, count, [k](int route) { return route >= k ? route + 1 : route; });
    Stamp_Version_Layer(k);
}

void ObjProgramClass::Layer_Delete(int layer) {
    const int count = FUN_Layer_Count();
    if (!OK() || count < 2) return;
    const int k = std::clamp(layer, 0, count - 1);
    // replaceBlock would accept a layer cut short by the end of DATA, so its full length is tested
    // first.
    if (DATA.size() < OF_Layer(k) + kLayerLength || !replaceBlock(OF_Layer(k), kLayerLength, ByteBuffer())) return;
    Change_Layer_Count(count - 1);
    renumberRoutes(DATA, count - 1, count, [k, count](int route) {
        if (route > k) return route - 1;
        // A route to the deleted layer passes to the one that moves into its place, or to the new
        // last layer: with 3 layers and k = 2, route 2 becomes min(2, 1) = 1.
        return route == k ? std::min(k, count - 2) : route;
    });
}
