/*
 * Keeps a layer's received bytes beside the values decoded from them and rebuilds the bytes on
 * demand. takeBlock decodes a block into DAT_L, the tag, the versions and a DSP row; Block writes
 * the values, DSP row and tag over a copy of MLbL, and Collect_Layer stores that result back. The
 * DSP row is the channel tables' row while the layer is bound, else the private ownRow_, and
 * ownDspRow and DspRow make that choice. lastLayer_ remembers which row belongs to the layer when
 * it is copied or unbound.
 */
#include "model/objects/programs_in_edit/layer_object.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/name_fields.h"
#include "model/objects/programs_in_edit/layer_block_codec.h"

// Holds the key to the DSP tables' rows (model/core/value_write_keys.h).
class value_writers::LayerObject {
public:
    static value_write_keys::DspRows key() { return {}; }
};

namespace {

void checkLayer(int layer) {
    // The message's 0..32 is fixed text, so a change of kLayerCount must change it too.
    if (layer < 0 || layer >= LayerIntClass::kLayerCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..32");
    }
}

void checkDecodable(const platform::ByteBuffer& block) {
    // Only the 284 decoded bytes are required, so a block that passes may still lack the name
    // field; RenameLayer makes its own length check.
    if (block.size() < static_cast<std::size_t>(LayerIntClass::kDecodedSize)) {
        throw std::length_error("layer block of " + std::to_string(block.size()) + " bytes is too short (" +
                                std::to_string(LayerIntClass::kDecodedSize) + " needed)");
    }
}

// The byte of a DSP slot value: a signed byte, or 128..255 as the byte's unsigned form (a control
// source's code above 127 is sent that way and must be written back as the same byte); anything
// else is held to a signed byte.
std::uint8_t slotByte(int value) {
    // 200 stays byte 200, while 300 is held to 127 and -200 to -128, stored as 0x80.
    const int held = value >= 128 && value <= 255 ? value : std::clamp(value, -128, 127);
    return static_cast<std::uint8_t>(held & 0xFF);
}

}  // namespace

// The source's active row, from channel tables or private, goes into ownRow_, because the copy
// starts with no channel.
LayerIntClass::LayerIntClass(const LayerIntClass& other)
    : ownRow_(other.DspRow(other.lastLayer_)), lastLayer_(other.lastLayer_) {
    copyValuesFrom(other);
}

LayerIntClass& LayerIntClass::operator=(const LayerIntClass& other) {
    if (this == &other) return *this;
    const ModToVP_module::LayerDspRow row = other.DspRow(other.lastLayer_);
    copyValuesFrom(other);
    lastLayer_ = other.lastLayer_;
    // lastLayer_ must be set before this line, as it picks the row to write. On a bound layer this
    // changes the channel tables.
    ownDspRow(lastLayer_) = row;
    return *this;
}

// Copy, assignment and Clear all rely on this list, so a new value member must be added here. The
// DSP row, lastLayer_ and the channel are left to the callers.
void LayerIntClass::copyValuesFrom(const LayerIntClass& other) {
    MLbL = other.MLbL;
    DAT_L = other.DAT_L;
    A = other.A;
    NoIns = other.NoIns;
    NoOuts = other.NoOuts;
    AlgType = other.AlgType;
    AP = other.AP;
    ConnectIN = other.ConnectIN;
    LayerTag = other.LayerTag;
    L_VersionMj = other.L_VersionMj;
    L_VersionMn = other.L_VersionMn;
    Layer_Name = other.Layer_Name;
}

void LayerIntClass::Constructor() { MLbL.value_ = platform::ByteBuffer{}; }

void LayerIntClass::Clear(value_write_keys::LayerValues) {
    static const LayerIntClass fresh;
    copyValuesFrom(fresh);
    ownRow_ = fresh.ownRow_;
    lastLayer_ = fresh.lastLayer_;
}

void LayerIntClass::SetChannel(int channel) {
    if (channel < 0 || channel >= ModToVP_module::kChannels) {
        throw std::out_of_range("MIDI channel " + std::to_string(channel) + " is outside 0..15");
    }
    // Binding copies no DSP values: from here on the layer sees the channel's row, and ownRow_ is
    // out of reach until ClearChannel overwrites it.
    channel_ = channel;
}

void LayerIntClass::ClearChannel() {
    if (!channel_) return;
    // Must come before the reset, because DspRow picks the channel's row only while channel_ is
    // set.
    ownRow_ = DspRow(lastLayer_);
    channel_.reset();
}

ModToVP_module::LayerDspRow& LayerIntClass::DspRow(ModToVP_module::DspRowKey, int layer) { return ownDspRow(layer); }

ModToVP_module::LayerDspRow& LayerIntClass::ownDspRow(int layer) {
    // The index is checked even for an unbound layer, where every valid index gives the same
    // ownRow_.
    checkLayer(layer);
    return channel_ ? ModToVP_module::Row(value_writers::LayerObject::key(), *channel_, layer) : ownRow_;
}

const ModToVP_module::LayerDspRow& LayerIntClass::DspRow(int layer) const {
    checkLayer(layer);
    return channel_ ? ModToVP_module::Row(*channel_, layer) : ownRow_;
}

