/*
 * Keeps the master's received sections as unpacked blocks and answers reads from them. The
 * MIDI-mode and effects setters unpack into a local block, check its length and only then replace
 * the packed and unpacked members together. Channel data goes another way: VolpData has to be
 * filled before UnpackVolp, which spreads its records over the per-channel arrays and the program
 * ids in the shared edit state. The edit block is taken at any length, so its accessors check
 * bounds on each read.
 */
#include "model/setup_fields/master_object.h"

#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/packed_payload.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_fields.h"

using platform::ByteBuffer;

namespace {

constexpr std::size_t kChannelRecordLength = 8;
constexpr std::size_t kInitialChannelValues = 201;

// The block of a received section: its bytes up to the first F7, unpacked.
ByteBuffer unpackedSection(const ByteBuffer& section) { return PackedPayload::unpack(section); }

// A default Outcome means success; the failure text carries both sizes, so the caller can return
// it as it is.
platform::Outcome longEnough(std::size_t size, std::size_t needed, const std::string& what) {
    if (size >= needed) return {};
    return platform::Outcome::failed(what + " is too short (" + std::to_string(size) + " bytes, " +
                                     std::to_string(needed) + " needed) and was not taken.");
}

// A byte of the channel block read as 8-bit two's complement.
int signedRecordByte(int value) { return value > 127 ? value - 256 : value; }

}  // namespace

MasterClass::MasterClass() { Constructor(); }

// Resets the three blocks and V only; the packed sections and the per-channel arrays keep what
// they hold.
void MasterClass::Constructor() {
    DAT_F.value_ = ByteBuffer(kEffectsBlockLength);
    DAT_M = ByteBuffer(kMidiBlockLength);
    DAT_E = ByteBuffer(kEditBlockLength);
    V.assign(kInitialChannelValues, 0);
}

platform::Outcome MasterClass::SetMM(const ByteBuffer& section) {
    ByteBuffer block = unpackedSection(section);
    if (platform::Outcome taken = longEnough(block.size(), kMidiBlockNeeded, "The master MIDI data"); !taken) {
        return taken;
    }
    // Nothing is assigned before the length check has passed, so a refused section leaves the
    // earlier pair in place.
    Master_MIDI = section;
    DAT_M = std::move(block);
    return {};
}

platform::Outcome MasterClass::SetFX(const ByteBuffer& section) {
    ByteBuffer block = unpackedSection(section);
    if (platform::Outcome taken = longEnough(block.size(), kEffectsBlockNeeded, "The master effects data"); !taken) {
        return taken;
    }
    FXData = section;
    DAT_F.value_ = std::move(block);
    return {};
}

void MasterClass::setEDIT(const ByteBuffer& section) { DAT_E = unpackedSection(section); }

std::optional<int> MasterClass::StoreEffectValue(value_write_keys::SetupBlocks, int position, int value) {
    // The master's fields are the rows' it shares with the setup; the signed fields between the
    // EQ's and the compressor's, which no row names, are none of them.
    const setup_effects::RowAtPosition at = setup_effects::rowAtPosition(position);
    // The null test must stay first, since inMaster dereferences the row. The size test covers the
    // whole needed length, not just this position, as the block is a public member's content and
    // not only SetFX fills it.
    if (at.row == nullptr || !setup_effects::inMaster(*at.row) || DAT_F.size() < kEffectsBlockNeeded) return std::nullopt;
    return setup_parameter_fields::storeEffect(DAT_F.value_, 0, position, value);
}

// Packs the current block rather than returning FXData, so values stored by StoreEffectValue are
// included.
ByteBuffer MasterClass::PackFX() const { return MIDI_codec_Module::Data_Pack(DAT_F); }