void LayerIntClass::SETLayer(value_write_keys::LayerValues, int layer, const platform::ByteBuffer& block) {
    takeBlock(layer, block);
}

LayerIntClass LayerIntClass::Decoded(int layer, const platform::ByteBuffer& block) {
    LayerIntClass decoded;
    decoded.takeBlock(layer, block);
    return decoded;
}

void LayerIntClass::takeBlock(int layer, const platform::ByteBuffer& block) {
    checkLayer(layer);
    if (block.empty()) {
        // Only the bytes and the layer index change; DAT_L, the DSP row, tag and versions keep
        // their earlier values.
        MLbL.value_ = platform::ByteBuffer{};
        lastLayer_ = layer;
        return;
    }
    checkDecodable(block);
    // Decoding goes into a copy of DAT_L, so entries without a layout row survive and a throw on
    // the way leaves the layer as it was.
    layer_block_codec::Values values = DAT_L;
    layer_block_codec::Decode(block, values);

    MLbL.value_ = block;
    lastLayer_ = layer;
    // Fills the layer's DSP row: slots 0..10 and 13 signed, slot 14 the layout id of the function.
    if (channel_) {
        ModToVP_module::Set_MODS(value_writers::LayerObject::key(), *channel_, layer, MLbL);
    } else {
        ModToVP_module::Set_MODS(ownRow_, MLbL);
    }
    LayerTag.value_ = block.u8(0);
    L_VersionMj.value_ = block.u8(14);
    L_VersionMn.value_ = block.u8(15);
    DAT_L.value_ = values;
}

platform::ByteBuffer LayerIntClass::Block(int layer) const {
    checkLayer(layer);
    if (MLbL.empty()) return {};
    // Checked again because holders of the key can set MLbL without going through takeBlock.
    checkDecodable(MLbL);
    // Starting from the stored bytes keeps what no value covers, such as the name.
    platform::ByteBuffer block = MLbL.get();
    layer_block_codec::Encode(DAT_L, block);

    const ModToVP_module::LayerDspRow& row = DspRow(layer);
    for (int box = 0; box < ModToVP_module::kBoxes; ++box) {
        const auto b = static_cast<std::size_t>(box);
        const auto function = static_cast<std::size_t>(ModToVP_module::kFunctionByte[b]);
        // The DSP bytes go in after Encode, so the row's value stands wherever both write the same
        // byte.
        block.setU8(function, static_cast<std::uint8_t>(ModToVP_module::PackedFunctionByte(row, box)));
        for (std::size_t slot = 0; slot < ModToVP_module::kBoxSlots; ++slot) {
            // The skipped slots' bytes stay as Encode left them. The others follow the function
            // byte: slot 3 lies 4 bytes after it.
            if (slot == 11 || slot == 12 || slot == ModToVP_module::kFunctionSlot) continue;
            block.setU8(function + 1 + slot, slotByte(row.Box[b][slot]));
        }
    }
    // The tag is clamped, so 300 is stored as 255. L_VersionMj and L_VersionMn are not written
    // back.
    block.setU8(0, static_cast<std::uint8_t>(std::clamp(LayerTag.get(), 0, 255)));
    return block;
}

const platform::ByteBuffer& LayerIntClass::Collect_Layer(int layer) {
    platform::ByteBuffer block = Block(layer);  // checks first: a refused layer changes nothing
    if (MLbL.empty()) return MLbL;
    // Later copies and ClearChannel take their DSP values from this layer's row.
    lastLayer_ = layer;
    ModToVP_module::LayerDspRow& row = ownDspRow(layer);
    for (int box = 0; box < ModToVP_module::kBoxes; ++box)
        row.FunctionByte[static_cast<std::size_t>(box)] = ModToVP_module::PackedFunctionByte(row, box);
    MLbL.value_ = std::move(block);
    return MLbL;
}

platform::ByteBuffer LayerIntClass::PackLayer(int layer) {
    // Packing is not read-only: collecting first refreshes MLbL, lastLayer_ and the row's function
    // bytes.
    return MIDI_codec_Module::Data_Pack(Collect_Layer(layer));
}

bool LayerIntClass::RenameLayer(value_write_keys::LayerValues, const std::string& name) {
    // The name field ends at byte 310, so a block of 284..309 bytes can be decoded but not
    // renamed.
    if (MLbL.size() < static_cast<std::size_t>(kNameOffset + ObjectKinds::kNameLength)) return false;
    std::string field = name;
    MacModule::NameStrN(field, ObjectKinds::kNameLength);
    // The name goes straight into MLbL because no decoded value holds it, and Block then carries
    // it along. Layer_Name is not updated.
    MLbL.value_.setStr(static_cast<std::size_t>(kNameOffset), field);
    return true;
}

std::string LayerIntClass::NameIn(const platform::ByteBuffer& bytes, std::size_t at) {
    constexpr int kLastPadding = 20;  // a name ends at its first byte of this value or below
    std::string name;
    // Both limits are needed: a start past the end gives an empty name, and a full 20-byte name
    // has no padding to stop at. Spaces (32) are kept.
    for (std::size_t i = at; i < at + ObjectKinds::kNameLength && i < bytes.size(); ++i) {
        const int byte = bytes.u8(i);
        if (byte <= kLastPadding) break;
        name.push_back(static_cast<char>(byte));
    }
    return name;
}