// Too short a block returns before V, the arrays or the edit state are touched. A bad program id
// does not stop the loop: the ids are gathered into one message, and the remaining channels are
// still read.
MasterClass::VolpTaken MasterClass::UnpackVolp() {
    platform::Outcome taken = longEnough(unpackedSection(VolpData).size(), kChannelBlockNeeded, "The master channel data");
    if (!taken) return {std::move(taken), {}};
    V = MIDI_codec_Module::Data_DeCode(VolpData, 1);
    std::string refusedIds;
    for (int channel = 0; channel < ObjectKinds::kChannels; ++channel) takeChannelRecord(channel, refusedIds);
    if (refusedIds.empty()) return {};
    return {{}, platform::Outcome::failed("Program ids outside the store were not taken:" + refusedIds)};
}

// The channel counts from 0 and picks an 8-byte record: channel 2 starts at 16, so its id is in
// V[18] and V[19], high byte first, and bytes 1 and 5 give 261. UnpackVolp's length check must
// come before this, as the indexes are not tested here.
void MasterClass::takeChannelRecord(int channel, std::string& refusedIds) {
    const std::size_t record = kChannelRecordLength * static_cast<std::size_t>(channel);
    const auto i = static_cast<std::size_t>(channel);
    const int id = V[record + 2] * 256 + V[record + 3];
    if (id <= ZR5Class::kLastId) {
        editState().CUR_Prg[i] = id;
    } else {
        // A refused id leaves the channel's current program as it was; the message counts channels
        // from 1.
        refusedIds += " channel " + std::to_string(channel + 1) + ": " + std::to_string(id) + ";";
    }
    MasterEnable[i] = V[record + 4];
    MasterPan[i] = signedRecordByte(V[record + 5]);
    MasterVolume[i] = signedRecordByte(V[record + 6]);
}

// -1 can't be confused with a stored byte, which is 0..255.
int MasterClass::editByte(std::size_t n) const { return n < DAT_E.size() ? DAT_E.u8(n) : -1; }

int MasterClass::editPair(std::size_t n) const { return n + 1 < DAT_E.size() ? DAT_E.u16(n) : -1; }

// Only the low two bytes carry the value: 0, 0, 1, 4 gives 260. A nonzero upper byte answers -1
// instead of a truncated number.
int MasterClass::editQuad(std::size_t n) const {
    if (n + 3 >= DAT_E.size()) return -1;
    if (DAT_E.u8(n) != 0 || DAT_E.u8(n + 1) != 0) return -1;
    return DAT_E.u16(n + 2);
}

// The offsets below are positions in the unpacked block. After Constructor the zeroed block
// reaches all of them, so these reads give 0, not -1, until setEDIT brings a shorter block.
int MasterClass::get_Ed_last_setup() const { return editPair(2); }
int MasterClass::get_Ed_last_channel() const { return editByte(4); }
int MasterClass::get_Ed_last_mode_program_setup() const { return editByte(5); }
int MasterClass::get_Ed_last_program_in_bank(int) const { return 0; }
int MasterClass::get_Ed_user_easy_change_setups() const { return 0; }
int MasterClass::get_Ed_ctl_keymap_display_mode() const { return editQuad(466); }
int MasterClass::get_Ed_safe_mode() const { return editQuad(478); }
int MasterClass::get_Ed_last_program_in_category(int, int) const { return 0; }
int MasterClass::get_Ed_category_buttons_mode() const { return editQuad(474); }
int MasterClass::get_Ed_use_controller_subsystems() const { return editQuad(482); }
int MasterClass::get_Ed_master_compressor() const { return editQuad(486); }
int MasterClass::get_Ed_master_eq() const { return editQuad(490); }
int MasterClass::get_Ed_audio_input() const { return editQuad(494); }
int MasterClass::get_Ed_user_type() const { return editQuad(498); }
// A single byte right after the last quad, which covers 498..501; as the highest offset read, it
// sets kEditBlockLength at 503.
int MasterClass::get_Ed_show_rt_controllers() const { return editByte(502); }
int MasterClass::get_Ed_last_qa_bank() const { return editQuad(470); }
